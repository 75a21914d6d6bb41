-- The Quell ledger, read: what Grandfather owed Mira's father, in his own hand.
return {
  Name = "УликиПротивОттона",
  Chapter = 2,
  Category = "Family",
  Order = 1,
}

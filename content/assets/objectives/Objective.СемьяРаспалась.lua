-- The house breaks apart when the Quell ledger is read aloud at the heir's table.
return {
  Name = "СемьяРаспалась",
  Chapter = 4,
  Category = "Family",
  Order = 3,
}

return {
  Name = "ДворянствоМеча",
  Chapter = 4,
  Category = "Family",
  Order = 1,
}

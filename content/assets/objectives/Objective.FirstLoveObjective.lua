return {
  Name = "FirstLoveObjective",
  Chapter = 2,
  Category = "Person",
  Order = 4,
}

-- One of the three estates the hero may take at nineteen.
return {
  Name = "BourgeoisObjective",
  Chapter = 3,
  Category = "Work",
  Order = 3,
}

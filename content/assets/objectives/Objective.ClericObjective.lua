-- One of the three estates the hero may take at nineteen.
return {
  Name = "ClericObjective",
  Chapter = 3,
  Category = "Work",
  Order = 2,
}

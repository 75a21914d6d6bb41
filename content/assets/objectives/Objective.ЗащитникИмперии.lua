-- The hero stands with the Crown when the Legion holds the weir.
return {
  Name = "ЗащитникИмперии",
  Chapter = 5,
  Category = "Final",
  Order = 2,
}

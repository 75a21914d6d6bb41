return {
  Name = "ElBorn",
  WhoIs = "None",
  Estates = "NobleSword",
  Description = "ElBorn.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_caspar",
}

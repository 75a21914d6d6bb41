return {
  Name = "GuyTempest",
  WhoIs = "None",
  Estates = "NobleSword",
  Description = "GuyTempest.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_kest",
}

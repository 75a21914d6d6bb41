return {
  Name = "GloriaMoretti",
  WhoIs = "None",
  Estates = "CommonerWoman",
  Description = "GloriaMoretti.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_mira",
}

return {
  Name = "Jeanne",
  WhoIs = "None",
  Estates = "CommonerWoman",
  Description = "Jeanne.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_liss",
}

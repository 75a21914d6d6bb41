return {
  Name = "Sofia",
  WhoIs = "None",
  Estates = "CommonerWoman",
  Description = "Sofia.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_tamsin",
}

return {
  Name = "Lennart",
  WhoIs = "None",
  Estates = "Commoner",
  Description = "Lennart.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_abel",
}

return {
  Name = "Tommas",
  WhoIs = "None",
  Estates = "Commoner",
  Description = "Tommas.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_kip",
}

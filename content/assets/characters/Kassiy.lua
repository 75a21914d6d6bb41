return {
  Name = "Kassiy",
  WhoIs = "None",
  Estates = "Cleric",
  Description = "Kassiy.Description",
  Category = "Relations",
  IsFamily = false,
  DefaultSprite = "portrait_marrin",
}

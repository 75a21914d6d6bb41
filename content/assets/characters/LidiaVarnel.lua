return {
  Name = "LidiaVarnel",
  WhoIs = "Mother",
  Estates = "NobleMantleWoman",
  Description = "LidiaVarnel.Description",
  Category = "FamilyParameter",
  IsFamily = true,
  DefaultSprite = "portrait_ivena",
}

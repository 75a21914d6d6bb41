return {
  Name = "GregorVarnel",
  WhoIs = "Grandfather",
  Estates = "NobleMantle",
  Description = "GregorVarnel.Description",
  Category = "FamilyParameter",
  IsFamily = true,
  DefaultSprite = "portrait_wendel",
}

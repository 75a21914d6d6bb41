return {
  Name = "NatanVarnel",
  WhoIs = "Brother",
  Estates = "NobleMantle",
  Description = "NatanVarnel.Description",
  Category = "FamilyParameter",
  IsFamily = true,
  DefaultSprite = "portrait_joss",
}

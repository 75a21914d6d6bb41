return {
  Name = "StefanElVarnel",
  WhoIs = "Brother",
  Estates = "NobleMantle",
  Description = "StefanElVarnel.Description",
  Category = "FamilyParameter",
  IsFamily = true,
  DefaultSprite = "portrait_teodor",
}

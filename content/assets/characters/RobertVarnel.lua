return {
  Name = "RobertVarnel",
  WhoIs = "Father",
  Estates = "NobleMantle",
  Description = "RobertVarnel.Description",
  Category = "FamilyParameter",
  IsFamily = true,
  DefaultSprite = "portrait_lorand",
}

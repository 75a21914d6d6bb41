return {
  Name = "Hero",
  WhoIs = "None",
  Estates = "None",
  Description = "Hero.Description",
  Category = "FamilyParameter",
  IsFamily = true,
  NoTooltip = true,
  DefaultSprite = "hero_child",
}

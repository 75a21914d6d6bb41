return {
  Category = "Family",
  IsDeath = true,
  CharacterPortret = "portrait_wendel",
  Chapter = 2,
}

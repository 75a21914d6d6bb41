return {
  Category = "Family",
  IsDeath = false,
  CharacterPortret = "portrait_joss",
  Chapter = 2,
}

return {
  Category = "Family",
  IsDeath = true,
  Chapter = 1,
}

return {
  Category = "Person",
  IsDeath = false,
  Chapter = 1,
}

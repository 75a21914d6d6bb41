return {
  Category = "Person",
  IsDeath = false,
  Image = "weir_dawn",
  Chapter = 1,
}

return {
  Name = "ИстиннаяСмерть",
  Chapter = 1,
  Category = "Final",
  Order = 1,
}

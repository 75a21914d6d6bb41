-- The strength under arms.
return {
  ParameterName = "Army",
  ParameterCategory = "WarParameter",
  Icon = "param_army",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Scattered", MinValue = 0, MaxValue = 3 },
    { Name = "Mustered", MinValue = 4, MaxValue = 7 },
    { Name = "Formidable", MinValue = 8, MaxValue = 10 },
  },
}

-- How open the hero's heart is.
return {
  ParameterName = "Love",
  ParameterCategory = "SoulParameter",
  Icon = "param_love",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Guarded", MinValue = 0, MaxValue = 3 },
    { Name = "Warm", MinValue = 4, MaxValue = 7 },
    { Name = "Devoted", MinValue = 8, MaxValue = 10 },
  },
}

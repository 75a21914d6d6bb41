-- The wealth of the land.
return {
  ParameterName = "Prosperity",
  ParameterCategory = "EmpireParameter",
  Icon = "param_prosperity",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Want", MinValue = 0, MaxValue = 3 },
    { Name = "Sufficiency", MinValue = 4, MaxValue = 7 },
    { Name = "Plenty", MinValue = 8, MaxValue = 10 },
  },
}

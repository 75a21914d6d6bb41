-- The hold of the old faith.
return {
  ParameterName = "Church",
  ParameterCategory = "EmpireParameter",
  Icon = "param_church",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Waning", MinValue = 0, MaxValue = 3 },
    { Name = "Steadfast", MinValue = 4, MaxValue = 7 },
    { Name = "Dominant", MinValue = 8, MaxValue = 10 },
  },
}

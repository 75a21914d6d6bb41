-- How well the Empire's provinces hold together.
return {
  ParameterName = "Unity",
  ParameterCategory = "EmpireParameter",
  Icon = "param_unity",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Divided", MinValue = 0, MaxValue = 3 },
    { Name = "Uneasy", MinValue = 4, MaxValue = 7 },
    { Name = "United", MinValue = 8, MaxValue = 10 },
  },
}

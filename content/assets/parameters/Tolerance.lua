-- How the Empire bears the new faith.
return {
  ParameterName = "Tolerance",
  ParameterCategory = "EmpireParameter",
  Icon = "param_tolerance",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Intolerant", MinValue = 0, MaxValue = 3 },
    { Name = "Wary", MinValue = 4, MaxValue = 7 },
    { Name = "Open", MinValue = 8, MaxValue = 10 },
  },
}

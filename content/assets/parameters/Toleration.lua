-- How gently the hero treats the accused.
return {
  ParameterName = "Toleration",
  ParameterCategory = "WorkParameter",
  Icon = "param_toleration",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Zealous", MinValue = 0, MaxValue = 3 },
    { Name = "Moderate", MinValue = 4, MaxValue = 7 },
    { Name = "Merciful", MinValue = 8, MaxValue = 10 },
  },
}

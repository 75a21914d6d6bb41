-- The people's grievance.
return {
  ParameterName = "Protest",
  ParameterCategory = "WorkParameter",
  Icon = "param_protest",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Content", MinValue = 0, MaxValue = 3 },
    { Name = "Murmuring", MinValue = 4, MaxValue = 7 },
    { Name = "Seething", MinValue = 8, MaxValue = 10 },
  },
}

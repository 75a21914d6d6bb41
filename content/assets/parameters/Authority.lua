-- The weight of the hero's word in office.
return {
  ParameterName = "Authority",
  ParameterCategory = "WorkParameter",
  Icon = "param_authority",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Disregarded", MinValue = 0, MaxValue = 3 },
    { Name = "Respected", MinValue = 4, MaxValue = 7 },
    { Name = "Feared", MinValue = 8, MaxValue = 10 },
  },
}

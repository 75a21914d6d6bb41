-- How hard the hero's office bears down.
return {
  ParameterName = "Repression",
  ParameterCategory = "WorkParameter",
  Icon = "param_repression",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Lenient", MinValue = 0, MaxValue = 3 },
    { Name = "Firm", MinValue = 4, MaxValue = 7 },
    { Name = "Iron fist", MinValue = 8, MaxValue = 10 },
  },
}

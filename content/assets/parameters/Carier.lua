-- The hero's advancement in service.
return {
  ParameterName = "Carier",
  ParameterCategory = "WorkParameter",
  Icon = "param_carier",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Beginning", MinValue = 0, MaxValue = 3 },
    { Name = "Rising", MinValue = 4, MaxValue = 7 },
    { Name = "Eminent", MinValue = 8, MaxValue = 10 },
  },
}

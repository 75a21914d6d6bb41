-- The strength of the Empire's rule.
return {
  ParameterName = "State",
  ParameterCategory = "EmpireParameter",
  Icon = "param_state",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Crumbling", MinValue = 0, MaxValue = 3 },
    { Name = "Holding", MinValue = 4, MaxValue = 7 },
    { Name = "Mighty", MinValue = 8, MaxValue = 10 },
  },
}

-- The clergy's support for the hero's side.
return {
  ParameterName = "PriestsMans",
  ParameterCategory = "Insurrection",
  Icon = "param_priests_mans",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Indifferent", MinValue = 0, MaxValue = 3 },
    { Name = "Sympathetic", MinValue = 4, MaxValue = 7 },
    { Name = "Behind you", MinValue = 8, MaxValue = 10 },
  },
}

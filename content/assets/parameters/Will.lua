-- How firmly the hero holds to a choice.
return {
  ParameterName = "Will",
  ParameterCategory = "CharacterParameter",
  Icon = "param_will",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Yielding", MinValue = 0, MaxValue = 3 },
    { Name = "Steady", MinValue = 4, MaxValue = 7 },
    { Name = "Unbending", MinValue = 8, MaxValue = 10 },
  },
}

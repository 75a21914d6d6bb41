-- A childhood skill.
return {
  ParameterName = "Curiosity",
  ParameterCategory = "CharacterParameter",
  Icon = "param_curiosity",
  MinValue = 0,
  MaxValue = 5,
  Scales = {
    { Name = "Indifferent", MinValue = 0, MaxValue = 1 },
    { Name = "Inquisitive", MinValue = 2, MaxValue = 3 },
    { Name = "Insatiable", MinValue = 4, MaxValue = 5 },
  },
}

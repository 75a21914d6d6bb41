-- A teen skill.
return {
  ParameterName = "Spirituality",
  ParameterCategory = "CharacterParameter",
  Icon = "param_spirituality",
  MinValue = 0,
  MaxValue = 5,
  Scales = {
    { Name = "Earthbound", MinValue = 0, MaxValue = 1 },
    { Name = "Devout", MinValue = 2, MaxValue = 3 },
    { Name = "Visionary", MinValue = 4, MaxValue = 5 },
  },
}

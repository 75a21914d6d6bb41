-- A youth skill: liveliness and spirituality.
return {
  ParameterName = "Preaching",
  ParameterCategory = "CharacterParameter",
  Icon = "param_preaching",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Mumbling", MinValue = 0, MaxValue = 3 },
    { Name = "Stirring", MinValue = 4, MaxValue = 7 },
    { Name = "Spellbinding", MinValue = 8, MaxValue = 10 },
  },
}

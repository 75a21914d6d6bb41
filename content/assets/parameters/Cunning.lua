-- A teen skill.
return {
  ParameterName = "Cunning",
  ParameterCategory = "CharacterParameter",
  Icon = "param_cunning",
  MinValue = 0,
  MaxValue = 5,
  Scales = {
    { Name = "Guileless", MinValue = 0, MaxValue = 1 },
    { Name = "Shrewd", MinValue = 2, MaxValue = 3 },
    { Name = "Wily", MinValue = 4, MaxValue = 5 },
  },
}

-- A youth skill: curiosity and spirituality.
return {
  ParameterName = "Theology",
  ParameterCategory = "CharacterParameter",
  Icon = "param_theology",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Unlettered", MinValue = 0, MaxValue = 3 },
    { Name = "Learned", MinValue = 4, MaxValue = 7 },
    { Name = "Erudite", MinValue = 8, MaxValue = 10 },
  },
}

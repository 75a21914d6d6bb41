-- A youth skill: liveliness and discipline.
return {
  ParameterName = "Valor",
  ParameterCategory = "CharacterParameter",
  Icon = "param_valor",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Timid", MinValue = 0, MaxValue = 3 },
    { Name = "Brave", MinValue = 4, MaxValue = 7 },
    { Name = "Fearless", MinValue = 8, MaxValue = 10 },
  },
}

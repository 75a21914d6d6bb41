-- A youth skill: liveliness and cunning.
return {
  ParameterName = "Sabotage",
  ParameterCategory = "CharacterParameter",
  Icon = "param_sabotage",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Clumsy", MinValue = 0, MaxValue = 3 },
    { Name = "Sly", MinValue = 4, MaxValue = 7 },
    { Name = "Untraceable", MinValue = 8, MaxValue = 10 },
  },
}

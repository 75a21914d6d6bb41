-- A youth skill: curiosity and discipline.
return {
  ParameterName = "Diplomacy",
  ParameterCategory = "CharacterParameter",
  Icon = "param_diplomacy",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Tactless", MinValue = 0, MaxValue = 3 },
    { Name = "Persuasive", MinValue = 4, MaxValue = 7 },
    { Name = "Silver-tongued", MinValue = 8, MaxValue = 10 },
  },
}

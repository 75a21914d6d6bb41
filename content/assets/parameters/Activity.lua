-- A childhood skill.
return {
  ParameterName = "Activity",
  ParameterCategory = "CharacterParameter",
  Icon = "param_activity",
  MinValue = 0,
  MaxValue = 5,
  Scales = {
    { Name = "Quiet", MinValue = 0, MaxValue = 1 },
    { Name = "Lively", MinValue = 2, MaxValue = 3 },
    { Name = "Tireless", MinValue = 4, MaxValue = 5 },
  },
}

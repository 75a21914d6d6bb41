-- How many times the hero has died.
return {
  ParameterName = "Death",
  ParameterCategory = "SoulParameter",
  Icon = "param_death",
  MinValue = 0,
  MaxValue = 4,
  Scales = {
    { Name = "Untouched", MinValue = 0, MaxValue = 0 },
    { Name = "Scarred", MinValue = 1, MaxValue = 2 },
    { Name = "Death's familiar", MinValue = 3, MaxValue = 4 },
  },
}

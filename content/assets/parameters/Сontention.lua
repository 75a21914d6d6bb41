-- The strife between the factions.
return {
  ParameterName = "Сontention",
  ParameterCategory = "WarParameter",
  Icon = "param_contention",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Peaceful", MinValue = 0, MaxValue = 3 },
    { Name = "Tense", MinValue = 4, MaxValue = 7 },
    { Name = "Open conflict", MinValue = 8, MaxValue = 10 },
  },
}

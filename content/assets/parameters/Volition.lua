-- Whether the hero chooses a path of their own.
return {
  ParameterName = "Volition",
  ParameterCategory = "SoulParameter",
  Icon = "param_volition",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Bound", MinValue = 0, MaxValue = 3 },
    { Name = "Searching", MinValue = 4, MaxValue = 7 },
    { Name = "Free", MinValue = 8, MaxValue = 10 },
  },
}

-- How far the uprising has spread.
return {
  ParameterName = "Insurrection",
  ParameterCategory = "Insurrection",
  Icon = "param_insurrection",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Smouldering", MinValue = 0, MaxValue = 3 },
    { Name = "Spreading", MinValue = 4, MaxValue = 7 },
    { Name = "Ablaze", MinValue = 8, MaxValue = 10 },
  },
}

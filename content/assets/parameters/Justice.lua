-- How justly the hero judges.
return {
  ParameterName = "Justice",
  ParameterCategory = "WorkParameter",
  Icon = "param_justice",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Corrupt", MinValue = 0, MaxValue = 3 },
    { Name = "Fair", MinValue = 4, MaxValue = 7 },
    { Name = "Incorruptible", MinValue = 8, MaxValue = 10 },
  },
}

-- How much the hero's side counts in the war.
return {
  ParameterName = "Weight",
  ParameterCategory = "WarParameter",
  Icon = "param_weight",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Negligible", MinValue = 0, MaxValue = 3 },
    { Name = "Considerable", MinValue = 4, MaxValue = 7 },
    { Name = "Decisive", MinValue = 8, MaxValue = 10 },
  },
}

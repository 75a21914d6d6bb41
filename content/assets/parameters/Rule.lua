-- The state of the family's house and lands.
return {
  ParameterName = "Rule",
  ParameterCategory = "HomeParameter",
  Icon = "param_rule",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Neglected", MinValue = 0, MaxValue = 3 },
    { Name = "In order", MinValue = 4, MaxValue = 7 },
    { Name = "Flourishing", MinValue = 8, MaxValue = 10 },
  },
}

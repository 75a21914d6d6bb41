-- The family's purse.
return {
  ParameterName = "Money",
  ParameterCategory = "FamilyParameter",
  Icon = "param_money",
  MinValue = 0,
  MaxValue = 100,
  Scales = {
    { Name = "Penniless", MinValue = 0, MaxValue = 9 },
    { Name = "Modest means", MinValue = 10, MaxValue = 39 },
    { Name = "Comfortable", MinValue = 40, MaxValue = 79 },
    { Name = "Wealthy", MinValue = 80, MaxValue = 100 },
  },
}

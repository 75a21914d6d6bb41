-- What the hero is willing to do in war.
return {
  ParameterName = "Cruelty",
  ParameterCategory = "WarParameter",
  Icon = "param_cruelty",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Merciful", MinValue = 0, MaxValue = 3 },
    { Name = "Hard", MinValue = 4, MaxValue = 7 },
    { Name = "Ruthless", MinValue = 8, MaxValue = 10 },
  },
}

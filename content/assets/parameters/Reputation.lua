-- What people say of the hero.
return {
  ParameterName = "Reputation",
  ParameterCategory = "WorkParameter",
  Icon = "param_reputation",
  MinValue = -10,
  MaxValue = 10,
  Scales = {
    { Name = "Notorious", MinValue = -10, MaxValue = -4 },
    { Name = "Little known", MinValue = -3, MaxValue = 3 },
    { Name = "Renowned", MinValue = 4, MaxValue = 10 },
  },
}

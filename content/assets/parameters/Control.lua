-- Who holds the streets in the war.
return {
  ParameterName = "Control",
  ParameterCategory = "WarParameter",
  Icon = "param_control",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Lost", MinValue = 0, MaxValue = 3 },
    { Name = "Contested", MinValue = 4, MaxValue = 7 },
    { Name = "Secure", MinValue = 8, MaxValue = 10 },
  },
}

-- Peace in the streets.
return {
  ParameterName = "Order",
  ParameterCategory = "EmpireParameter",
  Icon = "param_order",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Unrest", MinValue = 0, MaxValue = 3 },
    { Name = "Calm", MinValue = 4, MaxValue = 7 },
    { Name = "Strict order", MinValue = 8, MaxValue = 10 },
  },
}

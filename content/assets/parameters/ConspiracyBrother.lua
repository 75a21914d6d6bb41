-- Whether the brother conspires; set outright.
return {
  ParameterName = "ConspiracyBrother",
  ParameterCategory = "FamilyParameter",
  MinValue = 0,
  MaxValue = 1,
  Scales = {
    { Name = "No plot", MinValue = 0, MaxValue = 0 },
    { Name = "Plotting", MinValue = 1, MaxValue = 1 },
  },
}

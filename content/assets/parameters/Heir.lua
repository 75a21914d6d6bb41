-- Who carries on the family; set outright.
return {
  ParameterName = "Heir",
  ParameterCategory = "FamilyParameter",
  MinValue = 0,
  MaxValue = 3,
  Scales = {
    { Name = "You are the heir", MinValue = 0, MaxValue = 0 },
    { Name = "The heir is another", MinValue = 1, MaxValue = 3 },
  },
}

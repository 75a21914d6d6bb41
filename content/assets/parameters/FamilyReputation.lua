-- The standing of the hero's house; changes add without bounds.
return {
  ParameterName = "FamilyReputation",
  ParameterCategory = "FamilyParameter",
  Icon = "param_family_reputation",
  MinValue = -10,
  MaxValue = 10,
  Scales = {
    { Name = "Disgraced", MinValue = -10, MaxValue = -4 },
    { Name = "Unremarkable", MinValue = -3, MaxValue = 3 },
    { Name = "Esteemed", MinValue = 4, MaxValue = 10 },
  },
}

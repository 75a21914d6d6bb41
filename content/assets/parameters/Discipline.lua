-- A teen skill.
return {
  ParameterName = "Discipline",
  ParameterCategory = "CharacterParameter",
  Icon = "param_discipline",
  MinValue = 0,
  MaxValue = 5,
  Scales = {
    { Name = "Unruly", MinValue = 0, MaxValue = 1 },
    { Name = "Diligent", MinValue = 2, MaxValue = 3 },
    { Name = "Exacting", MinValue = 4, MaxValue = 5 },
  },
}

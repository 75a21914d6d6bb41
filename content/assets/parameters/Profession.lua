-- How far the hero has come in a trade; changes add without bounds.
return {
  ParameterName = "Profession",
  ParameterCategory = "WorkParameter",
  Icon = "param_profession",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Novice", MinValue = 0, MaxValue = 2 },
    { Name = "Journeyman", MinValue = 3, MaxValue = 6 },
    { Name = "Master", MinValue = 7, MaxValue = 10 },
  },
}

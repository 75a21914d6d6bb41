-- How far the heavens are angered.
return {
  ParameterName = "GWrath",
  ParameterCategory = "EmpireParameter",
  Icon = "param_g_wrath",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Quiet skies", MinValue = 0, MaxValue = 3 },
    { Name = "Omens", MinValue = 4, MaxValue = 7 },
    { Name = "Heaven's fury", MinValue = 8, MaxValue = 10 },
  },
}

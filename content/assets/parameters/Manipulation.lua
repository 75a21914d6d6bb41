-- A youth skill: curiosity and cunning.
return {
  ParameterName = "Manipulation",
  ParameterCategory = "CharacterParameter",
  Icon = "param_manipulation",
  MinValue = 0,
  MaxValue = 10,
  Scales = {
    { Name = "Transparent", MinValue = 0, MaxValue = 3 },
    { Name = "Calculating", MinValue = 4, MaxValue = 7 },
    { Name = "Puppeteer", MinValue = 8, MaxValue = 10 },
  },
}

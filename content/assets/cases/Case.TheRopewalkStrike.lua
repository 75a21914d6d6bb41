-- The rope-makers down tools; the guild asks the Tribune to speak for them. Only a friend of the wharves may.
return {
  TitleKey = "Case.TheRopewalkStrike.Title",
  Post = "None",
  Sides = "None",
  NeedCheckPossible = true,
  TextBlocks = { { SpeechByKey = "Case.TheRopewalkStrike.Text_1" } },
  Image = "clerks_girl",
  ConditionByParam = { { ParamName = "Reputation", Operations = "MoreEqual", SecondValue = 3 } },
  ParameterValue = { { Name = "Reputation", Value = 1 } },
}

-- Someone must hold the keys of the Water Gate through the day.
return {
  TitleKey = "Case.TheWaterGateKeys.Title",
  Post = "None",
  Sides = "None",
  TextBlocks = { { SpeechByKey = "Case.TheWaterGateKeys.Text_1" } },
  Image = "grandfathers_seal",
  ParameterValue = { { Name = "Control", Value = 1 } },
}

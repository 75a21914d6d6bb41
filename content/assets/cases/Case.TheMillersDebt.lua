-- A miller who cannot pay the weir toll asks the court for a year's grace.
return {
  TitleKey = "Case.TheMillersDebt.Title",
  Post = "Judge",
  Sides = "None",
  TextBlocks = { { SpeechByKey = "Case.TheMillersDebt.Text_1" }, { SpeechByKey = "Case.TheMillersDebt.Text_2" } },
  Image = "weir_dawn",
  ParameterValue = { { Name = "Justice", Value = 1 }, { Name = "Money", Value = -1 } },
}

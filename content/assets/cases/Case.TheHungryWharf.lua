-- The Eel Wharf has not eaten since the bell; the hero may open the Tollhouse stores.
return {
  TitleKey = "Case.TheHungryWharf.Title",
  Post = "Rebel",
  Sides = "Revolutionary",
  TextBlocks = { { SpeechByKey = "Case.TheHungryWharf.Text_1" } },
  Image = "weir_dawn",
  ParameterValue = { { Name = "Protest", Value = 1 } },
}

-- Between the school and the Charter's burning: what two years made of what the child was. It changes nothing
-- itself, so closing it turns the first skills into the youth's, once.
return {
  TitleKey = "Interlude.TheYearsBetween.Title",
  Image = "weir_dawn",
  TextBlocks = {
    { SpeechByKey = "Interlude.TheYearsBetween.Text_1" },
    { SpeechByKey = "Interlude.TheYearsBetween.Text_2" },
  },
  EnableConvertationParams = true,
}

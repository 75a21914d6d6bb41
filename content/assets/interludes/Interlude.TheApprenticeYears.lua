-- Between the teen years and the youth: what the years made of what the child was. It changes nothing itself;
-- closing it turns the first skills into the youth's, once.
return {
  TitleKey = "Interlude.TheApprenticeYears.Title",
  Image = "grandfathers_seal",
  TextBlocks = {
    { SpeechByKey = "Interlude.TheApprenticeYears.Text_1" },
  },
  EnableConvertationParams = true,
}

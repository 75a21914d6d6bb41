-- Between the childhood and the teen years: the winter the river froze to the bottom, told by Grandfather.
return {
  TitleKey = "Interlude.TheLongIce.Title",
  Image = "thin_ice",
  TextBlocks = {
    { SpeechByKey = "Interlude.TheLongIce.Text_1" },
    { Character = "GregorVarnel", SpeechByKey = "Interlude.TheLongIce.Text_2" },
    { SpeechByKey = "Interlude.TheLongIce.Text_3" },
  },
  ParameterValue = { { Name = "Will", Value = 1 }, { Name = "Curiosity", Value = 1 } },
  RelationValue = { { Character = "Tommas", Value = 1 } },
}

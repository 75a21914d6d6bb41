-- A letter that is only read: no changes and no conversion.
return {
  TitleKey = "Interlude.ALetterFromCalvenne.Title",
  Image = "lamp_procession",
  TextBlocks = { { SpeechByKey = "Interlude.ALetterFromCalvenne.Text_1" } },
}

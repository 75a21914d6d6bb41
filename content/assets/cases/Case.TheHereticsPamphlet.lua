-- A pamphlet of the Current is found in the Provost's own school.
return {
  TitleKey = "Case.TheHereticsPamphlet.Title",
  Post = "Inquisitor",
  Sides = "None",
  TextBlocks = { { SpeechByKey = "Case.TheHereticsPamphlet.Text_1" }, { SpeechByKey = "Case.TheHereticsPamphlet.Text_2" } },
  Image = "lamp_procession",
  ParameterValue = { { Name = "Church", Value = 1 } },
}

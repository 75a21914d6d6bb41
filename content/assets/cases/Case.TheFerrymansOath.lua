-- The Lode ferryman swears he carried no salt past the toll; nobody believes him.
return {
  TitleKey = "Case.TheFerrymansOath.Title",
  Post = "None",
  Sides = "None",
  TextBlocks = { { SpeechByKey = "Case.TheFerrymansOath.Text_1" } },
  Image = "thin_ice",
  RelationValue = { { Character = "Tommas", Value = 1 } },
}

-- The hero's characters and the story's named flags, objectives and events, kept for as long as the game manager.
return Object {
  name = "StoryState",
  components = { CharacterParametersSerializeHelper {}, KeyChapterParametersController {} },
}

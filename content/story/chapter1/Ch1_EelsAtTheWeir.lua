-- 1.1: the first scene of the book. Kip comes into the hero's life whatever is chosen; running home has no pages.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "weir_dawn",
  blocks = { {}, { speaker = "Tommas" }, { speaker = "LidiaVarnel" } },
  answers = {
    { changes = { Curiosity = 1 }, pages = { {}, { speaker = "RobertVarnel" } } },
    { changes = { Activity = 1 }, relations = { Tommas = 1 },
      pages = { { speaker = "Tommas" }, { speaker = "LidiaVarnel" } } },
    { relations = { LidiaVarnel = 1 }, pages = false },
  },
}

-- 2.2: a hard birth in the Ice. Whatever the hero does that night, the house gains a son: every answer carries the
-- family event of Joss's birth.
local story = include("story/lib/story.lua")

local born = { "Event.JossIsBorn" }

return story.scene {
  picture = "night_birth",
  blocks = { {}, { speaker = "GloriaMoretti" }, { speaker = "RobertVarnel" } },
  answers = {
    { changes = { Spirituality = 1 }, relations = { LidiaVarnel = 1, NatanVarnel = 1 }, statuses = { NatanVarnel = "Good" },
      events = born, pages = { {}, { speaker = "LidiaVarnel" } } },
    { changes = { Curiosity = 1 }, relations = { RobertVarnel = -1, NatanVarnel = 1 }, statuses = { NatanVarnel = "Good" },
      events = born, pages = { {}, { speaker = "RobertVarnel" } } },
    { changes = { Cunning = 1 }, relations = { GregorVarnel = -1, GloriaMoretti = 1, NatanVarnel = 1 },
      statuses = { NatanVarnel = "Good" }, events = born, pages = { { speaker = "GregorVarnel" }, { speaker = "GloriaMoretti" } } },
  },
}

-- 2.3: Wendel is buried, and his chest holds the Quell ledger. Reading it needs a curious or a cunning child, and
-- the house remembers that it was read.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "grandfathers_chest",
  opening = { story.popup("EventPopup", "Event.GrandfathersFuneral") },
  blocks = { {}, { speaker = "GloriaMoretti" }, {} },
  answers = {
    { either = { Curiosity = story.at_least(3), Cunning = story.at_least(2) },
      relations = { GloriaMoretti = 1, RobertVarnel = -1 }, statuses = { GregorVarnel = "Dead" },
      objective = "Objective.УликиПротивОттона", flags = { QuellLedger = "Yes" },
      pages = { {}, { speaker = "GloriaMoretti" } } },
    { changes = { Discipline = 1 }, relations = { RobertVarnel = 2, GloriaMoretti = -1 }, statuses = { GregorVarnel = "Dead" },
      pages = { { speaker = "RobertVarnel" }, {} } },
    { changes = { Will = 1 }, relations = { GloriaMoretti = -2 }, statuses = { GregorVarnel = "Dead" },
      pages = { { sfx = "eve_Door_Close" }, { speaker = "GloriaMoretti" } } },
  },
}

-- 1.5: the town carries its lamps along the weir; walking with Mira needs her trust.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "lamp_procession",
  blocks = { {}, { speaker = "Sofia" }, { speaker = "LidiaVarnel" } },
  answers = {
    { changes = { Discipline = 1 }, relations = { Kassiy = 1, GloriaMoretti = -1 }, pages = { { speaker = "Kassiy" } } },
    { changes = { Activity = 1 }, relations = { Sofia = 1, RobertVarnel = -1 }, pages = { { speaker = "RobertVarnel" } } },
    { needs = { relations = { GloriaMoretti = story.at_least(1) } },
      changes = { FamilyReputation = -1, Will = 1 }, relations = { GloriaMoretti = 1 },
      pages = { { speaker = "GloriaMoretti" } } },
  },
}

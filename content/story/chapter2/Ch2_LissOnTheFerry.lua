-- 2.4: the summer the Viceroy came. The house learns his name whatever the hero chooses; the ferry girl remembers
-- what the hero chose.
local story = include("story/lib/story.lua")

local viceroy = { Viceroy = "GuyTempest" }

return story.scene {
  picture = "ferry_and_barge",
  blocks = { {}, { speaker = "Jeanne" }, { speaker = "GuyTempest" } },
  answers = {
    { relations = { Jeanne = 2 }, changes = { FamilyReputation = -1 }, objective = "Objective.FirstLoveObjective",
      shown_flags = viceroy, pages = { { speaker = "Jeanne" }, {} } },
    { changes = { Curiosity = 1 }, relations = { Jeanne = 1, GuyTempest = 1, RobertVarnel = -1 },
      shown_flags = viceroy, pages = { {}, { speaker = "GuyTempest" } } },
    { changes = { Discipline = 1 }, relations = { Jeanne = -1, LidiaVarnel = 1 },
      shown_flags = viceroy, pages = { { speaker = "LidiaVarnel" } } },
  },
}

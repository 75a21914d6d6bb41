-- 2.1: the Lamp's school. Each answer trains one of the school years' skills and costs a friend's or a parent's
-- good opinion.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "grammar_school",
  blocks = { {}, { speaker = "Tommas" }, { speaker = "Kassiy" } },
  answers = {
    { changes = { Discipline = 1 }, relations = { RobertVarnel = 1, Tommas = -1 },
      pages = { {}, { speaker = "RobertVarnel" } } },
    { changes = { Cunning = 1 }, relations = { Tommas = 1, RobertVarnel = -1 },
      pages = { { speaker = "Tommas" }, {} } },
    { changes = { Spirituality = 1 }, relations = { Kassiy = 1, StefanElVarnel = -1 },
      pages = { { speaker = "Kassiy" }, { speaker = "StefanElVarnel" } } },
  },
}

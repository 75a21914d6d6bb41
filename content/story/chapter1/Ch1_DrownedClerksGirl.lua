-- 1.2: Mira comes to the house, and the hero first hears of Quell's share.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "clerks_girl",
  blocks = { {}, { speaker = "GloriaMoretti" }, { speaker = "GregorVarnel" } },
  answers = {
    { relations = { GloriaMoretti = 1, GregorVarnel = -1 },
      pages = { { speaker = "GloriaMoretti" }, { speaker = "GregorVarnel" } } },
    { changes = { Spirituality = 1 }, pages = { { speaker = "GloriaMoretti" }, { speaker = "RobertVarnel" } } },
    { changes = { Curiosity = 1 }, relations = { GloriaMoretti = -1 },
      pages = { { speaker = "GregorVarnel" }, { speaker = "GloriaMoretti" } } },
  },
}

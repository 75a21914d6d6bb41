-- 2.5: the Ropewalk burns in Low Water. Running in is the second brush with death; the pump needs a disciplined
-- hand; Abel reads the fire as the Keeper's Wrath.
local story = include("story/lib/story.lua")

-- The page after running in holds the hero's brush with death: true once the death sequence plays in the story.
local nearDeath = false

return story.scene {
  picture = "ropewalk_fire",
  blocks = { { music = "fire_night" }, { speaker = "Sofia" }, { speaker = "ElBorn" }, { speaker = "Lennart" } },
  answers = {
    { changes = { Death = 1 }, relations = { Sofia = 3, LidiaVarnel = -1 },
      pages = { { sfx = "beam_fall" }, { picture = "ropewalk_ash", death = nearDeath }, { speaker = "Sofia" } } },
    { needs = { Discipline = story.at_least(2) }, changes = { Discipline = 1 }, relations = { ElBorn = 2, StefanElVarnel = 1, Sofia = -1 },
      pages = { { speaker = "ElBorn" }, { picture = "ropewalk_ash" } } },
    { changes = { Spirituality = 1, GWrath = 1 }, relations = { Lennart = 2, Kassiy = -1 },
      pages = { { speaker = "Lennart" }, { picture = "ropewalk_ash" } } },
  },
}

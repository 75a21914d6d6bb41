-- 3.2: a Crown cornet mocks bought seals, and Teodor calls him out. Stopping it needs a tongue or Caspar's
-- trust; taking Teodor's place is the third brush with death; letting him fight costs the house its eldest.
local story = include("story/lib/story.lua")

-- The page after the first cut holds the hero's brush with death: true once the death sequence plays in the story.
local nearDeath = false

return story.scene {
  picture = "eel_wharf_duel",
  blocks = { {}, { speaker = "StefanElVarnel" }, { speaker = "ElBorn" } },
  answers = {
    { either = { Diplomacy = story.at_least(4), relations = { ElBorn = story.at_least(3) } }, changes = { Diplomacy = 1 },
      relations = { StefanElVarnel = -1, ElBorn = 1, LidiaVarnel = 1 },
      pages = { { speaker = "ElBorn" }, { speaker = "StefanElVarnel" } } },
    { changes = { Death = 1, Valor = 1 }, relations = { StefanElVarnel = 2, LidiaVarnel = -1 },
      pages = { { hud = "Blood_Effect" }, { hide_hud = true, death = nearDeath }, { speaker = "StefanElVarnel" } } },
    { statuses = { StefanElVarnel = "Dead2" }, relations = { LidiaVarnel = -2, RobertVarnel = -1, ElBorn = -1 },
      pages = { { picture = "eel_wharf_dawn" }, { speaker = "LidiaVarnel" } } },
  },
}

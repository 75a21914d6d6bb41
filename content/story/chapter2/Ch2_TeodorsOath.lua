-- 2.6: Teodor means to take the Legion's oath. Taking him to Caspar needs the captain's goodwill, won at the fire.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "teodors_oath",
  blocks = { {}, { speaker = "StefanElVarnel" }, { speaker = "RobertVarnel" } },
  answers = {
    { changes = { Will = 1 }, relations = { StefanElVarnel = 2, RobertVarnel = -1 },
      pages = { { speaker = "StefanElVarnel" }, { speaker = "LidiaVarnel" } } },
    { changes = { Discipline = 1 }, relations = { StefanElVarnel = -2, RobertVarnel = 1, LidiaVarnel = 1 },
      pages = { { speaker = "StefanElVarnel" }, {} } },
    { needs = { relations = { ElBorn = story.at_least(2) } }, changes = { Cunning = 1 },
      relations = { StefanElVarnel = 1, ElBorn = 1, RobertVarnel = 1 },
      pages = { { speaker = "ElBorn" }, { speaker = "StefanElVarnel" } } },
  },
}

-- 1.4: the seal is bought and Mira is written into the house book; the reader only reads.
local story = include("story/lib/story.lua")

return story.consequence_scene {
  picture = "grandfathers_seal",
  blocks = {
    { speaker = "GregorVarnel" },
    { parameter = "FamilyReputation" },
    { character = "GregorVarnel" },
    { poem = true, title = "Ch1_GrandfathersSeal_Motto" },
    { title = "Ch1_GrandfathersSeal_Title", speaker = "GloriaMoretti" },
  },
  changes = { FamilyReputation = 5 },
  statuses = { GloriaMoretti = "InTheHouse" },
}

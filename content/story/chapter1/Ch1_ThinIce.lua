-- 1.3: Teodor's dare. Walking out is the first death; the rope needs a curious child.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "thin_ice",
  blocks = { {}, { speaker = "Tommas" }, { speaker = "StefanElVarnel" } },
  answers = {
    { changes = { Death = 1 }, relations = { Tommas = 1 },
      pages = {
        { sfx = "ice_crack", hud = "Frost_Effect" },
        { picture = "black_water", death = true },
        { hide_hud = true, speaker = "LidiaVarnel" },
      } },
    { needs = { Curiosity = story.at_least(2) }, relations = { Tommas = 1, StefanElVarnel = 1 },
      pages = { { speaker = "Tommas" }, { speaker = "StefanElVarnel" } } },
    { changes = { Will = 1 }, relations = { StefanElVarnel = -2 },
      pages = { { speaker = "StefanElVarnel" }, { speaker = "StefanElVarnel" } } },
  },
}

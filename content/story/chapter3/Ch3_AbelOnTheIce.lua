-- 3.3: Abel preaches on the frozen Sallen, where no toll is paid, and the Provost's wardens come down with staves.
-- Standing between them is the fourth brush with death; the lamp wins the Provost; Joss is nine and in the crowd.
local story = include("story/lib/story.lua")

-- The page after the crush holds the hero's brush with death: true once the death sequence plays in the story.
local nearDeath = false

return story.scene {
  picture = "abel_on_the_ice",
  blocks = { {}, { speaker = "Lennart", poem = true }, { speaker = "Kassiy" } },
  answers = {
    { changes = { Death = 1, Preaching = 1 }, relations = { Lennart = 2, Kassiy = -2 },
      pages = { { sfx = "ice_crack" }, { death = nearDeath }, { speaker = "Lennart" } } },
    { changes = { Theology = 1 }, relations = { Kassiy = 2, Lennart = -2, NatanVarnel = -1 },
      pages = { { speaker = "Kassiy" }, {} } },
    { changes = { Valor = 1 }, relations = { NatanVarnel = 2, Lennart = -1 },
      pages = { { speaker = "NatanVarnel" }, {} } },
  },
}

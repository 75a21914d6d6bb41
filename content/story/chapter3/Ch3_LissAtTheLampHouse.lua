-- 3.4: Liss's father has drowned, and she goes to the Lamp's hospice whatever the hero says. What he says decides
-- what she keeps of him.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "lamp_house_door",
  blocks = { {}, { speaker = "Jeanne" } },
  answers = {
    { changes = { Diplomacy = 1 }, relations = { Jeanne = 2 }, statuses = { Jeanne = "Love" },
      pages = { { speaker = "Jeanne" }, {} } },
    { changes = { Theology = 1 }, relations = { Jeanne = -1 }, statuses = { Jeanne = "Break" },
      pages = { {}, { speaker = "Jeanne" } } },
    { changes = { Theology = 1 }, relations = { Jeanne = 1, Kassiy = 1 },
      pages = { { speaker = "Jeanne" }, { speaker = "Kassiy" } } },
  },
}

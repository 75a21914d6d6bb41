-- 3.1: Viceroy Kest doubles the Weir Toll and burns the Charter on the Tollhouse steps. The years between the
-- school and this day open the scene, and turn the child's skills into the young man's. Keeping a leaf of the
-- Charter needs a quick and sly hand; speaking for the wharf needs a tongue.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "charter_burns",
  opening = { story.popup("InterludePopup", "Interlude.TheYearsBetween") },
  blocks = { {}, { speaker = "GuyTempest" }, { speaker = "Sofia" } },
  answers = {
    { needs = { Sabotage = story.at_least(2) }, changes = { Sabotage = 1 }, relations = { Sofia = 2, RobertVarnel = -1 },
      pages = { {}, { speaker = "Sofia" } } },
    { needs = { Diplomacy = story.at_least(3) }, changes = { Diplomacy = 1 },
      relations = { Sofia = 1, Tommas = 1, GuyTempest = -1 }, pages = { { speaker = "GuyTempest" }, {} } },
    { changes = { FamilyReputation = 1 }, relations = { RobertVarnel = 2, GuyTempest = 1, Sofia = -2 },
      pages = { { speaker = "RobertVarnel" }, {} } },
  },
}

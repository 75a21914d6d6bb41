-- 3.5: at nineteen the hero chooses his estate. The Seal is always open; the Legion's road to it needs courage
-- and Caspar; the Lamp needs learning or the Provost; the Wharf needs a friend there, and costs the house.
local story = include("story/lib/story.lua")

return story.scene {
  picture = "three_doors",
  blocks = { {}, { speaker = "RobertVarnel" }, { speaker = "ElBorn" } },
  answers = {
    { objective = "Objective.NobleObjective", flags = { Estate = "Noble" }, relations = { RobertVarnel = 2 },
      pages = { { speaker = "RobertVarnel" }, {} } },
    { needs = { Valor = story.at_least(5), relations = { ElBorn = story.at_least(2) } },
      objectives = { "Objective.NobleObjective", "Objective.ДворянствоМеча" }, flags = { Estate = "Noble" },
      relations = { ElBorn = 1, RobertVarnel = 1, LidiaVarnel = -1 }, pages = { { speaker = "ElBorn" }, {} } },
    { either = { Theology = story.at_least(3), relations = { Kassiy = story.at_least(2) } },
      objective = "Objective.ClericObjective", flags = { Estate = "Cleric" }, statuses = { Jeanne = "Break" },
      relations = { Kassiy = 1 }, pages = { { speaker = "Kassiy" }, {} } },
    { either = { relations = { Sofia = story.at_least(2), Tommas = story.at_least(3) } },
      objective = "Objective.BourgeoisObjective", flags = { Estate = "Commoner" },
      changes = { FamilyReputation = -5 }, relations = { RobertVarnel = -3, Sofia = 1 },
      pages = { { speaker = "Sofia" }, { speaker = "RobertVarnel" } } },
  },
}

-- How a story scene is written: a short description of what is the scene's own (its picture, its text blocks'
-- effects, its answers' needs and changes), turned here into the scene's tree and its record in the scene database.
-- The texts themselves are terms named after the scene (<Scene>_Title, <Scene>_Text_<n>, <Scene>_Button_<n>,
-- <Scene>_ConsequenceText_<k>_<n>), so a block or an answer is described by its position alone.
--
--   local story = include("story/lib/story.lua")
--   return story.scene {
--     picture = "weir_dawn",
--     blocks = { {}, { speaker = "Tommas" }, { sfx = "ice_crack" } },
--     answers = {
--       { changes = { Curiosity = 1 }, pages = { {}, { speaker = "RobertVarnel" } } },
--       { needs = { Will = story.at_least(2) }, changes = { Will = -1 }, relations = { Tommas = 2 }, objective = "Objective.Friend" },
--     },
--   }
local story = {}

-- ---- Comparisons, for an answer's needs

local function compare(operation) return function(value) return { operation = operation, value = value } end end
story.at_least = compare("MoreEqual")
story.at_most = compare("LessEqual")
story.above = compare("More")
story.below = compare("Less")
story.is = compare("Equal")
story.is_not = compare("Not")

-- ---- Text blocks

-- A block's effects as the database records them; a block with none records only its speaker.
local function block(effects)
  local record = { characterKey = effects.speaker or "" }
  local used = false
  local function use(flag, keyField, key)
    if key == nil then return end
    record[flag] = true
    if keyField then record[keyField] = key end
    used = true
  end
  use("TextBlockUseSFX", "TextBlock_SFXKey", effects.sfx)
  use("TextBlockChangeSceneMusic", "TextBlock_MusicKey", effects.music)
  use("TextBlockChangePicture", "ScenePictureKey", effects.picture)
  use("TextBlockShowChangeHUD", "HudVisualEffectKey", effects.hud)
  use("TextBlockShowParameter", "ParameterKey", effects.parameter)
  use("TextBlockChangeTitle", "TitleKey", effects.title)
  use("TextBlockShowCharacter", "CharacterKey", effects.character)
  if effects.poem then use("TextBlockContainAPoem", nil, true) end
  if effects.hide_hud then use("TextBlockHideChangeHUD", nil, true) end
  if effects.death then use("IsDeathTrigger", nil, true) end
  record.UseTextBlockSpecialSceneries = used
  return TextBlockData(record)
end

local function text(blocks)
  local records = {}
  for i, effects in ipairs(blocks or {}) do records[i] = block(effects) end
  return TextControllerData { blocksData = records }
end

-- ---- Answers

-- The keys of a table in a fixed order, so that a scene's record does not change between runs.
local function sorted(map)
  local keys = {}
  for key in pairs(map or {}) do keys[#keys + 1] = key end
  table.sort(keys)
  return keys
end

local function needs(answer, record)
  local wanted = answer.needs or {}
  record.Condition, record.ConditionByRelations, record.ConditionsByStatus, record.ConditionByObjectives = {}, {}, {}, {}
  for _, name in ipairs(sorted(wanted)) do
    if name ~= "relations" and name ~= "statuses" and name ~= "objectives" then
      local need = wanted[name]
      record.Condition[#record.Condition + 1] = { ParamName = name, Operations = need.operation, SecondValue = need.value }
    end
  end
  for _, character in ipairs(sorted(wanted.relations)) do
    local need = wanted.relations[character]
    record.ConditionByRelations[#record.ConditionByRelations + 1] =
      { Character = character, Operation = need.operation, Value = need.value }
  end
  for _, character in ipairs(sorted(wanted.statuses)) do
    local status, negated = wanted.statuses[character], false
    if type(status) == "table" then status, negated = status.value, status.operation == "Not" end
    record.ConditionsByStatus[#record.ConditionsByStatus + 1] = { Character = character, Status = status, Not = negated }
  end
  for _, objective in ipairs(sorted(wanted.objectives)) do
    record.ConditionByObjectives[#record.ConditionByObjectives + 1] =
      { Objective = objective, Not = wanted.objectives[objective] == false }
  end
  record.NeedCheckPossible = #record.Condition + #record.ConditionByRelations + #record.ConditionsByStatus
    + #record.ConditionByObjectives > 0
end

-- An answer's `either`: needs written as `needs` are, of which one is enough. Each becomes a lettered term of the
-- OR-condition, in the order parameters, relations, statuses, objectives, and the expression names them all.
local function either(answer, record)
  local wanted = answer.either
  record.DifficultConditions = wanted ~= nil
  if not wanted then return end
  local terms = { ByParameter = {}, ByRelation = {}, ByStatus = {}, ByObjective = {} }
  local letters = {}
  local function letter()
    letters[#letters + 1] = string.char(64 + #letters + 1)
    return letters[#letters]
  end
  for _, name in ipairs(sorted(wanted)) do
    if name ~= "relations" and name ~= "statuses" and name ~= "objectives" then
      local need = wanted[name]
      terms.ByParameter[#terms.ByParameter + 1] =
        { Letter = letter(), Value = { ParamName = name, Operations = need.operation, SecondValue = need.value } }
    end
  end
  for _, character in ipairs(sorted(wanted.relations)) do
    local need = wanted.relations[character]
    terms.ByRelation[#terms.ByRelation + 1] =
      { Letter = letter(), Value = { Character = character, Operations = need.operation, Value = need.value } }
  end
  for _, character in ipairs(sorted(wanted.statuses)) do
    local status, negated = wanted.statuses[character], false
    if type(status) == "table" then status, negated = status.value, status.operation == "Not" end
    terms.ByStatus[#terms.ByStatus + 1] = { Letter = letter(), Value = { Character = character, Status = status, Not = negated } }
  end
  for _, objective in ipairs(sorted(wanted.objectives)) do
    terms.ByObjective[#terms.ByObjective + 1] =
      { Letter = letter(), Value = { Objective = objective, Not = wanted.objectives[objective] == false } }
  end
  terms.Expression = table.concat(letters, " ")
  record.OR_Condition = terms
  record.NeedCheckPossible = true
end

-- Key chapter parameters as an answer's record lists them: `flags` are set when the answer is confirmed, and
-- `shown_flags` when its consequence is shown.
local function flagList(flags)
  local list = {}
  for _, name in ipairs(sorted(flags)) do list[#list + 1] = { parameterName = name, parameterValue = flags[name] } end
  return list
end

-- What an answer or a scene that is only read changes, as the lists of its parameters, relations and statuses.
local function changeLists(entry)
  local parameters, relations, statuses = {}, {}, {}
  for _, name in ipairs(sorted(entry.changes)) do parameters[#parameters + 1] = { Name = name, Value = entry.changes[name] } end
  for _, character in ipairs(sorted(entry.relations)) do
    relations[#relations + 1] = { Character = character, Value = entry.relations[character] }
  end
  for _, character in ipairs(sorted(entry.statuses)) do
    statuses[#statuses + 1] = { Character = character, CurrentStatus = entry.statuses[character] }
  end
  return parameters, relations, statuses
end

local function answerRecord(answer)
  local record = {}
  record.Parameters, record.Relations, record.Statuses = changeLists(answer)
  needs(answer, record)
  either(answer, record)
  record.ShowObjective = answer.objective ~= nil or answer.objectives ~= nil
  record.ObjectiveKey = answer.objective or ""
  record.ObjectiveKeys = answer.objectives or {}
  record.EventKeys = answer.events or {}
  record.onClickParameterDatas = flagList(answer.flags)
  record.onEnableParameterDatas = flagList(answer.shown_flags)
  return ParametersData(record)
end

-- ---- Scenes

-- A popup that a scene opens once it has been saved, before its text is read: `kind` is the popup's kind
-- ("EventPopup", "InfoPopup", "ObjectivePopup") and `key` the asset it shows. A scene lists them as its `opening`.
function story.popup(kind, key) return { kind = kind, key = key } end

local page = include("screens/lib/story_page.lua")

-- A scene with answers: its text, then a choice, then the chosen answer's pages of consequences.
function story.scene(scene)
  local texts = { text(scene.blocks) }
  local answers = {}
  for k, answer in ipairs(scene.answers or {}) do
    texts[k + 1] = text(answer.pages or {})
    answers[k] = answerRecord(answer)
  end
  return {
    objects = page.AnswersScene(scene),
    data = SceneData { windowsData = WindowAnswerSelectionData { textControllerDatas = texts, parametersDatas = answers } },
  }
end

-- A scene that is only read: its text and what it changes at its end, with no answers to choose.
function story.consequence_scene(scene)
  return {
    objects = page.ConsequenceScene(scene, changeLists(scene)),
    data = SceneData {
      windowConsequenceData = WindowConsequenceData {
        textControllerData = text(scene.blocks),
        parametersData = UniversalParametersData {
          ShowObjective = scene.objective ~= nil or scene.objectives ~= nil,
          ObjectiveKey = scene.objective or "",
          ObjectiveKeys = scene.objectives or {},
        },
      },
    },
  }
end

return story

-- What a side of the insurrection asks of the hero, in two columns, peace and war: first the objectives, then the
-- parameters, each in full ink when the hero meets it now. The popup shows the side the hero took; the tooltip view
-- (with `tooltip = true`) the side under the pointer while none is taken.
--   insurrection_side.Controller { root = "Content/Card/Content/", tooltip = false }
--   insurrection_side.Columns { }     -- the title, subtitle, column headings, the columns and the row templates
local story_popup = include("screens/lib/story_popup.lua")
local c, s = story_popup.colors, story_popup.sizes

local insurrection_side = {}

local function parameter(name, operation, value, range)
  local condition = { ParamName = name, Operations = operation or "MoreEqual", SecondValue = value }
  if range then
    condition.MaxValue = range
    condition.ItsDiapason = true
  end
  return condition
end

-- The two sides' lists: what the Crown asks in the peace that follows, what the Commons ask, and what each needs to
-- hold the town through the day.
local sides = {
  _peaceByParameter = { parameter("Army", "MoreEqual", 3), parameter("Order", "MoreEqual", 2), parameter("Protest", "LessEqual", 2) },
  _peaceByObjective = { { Objective = "Objective.ЗащитникИмперии" } },
  _peaceRebelByParameter = { parameter("Insurrection", "MoreEqual", 3), parameter("CommonerMans", "MoreEqual", 2), parameter("Repression", "LessEqual", 1) },
  _peaceRebelByObjective = { { Objective = "Objective.Мятежник" } },
  _warByParameter = { parameter("Army", "MoreEqual", 5), parameter("Control", nil, 2, 5) },
  _warByObjective = { { Objective = "Objective.Мятежник", Not = true } },
  _warRebelByParameter = { parameter("Protest", "MoreEqual", 4), parameter("Insurrection", nil, 3, 6) },
  _warRebelByObjective = { { Objective = "Objective.ЗащитникИмперии", Not = true } },
}

function insurrection_side.Controller(args)
  local root = args.root or ""
  local fields = {
    _objectiveElement = root .. "Templates/Objective",
    _conditionComponent = root .. "Templates/Condition",
    _statusComponent = root .. "Templates/Status",
    _peaceContainer = root .. "Peace/Rows",
    _warContainer = root .. "War/Rows",
    _empireObjective = "Objective.ЗащитникИмперии",
    _rebelObjective = "Objective.Мятежник",
    _itsTooltip = args.tooltip or false,
    _title = root .. "Title/Text",
    _subtitle = root .. "Subtitle",
    _leftSide = root .. "Peace/Heading",
    _rightSide = root .. "War/Heading",
    _titleKey = "Insurrection.Side.Title",
    _subtitleEmpireKey = "Insurrection.Side.Empire",
    _subtitleRebelKey = "Insurrection.Side.Rebel",
    _leftSideKey = "Insurrection.Side.Peace",
    _rightSideKey = "Insurrection.Side.War",
  }
  for name, list in pairs(sides) do fields[name] = list end
  return InsurrectionSidePopupController(fields)
end

local function conditionRow(name)
  return Object {
    name = name,
    active = false,
    components = {
      RectTransform { SizeDelta = { 520, 52 } },
      LayoutElement { PreferredWidth = 520, PreferredHeight = 52 },
      ConsequenceComponent { RectTransform = ".", Icon = "Icon", ParamName = "Name", Value = "Value" },
      ParameterGetSet {},
    },
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 40, 40 } },
                                             Image { Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } } },
      story_popup.Text { name = "Name", align = "MiddleLeft", fit = true, fontSize = s.small,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { 330, 0 }, AnchoredPosition = { 52, 0 } } },
      story_popup.Text { name = "Value", align = "MiddleRight", fit = true, fontSize = s.small,
                         rect = RectTransform { AnchorMin = { 1, 0 }, AnchorMax = { 1, 1 }, Pivot = { 1, 0.5 }, SizeDelta = { 130, 0 } } },
    },
  }
end

local function objectiveElement()
  return Object {
    name = "Objective",
    active = false,
    components = {
      RectTransform { SizeDelta = { 520, 52 } },
      LayoutElement { PreferredWidth = 520, PreferredHeight = 52 },
      ObjectiveInitializer { ObjectiveIcon = "Icon", ObjectiveName = "Name" },
    },
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 40, 40 } },
                                             Image { Source = "emblem", Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } } },
      story_popup.Text { name = "Name", align = "MiddleLeft", fit = true, fontSize = s.small,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -60, 0 }, AnchoredPosition = { 30, 0 } } },
    },
  }
end

local function column(name, x)
  return Object {
    name = name,
    components = { RectTransform { AnchorMin = { 0.5, 1 }, AnchorMax = { 0.5, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 540, 440 }, AnchoredPosition = { x, -190 } } },
    children = {
      story_popup.Text { name = "Heading", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, size = { 520, 44 }, fontSize = s.small + 2, tint = c.rust, upper = true },
      Object { name = "Rule", components = { RectTransform { AnchorMin = { 0.5, 1 }, AnchorMax = { 0.5, 1 }, SizeDelta = { 240, 20 }, AnchoredPosition = { 0, -52 } },
                                             Image { Source = "rule", Tint = c.ink, RaycastTarget = false } } },
      story_popup.Column { name = "Rows", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -72 }, size = { 520, 360 }, spacing = 4 },
    },
  }
end

function insurrection_side.Columns()
  return {
    story_popup.Title { width = 1000 },
    story_popup.Text { name = "Subtitle", anchor = { 0.5, 1 }, at = { 0, -124 }, size = { 1000, 44 }, fontSize = s.small, tint = c.inkSoft },
    column("Peace", -290),
    column("War", 290),
    Object { name = "Divider", components = { RectTransform { AnchorMin = { 0.5, 1 }, AnchorMax = { 0.5, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 2, 400 }, AnchoredPosition = { 0, -200 } },
                                              Image { Tint = c.inkFaint, RaycastTarget = false } } },
    Object { name = "Templates", components = { RectTransform { SizeDelta = { 0, 0 } } },
             children = { objectiveElement(), conditionRow("Condition"), conditionRow("Status") } },
  }
end

return insurrection_side

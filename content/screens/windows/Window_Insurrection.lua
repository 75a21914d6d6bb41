-- The rising's window: the bell over the wharf and the side the hero has taken on the left page; the rising's
-- parameters, and what each way through the night asks, on the right.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes
local L, R = hudWindow.left, hudWindow.right

local parameters = { "Insurrection", "CommonerMans", "NoblesMans", "PriestsMans" }
local rows, paths = {}, {}
for i, parameter in ipairs(parameters) do
  rows[i] = hudWindow.ParameterRow { parameter = parameter, height = 88 }
  paths[i] = R .. "Rows/" .. parameter
end

-- A side's panel: its seal and the words for the side.
local function side(name, active)
  return Object {
    name = name,
    active = active,
    components = { theme.Rect { at = { 0, -250 }, size = { 720, 200 } } },
    children = {
      Object { name = "Icon", components = { theme.Rect { at = { 0, 40 }, size = { 110, 110 } }, Image { Source = "emblem", Tint = c.ink, RaycastTarget = false } } },
      hudWindow.Label { name = "Side", at = { 0, -60 }, size = { 700, 60 }, fontSize = s.heading, align = "MiddleCentre", fit = true, minFontSize = 18, wrap = false },
    },
  }
end

-- One way of the night: an objective, or a parameter's condition, in full ink while it holds.
local function way(name, fields, order)
  local components = {
    RectTransform { SizeDelta = { 700, 58 } },
    LayoutElement { PreferredWidth = 700, PreferredHeight = 58 },
  }
  if fields._itsObjective then
    -- The objective's own tooltip tells what it asks.
    components[#components + 1] = Notification { Parent = ".", EnterNotification = "AchievementEnter", ExitNotification = "AchievementExit" }
    components[#components + 1] = Image { Source = "row_wash", Tint = "#ffffff" }
    components[#components + 1] = Button { TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = "#ffffff66", Pressed = "#ffffffaa",
                                                                          Selected = "#ffffffcc", Disabled = "#ffffff00", FadeDuration = 0.1 } }
    components[#components + 1] = theme.Navigation { order = order }
  end
  fields._icon = "Icon"
  fields._textField = "Text"
  components[#components + 1] = Insurrection(fields)
  return Object {
    name = name,
    components = components,
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 30, 30 }, AnchoredPosition = { 22, 0 } },
                                             Image { Source = "row_marker", Tint = c.ink, RaycastTarget = false } } },
      hudWindow.Label { name = "Text", anchor = { 0, 0.5 }, pivot = { 0, 0.5 }, at = { 52, 0 }, size = { 630, 50 }, fontSize = s.small + 2, fit = true,
                        minFontSize = 15, wrap = false },
    },
  }
end

local function condition(parameter, operation, value)
  return { _itsParameter = true, _parameter = { Letter = "A", Value = { ParamName = parameter, Operations = operation, SecondValue = value } } }
end

local ways = {
  way("Crown", { _itsObjective = true, _objective = "Objective.ЗащитникИмперии" }, 1),
  way("Commons", { _itsObjective = true, _objective = "Objective.Мятежник" }, 2),
  way("Storm", condition("Insurrection", "MoreEqual", 7), 3),
  way("Clear", condition("Army", "MoreEqual", 6), 4),
  way("Terms", condition("Diplomacy", "MoreEqual", 5), 5),
}

return hudWindow.Window {
  name = "Window_Insurrection",
  title = "InsurrectionButton",
  picture = "window_insurrection",
  components = {
    InsurrectionWindowController {
      _parameters = paths,
      _noSidePanel = L .. "NoSide",
      _haveSidePanel = L .. "Side",
      _windowTitle = hudWindow.title,
      _insurrectionSideValue = L .. "Side/Side",
      _rebelSideValueKey = "Insurrection.SideCommons",
      _empireSideValueKey = "Insurrection.SideCrown",
      _windowTitleKey = "InsurrectionButton",
      _empireObjective = "Objective.ЗащитникИмперии",
      _rebelObjective = "Objective.Мятежник",
    },
  },
  left = { side("Side", false), side("NoSide", true) },
  right = {
    hudWindow.Column { name = "Rows", at = { 0, 150 }, size = { 720, 380 }, spacing = 4, rows = rows },
    hudWindow.Heading { key = "Insurrection.Ways", at = { 0, -90 }, width = 640 },
    hudWindow.Column { name = "Ways", at = { 0, -280 }, size = { 720, 300 }, spacing = 0, rows = ways },
  },
}

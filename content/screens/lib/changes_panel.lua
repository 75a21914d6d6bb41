-- The consequence panel of a popup that carries its own changes (an interlude, a case of the year): a page for each
-- character whose relation or status changed, then a page for each kind of parameter that changed, each row with
-- its slider, and Next to turn them. Its templates are authored hidden; the panel copies them.
--   changes_panel.Panel { popup = "InterludePopup", path = "Content/Card/Content/ParamsGenerator", size = { 1100, 640 } }
-- `ParameterRow(name, parameter)` is its parameter row, shown, for pages that list parameters as they stand.
local story_popup = include("screens/lib/story_popup.lua")
local theme = story_popup.theme
local c, s = story_popup.colors, story_popup.sizes

-- The kinds of parameter, each a page of its own, in the order the panel knows them.
local categories = {
  "ConsequenceEmpire", "ConsequenceEmpireExtra", "ConsequenceWar", "ConsequenceWarExtra", "ConsequenceWork",
  "ConsequenceFamily", "ConsequenceSoul", "ConsequenceCharacter", "ConsequenceCharacterExtra", "ConsequenceObjective",
}

local function slider(name, from, to)
  return Object {
    name = name,
    components = {
      RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, Pivot = { 0.5, 0 }, SizeDelta = { -96, 18 }, AnchoredPosition = { 48, 6 } },
      Slider { FillRect = "Line/Fill", HandleRect = "Handles/Handle", Interactable = false, MinValue = from, MaxValue = to, Transition = "None" },
      ParameterSliderComponent { ScaleContainer = "Strip" },
    },
    children = {
      Object {
        name = "Line",
        components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { 0, 4 } }, Image { Tint = c.inkFaint, RaycastTarget = false } },
        children = { Object { name = "Fill", components = { theme.Fill(), Image { Tint = c.ink, RaycastTarget = false } } } },
      },
      Object { name = "Strip", components = { theme.Fill() } },
      Object {
        name = "Handles",
        components = { theme.Fill() },
        children = { Object { name = "Handle", components = { RectTransform { SizeDelta = { 14, 26 } }, Image { Tint = c.rust, RaycastTarget = false } } } },
      },
    },
  }
end

local function text(name, rectangle, args)
  args = args or {}
  return story_popup.Text { name = name, rect = rectangle, align = args.align or "MiddleLeft", fontSize = args.fontSize or s.small + 2,
                            tint = args.tint, fit = true, minFontSize = 16, upper = args.upper }
end

local function at(anchorX, pivotX, width, x, y, height)
  return RectTransform { AnchorMin = { anchorX, 1 }, AnchorMax = { anchorX, 1 }, Pivot = { pivotX, 1 }, SizeDelta = { width, height or 40 },
                         AnchoredPosition = { x, y } }
end

-- A parameter's row: its icon, name and value, the segment it now falls in, the change's arrow and its slider.
local function parameterRow(name, parameter)
  return Object {
    name = name or "ParameterRow",
    active = parameter ~= nil,
    components = {
      RectTransform { SizeDelta = { 860, 96 } },
      LayoutElement { PreferredWidth = 860, PreferredHeight = 96 },
      ParameterComponent { Rect = ".", Icon = "Icon", ArrowImg = "Arrow", Name = "Name", SimpleSlider = "SimpleSlider", TwoSideSlider = "TwoSideSlider",
                           TextValue = "TextValue", Descr = "Descr", PossitiveArrow = "arrow_right", NegativeArrow = "arrow_left" },
      ParameterGetSet { Parameter = parameter },
    },
    children = {
      Object { name = "Icon", components = { at(0, 0, 48, 0, -4, 48), Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
      text("Name", at(0, 0, 420, 60, -4)),
      text("TextValue", at(1, 1, 90, parameter == nil and -56 or 0, -4), { align = "MiddleRight", fontSize = s.body }),
      -- The change's arrow; a row that lists a parameter as it stands has none.
      Object { name = "Arrow", active = parameter == nil, components = { at(1, 1, 40, 0, -4, 40), Image { Source = "arrow_right", Tint = c.rust, PreserveAspect = true, RaycastTarget = false } } },
      text("Descr", at(0, 0, 600, 60, -44, 30), { fontSize = s.small - 2, tint = c.inkSoft }),
      slider("SimpleSlider", 0, 10),
      slider("TwoSideSlider", -10, 10),
    },
  }
end

local function relationRow()
  return Object {
    name = "RelationRow",
    active = false,
    components = {
      RectTransform { SizeDelta = { 860, 96 } },
      LayoutElement { PreferredWidth = 860, PreferredHeight = 96 },
      RelationComponent { Rect = ".", Name = "Name", Current = "Current", Slider = "Slider" },
    },
    children = {
      text("Name", at(0, 0, 520, 0, -4)),
      text("Current", at(1, 1, 320, 0, -4), { align = "MiddleRight", tint = c.rust }),
      (function()
        local line = slider("Slider", -5, 5)
        line.components[3] = nil
        return line
      end)(),
    },
  }
end

local function statusRow()
  return Object {
    name = "StatusRow",
    active = false,
    components = {
      RectTransform { SizeDelta = { 860, 72 } },
      LayoutElement { PreferredWidth = 860, PreferredHeight = 72 },
      StatusComponent { Rect = ".", Icon = "Icon", Name = "Name", Value = "Value" },
    },
    children = {
      Object { name = "Icon", components = { at(0, 0, 48, 0, -12, 48), Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
      text("Name", at(0, 0, 380, 60, -16)),
      text("Value", at(1, 1, 400, 0, -16), { align = "MiddleRight", upper = true, tint = c.rust }),
      Object { name = "Tooltip", components = { theme.Fill(), TooltipWithTitleBehavior {} } },
    },
  }
end

-- A character's page: portrait, name, and the rows of what changed between you.
local function characterPage(size)
  return Object {
    name = "CharacterPage",
    active = false,
    components = { theme.Fill(), CanvasGroup {}, NPS_PanelComponent { Component = "Rows", Portret = "Portrait", Name = "Name", button = "Portrait" } },
    children = {
      Object {
        name = "Portrait",
        components = { at(0.5, 0.5, 150, 0, -10, 150), Image { Tint = "#ffffff", PreserveAspect = true }, Button { TargetGraphic = "." } },
        children = { Object { name = "Frame", components = { theme.Fill(-8), Image { Source = "frame", Tint = c.ink, Type = "Sliced", Border = { 28, 28, 28, 28 }, FillCenter = false, RaycastTarget = false } } } },
      },
      story_popup.Text { name = "Name", rect = at(0.5, 0.5, 800, 0, -170, 56), fontSize = s.heading, fit = true },
      story_popup.Column { name = "Rows", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -240 }, size = { 860, size[2] - 340 }, spacing = 6 },
    },
  }
end

local function categoryPanels(size)
  local panels = {}
  for i, name in ipairs(categories) do
    panels[i] = Object {
      name = name,
      active = false,
      components = { theme.Fill(), CanvasGroup {} },
      children = {
        story_popup.Term { name = "Title", key = "Changes." .. name, rect = at(0.5, 0.5, 800, 0, -10, 56), fontSize = s.heading, fit = true },
        Object { name = "Rule", components = { at(0.5, 0.5, 360, 0, -70, 24), Image { Source = "rule", Tint = c.ink, RaycastTarget = false } } },
        Object {
          name = name .. "ElementsContainer",
          components = {
            at(0.5, 0.5, 860, 0, -110, size[2] - 220),
            VerticalLayoutGroup { Spacing = 6, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                  ChildForceExpandWidth = false, ChildForceExpandHeight = false },
            ConsequenceCategoryComponent { parent = ".." },
          },
        },
      },
    }
  end
  return panels
end

local changes_panel = { ParameterRow = parameterRow }

function changes_panel.Panel(args)
  local size = args.size or { 1100, 640 }
  local fields = { BigParameterRow = "Templates/ParameterRow", SmallParameterRow = "Templates/ParameterRow", RelationRow = "Templates/RelationRow",
                   StatusRow = "Templates/StatusRow", NPS_Panel = "CharacterPage", ParamsPanel = "ParamsPanel" }
  for _, name in ipairs(categories) do
    fields[name] = "ParamsPanel/" .. name
    fields[name .. "ElementsContainer"] = "ParamsPanel/" .. name .. "/" .. name .. "ElementsContainer"
  end
  local children = {
    Object { name = "Templates", components = { RectTransform { SizeDelta = { 0, 0 } } }, children = { parameterRow(), relationRow(), statusRow() } },
    characterPage(size),
    Object { name = "ParamsPanel", components = { theme.Fill() }, children = categoryPanels(size) },
    story_popup.Button { name = "Next", key = "Popup.Next", target = "/" .. args.popup .. "/" .. args.path, method = "UniversalParametersGenerator.NPS_PanelNextButton_Click", args = { "Next" },
                         anchor = { 0.5, 0 }, at = { 0, -80 } },
  }
  return Object {
    name = args.name or "ParamsGenerator",
    active = false,
    components = { story_popup.Rect({ at = args.at, size = size }), UniversalParametersGenerator(fields) },
    children = children,
  }
end

return changes_panel

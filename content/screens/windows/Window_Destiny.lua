-- The destiny window: the chapters' tabs over a panel of the objectives of the chosen chapter, in its five
-- categories, on the left page; the objective under the pointer or the selection, and the timeline of what the
-- chapter has brought, on the right. Only the chapters reached can be chosen.
local hudWindow = include("screens/lib/hud_window.lua")
local theme, c, s = hudWindow.theme, hudWindow.colors, hudWindow.sizes
local L, R = hudWindow.left, hudWindow.right

local chapters = { "First", "Second", "Third", "Fourth", "Fifth" }
-- The columns of a panel, in the order they are listed, with the term of each heading.
local columns = {
  { field = "Person", key = "Destiny.Person" },
  { field = "Family", key = "Destiny.Family" },
  { field = "Work", key = "Destiny.Work" },
  { field = "Final", key = "Destiny.Final" },
  { field = "FamilyFinal", key = "Destiny.FamilyFinal" },
}

local function container(column)
  return Object {
    name = column.field,
    components = {
      RectTransform { SizeDelta = { 700, 60 } },
      VerticalLayoutGroup { Spacing = 0, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                            ChildForceExpandWidth = false, ChildForceExpandHeight = false },
      ContentSizeFitter { VerticalFit = "PreferredSize" },
      ObjectiveContainerBehaviour { Container = "Container" },
    },
    children = {
      Object {
        name = "Heading",
        components = { RectTransform { SizeDelta = { 700, 48 } }, LayoutElement { PreferredHeight = 48, PreferredWidth = 700 },
                       Label { Text = "", FontSize = s.small - 2, UpperCase = true, Alignment = "BottomLeft", Tint = c.rust, RaycastTarget = false },
                       TextLabelLocalization { Key = column.key } },
      },
      Object {
        name = "Container",
        components = {
          RectTransform { SizeDelta = { 700, 0 } },
          VerticalLayoutGroup { Spacing = 0, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                ChildForceExpandWidth = false, ChildForceExpandHeight = false },
          ContentSizeFitter { VerticalFit = "PreferredSize" },
        },
      },
    },
  }
end

-- A chapter's panel: its columns in a list that scrolls, so that a chapter of many objectives stays whole.
local function panel(index)
  local list = {}
  for i, column in ipairs(columns) do list[i] = container(column) end
  return Object {
    name = chapters[index] .. "Chapter",
    active = false,
    components = { theme.Fill(), ScrollView { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false, Movement = "Clamped",
                                              RevealPadding = 12 } },
    children = {
      Object {
        name = "Viewport",
        components = { theme.Fill(), RectMask {} },
        children = {
          Object {
            name = "Content",
            components = {
              RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 100 } },
              VerticalLayoutGroup { Spacing = 4, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                                    ChildForceExpandWidth = false, ChildForceExpandHeight = false },
              ContentSizeFitter { VerticalFit = "PreferredSize" },
            },
            children = list,
          },
        },
      },
    },
  }
end

-- A chapter's tab: its picture shows whether it is the one chosen, its label the chapter's name.
local function tab(index)
  return Object {
    name = "Tab" .. index,
    components = {
      RectTransform { SizeDelta = { 150, 66 } },
      LayoutElement { PreferredWidth = 150, PreferredHeight = 66 },
      Image { Source = "tab", Tint = "#ffffff" },
      Button { TargetGraphic = ".", Colors = { Normal = "#ffffff", Highlighted = c.gold, Pressed = c.rust, Selected = c.gold, Disabled = "#ffffff99",
                                               FadeDuration = 0.1 },
               OnClick = { { target = "../../../../..", method = "DestinyWindow.TabButton_Click", args = { "Btn" .. index } } } },
      theme.Navigation { order = index },
    },
    children = {
      hudWindow.Label { name = "Text", key = "Chapter" .. index, size = { 136, 56 }, fontSize = s.small, align = "MiddleCentre", fit = true,
                        minFontSize = 14, wrap = false },
    },
  }
end

local tabs = {}
for i = 1, 5 do tabs[i] = tab(i) end

local panels = {}
for i = 1, 5 do panels[i] = panel(i) end

local element = Object {
  name = "ObjectiveElement",
  active = false,
  components = {
    RectTransform { SizeDelta = { 700, 58 } },
    LayoutElement { PreferredHeight = 58, PreferredWidth = 700 },
    ObjectiveEnter {},
    Image { Source = "row_wash", Tint = "#ffffff" },
    Button { TargetGraphic = ".", Colors = { Normal = "#ffffff00", Highlighted = "#ffffff66", Pressed = "#ffffffaa", Selected = "#ffffffcc",
                                             Disabled = "#ffffff00", FadeDuration = 0.1 } },
    theme.Navigation {},
    ObjectiveInitializer { ObjectiveName = "Title", ObjectiveIcon = "Icon" },
  },
  children = {
    Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 30, 30 }, AnchoredPosition = { 22, 0 } },
                                           Image { Source = "row_marker", Tint = "#ffffff", RaycastTarget = false } } },
    Object { name = "Title", components = {
      RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -64, 0 }, AnchoredPosition = { 26, 0 } },
      Label { Text = "", FontSize = s.body - 2, Alignment = "MiddleLeft", Tint = c.ink, AutoSize = true, MinFontSize = 18, MaxFontSize = s.body - 2,
              Wrap = false, RaycastTarget = false },
    } },
    Object { name = "Underline", components = { RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 0 }, SizeDelta = { -20, 6 }, AnchoredPosition = { 0, 2 } },
                                                Image { Source = "rule_plain", Tint = c.inkFaint, RaycastTarget = false } } },
  },
}

-- The rows of an objective's conditions, as stored: kept out of sight, since their words are not translated.
local conditionRow = Object {
  name = "ConditionRow",
  active = false,
  components = { RectTransform { SizeDelta = { 600, 40 } }, ObjectiveConditionComponent { ParamIcon = "Icon", ParamName = "Name", Operator = "Operator", ParamValue = "Value" } },
  children = {
    Object { name = "Icon", components = { RectTransform { SizeDelta = { 30, 30 } }, Image { Tint = "#ffffff00", RaycastTarget = false } } },
    Object { name = "Name", components = { RectTransform { SizeDelta = { 200, 30 } }, Label { Text = "", RaycastTarget = false } } },
    Object { name = "Operator", components = { RectTransform { SizeDelta = { 60, 30 } }, Label { Text = "", RaycastTarget = false } } },
    Object { name = "Value", components = { RectTransform { SizeDelta = { 100, 30 } }, Label { Text = "", RaycastTarget = false } } },
  },
}

-- The timeline's year headers and entries, and the column they are copied into.
local timelineYear = Object {
  name = "Year",
  components = { RectTransform { SizeDelta = { 700, 95 } }, LayoutElement { PreferredHeight = 95 }, TimelineYearComponent { Value = "Value" } },
  children = {
    Object { name = "Seal", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 120, 54 }, AnchoredPosition = { 68, 0 } },
                                           Image { Source = "year_plate", Tint = "#ffffff", RaycastTarget = false } } },
    Object { name = "Value", components = {
      RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 110, 44 }, AnchoredPosition = { 68, 0 } },
      Label { Text = "", FontSize = s.body, Alignment = "MiddleCentre", Tint = c.paper, RaycastTarget = false } } },
    Object { name = "Rule", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, SizeDelta = { -170, 24 }, AnchoredPosition = { 80, 0 } },
                                           Image { Source = "rule", Tint = c.inkSoft, RaycastTarget = false } } },
  },
}
local timelineEntry = Object {
  name = "Entry",
  components = { RectTransform { SizeDelta = { 700, 95 } }, LayoutElement { PreferredHeight = 95 }, Image { Tint = "#ffffff00" },
                 Notification { EnterNotification = "AchievementEnter", ExitNotification = "AchievementExit" },
                 TimelineComponent { _icon = "Knot/Icon", _branchName = "Branch", _eventName = "Title" } },
  children = {
    Object { name = "Knot", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 34, 34 }, AnchoredPosition = { 128, 0 } },
                                           Image { Source = "dot", Tint = c.rust, RaycastTarget = false } },
             children = { Object { name = "Icon", components = { theme.Fill(-8), Image { Source = "dot", Tint = c.rust, RaycastTarget = false } } } } },
    Object { name = "Branch", components = {
      RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { -190, 38 }, AnchoredPosition = { 170, 22 } },
      Label { Text = "", FontSize = s.small - 2, Alignment = "MiddleLeft", Tint = c.rust, UpperCase = true, RaycastTarget = false } } },
    Object { name = "Title", components = {
      RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { -190, 44 }, AnchoredPosition = { 170, -14 } },
      Label { Text = "", FontSize = s.body, Alignment = "MiddleLeft", Tint = c.ink, AutoSize = true, MinFontSize = 18, MaxFontSize = s.body,
              RaycastTarget = false } } },
  },
}

local fields = {
  ObjectiveElement = "Templates/ObjectiveElement",
  ObjectiveConditionComponent = "Templates/ConditionRow",
  ConditionContrainer = R .. "Conditions",
  Tabs = {},
  PressedSpFrite = "tab_pressed",
  NormalSprite = "tab",
  Picture = R .. "Detail/Picture/Image",
  TimelineTitle = R .. "TimelineTitle/Text",
  Name = R .. "Detail/Name",
  Description = R .. "Detail/Description",
  objectivesGroup = L .. "Objectives",
  fadeIn = L .. "Objectives",
  fadeOut = L .. "Objectives",
  _timelineTitleKey = "Destiny.Timeline",
}
for i, chapter in ipairs(chapters) do
  local at = L .. "Objectives/" .. chapter .. "Chapter"
  fields[chapter .. "ChapterWindow"] = at
  for _, column in ipairs(columns) do
    fields[chapter .. "Chapter" .. column.field .. "Container"] = at .. "/Viewport/Content/" .. column.field
  end
  fields.Tabs[i] = L .. "Tabs/Tab" .. i
end

return hudWindow.Window {
  name = "Window_Destiny",
  title = "DestinyButton",
  components = { DestinyWindow(fields) },
  left = {
    Object {
      name = "Tabs",
      components = { theme.Rect { at = { 0, 296 }, size = { 790, 70 } },
                     HorizontalLayoutGroup { Spacing = 8, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                             ChildForceExpandWidth = false, ChildForceExpandHeight = false } },
      children = tabs,
    },
    Object {
      name = "Objectives",
      components = { theme.Rect { at = { 0, -90 }, size = { 720, 660 } }, CanvasGroup { Alpha = 0 },
                     ButtonsPanelFadeAnimator { _canvasGroup = ".", _alphaSpeed = 4, disableDuringAnim = true },
                     ButtonsPanelFadeOutAnimator { _canvasGroup = ".", _alphaSpeed = 4 } },
      children = panels,
    },
  },
  right = {
    Object {
      name = "Detail",
      components = { theme.Rect { at = { 0, 150 }, size = { 740, 560 } } },
      children = {
        theme.PictureFrame { name = "Picture", picture = "window_destiny", at = { 0, 140 }, size = { 420, 260 } },
        hudWindow.Label { name = "Name", at = { 0, -40 }, size = { 700, 56 }, fontSize = s.heading, align = "MiddleCentre", fit = true, minFontSize = 22 },
        hudWindow.Label { name = "Description", at = { 0, -180 }, size = { 700, 200 }, fontSize = s.small + 2, align = "TopJustified", fit = true,
                          minFontSize = 16, lineSpacing = s.lineSpacing },
      },
    },
    Object { name = "Conditions", active = false, components = { theme.Rect { at = { 0, -200 }, size = { 600, 100 } } } },
    Object {
      name = "TimelineTitle",
      components = { theme.Rect { at = { 0, -180 }, size = { 700, 50 } } },
      children = { hudWindow.Label { name = "Text", size = { 700, 44 }, fontSize = s.small, align = "MiddleCentre", upper = true, tint = c.rust } },
    },
    Object {
      name = "Timeline",
      components = {
        theme.Rect { at = { 0, -320 }, size = { 720, 220 } },
        ScrollRectFix { Content = "Viewport/Content", Viewport = "Viewport", Horizontal = false },
        TimelineController { _timelineComponent = "../../../../Templates/Entry", _timelineYear = "../../../../Templates/Year", _scroll = ".",
                             _delimeter = "Viewport/Spine" },
      },
      children = {
        Object {
          name = "Viewport",
          components = { theme.Fill(), RectMask {} },
          children = {
            Object { name = "Spine", active = false, components = {
              RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, SizeDelta = { 3, -20 }, AnchoredPosition = { 128, 0 } },
              Image { Tint = c.inkSoft, RaycastTarget = false } } },
            Object {
              name = "Content",
              components = {
                RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 95 } },
                VerticalLayoutGroup { Spacing = 0, ChildAlignment = "UpperCenter", ChildControlWidth = true, ChildControlHeight = false,
                                      ChildForceExpandWidth = true, ChildForceExpandHeight = false },
              },
            },
          },
        },
      },
    },
  },
  templates = { element, conditionRow, timelineYear, timelineEntry },
}

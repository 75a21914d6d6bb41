-- An objective reached: its icon and picture, its title and what it asked, and the conditions that reached it, the
-- alternatives in a group of their own. Many conditions scroll.
local story_popup = include("screens/lib/story_popup.lua")
local theme = story_popup.theme
local c, s = story_popup.colors, story_popup.sizes

local root = "Content/Card/Content/"

local function row(name, active)
  return Object {
    name = name,
    active = active,
    components = {
      RectTransform { SizeDelta = { 560, 52 } },
      LayoutElement { PreferredWidth = 560, PreferredHeight = 52 },
      ObjectiveConditionComponent { ParamIcon = "Icon", ParamName = "Name", Operator = "Operator", ParamValue = "Value" },
    },
    children = {
      Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 40, 40 } },
                                             Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
      story_popup.Text { name = "Name", align = "MiddleLeft", fit = true, fontSize = s.small,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { 300, 0 }, AnchoredPosition = { 52, 0 } } },
      story_popup.Text { name = "Operator", fit = true, fontSize = s.small, tint = c.rust,
                         rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 0, 1 }, Pivot = { 0, 0.5 }, SizeDelta = { 60, 0 }, AnchoredPosition = { 356, 0 } } },
      story_popup.Text { name = "Value", align = "MiddleRight", fit = true, fontSize = s.small,
                         rect = RectTransform { AnchorMin = { 1, 0 }, AnchorMax = { 1, 1 }, Pivot = { 1, 0.5 }, SizeDelta = { 140, 0 } } },
    },
  }
end

local function column(name, args)
  local list = story_popup.Column { name = name, anchor = args.anchor, pivot = args.pivot, at = args.at, size = args.size, spacing = 4, children = args.children }
  return list
end

return story_popup.Popup {
  name = "AchievementPopup",
  type = "ObjectivePopupComponent",
  controller = ObjectivePopupComponent {
    Title = root .. "Title/Text",
    ObjectiveConditionComponent = root .. "Templates/ConditionRow",
    ObjectiveStatusConditionComponent = root .. "Templates/StatusRow",
    ScrollRectContainer = root .. "Conditions/Scroll",
    ConditionContainer = root .. "Conditions/Rows",
    OrConditionContainer = root .. "Conditions/Alternatives",
    ObjectiveIcon = root .. "Icon",
    ObjectivePicture = root .. "About/Picture",
    Description = root .. "About/Description",
    NextButton = root .. "Next",
    container = root .. "Conditions",
  },
  shown = { "PlayShowPopupSfx", "SetButtonInteractable" },
  closed = "DisactivePopup",
  size = { 1300, 820 },
  children = {
    story_popup.Title {},
    Object { name = "Icon", components = { RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 0, 1 }, SizeDelta = { 84, 84 }, AnchoredPosition = { 60, -56 } },
                                           Image { Tint = c.ink, PreserveAspect = true, RaycastTarget = false } } },
    -- The picture above what the objective asked; without a picture the text stands alone in the column.
    Object {
      name = "About",
      components = {
        RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, SizeDelta = { 440, 480 }, AnchoredPosition = { 240, 20 } },
        VerticalLayoutGroup { Spacing = 24, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                              ChildForceExpandWidth = false, ChildForceExpandHeight = false },
      },
      children = {
        (function()
          local picture = story_popup.Picture { name = "Picture", size = { 400, 300 } }
          picture.components[#picture.components + 1] = LayoutElement { PreferredWidth = 400, PreferredHeight = 300 }
          return picture
        end)(),
        (function()
          local text = story_popup.Text { name = "Description", size = { 420, 130 }, fit = true, minFontSize = 18, fontSize = s.small }
          text.components[#text.components + 1] = LayoutElement { PreferredWidth = 420, PreferredHeight = 130 }
          return text
        end)(),
      },
    },
    Object {
      name = "Conditions",
      components = {
        RectTransform { AnchorMin = { 1, 0.5 }, AnchorMax = { 1, 0.5 }, Pivot = { 1, 0.5 }, SizeDelta = { 600, 480 }, AnchoredPosition = { -10, 20 } },
        VerticalLayoutGroup { Spacing = 14, ChildAlignment = "UpperCenter", ChildControlWidth = false, ChildControlHeight = false,
                              ChildForceExpandWidth = false, ChildForceExpandHeight = false },
      },
      children = {
        story_popup.Term { name = "Heading", key = "Popup.Objective.Conditions", size = { 560, 40 }, fontSize = s.small, tint = c.rust, upper = true },
        column("Rows", { size = { 560, 230 } }),
        Object {
          name = "Scroll",
          active = false,
          components = { RectTransform { SizeDelta = { 580, 300 } }, RectMask {}, ScrollView { Content = "Rows", Viewport = ".", Horizontal = false } },
          children = { column("Rows", { anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, size = { 560, 300 } }) },
        },
        column("Alternatives", { size = { 560, 160 }, children = {
          story_popup.Term { name = "OrHeading", key = "Popup.Objective.Alternatives", size = { 560, 36 }, fontSize = s.small - 2, tint = c.inkSoft, upper = true },
        } }),
      },
    },
    Object { name = "Templates", components = { RectTransform { SizeDelta = { 0, 0 } } }, children = { row("ConditionRow", false), row("StatusRow", false) } },
    story_popup.Button { name = "Next", key = "Popup.Next", target = "/AchievementPopup", method = "ObjectivePopupComponent.NextButton_Click", interactable = false, at = { 0, 40 } },
  },
}

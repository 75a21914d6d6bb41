-- An interlude between scenes, told over the book: its woodcut on the left; on the right its title, who speaks, and
-- the text a page at a time between two arrows. Close, on the last page, applies its changes and shows them on the
-- consequence panel, or opens the pages that turn the hero's first skills into the youth's.
local story_popup = include("screens/lib/story_popup.lua")
local changes_panel = include("screens/lib/changes_panel.lua")
local theme = story_popup.theme
local c, s = story_popup.colors, story_popup.sizes

local root = "/InterludePopup"
local card = "Content/Card/Content/"
local main = card .. "Main/"

local function call(method, args) return { { target = root, method = method, args = args } } end

-- The text fades in again each time a page turns.
local textAnimator = Animator {
  Controller = {
    default = "TextBlockAnimation",
    states = {
      TextBlockAnimation = { clip = { length = 0.3, tracks = { { path = ".", component = "Label", field = "Tint.a", keys = { { 0, 0 }, { 0.3, 1, "OutQuad" } } } } } },
    },
  },
}

local function page(name, titleKey, rows, last)
  local children = {
    story_popup.Term { name = "Heading", key = titleKey, anchor = { 0.5, 1 }, at = { 0, -190 }, size = { 900, 50 }, fontSize = s.heading - 4, tint = c.rust, upper = true },
    story_popup.Column { name = "Rows", anchor = { 0.5, 1 }, pivot = { 0.5, 1 }, at = { 0, -250 }, size = { 860, 420 }, spacing = 4, children = rows },
  }
  if last then
    children[#children + 1] = story_popup.Button { name = "Close", key = "Popup.Close", target = root, method = "InterludePopupController.CloseInterludePopup",
                                                   anchor = { 1, 0 }, at = { -190, 40 } }
  end
  return Object { name = name, active = false, components = { theme.Fill() }, children = children }
end

local function rows(list)
  local made = {}
  for i, parameter in ipairs(list) do made[i] = changes_panel.ParameterRow(parameter, parameter) end
  return made
end

local childhood = { "Curiosity", "Activity" }
local teen = { "Discipline", "Cunning", "Spirituality" }
local youth = { "Diplomacy", "Valor", "Manipulation", "Sabotage", "Theology", "Preaching" }

local function paths(list, pageName)
  local made = {}
  for i, parameter in ipairs(list) do made[i] = pageName .. "/Rows/" .. parameter end
  return made
end

return story_popup.Popup {
  name = "InterludePopup",
  type = "InterludePopupController",
  controller = InterludePopupController {
    MainInterludePanel = card .. "Main",
    ParamsGenerator = card .. "ParamsGenerator",
    NameRow = main .. "Speaker",
    CharacterPortret = main .. "Speaker/Portrait",
    CharacterName = main .. "Speaker/Name",
    PreviousButton = main .. "PreviousPage",
    NextButton = main .. "NextPage",
    TitleTMP = main .. "Title/Text",
    Picture = main .. "Picture",
    Text = main .. "Text",
    ClosePopupButton = main .. "Close",
    ParametersConverationPanel = card .. "Conversion",
    disActiveButton = "button_ring",
    activeButton = "button_ring",
  },
  hiding = { "PlayHidePopupSfx" },
  closed = "DisactivePopup",
  size = { 1600, 900 },
  children = {
    Object {
      name = "Main",
      components = { theme.Fill() },
      children = {
        story_popup.Picture { name = "Picture", anchor = { 0, 0.5 }, at = { 340, 10 }, size = { 620, 620 } },
        story_popup.Title { anchor = { 1, 1 }, at = { -370, -6 }, width = 720 },
        Object {
          name = "Speaker",
          active = false,
          components = { RectTransform { AnchorMin = { 1, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 720, 64 }, AnchoredPosition = { -370, -130 } },
                         CharacterIdentification {} },
          children = {
            Object { name = "Portrait", components = { RectTransform { AnchorMin = { 0, 0.5 }, AnchorMax = { 0, 0.5 }, Pivot = { 0, 0.5 }, SizeDelta = { 60, 60 } },
                                                       Image { Tint = "#ffffff", PreserveAspect = true, RaycastTarget = false } } },
            story_popup.Text { name = "Name", align = "MiddleLeft", tint = c.rust, upper = true, fontSize = s.small,
                               rect = RectTransform { AnchorMin = { 0, 0 }, AnchorMax = { 1, 1 }, SizeDelta = { -80, 0 }, AnchoredPosition = { 40, 0 } } },
          },
        },
        (function()
          local text = story_popup.Text { name = "Text", anchor = { 1, 0.5 }, pivot = { 0.5, 0.5 }, at = { -370, -10 }, size = { 720, 500 }, align = "TopJustified", paged = true }
          text.components[#text.components + 1] = textAnimator
          text.children = {
            Object { name = "Tap", components = { theme.Fill(), Image { Tint = c.clear }, Button { Transition = "None", OnClick = call("InterludePopupController.TextPanelClick") } } },
          }
          return text
        end)(),
        theme.PageArrow { side = "left", anchor = { 1, 0 }, at = { -650, 60 }, onClick = call("InterludePopupController.PreviousPage") },
        theme.PageArrow { side = "right", anchor = { 1, 0 }, at = { -90, 60 }, onClick = call("InterludePopupController.NextPage") },
        story_popup.Button { name = "Close", key = "Popup.Close", target = root, method = "InterludePopupController.ClosePopupButton_Click", active = false,
                             anchor = { 1, 0 }, at = { -370, 60 }, size = { 300, 80 } },
      },
    },
    changes_panel.Panel { popup = "InterludePopup", path = card .. "ParamsGenerator", size = { 1400, 740 }, at = { 0, 30 } },
    Object {
      name = "Conversion",
      active = false,
      components = {
        theme.Fill(),
        ParametersConvertationPanelComponent {
          TitleKey = "Conversion.Title",
          DescriptionKey = "Conversion.Description",
          Title = "Title/Text",
          Description = "Description",
          Panels = { "Childhood", "Teen", "Youth" },
          ActiveDotSize = { 1.4, 1.4 },
          Dot = "Dots/Dot",
          DotContainer = "Dots",
          NextButton = "NextPage",
          PreviousButton = "PreviousPage",
          ChildhoodParameters = paths(childhood, "Childhood"),
          TeenParameters = paths(teen, "Teen"),
          YouthParameters = paths(youth, "Youth"),
          _updateGroup = "Dots",
        },
      },
      children = {
        story_popup.Title {},
        story_popup.Text { name = "Description", anchor = { 0.5, 1 }, at = { 0, -140 }, size = { 1100, 40 }, fontSize = s.small, tint = c.inkSoft },
        page("Childhood", "Conversion.Childhood", rows(childhood)),
        page("Teen", "Conversion.Teen", rows(teen)),
        page("Youth", "Conversion.Youth", rows(youth), true),
        Object {
          name = "Dots",
          components = {
            RectTransform { AnchorMin = { 0.5, 0 }, AnchorMax = { 0.5, 0 }, SizeDelta = { 160, 28 }, AnchoredPosition = { 0, 80 } },
            HorizontalLayoutGroup { Spacing = 18, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                    ChildForceExpandWidth = true, ChildForceExpandHeight = false },
          },
          children = {
            Object { name = "Dot", components = { RectTransform { SizeDelta = { 22, 22 } }, LayoutElement { PreferredWidth = 22, PreferredHeight = 22 },
                                                  Image { Source = "dot", Tint = c.inkSoft, RaycastTarget = false } } },
          },
        },
        theme.PageArrow { side = "left", anchor = { 0.5, 0 }, at = { -160, 80 }, onClick = { { target = root .. "/" .. card .. "Conversion", method = "ParametersConvertationPanelComponent.PreviousButton_Click" } } },
        theme.PageArrow { side = "right", anchor = { 0.5, 0 }, at = { 160, 80 }, onClick = { { target = root .. "/" .. card .. "Conversion", method = "ParametersConvertationPanelComponent.NextButton_Click" } } },
      },
    },
  },
}

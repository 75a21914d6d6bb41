-- A case of the year taken up: its woodcut, its title and its text a page at a time. Close, on the last page,
-- applies what the case changes and shows it on the consequence panel; then the book closes and the story goes on.
local story_popup = include("screens/lib/story_popup.lua")
local changes_panel = include("screens/lib/changes_panel.lua")
local theme = story_popup.theme
local s = story_popup.sizes

local root = "/CaseOfYearPopup"
local card = "Content/Card/Content/"
local main = card .. "Main/"

local function call(method) return { { target = root, method = method } } end

local textAnimator = Animator {
  Controller = {
    default = "TextBlockAnimation",
    states = {
      TextBlockAnimation = { clip = { length = 0.3, tracks = { { path = ".", component = "Label", field = "Tint.a", keys = { { 0, 0 }, { 0.3, 1, "OutQuad" } } } } } },
    },
  },
}

return story_popup.Popup {
  name = "CaseOfYearPopup",
  type = "CaseOfYearPopupController",
  controller = CaseOfYearPopupController {
    MainCasePanel = card .. "Main",
    ParamsGenerator = card .. "ParamsGenerator",
    PreviousButton = main .. "PreviousPage",
    NextButton = main .. "NextPage",
    ClickPanel = main .. "Text/Tap",
    ClosePopupButton = main .. "Close",
    TitleTMP = main .. "Title/Text",
    Text = main .. "Text",
    Picture = main .. "Picture",
  },
  closed = "DisactivePopup",
  size = { 1600, 900 },
  children = {
    Object {
      name = "Main",
      components = { theme.Fill() },
      children = {
        story_popup.Picture { name = "Picture", anchor = { 0, 0.5 }, at = { 340, 10 }, size = { 620, 620 } },
        story_popup.Title { anchor = { 1, 1 }, at = { -370, -6 }, width = 720 },
        (function()
          local text = story_popup.Text { name = "Text", anchor = { 1, 0.5 }, at = { -370, 0 }, size = { 720, 540 }, align = "TopJustified", fit = true, minFontSize = 22 }
          text.components[#text.components + 1] = textAnimator
          text.children = {
            Object { name = "Tap", components = { theme.Fill(), Image { Tint = story_popup.colors.clear }, Button { Transition = "None", OnClick = call("CaseOfYearPopupController.NextPage") } } },
          }
          return text
        end)(),
        theme.PageArrow { side = "left", anchor = { 1, 0 }, at = { -650, 60 }, onClick = call("CaseOfYearPopupController.PreviousPage") },
        theme.PageArrow { side = "right", anchor = { 1, 0 }, at = { -90, 60 }, onClick = call("CaseOfYearPopupController.NextPage") },
        story_popup.Button { name = "Close", key = "Popup.Close", target = root, method = "CaseOfYearPopupController.ClosePopupButton_Click", active = false,
                             anchor = { 1, 0 }, at = { -370, 60 }, size = { 300, 80 } },
      },
    },
    changes_panel.Panel { popup = "CaseOfYearPopup", path = card .. "ParamsGenerator", size = { 1400, 740 }, at = { 0, 30 } },
  },
}

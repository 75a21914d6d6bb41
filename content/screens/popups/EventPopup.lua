-- A moment of the hero's story announced: its title, its kind in rust capitals, the year, its woodcut, and what
-- happened. A death is shown with the portrait of the one who died and a band of mourning across the card.
local story_popup = include("screens/lib/story_popup.lua")
local c, s = story_popup.colors, story_popup.sizes

local shown = {
  { time = 0.35, method = "EventPopupController.PlayShowPopupSfx", args = {} },
  { time = 0.35, method = "EventPopupController.SetButtonInteractable", args = {} },
}

return story_popup.Popup {
  name = "EventPopup",
  type = "EventPopupController",
  controller = EventPopupController {
    Title = "Content/Card/Content/Title/Text",
    SubTitle = "Content/Card/Content/SubTitle",
    Year = "Content/Card/Content/Year",
    Picture = "Content/Card/Content/Picture",
    Description = "Content/Card/Content/Description",
    NextButton = "Content/Card/Content/Next",
  },
  shown = { "PlayShowPopupSfx", "SetButtonInteractable" },
  closed = "DisactivePopup",
  parameters = { IsDeath = "bool" },
  states = {
    Mourning = {
      clip = {
        length = 0.35,
        tracks = {
          { path = "Content", component = "CanvasGroup", field = "Alpha", keys = { { 0, 0 }, { 0.35, 1, "OutQuad" } } },
          { path = "Content/Card/Content/Mourning", component = "Image", field = "Tint.a", keys = { { 0, 0 }, { 0.35, 1 } } },
        },
        events = shown,
      },
    },
  },
  transitions = {
    { from = "Shown", to = "Mourning", when = { "IsDeath" } },
    { from = "Mourning", to = "Hidden", when = { "Hide" } },
  },
  size = { 1200, 800 },
  children = {
    Object { name = "Mourning", components = { RectTransform { AnchorMin = { 0, 1 }, AnchorMax = { 1, 1 }, Pivot = { 0.5, 1 }, SizeDelta = { 0, 10 }, AnchoredPosition = { 0, 30 } },
                                               Image { Source = "rule_plain", Tint = { 0.118, 0.094, 0.071, 0 }, RaycastTarget = false } } },
    story_popup.Title {},
    story_popup.Text { name = "SubTitle", anchor = { 0.5, 1 }, at = { 0, -128 }, size = { 900, 40 }, fontSize = s.small, tint = c.rust, upper = true },
    story_popup.Picture { name = "Picture", anchor = { 0, 0.5 }, at = { 250, 0 }, size = { 440, 330 } },
    story_popup.Text { name = "Year", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, at = { -10, 150 }, size = { 540, 44 }, align = "MiddleLeft", fontSize = s.small,
                       tint = c.inkSoft },
    story_popup.Text { name = "Description", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, at = { -10, -30 }, size = { 540, 300 }, align = "TopLeft",
                       fit = true, minFontSize = 20 },
    story_popup.Button { name = "Next", key = "Popup.Next", target = "/EventPopup", method = "EventPopupController.NextButton_Click", interactable = false, at = { 0, 40 } },
  },
}

-- The card of the information popups: a title, a subtitle in rust capitals, an optional woodcut, the text, and Next.
-- Each popup of the kind is this card under its own name.
local story_popup = include("screens/lib/story_popup.lua")
local c, s = story_popup.colors, story_popup.sizes

return function(name)
  return story_popup.Popup {
  name = name,
  type = "InformationPopupComponent",
  controller = InformationPopupComponent {
    Title = "Content/Card/Content/Title/Text",
    SubTitle = "Content/Card/Content/SubTitle",
    Picture = "Content/Card/Content/Picture",
    Description = "Content/Card/Content/Description",
    NextButton = "Content/Card/Content/Next",
  },
  shown = { "PlayShowPopupSfx", "SetButtonInteractable" },
  closed = "DisactivePopup",
  size = { 1200, 780 },
  children = {
    story_popup.Title {},
    story_popup.Text { name = "SubTitle", anchor = { 0.5, 1 }, at = { 0, -128 }, size = { 900, 40 }, fontSize = s.small, tint = c.rust, upper = true },
    story_popup.Picture { name = "Picture", anchor = { 0, 0.5 }, at = { 230, 10 }, size = { 420, 320 } },
    story_popup.Text { name = "Description", anchor = { 1, 0.5 }, pivot = { 1, 0.5 }, at = { -10, 10 }, size = { 560, 360 }, align = "MiddleLeft",
                       fit = true, minFontSize = 20 },
    story_popup.Button { name = "Next", key = "Popup.Next", target = "/" .. name, method = "InformationPopupComponent.NextButton_Click",
                         interactable = false, at = { 0, 40 } },
  },
}
end

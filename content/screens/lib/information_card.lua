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
      Picture = "Content/Card/Content/Body/Picture",
      Description = "Content/Card/Content/Body/Description",
      NextButton = "Content/Card/Content/Next",
    },
    shown = { "PlayShowPopupSfx", "SetButtonInteractable" },
    closed = "DisactivePopup",
    size = { 1200, 780 },
    children = {
      story_popup.Title {},
      story_popup.Text { name = "SubTitle", anchor = { 0.5, 1 }, at = { 0, -128 }, size = { 900, 40 }, fontSize = s.small, tint = c.rust, upper = true },
      -- The picture and the text side by side; without a picture the text stands alone in the middle.
      Object {
        name = "Body",
        components = {
          RectTransform { SizeDelta = { 1040, 380 }, AnchoredPosition = { 0, 10 } },
          HorizontalLayoutGroup { Spacing = 48, ChildAlignment = "MiddleCenter", ChildControlWidth = false, ChildControlHeight = false,
                                  ChildForceExpandWidth = false, ChildForceExpandHeight = false },
        },
        children = {
          (function()
            local picture = story_popup.Picture { name = "Picture", size = { 420, 320 } }
            picture.components[#picture.components + 1] = LayoutElement { PreferredWidth = 420, PreferredHeight = 320 }
            return picture
          end)(),
          (function()
            local text = story_popup.Text { name = "Description", size = { 560, 360 }, align = "MiddleLeft", fit = true, minFontSize = 20 }
            text.components[#text.components + 1] = LayoutElement { PreferredWidth = 560, PreferredHeight = 360 }
            return text
          end)(),
        },
      },
      story_popup.Button { name = "Next", key = "Popup.Next", target = "/" .. name, method = "InformationPopupComponent.NextButton_Click",
                           interactable = false, at = { 0, 40 } },
    },
  }
end

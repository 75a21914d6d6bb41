-- Once the hero has taken a side of the insurrection: what that side asks, in peace and in war.
local story_popup = include("screens/lib/story_popup.lua")
local insurrection_side = include("screens/lib/insurrection_side.lua")

local children = insurrection_side.Columns()
children[#children + 1] = story_popup.Button { name = "Close", key = "Popup.Continue", target = "/InsurrectionSidePopup",
                                               method = "InsurrectionSidePopupController.ClosePopupButton_Click", at = { 0, 40 } }

return story_popup.Popup {
  name = "InsurrectionSidePopup",
  type = "InsurrectionSidePopupController",
  controller = insurrection_side.Controller { root = "Content/Card/Content/" },
  hiding = { "PlayHidePopupSfx" },
  closed = "DisactivePopup",
  size = { 1300, 820 },
  children = children,
}

-- Asks before a saved game is deleted. Its texts are the terms it names; Delete removes the save, Keep leaves it.
local pieces = include("screens/lib/title_pieces.lua")
local c, s = pieces.colors, pieces.sizes

local function call(method)
  return { { target = "/DeleteSaveSlotConfirmPopup", method = "DeletePopupConfirmation." .. method, args = {} } }
end

return pieces.CardOverShade {
  name = "DeleteSaveSlotConfirmPopup",
  size = { 1000, 560 },
  component = DeletePopupConfirmation {
    _titleKey = "DeleteSlot.Title",
    _descriptionKey = "DeleteSlot.Description",
    _confirmButtonKey = "DeleteSlot.Confirm",
    _cancelButtonKey = "DeleteSlot.Cancel",
    _title = "Card/Content/Title/Text",
    _description = "Card/Content/Description",
    _confirmButtonText = "Card/Content/Confirm/Text",
    _cancelButtonText = "Card/Content/Cancel/Text",
  },
  children = {
    pieces.Heading { name = "Title", at = { 0, 190 }, width = 860 },
    pieces.Label { name = "Description", at = { 0, 30 }, size = { 820, 180 }, fit = true },
    pieces.TextButton { name = "Cancel", at = { -220, -165 }, size = { 400, 84 }, fontSize = s.body, order = 0, onClick = call("CancelButton_Click") },
    pieces.TextButton { name = "Confirm", at = { 220, -165 }, size = { 400, 84 }, fontSize = s.body, tint = c.rust, order = 1, onClick = call("ConfirmButton_Click") },
  },
}

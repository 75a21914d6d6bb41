-- Offers a chapter already reached: restart it from its beginning, or go on with the saved game.
local question_popup = include("screens/lib/question_popup.lua")
return question_popup {
  name = "RestartOrContinuePopup",
  controller = function(texts) return RestartOrContinuePopupController(texts) end,
  terms = {
    title = "Popup.RestartOrContinue.Title",
    description = "Popup.RestartOrContinue.Description",
    confirm = "Popup.RestartOrContinue.Restart",
    cancel = "Popup.RestartOrContinue.Continue",
  },
  confirm = "RestartOrContinuePopupController.RestartButton_Click",
  cancel = "RestartOrContinuePopupController.ContinueButton_Click",
}

-- Asks whether to leave the story for the main menu.
local question_popup = include("screens/lib/question_popup.lua")
return question_popup {
  name = "ExitConfirmationPopup",
  controller = function(texts) return ExitConfirmationPopupController(texts) end,
  terms = {
    title = "Popup.Exit.Title",
    description = "Popup.Exit.Description",
    confirm = "Popup.Exit.Confirm",
    cancel = "Popup.Exit.Cancel",
  },
  confirm = "ExitConfirmationPopupController.ConfirmButton_Click",
  cancel = "ExitConfirmationPopupController.CancelButton_Click",
}

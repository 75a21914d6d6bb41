-- Asks, once the life has ended, whether to begin the book again.
local question_popup = include("screens/lib/question_popup.lua")
return question_popup {
  name = "GameOverGameRestartPopup",
  controller = function(texts) return GameOverGameRestartController(texts) end,
  terms = {
    title = "Popup.GameOverRestart.Title",
    description = "Popup.GameOverRestart.Description",
    confirm = "Popup.GameOverRestart.Confirm",
    cancel = "Popup.GameOverRestart.Cancel",
  },
  confirm = "GameOverGameRestartController.ConfirmRestartButton_Click",
  cancel = "GameOverGameRestartController.CancelButton_Click",
}

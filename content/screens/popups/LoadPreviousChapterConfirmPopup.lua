-- Asks whether to restart a chapter from its start book, losing what came after.
local question_popup = include("screens/lib/question_popup.lua")
return question_popup {
  name = "LoadPreviousChapterConfirmPopup",
  controller = function(texts) return LoadPreviousChapterConfirmPopup(texts) end,
  terms = {
    title = "Popup.RestartChapter.Title",
    description = "Popup.RestartChapter.Description",
    confirm = "Popup.RestartChapter.Confirm",
    cancel = "Popup.RestartChapter.Cancel",
  },
  confirm = "LoadPreviousChapterConfirmPopup.ConfirmButton_Click",
  cancel = "LoadPreviousChapterConfirmPopup.CancelButton_Click",
}

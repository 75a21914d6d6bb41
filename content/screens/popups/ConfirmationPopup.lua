-- Asks whether to take up the case of the year now. Its title and question come from whoever opens it; the two
-- captions are its own.
local question_popup = include("screens/lib/question_popup.lua")
return question_popup {
  name = "ConfirmationPopup",
  controller = function(texts)
    return ConfirmationPopupController {
      Title = texts._title,
      MainText = texts._description,
      ConfirmButtonTMP = texts._confirmButtonText,
      CancelButtonTMP = texts._cancelButtonText,
    }
  end,
  terms = {},
  confirm = "ConfirmationPopupController.ConfirmButton_Click",
  cancel = "ConfirmationPopupController.CancelButton_Click",
}

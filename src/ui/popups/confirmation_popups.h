#pragma once

#include <optional>
#include <string>

#include "core/hero/story_models.h"
#include "core/ui/popup_contracts.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "ui/popups/question_texts.h"

namespace ui {

// Asks whether to take the case of the year now. Confirming raises the game manager's event on which the case
// window opens the case itself.
class ConfirmationPopupController : public engine::Component, public core::IConfirmationPopup {
 public:
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> MainText;
  engine::Handle<engine::Label> ConfirmButtonTMP;
  engine::Handle<engine::Label> CancelButtonTMP;

  static void Describe(engine::TypeBuilder<ConfirmationPopupController>& type);

  void ConfigurePopupHandler(const std::string& titleKey, const std::string& mainTextKey,
                             const core::Case* currentCase) override;
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void ConfirmButton_Click();
  void CancelButton_Click();
  // NOLINTEND(readability-identifier-naming)
  const std::optional<core::Case>& CurrentCase() const { return _currentCase; }

 protected:
  void OnEnable() override;

 private:
  std::optional<core::Case> _currentCase;
};

// Offers, for a chapter already reached, to restart it from its start or to go on with the saved game.
class RestartOrContinuePopupController : public engine::Component,
                                         public QuestionTexts,
                                         public core::IRestartOrContinuePopup {
 public:
  static void Describe(engine::TypeBuilder<RestartOrContinuePopupController>& type);

  void ConfigurePopup(int chapterId) override;
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void RestartButton_Click();
  void ContinueButton_Click();
  // NOLINTEND(readability-identifier-naming)
  void CloseWindow();
  int ChapterId() const { return _chapterId; }

 private:
  int _chapterId = 0;
};

// Asks whether to leave the story for the main menu. Escape answers no.
class ExitConfirmationPopupController : public engine::Component,
                                        public QuestionTexts,
                                        public core::IExitConfirmationPopup {
 public:
  static void Describe(engine::TypeBuilder<ExitConfirmationPopupController>& type);

  void ConfigurePopup() override;
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void ConfirmButton_Click(engine::Object* button);
  void CancelButton_Click();
  // NOLINTEND(readability-identifier-naming)
  void CloseWindow();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // Content's button names no object to pass; the popup's own confirm button is the one pressed.
  void ConfirmClicked();
};

// The buttons of the window manager's new-game confirmation.
class NewGameConfirmController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<NewGameConfirmController>& type);
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void OkButton_Click() {}
  void CancelButton_Click();
  // NOLINTEND(readability-identifier-naming)
};

}  // namespace ui

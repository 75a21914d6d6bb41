#pragma once

#include <map>
#include <string>

#include "core/hero/character.h"
#include "core/ui/popup_contracts.h"
#include "engine/media/sound_clip.h"
#include "engine/ui/canvas.h"
#include "engine/world/component.h"
#include "engine/world/flow.h"

namespace narrative {

class ParameterButtonChanger;

// The previous status of each character whose status an answer changed, for the consequence rows that show the
// change. Within one answer the first previous status is kept: a second change of one character does not hide
// where it began.
class CharacterStatusesHandler : public engine::Component {
 public:
  std::map<core::CharacterList, core::CharacterStatus> OldStatuses;

  static void Describe(engine::TypeBuilder<CharacterStatusesHandler>& type);
  // Records the status a character had before the answer now being applied; the first one of the answer stays.
  void Remember(core::CharacterList character, core::CharacterStatus previous);
  // A new answer is being applied: its changes record their own previous statuses.
  void BeginAnswer() { _answerRecorded.clear(); }

 private:
  std::map<core::CharacterList, bool> _answerRecorded;
};

// The controller of a story page with answers. It titles the page, makes it the window manager's scene page, plays
// the scene's sound when the scene's animation starts, and carries one chosen answer: the advert offer, then the
// answer's changes to the hero's state, and then either the book's turn to the consequence pages or, for an answer
// without them, the hand-over to the flow.
class SceneController : public engine::Component, public core::IButtonEvents {
 public:
  engine::Asset<engine::SoundClip> SceneSFX;
  engine::Handle<engine::Object> Title;
  std::string TitleKey;
  engine::Handle<engine::CanvasGroup> WindowCanvasGroup;
  bool IsButtonClicked = false;
  engine::Handle<ParameterButtonChanger> SelectedButton;

  static void Describe(engine::TypeBuilder<SceneController>& type);

  // Applies an answer's parameter, relation and status changes, then shows its consequence or hands over.
  void GoToConsequence(ParameterButtonChanger& button);
  void SetButtonClickedState() { IsButtonClicked = true; }
  void SetButtonUnclickedState() { IsButtonClicked = false; }
  bool GetButtonClickedState() const { return IsButtonClicked; }
  void ShowConsequence(engine::Object* page);
  void RecalculateLayout();
  void InitializationScene();
  // "GoToConsequenceEvent": the advert offer, then the answer.
  void NextButton_Click();  // NOLINT(readability-identifier-naming): as content names it
  void ChangeLanguageEventHandler();

  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;
  engine::Object* HudButton() const { return _hudButton.TryGet(); }
  void SetHudButton(engine::Object* button) { _hudButton = button; }

  engine::CanvasGroup* LeftPage() const { return _leftPage.TryGet(); }
  engine::CanvasGroup* RightPage() const { return _rightPage.TryGet(); }
  ParameterButtonChanger* AppliedButton() const { return _button.TryGet(); }
  // A scene reopened after its answer was applied: the answer is chosen, and its changes are in the saved game.
  void ResumeChosen(ParameterButtonChanger& button);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

 private:
  engine::Routine LayOutRightPage();
  void ApplyChosenAnswer();
  void SetTitleText();

  engine::Handle<engine::CanvasGroup> _leftPage;
  engine::Handle<engine::CanvasGroup> _rightPage;
  engine::Handle<ParameterButtonChanger> _button;
  engine::Handle<engine::Object> _hudButton;
  bool _isInitialized = false;
  // The advert is being offered for the chosen answer, whose changes follow.
  bool _offering = false;
  engine::Connection _sceneAnimationStart;
};

// A confirm popup that applies the selected answer without the book's animation, the advert or the log.
class ConfirmPopupController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ConfirmPopupController>& type);
  void ConfirmButton_Click();  // NOLINT(readability-identifier-naming): as content names it
  void GoToConsequence(ParameterButtonChanger& button);

 protected:
  void Start() override;

 private:
  engine::Handle<SceneController> _sceneController;
};

// Asks every scene controller to hide the page it sits on.
class TurnPageConsequence : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TurnPageConsequence>& type);
  void ShowConsequence();
};

// Opens the chapter window's scene beside the story when it starts.
class SceneTransitionEnabler : public engine::Component {
 public:
  engine::Handle<engine::Object> Parent;

  static void Describe(engine::TypeBuilder<SceneTransitionEnabler>& type);
  void ChangeState() const;

 protected:
  void Start() override;
};

// Gives the story's flow the answer chosen in the active scene: "SceneController.SelectedButton" is its number,
// "ParameterButtonChanger.UseConsequence" whether it shows consequence pages; both nil before a choice.
void ExposeAnswerOperations(engine::FlowOperations& flow);

// ---- Rules

// Applies an answer's parameter, relation and status changes to the hero's state, in that order. With
// `rememberStatuses` each changed character's previous status is kept for the consequence rows.
void ApplyAnswerChanges(engine::World& world, const ParameterButtonChanger& button, bool rememberStatuses);

// Where a story scene's title term comes from: its own name.
std::string SceneTitleKey(const std::string& sceneName);

}  // namespace narrative

#pragma once

#include <string>

#include "core/story/objective.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"

namespace windows {

// The buttons of the fourth death, which lead out of the scene: on to the flow with the scene marked as read, back
// to the chapter's start, or, through the true death's objective popup, into the finals.
class FourthDeathContinueButtonController : public engine::Component {
 public:
  // The death window this button belongs to.
  engine::Handle<engine::Object> DeathWindow;
  // Whether the receiver honours the window's choice to restart the chapter instead of marking the scene as read.
  bool CheckIronMan = false;
  engine::Asset<core::Objective> DeathObjective;
  engine::Handle<engine::Animator> Animator;
  // On the popup's side: hides with the true death's popup.
  bool ItsPopup = false;

  static void Describe(engine::TypeBuilder<FourthDeathContinueButtonController>& type);

  // Opens the true death's objective popup.
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  void Button_Click(engine::Object* button) const;
  void SceneButton_Click(engine::Object* button);
  // NOLINTEND(readability-identifier-naming)
  // As content binds them: the pressed button by its path from this object.
  void ButtonAt(const std::string& path) const;
  void SceneButtonAt(const std::string& path);
  void GoNext();

 protected:
  void Start() override;

 private:
  engine::Connection _popupClosed;
};

// The story scene's side of the fourth death: it hides the scene and covers it with the dissolve, and at the end of
// its hide animation goes on the way the chosen button asked.
class GoToNextDeathScene : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GoToNextDeathScene>& type);

  void GoToNext();

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Object> _deathWindow;
  bool _checkIronMan = false;
};

// Marks the scene opened last as read whenever its object is shown.
class SceneShowChecker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SceneShowChecker>& type);

 protected:
  void OnEnable() override;
};

// Marks the opened scene as read; a scene the list does not hold is an error, and nothing is marked.
void MarkOpenedSceneShown(engine::World& world);

}  // namespace windows

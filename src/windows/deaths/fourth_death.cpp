/*
 * Leads out of the fourth death, either onward in the story or back to the start of the chapter. A
 * continue controller broadcasts its death window and its CheckIronMan flag; GoToNextDeathScene
 * stores both, starts its hide animation and announces the scene transition. Its GoToNext then
 * closes the death window and either loads the loading scene or sends the click that moves the
 * flow on. The opened scene's entry in the game manager's list is marked as shown on the way, or
 * by SceneShowChecker when it is enabled.
 */
#include "windows/deaths/fourth_death.h"

#include <algorithm>

#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/ui/selectable.h"
#include "narrative/deaths/death_scenes.h"
#include "narrative/events.h"
#include "ui/pressed_button.h"
#include "windows/deaths/death_window.h"
#include "windows/loading/loading_events.h"

namespace windows {
namespace {

constexpr std::string_view kLoadingScreen = "GameLoadingScreen";

// Keeps a button from being pressed twice. A null button, or one without a Selectable, is left
// alone.
void StopTakingPresses(engine::Object* button) {
  if (button == nullptr) return;
  if (auto* control = button->GetComponent<engine::Selectable>()) control->SetInteractable(false);
}

core::GameManager& Manager() {
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *manager;
}

}  // namespace

// Looks up the entry by the opened scene's name and sets its flag; marking it again changes
// nothing. The entry must already be in the list: none is added, and a missing one throws.
void MarkOpenedSceneShown(engine::World& /*world*/) {
  core::GameManager& manager = Manager();
  std::vector<core::ShowedScenes>& scenes = manager.ShowedScenesList();
  const auto found = std::ranges::find(scenes, manager.OpenedSceneName(), &core::ShowedScenes::SceneName);
  if (found == scenes.end()) {
    throw engine::NullReferenceError("The list of shown scenes has no {}", manager.OpenedSceneName());
  }
  found->IsShowed = true;
}

// ---- FourthDeathContinueButtonController

void FourthDeathContinueButtonController::Describe(engine::TypeBuilder<FourthDeathContinueButtonController>& type) {
  using T = FourthDeathContinueButtonController;
  type.Field("DeathWindow", &T::DeathWindow)
      .Field("CheckIronMan", &T::CheckIronMan)
      .Field("DeathObjective", &T::DeathObjective)
      .Field("Animator", &T::Animator)
      .Field("ItsPopup", &T::ItsPopup)
      .Method("Button_Click", &T::ButtonAt)
      .Method("SceneButton_Click", &T::SceneButtonAt)
      .Method("GoNext", &T::GoNext);
}

// Popups alone listen for the close message, and they answer it by playing their hide animation.
// Other controllers return without connecting.
void FourthDeathContinueButtonController::Start() {
  if (!ItsPopup) return;
  _popupClosed = GetWorld().GetMessenger().Listen(narrative::kCloseTrueDeathPopupEvent, std::function<void()>([this] {
                                                    // It answers the first close only.
                                                    _popupClosed.Disconnect();
                                                    if (engine::Animator* animator = Animator.TryGet()) {
                                                      animator->SetTrigger("Hide");
                                                    }
                                                  }));
}

void FourthDeathContinueButtonController::ButtonAt(const std::string& path) const {
  Button_Click(&ui::PressedButton(*this, path).GetObject());
}

void FourthDeathContinueButtonController::SceneButtonAt(const std::string& path) {
  SceneButton_Click(&ui::PressedButton(*this, path).GetObject());
}

// Opens the objective popup for DeathObjective and does not leave the scene; that is left to
// SceneButton_Click and GoNext.
void FourthDeathContinueButtonController::Button_Click(engine::Object* button) const {
  StopTakingPresses(button);
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("There is no window manager");
  windows->ShowObjectivePopupEvent(*DeathObjective.Get());
}

void FourthDeathContinueButtonController::SceneButton_Click(engine::Object* button) {
  StopTakingPresses(button);
  GoNext();
}

// Also called by a confirmed choice, which has no button to disable here. The window is sent as
// null when it is unset or gone, which GoToNext accepts only if CheckIronMan is false.
void FourthDeathContinueButtonController::GoNext() {
  GetWorld().GetMessenger().Broadcast(narrative::kGoToNextDeathSceneEvent, CheckIronMan, DeathWindow.TryGet());
}

// ---- GoToNextDeathScene

void GoToNextDeathScene::Describe(engine::TypeBuilder<GoToNextDeathScene>& type) {
  type.Method("GoToNext", &GoToNextDeathScene::GoToNext);
}

void GoToNextDeathScene::Start() {
  Listen(narrative::kGoToNextDeathSceneEvent, [this](bool checkIronMan, engine::Object* window) {
    // Kept in fields because GoToNext is called later, without arguments. The window is held by
    // handle, as it may go in the meantime.
    _deathWindow = window;
    _checkIronMan = checkIronMan;
    if (auto* animator = GetObject().GetComponent<engine::Animator>()) animator->SetTrigger("Hide");
    GetWorld().GetMessenger().Broadcast(kStartSceneTransitionEvent);
  });
}

// There are three outcomes. With the check off, the scene is marked shown and the flow gets its
// click. With the check on and RestartChapter false, the click is sent without marking. With both
// true, the loading scene replaces everything and no click is sent.
void GoToNextDeathScene::GoToNext() {
  engine::World& world = GetWorld();
  // Worked out before the popup is closed, since the answer is read from the death window itself.
  // When the check is on and the window is missing, this throws before anything has been marked or
  // closed.
  const bool restart = [&] {
    if (!_checkIronMan) return false;
    const engine::Object* window = _deathWindow.TryGet();
    const auto* behaviour = window != nullptr ? window->GetComponent<DeathWindowBehaviour>() : nullptr;
    if (behaviour == nullptr) throw engine::NullReferenceError("[GoToNextDeathScene] The death window is not there");
    return behaviour->RestartChapter;
  }();
  if (!_checkIronMan) MarkOpenedSceneShown(world);
  // The way out leaves no death window behind.
  if (narrative::DeathScenesLoader* loader = narrative::DeathScenesLoader::Singletonish(world)) {
    loader->CloseDeathPopup(_deathWindow.TryGet());
  }
  if (restart) {
    engine::LogDebug("[GoToNextDeathScene] The chapter restarts");
    world.LoadSceneAsync(kLoadingScreen, engine::LoadMode::Single);
    return;
  }
  Manager().ClickTriggerEvent();
}

// ---- SceneShowChecker

void SceneShowChecker::Describe(engine::TypeBuilder<SceneShowChecker>& /*type*/) {}

// Enabling the object is enough to mark the scene, so the opened scene must have its entry in the
// list by then.
void SceneShowChecker::OnEnable() { MarkOpenedSceneShown(GetWorld()); }

}  // namespace windows

/*
 * Opens a scene by name in place of the open ones, and moves the game manager's year on, either at
 * once or half a second after a component starts. The waiting is done in routines, which go on
 * over later frames.
 */
#include "app/startup/scene_loader.h"

#include "core/managers/game_manager.h"
#include "engine/base/error.h"

namespace app {

namespace {

constexpr float kHeldProgress = 0.9F;
constexpr double kYearDelay = 0.5;

core::GameManager& TheGameManager() {
  core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *manager;
}

}  // namespace

void SceneLoader::Describe(engine::TypeBuilder<SceneLoader>& type) {
  type.Method("LoadScene", &SceneLoader::LoadScene);
}

void SceneLoader::LoadScene(const std::string& sceneName) { StartRoutine(LoadSceneRoutine(sceneName)); }

engine::Routine SceneLoader::LoadSceneRoutine(std::string sceneName) {
  _async = GetWorld().LoadSceneAsync(sceneName, engine::LoadMode::Single);
  if (_async == nullptr) co_return;
  // A held load waits at 0.9, so the loop below ends there; waiting for the load to be done would
  // never end while activation is off.
  _async->AllowActivation = false;
  while (_async->Progress() < kHeldProgress) co_await engine::NextFrame();
  _async->AllowActivation = true;
}

void YearIncrementer::Describe(engine::TypeBuilder<YearIncrementer>& type) {
  type.Field("YearIncreaceValue", &YearIncrementer::YearIncreaceValue)
      .Method("IncreaseYearValue", &YearIncrementer::IncreaseYearValue);
}

void YearIncrementer::IncreaseYearValue() { TheGameManager().IncreaceYear(1); }

void YearIncrementer::Start() { StartRoutine(IncreaseAfterDelay()); }

engine::Routine YearIncrementer::IncreaseAfterDelay() const {
  co_await engine::Seconds(kYearDelay);
  // The manager is looked up after the wait, so it has to exist by then, not when the component
  // starts.
  TheGameManager().IncreaceYear(YearIncreaceValue);
}

}  // namespace app

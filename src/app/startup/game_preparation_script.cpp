/*
 * Loads the boot scene and the main menu side by side, shows their mean progress, then unloads the
 * boot scene and the scene that was active at the start. Start sets up the panels and the caption
 * and hands over to WaitingSaveLoading, which starts the LoadBootScene routine. The routine writes
 * the percentage into str and Update copies str to the label, so that string is the only link
 * between them. The menu stays held until the boot load is done.
 */
#include "app/startup/game_preparation_script.h"

#include <fmt/format.h>

#include "core/managers/game_services.h"
#include "core/managers/resource_loader.h"
#include "engine/base/log.h"

namespace app {

namespace {
// The progress at which a load whose activation is held waits.
constexpr float kHeldProgress = 0.9F;
}  // namespace

// A null load counts as 0 but the sum is still halved: with no boot load and the menu at 0.9 the
// result is 0.45.
float MeanProgress(const engine::SceneLoad* first, const engine::SceneLoad* second) {
  const float a = first != nullptr ? first->Progress() : 0.0F;
  const float b = second != nullptr ? second->Progress() : 0.0F;
  return (a + b) * 0.5F;
}

std::string PercentText(float fraction) { return fmt::format("{:.2f}%", fraction * 100.0F); }

void GamePreparationScript::Describe(engine::TypeBuilder<GamePreparationScript>& type) {
  type.Field("_loadingTextRus", &GamePreparationScript::_loadingTextRus)
      .Field("_loadingTextEng", &GamePreparationScript::_loadingTextEng)
      .Field("_loadingTextImage", &GamePreparationScript::_loadingTextImage)
      .Field("_slider", &GamePreparationScript::_slider)
      .Field("_engInvitation", &GamePreparationScript::_engInvitation)
      .Field("_ruInvitation", &GamePreparationScript::_ruInvitation)
      .Field("_progress", &GamePreparationScript::_progress)
      .Field("str", &GamePreparationScript::str)
      .Field("_text", &GamePreparationScript::_text)
      .Method("WaitingSaveLoading", &GamePreparationScript::WaitingSaveLoading);
}

void GamePreparationScript::Start() {
  engine::World& world = GetWorld();
  if (engine::Label* shown = _text.TryGet()) shown->Text = str;
  if (engine::Object* panel = _engInvitation.TryGet()) panel->SetActive(false);
  if (engine::Object* panel = _ruInvitation.TryGet()) panel->SetActive(false);
  if (engine::Image* caption = _loadingTextImage.TryGet()) {
    const bool russian = core::GameServices::Of(world).Language == engine::DeviceLanguage::Russian;
    caption->SetPicture(russian ? _loadingTextRus : _loadingTextEng);
  }
  core::ResourceLoader::Of(world).PreloadResources(world);
  WaitingSaveLoading();
}

void GamePreparationScript::Update() {
  if (engine::Label* shown = _text.TryGet()) shown->Text = str;
}

// The panels switch only when _engInvitation is set. The routine starts in either case, so a scene
// without invitations still loads.
void GamePreparationScript::WaitingSaveLoading() {
  if (_engInvitation.TryGet() != nullptr) {
    _engInvitation->SetActive(false);
    if (engine::Object* panel = _ruInvitation.TryGet()) panel->SetActive(false);
    if (engine::Object* panel = _progress.TryGet()) panel->SetActive(true);
  }
  StartRoutine(LoadBootScene());
}

void GamePreparationScript::ShowProgress(const engine::SceneLoad* boot, const engine::SceneLoad& menu) {
  const float progress = MeanProgress(boot, &menu);
  if (engine::Slider* bar = _slider.TryGet()) bar->SetValueWithoutNotify(progress);
  str = PercentText(progress);
}

engine::Routine GamePreparationScript::LoadBootScene() {
  engine::World& world = GetWorld();
  // Copied before the loads start, so that the unload at the end goes to the scene active now,
  // whichever is active by then. It is empty when no scene is active, and that unload is then
  // skipped.
  const std::string preparation = world.ActiveScene() != nullptr ? world.ActiveScene()->Name() : std::string();
  const std::shared_ptr<engine::SceneLoad> boot = world.LoadSceneAsync(kBootScene, engine::LoadMode::Additive);
  const std::shared_ptr<engine::SceneLoad> menu = world.LoadSceneAsync(kMainMenu, engine::LoadMode::Additive);
  // A null boot load is tolerated and its wait skipped, but the routine cannot go on without the
  // menu.
  if (menu == nullptr) throw engine::Error("There is no scene {} to open", kMainMenu);
  // The menu's components need the managers, so it comes in only after the boot scene.
  menu->AllowActivation = false;
  if (boot != nullptr) {
    while (!boot->IsDone()) {
      ShowProgress(boot.get(), *menu);
      co_await engine::NextFrame();
    }
  }
  while (true) {
    co_await engine::EndOfFrame();
    // Tested before the hold is lifted, so at least one more end of frame passes between letting
    // the menu in and unloading the other scenes.
    if (menu->IsDone()) {
      engine::LogDebug("[GamePreparationScript] The menu is in; the boot and preparation scenes go");
      world.UnloadSceneAsync(world.SceneNameAt(kBootScene));
      if (!preparation.empty()) world.UnloadSceneAsync(preparation);
      co_return;
    }
    ShowProgress(boot.get(), *menu);
    // A held load stands at exactly 0.9 until it is let in, so 0.9 itself must let it in.
    if (menu->Progress() >= kHeldProgress && !menu->AllowActivation) menu->AllowActivation = true;
  }
}

}  // namespace app

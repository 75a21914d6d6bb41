#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/booted_game.h"
#include "core/hero/parameters_manager.h"
#include "engine/ui/slider.h"
#include "save/save_load_manager.h"
#include "windows/loading/game_loading_screen_behaviour.h"

namespace windows {

// The game at its menu after a new game, with the loading screen opened over it as a loaded game opens it.
class LoadingScreenTest : public app::testing::BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
    game.World().RegisterScene("StoryScene", {});
    if (game.World().BuildIndexOf("Disclaimer") < 0) game.World().RegisterScene("Disclaimer", {});
    SetPlace(2, 14, 0);
  }

  void SetPlace(int chapter, int age, int dayStage) {
    Manager().SetChapter(chapter);
    Manager().SetInsurrectionDayStage(dayStage);
    core::ParametersManager::Instance()->SetAge(age);
  }

  GameLoadingScreenBehaviour& Open(std::string_view scene = GameLoadingScreenBehaviour::kGameLoadingScreen) {
    game.World().LoadSceneAsync(scene, engine::LoadMode::Additive);
    const bool opened = player.WaitUntil([this] { return Screen() != nullptr; }, 1'000'000, "the loading screen");
    // A screen that never came ends the test here rather than in a null reference.
    if (!opened) throw std::runtime_error("the loading screen did not open");
    player.Frame();
    return *Screen();
  }
  GameLoadingScreenBehaviour* Screen() { return game.World().FindComponent<GameLoadingScreenBehaviour>(); }
  ::testing::AssertionResult AwaitTimeLine() {
    return player.WaitUntil([this] { return Screen()->IsSliderAnimationDone(); }, 10'000, "the time line");
  }
  std::string AgeLine() { return game.World().FindObject("Age", true)->GetComponent<engine::Label>()->Text; }
  float SliderValue() { return game.World().FindObject("TimeLine", true)->GetComponent<engine::Slider>()->Value; }
  bool ContinueShown() { return game.World().FindObject("ContinueStory", true)->IsActiveInHierarchy(); }
};

}  // namespace windows

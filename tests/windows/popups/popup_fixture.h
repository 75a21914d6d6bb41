#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/booted_game.h"
#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/button.h"
#include "engine/world/messenger.h"
#include "narrative/events.h"
#include "save/save_load_manager.h"
#include "support/log_capture.h"

namespace windows::testing {

// A new game at the main menu, with the story's popups opened over it by the window manager as the story opens
// them. It counts the events by which a popup says it is done, and the "Click"s the flow hears.
class StoryPopupTest : public app::testing::BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    core::ParametersManager::Instance()->SetHeroName("Anselm");
    save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
    Manager().UpdateGameState(core::GameState::RUNNING);
    engine::Messenger& messenger = game.World().GetMessenger();
    Count(messenger, core::kCheckEventsInState, stepsEnded);
    Count(messenger, narrative::kCloseEventPopupEvent, eventsClosed);
    Count(messenger, narrative::kCloseObjectivePopupEvent, objectivesClosed);
    Count(messenger, core::kFinishHideAnimationStateEvents, hideFinished);
    player.Frame();
    (void)player.TakeErrors();
  }

  core::UIManager& Windows() { return *core::UIManager::Initiate(); }
  core::ParametersManager& Hero() { return *core::ParametersManager::Instance(); }
  core::KeyChapterParametersController& Story() { return *core::KeyChapterParametersController::Initiate(); }
  // An object of a popup, by the popup's name and its path inside it; nullptr when there is none.
  engine::Object* In(std::string_view popup, std::string_view path = {}) {
    engine::Object* top = game.World().FindObject(popup, true);
    if (top == nullptr || path.empty()) return top;
    return top->Find(path);
  }
  bool Shown(std::string_view popup, std::string_view path) {
    engine::Object* found = In(popup, path);
    return found != nullptr && found->IsActiveInHierarchy();
  }

  // Until a control of the popup takes presses, then presses it.
  ::testing::AssertionResult Press(std::string_view popup, std::string_view path) {
    engine::Object* target = In(popup, path);
    if (target == nullptr) return ::testing::AssertionFailure() << "there is no " << popup << "/" << path;
    // A popup's control takes presses once its card has come in.
    const auto takesPresses = [&] {
      const auto* button = target->GetComponent<engine::Button>();
      return player.Pressable(*target) && (button == nullptr || button->IsInteractable());
    };
    if (auto waited = player.WaitUntil(takesPresses, 120, path); !waited) return waited;
    return player.Click(*target);
  }
  // Until the popup of that name has gone.
  ::testing::AssertionResult Gone(std::string_view name) {
    return player.WaitUntil([&] { return game.World().FindObject(name, true) == nullptr; }, 240, name);
  }

  int TakeClicks() {
    int clicks = 0;
    for (const std::string& line : flowLines.Take()) {
      if (line.find("the flow hears Click") != std::string::npos) ++clicks;
    }
    return clicks;
  }

  void SetLanguage(core::Languages language) {
    Manager().SetGameLanguage(language);
    player.Frame();
  }
  // Saves what is on screen when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("VOSTEL_SCREENSHOTS");
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(player.SaveScreenshot(std::filesystem::path(folder) / (name + ".png")));
  }

  int stepsEnded = 0;
  int eventsClosed = 0;
  int objectivesClosed = 0;
  int hideFinished = 0;
  testing_support::LogCapture flowLines{engine::LogLevel::Debug};

 private:
  void Count(engine::Messenger& messenger, const engine::Message<>& message, int& counter) {
    _heard.push_back(messenger.Listen(message, std::function<void()>([&counter] { ++counter; })));
  }
  std::vector<engine::Connection> _heard;
};

}  // namespace windows::testing

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "core/managers/game_manager.h"
#include "engine/base/clock.h"
#include "support/folders.h"
#include "support/log_capture.h"
#include "support/player.h"

namespace windows::testing {

// The whole game on its own content and a store of its own, without a window, played from its first scene to the
// main menu by the test player.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest();
  ~MenuTest() override;

  // Starts the game on the fixture's content and store, as a player starts the program; again after a quit.
  void Launch();
  // Frames until the main menu has started; fails the test when it does not come.
  void ReachMainMenu();
  // Makes a game in a new slot as the name entry does, at a date a day after the last one made.
  void MakeSave(const std::string& heroName, int chapter = 1);
  // Frames until the object exists and is shown.
  [[nodiscard]] ::testing::AssertionResult WaitFor(std::string_view path, int frames = 600);
  // Scenes load on a thread of their own, which a busy machine may keep waiting for many frames.
  [[nodiscard]] ::testing::AssertionResult WaitForScene(std::string_view scene, bool loaded = true,
                                                        int frames = 100'000);
  // How often the story's flow has heard "Click" since the last time asked.
  int TakeClicks();
  void SetLanguage(core::Languages language);
  // A picture of the window under build/<preset>/screenshots, for a look by eye.
  void Shot(const std::string& name);

  testing_support::TempFolder folder;
  // The content the game starts on; the repository's own when empty.
  std::filesystem::path contentFolder;
  engine::ManualClock clock;
  testing_support::LogCapture flowLines{engine::LogLevel::Debug};
  std::unique_ptr<app::Game> game;
  std::unique_ptr<testing_support::Player> player;
  int _days = 0;
};

}  // namespace windows::testing

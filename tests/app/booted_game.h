#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "core/managers/game_manager.h"
#include "engine/base/clock.h"
#include "support/folders.h"
#include "support/player.h"

namespace app::testing {

// The game on its own content, headless, with a store of its own: started from build index 0 and played until the
// main menu stands alone with the managers of the boot scene, as a player finds it.
class BootedGame : public ::testing::Test {
 protected:
  explicit BootedGame(GameOptions options = {})
      : game(WithDefaults(std::move(options), folder), clock), player(game.World(), game.Host(), clock) {}

  void SetUp() override {
    game.Begin();
    ASSERT_TRUE(player.WaitUntil([this] { return AtTheMainMenu(); }, 1'000'000, "the main menu alone"));
    player.Frame();
  }

  bool AtTheMainMenu() {
    const auto scenes = game.World().LoadedScenes();
    return scenes.size() == 1 && scenes.front()->Name() == "MainMenu" && core::GameManager::Instance() != nullptr;
  }

  core::GameManager& Manager() const { return *core::GameManager::Instance(); }

  static GameOptions WithDefaults(GameOptions options, const testing_support::TempFolder& folder) {
    if (options.Content.empty()) options.Content = testing_support::SourceFolder() / "content";
    if (options.Store.empty()) options.Store = folder.Path() / "prefs.sqlite";
    options.Host = {.Width = 1280, .Height = 720, .Headless = true, .DrawOnlyForPictures = true};
    return options;
  }

  testing_support::TempFolder folder;
  engine::ManualClock clock;
  Game game;
  testing_support::Player player;
};

}  // namespace app::testing

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/booted_game.h"
#include "app/startup/expansion.h"
#include "app/startup/scene_loader.h"
#include "core/hero/parameters_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/world/world.h"
#include "save/save_load_manager.h"

namespace app {
namespace {

class StartUp : public testing::BootedGame {};

// From build index 0 the preparation scene brings up the boot scene's managers and the menu, then leaves the menu
// alone and active, with the managers still there.
TEST_F(StartUp, ReachesTheMainMenuAloneWithTheManagersAlive) {
  EXPECT_EQ(game.World().SceneNameAt(0), "GamePreparationScene");
  EXPECT_EQ(game.World().ActiveScene()->Name(), "MainMenu");
  EXPECT_NE(core::UIManager::Initiate(), nullptr);
  EXPECT_NE(save::SaveLoadManager::Instance(), nullptr);
  EXPECT_EQ(game.World().FindObject("GamePreparation", /*includeHidden=*/true), nullptr);
  // The first picture and sound that the resource loader holds from the start are not drawn and recorded yet.
  EXPECT_THAT(player.Errors(), ::testing::Each(::testing::StartsWith("There is no asset ")));
}

TEST_F(StartUp, TheYearMovesOnHalfASecondAfterTheSceneStarts) {
  struct Case {
    int years;
    int current;
  };
  for (const Case& row : {Case{3, 1121}, Case{0, 1118}}) {
    SCOPED_TRACE(row.years);
    Manager().GameManagerSerializer.SetCurrentYear(1118);
    Manager().GameManagerSerializer.SetPreviousYear(1100);
    auto* incrementer = game.World().CreateObject("Year").AddComponent<YearIncrementer>();
    incrementer->YearIncreaceValue = row.years;
    player.Wait(0.4);
    EXPECT_EQ(Manager().GameManagerSerializer.CurrentYear(), 1118);
    player.Wait(0.2);
    EXPECT_EQ(Manager().GameManagerSerializer.CurrentYear(), row.current);
    // Even no years make the year before the current one.
    EXPECT_EQ(Manager().GameManagerSerializer.PreviousYear(), 1118);
  }
}

TEST_F(StartUp, ASceneLoaderOpensItsSceneAlone) {
  auto* loader = game.World().CreateObject("Loader").AddComponent<SceneLoader>();
  loader->LoadScene("Boot");
  ASSERT_TRUE(
      player.WaitUntil([this] { return game.World().FindScene("MainMenu") == nullptr; }, 1'000'000, "the menu gone"));
  ASSERT_EQ(game.World().LoadedScenes().size(), 1U);
  EXPECT_EQ(game.World().LoadedScenes().front()->Name(), "Boot");
}

// A build with an expansion file starts at its loader; the preparation scene is still there to be opened.
TEST(ExpansionBuild, StartsAtTheExpansionLoader) {
  const testing_support::TempFolder folder;
  engine::ManualClock clock;
  Game game({.Content = testing_support::SourceFolder() / "content",
             .Store = folder.Path() / "prefs.sqlite",
             .Host = {.Width = 640, .Height = 360, .Headless = true},
             .ExpansionUrl = "https://content.example/main.obb",
             .ExpansionSha256 = std::string(64, 'a'),
             .SharedStorage = folder.Path() / "storage"},
            clock);
  EXPECT_EQ(game.World().SceneNameAt(0), Game::kExpansionScene);
  EXPECT_EQ(game.World().BuildIndexOf("Boot"), 2);
  EXPECT_GT(game.World().BuildIndexOf("GamePreparationScene"), 2);
  EXPECT_EQ(ExpansionSource::Of(game.World()).StorageFolder, folder.Path() / "storage");
}

// Saves the preparation scene as it first shows when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
TEST(PreparationScene, LooksLikeTheBook) {
  const char* shots = std::getenv("VOSTEL_SCREENSHOTS");
  if (shots == nullptr) GTEST_SKIP() << "VOSTEL_SCREENSHOTS names no folder";
  const testing_support::TempFolder folder;
  engine::ManualClock clock;
  Game game({.Content = testing_support::SourceFolder() / "content",
             .Store = folder.Path() / "prefs.sqlite",
             .Host = {.Width = 1280, .Height = 720, .Headless = true}},
            clock);
  testing_support::Player player(game.World(), game.Host(), clock);
  game.Begin();
  player.Frame(2);
  ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(shots) / "preparation.png"));
}

}  // namespace
}  // namespace app

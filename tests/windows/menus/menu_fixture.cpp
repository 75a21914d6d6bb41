/*
 * Starts the whole game without a window for each test and supplies the steps the menu tests
 * share. The constructor registers the press check and sets the clock before Launch builds the
 * game and then the player that drives it. Waiting goes through the player's WaitUntil with a
 * limit in frames, so a scene that never comes fails the test and does not hang it. The store lies
 * in the fixture's temporary folder and is still there for a second Launch in the same test.
 */
#include "windows/menus/menu_fixture.h"

#include <chrono>

#include "core/hero/parameters_manager.h"
#include "engine/ui/selectable.h"
#include "save/save_load_manager.h"

namespace windows::testing {

MenuTest::MenuTest() {
  // A control that is switched off takes no press, as a person would find.
  testing_support::RegisterPressCheck<engine::Selectable>(
      [](const engine::Selectable& control) -> std::optional<std::string> {
        // An empty result lets the press through; a text refuses it and gives the reason.
        if (control.IsInteractable()) return std::nullopt;
        return "it is not interactable";
      });
  // A fixed start keeps dates the same on every run. MakeSave moves on by 24 hours first, so the
  // first save is dated 2 December and the second 3 December.
  clock.SetDate(std::chrono::sys_days{std::chrono::year{2026} / 12 / 1} + std::chrono::hours{12});
  Launch();
}

void MenuTest::Launch() {
  // The player works on the game's world and host, so it goes first. The old game must be gone
  // before the new one is built on the same store, which assigning over it would not ensure.
  player.reset();
  game.reset();
  // The constructor has already launched once with this empty, so a test that wants other content
  // sets it and calls Launch again.
  const std::filesystem::path content =
      contentFolder.empty() ? testing_support::SourceFolder() / "content" : contentFolder;
  game = std::make_unique<app::Game>(
      app::GameOptions{.Content = content,
                       .Pictures = testing_support::BuildFolder() / "pictures",
                       .Store = folder.Path() / "prefs.sqlite",
                       .Host = {.Width = 1280, .Height = 720, .Headless = true, .DrawOnlyForPictures = true},
                       .SharedStorage = folder.Path() / "shared"},
      clock);
  player = std::make_unique<testing_support::Player>(game->World(), game->Host(), clock);
  game->Begin();
}

MenuTest::~MenuTest() {
  player.reset();
  game.reset();
}

void MenuTest::ReachMainMenu() {
  ASSERT_TRUE(WaitForScene("MainMenu"));
  ASSERT_TRUE(player->WaitUntil(
      [this] {
        // Finding the scene is not enough: it must also be the active one, and the preparation
        // scene must have gone.
        const core::GameManager* manager = core::GameManager::Instance();
        return manager != nullptr && game->World().ActiveScene() != nullptr &&
               game->World().ActiveScene()->Name() == "MainMenu" &&
               game->World().FindScene("GamePreparationScene") == nullptr;
      },
      3000, "the main menu"));
  player->Frame(2);
  // What the start-up logs on its way is its own business; the menus' tests look at what comes after.
  player->TakeErrors();
}

void MenuTest::MakeSave(const std::string& heroName, int chapter) {
  // The date moves before the slot is made, so no two saves share a day and newest-first order is
  // certain.
  clock.SetDate(clock.Date() + std::chrono::hours{24});
  core::ParametersManager::Instance()->SetHeroName(heroName);
  save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
  core::GameManager::Instance()->SetChapter(chapter);
  save::SaveLoadManager::Instance()->SaveGame(1, chapter, "MainMenu", core::SceneStates::SceneState_SHOW_ANIMATION);
}

::testing::AssertionResult MenuTest::WaitFor(std::string_view path, int frames) {
  return player->WaitUntil(
      [this, path] {
        engine::Object* found = player->Find(path);
        return found != nullptr && found->IsActiveInHierarchy();
      },
      frames, path);
}

::testing::AssertionResult MenuTest::WaitForScene(std::string_view scene, bool loaded, int frames) {
  // One condition serves both ways: with loaded false it waits until the scene can no longer be
  // found.
  return player->WaitUntil([this, scene, loaded] { return (game->World().FindScene(scene) != nullptr) == loaded; },
                           frames, scene);
}

int MenuTest::TakeClicks() {
  int clicks = 0;
  // Take hands over the captured lines and empties the capture, so a click is never counted twice.
  for (const std::string& line : flowLines.Take()) {
    if (line.find("the flow hears Click") != std::string::npos) ++clicks;
  }
  return clicks;
}

void MenuTest::SetLanguage(core::Languages language) {
  core::GameManager::Instance()->SetGameLanguage(language);
  player->Frame();
}

void MenuTest::Shot(const std::string& name) {
  // This local name hides the fixture's temporary folder, so the pictures go to the build folder
  // and outlast the test.
  const std::filesystem::path folder = testing_support::BuildFolder() / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(player->SaveScreenshot(folder / (name + ".png")));
}

}  // namespace windows::testing

/*
 * Checks which buttons of the title menu take a press, which logo it shows and what state it
 * leaves in the game manager. A press on a switched-off control fails, so the tests read Click's
 * result both ways. Saves made during a test are followed by loading MainMenu again, so that the
 * menu starts with them in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "save/save_load_manager.h"
#include "windows/menus/main_menu_controller.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

constexpr std::string_view kButtons = "Menu/Desk/Book/RightPage/Buttons/";

std::string Button(std::string_view name) { return std::string(kButtons) + std::string(name); }

class MainMenuTest : public MenuTest {};

TEST_F(MainMenuTest, WithoutSavesOnlyANewGameCanBegin) {
  ReachMainMenu();
  EXPECT_EQ(core::GameManager::Instance()->CurrentGameState(), core::GameState::PREGAME);
  EXPECT_TRUE(player->Sees("New game"));
  EXPECT_FALSE(player->Click(Button("Continue"))) << "nothing to continue";
  // The refused press must also have had no effect: no load window was opened behind the menu.
  EXPECT_EQ(game->World().FindScene("LoadWindow"), nullptr);
  Shot("main_menu_en");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(MainMenuTest, ThreeSavesFillTheSlotsUntilOneIsDeletedInTheLoadWindow) {
  ReachMainMenu();
  for (const char* name : {"Ada", "Bran", "Cato"}) MakeSave(name);
  game->World().LoadScene("MainMenu");
  ReachMainMenu();
  // Three saves are the most the slots hold, so a new game has nowhere to go.
  EXPECT_FALSE(player->Click(Button("NewGame"))) << "every slot is taken";

  ASSERT_TRUE(player->Click(Button("Continue")));
  ASSERT_TRUE(WaitFor("LoadCanvas"));
  ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Slots/Slot2/View/Delete"));
  ASSERT_TRUE(WaitFor("DeleteSaveSlotConfirmPopup"));
  ASSERT_TRUE(player->Click(*player->Find("DeleteSaveSlotConfirmPopup")->Find("Card/Content/Confirm")));
  player->Frame();
  ASSERT_TRUE(player->PressKey("Escape"));
  ASSERT_TRUE(WaitForScene("LoadWindow", /*loaded=*/false));
  player->Frame();
  // The menu is not loaded again after the deletion, so it has to notice the free slot by itself
  // once the window is closed.
  EXPECT_TRUE(player->Click(Button("NewGame"))) << "a slot is free again at once";
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(MainMenuTest, NewGameRestsForASecondAfterItOpensTheNameEntry) {
  ReachMainMenu();
  ASSERT_TRUE(player->Click(Button("NewGame")));
  ASSERT_TRUE(WaitFor("NameRequestPopup"));
  // The button is looked up by its path in the menu, which stays loaded beneath the popup, so the
  // pointer can be kept across the wait.
  auto* newGame = player->Find(Button("NewGame"))->GetComponent<engine::Button>();
  EXPECT_FALSE(newGame->IsInteractable());
  // Just over the one second of rest; the check before it shows that the button was really off in
  // between.
  player->Wait(1.1);
  EXPECT_TRUE(newGame->IsInteractable());
}

TEST_F(MainMenuTest, TheLogoIsRussianOnlyInRussianAndFollowsALanguageChange) {
  ReachMainMenu();
  auto* menu = game->World().FindComponent<MainMenuController>();
  ASSERT_NE(menu, nullptr);
  // Two pictures with different keys take the place of the logos, so the key on show tells which
  // field was used. They must be set before the first language change below.
  menu->_engLogoSprite = game->Assets().Load<engine::Picture>("emblem");
  menu->_ruLogoSprite = game->Assets().Load<engine::Picture>("corner");
  const auto* logo = menu->_logo.TryGet();
  // Russian comes twice, the second time after other languages, so the change back to its logo is
  // tested as well as the change away from it.
  const struct {
    core::Languages Language;
    const char* Logo;
  } cases[] = {{core::Languages::Rus, "corner"}, {core::Languages::Ko, "emblem"},   {core::Languages::Pt_Br, "emblem"},
               {core::Languages::Jap, "emblem"}, {core::Languages::Chin, "emblem"}, {core::Languages::Rus, "corner"},
               {core::Languages::Eng, "emblem"}};
  for (const auto& [language, expected] : cases) {
    SetLanguage(language);
    EXPECT_EQ(logo->Source.Key(), expected) << engine::EnumName(language);
  }
}

TEST_F(MainMenuTest, ReturningFromARunningGameMakesItTheTitleStateAgain) {
  ReachMainMenu();
  core::GameManager* manager = core::GameManager::Instance();
  // All three values are first moved away from what the title expects; otherwise the checks at the
  // end would pass even if the menu reset nothing.
  manager->StoryMode = true;
  manager->IronManMode = true;
  manager->UpdateGameState(core::GameState::RUNNING);
  game->World().LoadScene("MainMenu");
  ReachMainMenu();
  EXPECT_EQ(manager->CurrentGameState(), core::GameState::PREGAME);
  EXPECT_FALSE(manager->StoryMode);
  EXPECT_FALSE(manager->IronManMode);
}

}  // namespace
}  // namespace windows::testing

/*
 * Drives the settings window and the pause window by clicks and keys, and compares the live
 * settings in the game manager, the texts on screen and the settings string in the store. A change
 * reaches the live settings at once, but the store is expected to hold it only after the window is
 * closed. The settings window is reached from the main menu, while the pause window needs a
 * running game to answer Escape, so every test but the last begins with one of two set-up helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "narrative/events.h"
#include "windows/menus/menu_fixture.h"
#include "windows/menus/settings_window.h"

namespace windows::testing {
namespace {

using ::testing::HasSubstr;

constexpr std::string_view kSettings = "SettingsCanvas/Settings/Card/Content/";

std::string In(std::string_view window, std::string_view control) { return std::string(window) + std::string(control); }

class SettingsTest : public MenuTest {
 protected:
  // A failed ASSERT leaves only this helper and not the test that called it, which then goes on to
  // its own checks.
  void OpenSettings() {
    ReachMainMenu();
    ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Settings"));
    ASSERT_TRUE(WaitFor("SettingsCanvas"));
    player->Frame();
  }
  // Both lookups are dereferenced unchecked, so the pause window must exist before this is called.
  // It can still be found after closing, which only deactivates it.
  engine::Object& Pause(std::string_view control) const {
    return *player->Find("PauseWindow")->Find(std::string("Card/Content/") + std::string(control));
  }
  std::string StoredSettings() const { return game->Store().GetString("GameSettings"); }
  core::Settings& Settings() const { return core::GameManager::Instance()->GameSettings; }
  // Runs the game as a story would: the pause window answers Escape only then.
  void RunAGame() {
    ReachMainMenu();
    MakeSave("Ada");
    core::GameManager::Instance()->UpdateGameState(core::GameState::RUNNING);
    player->Frame();
  }
};

TEST_F(SettingsTest, LanguageArrowsWrapAndNameTheLanguageInItself) {
  OpenSettings();
  // One step left lands on Chin and one step right from there on Eng, so the two ends of the
  // language list meet.
  ASSERT_TRUE(player->Click(In(kSettings, "Language/Left")));
  EXPECT_EQ(Settings().Language, core::Languages::Chin);
  EXPECT_TRUE(player->Sees("简体中文"));
  EXPECT_TRUE(player->Sees("全屏")) << "the screen mode speaks the new language too";
  EXPECT_TRUE(player->Sees("新游戏")) << "the menu beneath follows at once";
  ASSERT_TRUE(player->Click(In(kSettings, "Language/Right")));
  EXPECT_EQ(Settings().Language, core::Languages::Eng);
  EXPECT_TRUE(player->Sees("English"));
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(SettingsTest, TheWindowSizeCanBeChosenOnlyInAWindow) {
  OpenSettings();
  auto* sizes = player->Find(In(kSettings, "Resolutions"))->GetComponent<engine::Dropdown>();
  ASSERT_EQ(Settings().ScreenMode, core::WindowMode::MODE_FULLSCREEN);
  EXPECT_FALSE(player->Click(sizes->GetObject())) << "in full screen the list is closed";
  EXPECT_EQ(sizes->Value, 1) << "it shows the screen's own size, 1280 by 720";
  EXPECT_FLOAT_EQ(sizes->CaptionText->Tint.R, 0.5F);

  ASSERT_TRUE(player->Click(In(kSettings, "WindowMode/Left")));
  EXPECT_EQ(Settings().ScreenMode, core::WindowMode::MODE_WINDOW);
  EXPECT_TRUE(player->Sees("Window"));
  ASSERT_TRUE(player->Click(sizes->GetObject()));
  // Items count from zero: index 1 was 1280 by 720 above, and index 2 is 1366 by 768.
  ASSERT_TRUE(player->Click(*sizes->Items().at(2)));
  EXPECT_EQ(Settings().Resolution, core::ScreenResolutions::RES_1366_768);
  EXPECT_EQ(Settings().Width, 1366);
  Shot("settings_en");
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(SettingsTest, BackStoresTheSettingsAndTheWindowGoesAMomentLater) {
  OpenSettings();
  const int vsync = Settings().VSync;
  ASSERT_TRUE(player->Click(In(kSettings, "VSync")));
  ASSERT_TRUE(player->Click(In(kSettings, "Subtitles")));
  // VSync is a number and not a bool, so 1 - vsync gives the other state: 0 becomes 1 and 1
  // becomes 0.
  EXPECT_EQ(Settings().VSync, 1 - vsync);
  EXPECT_TRUE(Settings().ShowSubtitlesInCutscenes);
  EXPECT_THAT(StoredSettings(), HasSubstr(fmt::format("\"VSync\":{}", vsync))) << "changes take effect at once";
  ASSERT_TRUE(player->Click(In(kSettings, "Back")));
  EXPECT_THAT(StoredSettings(), HasSubstr(fmt::format("\"VSync\":{}", 1 - vsync)));
  EXPECT_THAT(StoredSettings(), HasSubstr("\"ShowSubtitlesInCutscenes\":true"));
  // The scene must still be loaded after 0.3 and gone within the longer wait of 10, so a window
  // that vanishes at once fails as surely as one that stays.
  player->Wait(0.3);
  EXPECT_NE(game->World().FindScene("Settings"), nullptr);
  ASSERT_TRUE(WaitForScene("Settings", /*loaded=*/false, 10));
}

TEST_F(SettingsTest, ThePauseWindowStoresWhatChangedHoweverItIsClosed) {
  RunAGame();
  // The listeners below write to these counters by reference. Declared before the connections, the
  // counters are destroyed after them.
  int blocked = 0;
  int unlocked = 0;
  engine::Messenger& messenger = game->World().GetMessenger();
  engine::Connection block =
      messenger.Listen(narrative::kBlockTextPanelEvent, std::function<void()>([&] { ++blocked; }));
  engine::Connection unlock =
      messenger.Listen(narrative::kUnlockTextPanelEvent, std::function<void()>([&] { ++unlocked; }));
  for (const char* close : {"Escape", "Back"}) {
    SCOPED_TRACE(close);
    ASSERT_TRUE(player->PressKey("Escape"));
    ASSERT_TRUE(WaitFor("PauseWindow", 5));
    // Read anew in each round, because the second starts from what the first left: if the setting
    // begins as false, Escape must store true and Back must then store false.
    const bool before = Settings().UseScenePictureAnimations;
    ASSERT_TRUE(player->Click(Pause("PictureAnimation")));
    EXPECT_NE(Settings().UseScenePictureAnimations, before);
    if (std::string_view(close) == "Escape") {
      Shot("pause_en");
      ASSERT_TRUE(player->PressKey("Escape"));
    } else {
      ASSERT_TRUE(player->Click(Pause("Back")));
    }
    EXPECT_FALSE(player->Find("PauseWindow")->IsActiveSelf());
    EXPECT_THAT(StoredSettings(), HasSubstr(fmt::format("\"UseScenePictureAnimations\":{}", !before)));
  }
  // The window was opened and closed twice, so each event came once a round; a way out that sent
  // its event twice would give 3.
  EXPECT_EQ(blocked, 2);
  EXPECT_EQ(unlocked, 2);
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(SettingsTest, ThePauseWindowNamesALanguageInTheOneItLeavesAndTurnsStoryModeForThisGame) {
  RunAGame();
  ASSERT_TRUE(player->PressKey("Escape"));
  ASSERT_TRUE(WaitFor("PauseWindow", 5));
  EXPECT_TRUE(player->Sees("Back to the story"));
  ASSERT_TRUE(player->Click(Pause("Language/Right")));
  EXPECT_EQ(Settings().Language, core::Languages::Rus);
  EXPECT_TRUE(player->Sees("Русский"));
  ASSERT_TRUE(player->Click(Pause("Narrative")));
  EXPECT_TRUE(core::GameManager::Instance()->StoryMode);
}

TEST_F(SettingsTest, InAStoryThePauseWindowLeadsToTheMenuThroughItsQuestion) {
  RunAGame();
  // Some scene other than the menu has to be loaded here, since over the menu the Exit control
  // can't be clicked.
  game->World().RegisterScene("MillInWinter", {});
  game->World().LoadScene("MillInWinter");
  player->Frame();
  ASSERT_TRUE(player->PressKey("Escape"));
  ASSERT_TRUE(WaitFor("PauseWindow", 5));
  EXPECT_TRUE(player->Sees("Main menu"));
  ASSERT_TRUE(player->Click(Pause("Exit")));
  EXPECT_FALSE(player->Find("PauseWindow")->IsActiveSelf());
  ASSERT_TRUE(WaitFor("ExitConfirmationPopup", 10));
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(SettingsTest, OverTheMenuThePauseWindowOffersNoWayToTheMenu) {
  ReachMainMenu();
  // No game is running, so Escape would not bring the window up; the manager is asked for it
  // directly.
  core::UIManager::Initiate()->ShowPauseMenu();
  player->Frame();
  EXPECT_TRUE(player->Sees("Главное меню"));
  EXPECT_FALSE(player->Click(Pause("Exit")));
}

}  // namespace
}  // namespace windows::testing

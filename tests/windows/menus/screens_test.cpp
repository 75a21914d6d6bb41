/*
 * Walks a player through the title screens and the scenes around them, once for each of three
 * languages, and checks at every stop that no visible label overflows and that no text is a raw
 * term. The walk is one chain: a window is opened from the menu, looked at and closed before the
 * next menu button is pressed, so a failed ASSERT in the test body ends the walk for that
 * language. Every stop also takes a picture named after the screen and the language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

// Every title screen in the languages whose scripts and lengths differ most: each text fits its place, none is
// shown as its term, and a picture of each is kept for a look by eye.
class ScreensTest : public MenuTest, public ::testing::WithParamInterface<core::Languages> {
 protected:
  // The checks are EXPECTs, so a bad text is reported and the picture is still taken.
  void Look(const std::string& screen) {
    player->Frame(3);
    std::vector<std::string> overflowing;
    game->World().VisitObjects(
        [&](engine::Object& object) {
          for (engine::Label* label : object.GetComponents<engine::Label>()) {
            if (label->IsActiveAndEnabled() && label->Overflows()) overflowing.push_back(object.Path());
          }
        },
        /*includeHidden=*/false);
    EXPECT_THAT(overflowing, ::testing::IsEmpty()) << screen;
    for (const std::string& text : player->VisibleTexts()) {
      // The pattern has to match the whole text: "Popup.Title" is caught, while "Wait." with
      // nothing after its dot, or a sentence with a space in it, passes.
      EXPECT_THAT(text, ::testing::Not(::testing::MatchesRegex("[A-Za-z]+\\.[A-Za-z.]+"))) << screen << ": a term";
    }
    Shot(screen + "_" + std::string(kCodes.at(GetParam())));
  }
  // at() throws for a language missing here, so each value given to the suite below needs an
  // entry.
  static inline const std::map<core::Languages, std::string_view> kCodes{
      {core::Languages::Eng, "en"}, {core::Languages::Rus, "ru"}, {core::Languages::Jap, "ja"}};
};

TEST_P(ScreensTest, EveryTitleScreenFitsItsTexts) {
  ReachMainMenu();
  SetLanguage(GetParam());
  MakeSave("Wendel");
  MakeSave("Ivena");
  game->World().LoadScene("MainMenu");
  ReachMainMenu();
  Look("menu");

  ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/NewGame"));
  ASSERT_TRUE(WaitFor("NameRequestPopup"));
  Look("name_entry");
  game->World().Destroy(*player->Find("NameRequestPopup"));

  ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Continue"));
  ASSERT_TRUE(WaitFor("LoadCanvas"));
  Look("load_window");
  ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Slots/Slot1/View/Delete"));
  ASSERT_TRUE(WaitFor("DeleteSaveSlotConfirmPopup"));
  Look("delete_slot");
  ASSERT_TRUE(player->Click(*player->Find("DeleteSaveSlotConfirmPopup")->Find("Card/Content/Cancel")));
  ASSERT_TRUE(player->Click("LoadCanvas/Load/Card/Content/Back"));
  // The next button lies in the menu beneath, so the walk goes on only once this window's scene is
  // unloaded.
  ASSERT_TRUE(WaitForScene("LoadWindow", /*loaded=*/false));

  ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Settings"));
  ASSERT_TRUE(WaitFor("SettingsCanvas"));
  Look("settings");
  ASSERT_TRUE(player->Click("SettingsCanvas/Settings/Card/Content/Back"));
  ASSERT_TRUE(WaitForScene("Settings", /*loaded=*/false));

  // Escape brings up the pause window only while a game is running.
  core::GameManager::Instance()->UpdateGameState(core::GameState::RUNNING);
  ASSERT_TRUE(player->PressKey("Escape"));
  Look("pause");
  ASSERT_TRUE(player->PressKey("Escape"));

  for (const char* scene : {"Disclaimer", "Intro", "WindowLiveTimeline", "Credits"}) {
    game->World().LoadScene(scene);
    Look(scene);
  }
  EXPECT_TRUE(player->NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensTest,
                         ::testing::Values(core::Languages::Eng, core::Languages::Rus, core::Languages::Jap),
                         [](const auto& info) { return engine::EnumName(info.param); });

}  // namespace
}  // namespace windows::testing

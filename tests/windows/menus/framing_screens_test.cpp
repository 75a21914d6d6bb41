/*
 * Plays the disclaimer, the intro, the page with the life's name and the credits in a running
 * game, and checks when each gives way to what follows. Open puts a scene up with the game
 * manager's records set by hand; the tests then read the IsShowed mark of the first listed scene
 * and the number of clicks the flow has logged. TakeClicks empties the log it counts, so a count
 * covers only the time since the last call, and the place of each call matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "windows/menus/framing_screens.h"
#include "windows/menus/menu_fixture.h"
#include "windows/menus/menu_rules.h"

namespace windows::testing {
namespace {

class FramingScreensTest : public MenuTest {
 protected:
  // Opens a screen of the story as the flow does, recorded as the scene last asked for.
  void Open(const std::string& scene) {
    ReachMainMenu();
    core::GameManager* manager = core::GameManager::Instance();
    // The marks between the disclaimer and the intro count as seen, so that what comes next waits for its reader.
    manager->SetShowedScenesList({{scene, false}, {"Cutscene_1", true}});
    manager->SetOpenedSceneName(scene);
    game->World().LoadScene(scene);
    player->Frame(2);
    // Drops the clicks logged on the way here, so that a test's first count starts from zero.
    TakeClicks();
  }
  // Reads only the first entry of the list, so the scene under test has to stand first when the
  // list is set.
  bool Shown() const { return core::GameManager::Instance()->ShowedScenesList().front().IsShowed; }
  std::string Page() const { return game->World().FindComponent<Disclaimer>()->Text->Text; }
};

TEST_F(FramingScreensTest, TheDisclaimerTurnsEachPageAfterTenSecondsAndHandsOverOnceAfterTheLast) {
  Open("Disclaimer");
  EXPECT_EQ(core::GameManager::Instance()->CurrentGameState(), core::GameState::PREGAME);
  EXPECT_TRUE(player->Sees("This is a work of fiction."));
  Shot("disclaimer_en");
  // The waits add up to 9.5, 11, 21 and 31.5 seconds: one look just before the first turn at 10,
  // then one after each of the marks at 10, 20 and 30.
  player->Wait(9.5);
  EXPECT_THAT(Page(), ::testing::StartsWith("This is a work of fiction."));
  player->Wait(1.5);
  EXPECT_THAT(Page(), ::testing::StartsWith("The chronicle speaks"));
  player->Wait(10);
  EXPECT_THAT(Page(), ::testing::StartsWith("Each choice you make"));
  EXPECT_EQ(TakeClicks(), 0);
  player->Wait(10.5);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TakeClicks(), 1);
  // Twelve seconds is longer than a page lasts, so a timer still running would show up here as
  // another click.
  player->Wait(12);
  EXPECT_EQ(TakeClicks(), 0) << "the timer does not hand over a second time";
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(FramingScreensTest, ATapTurnsTheDisclaimersPageAndRestartsItsTenSecondsHoweverOftenItComes) {
  Open("Disclaimer");
  player->Wait(5);
  // If each tap counted, four of them would run past the third page; only the first may turn it.
  for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(player->Click("DisclaimerCanvas/Tap"));
  player->Wait(1);
  EXPECT_THAT(Page(), ::testing::StartsWith("The chronicle speaks")) << "taps while a page goes turn it once";
  // This ends 9.5 seconds after the taps and 14.5 after the opening. The second page still stands,
  // so its ten seconds began at the tap; at 11 seconds after the taps the third page is up.
  player->Wait(8.5);
  EXPECT_THAT(Page(), ::testing::StartsWith("The chronicle speaks"));
  player->Wait(1.5);
  EXPECT_THAT(Page(), ::testing::StartsWith("Each choice you make"));
  for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(player->Click("DisclaimerCanvas/Tap"));
  player->Wait(1);
  EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(FramingScreensTest, TheIntroFadesOnceHoweverOftenItsButtonIsPressed) {
  Open("Intro");
  Shot("intro_en");
  const std::string button = "IntroCanvas/Desk/Book/RightPage/Content/GoOn";
  ASSERT_TRUE(player->Click(button));
  EXPECT_TRUE(Shown()) << "marked at once";
  // Click fails on a control that takes no press, so a false result here means the button went
  // dead with the first press.
  EXPECT_FALSE(player->Click(button));
  // Gives the fade time to finish before the clicks are counted; the mark above is already set
  // when it begins.
  player->Frame(40);
  EXPECT_EQ(TakeClicks(), 1);
}

TEST_F(FramingScreensTest, TheLifesNameIsTheNameAndTheSurnameAndContinueHandsOverAfterTheFade) {
  Open("MainMenu");
  // The name has to be in place before the timeline scene loads. Open would load the scene first,
  // so it only brings up the menu here, and its bookkeeping is repeated by hand below.
  core::ParametersManager::Instance()->SetHeroName("<i>Mira</i>");
  game->World().LoadScene("WindowLiveTimeline");
  core::GameManager::Instance()->SetShowedScenesList({{"WindowLiveTimeline", false}});
  core::GameManager::Instance()->SetOpenedSceneName("WindowLiveTimeline");
  player->Frame(2);
  EXPECT_TRUE(player->Sees("<i>Mira</i> Ambrel")) << "the typed name is shown as typed";
  Shot("live_timeline_en");
  const std::string button = "LiveTimelineCanvas/Desk/Book/RightPage/Content/Continue";
  ASSERT_TRUE(player->Click(button));
  EXPECT_FALSE(player->Click(button));
  // Nothing is handed over while the fade runs; the single click comes within the second that
  // follows.
  EXPECT_EQ(TakeClicks(), 0);
  player->Wait(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TakeClicks(), 1);
}

TEST(FullHeroName, PutsTheParticleOfTheSwordNobilityBetweenNameAndSurname) {
  // The flag decides whether the particle is used: with false, "el" is passed in but left out.
  EXPECT_EQ(FullHeroName("Mira", false, "el", "Vostel"), "Mira Vostel");
  EXPECT_EQ(FullHeroName("Mira", true, "el", "Vostel"), "Mira el Vostel");
  EXPECT_EQ(FullHeroName("Mira", true, "", "Vostel"), "Mira Vostel") << "a missing particle leaves no double space";
}

TEST_F(FramingScreensTest, AnyKeyOnTheCreditsReturnsToTheMenuAndEscapeOpensNoPause) {
  ReachMainMenu();
  ASSERT_TRUE(player->Click("Menu/Desk/Book/RightPage/Buttons/Credits"));
  ASSERT_TRUE(WaitForScene("MainMenu", /*loaded=*/false));
  player->Frame(2);
  Shot("credits_en");
  // The block keeps Escape from opening the pause window, yet the credits still take the key as
  // any other and go back to the menu.
  EXPECT_TRUE(core::UIManager::Initiate()->IsEscButtonBlocked);
  ASSERT_TRUE(player->PressKey("Escape"));
  // The pause window exists while hidden, so the check is on its active flag and not on its
  // absence.
  EXPECT_FALSE(player->Find("PauseWindow")->IsActiveSelf());
  ASSERT_TRUE(WaitForScene("MainMenu"));
  ASSERT_TRUE(WaitForScene("Credits", /*loaded=*/false));
}

TEST_F(FramingScreensTest, AtTheEndOfAGameTheCreditsMenuButtonHandsOverToTheFlowAndAnyKeyGoesToTheMenu) {
  Open("GameOverCredits");
  ASSERT_TRUE(player->Click("GameOverCredits/Desk/Book/RightPage/Menu"));
  EXPECT_EQ(TakeClicks(), 1);
  ASSERT_TRUE(WaitForScene("MainMenu", true, 100'000)) << "the flow takes a life told to its end back to the menu";
  ASSERT_TRUE(WaitForScene("GameOverCredits", /*loaded=*/false));

  // The second way out starts from a fresh load. A key goes to the menu without the flow hearing a
  // click, and the block on Escape is lifted on return.
  game->World().LoadScene("GameOverCredits");
  player->Frame(2);
  ASSERT_TRUE(player->PressKey("Space"));
  ASSERT_TRUE(WaitForScene("MainMenu"));
  EXPECT_FALSE(core::UIManager::Initiate()->IsEscButtonBlocked);
  EXPECT_EQ(TakeClicks(), 0);
}

}  // namespace
}  // namespace windows::testing

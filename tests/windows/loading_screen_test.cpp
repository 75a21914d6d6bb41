/*
 * Checks the loading screen, first through its rules and then as a scene opened over the game. The
 * rule tests pass plain numbers and a hand-made time line, so they need no game. The others set
 * chapter, age and day stage, open the screen, and wait for the time line to finish before they
 * test what depends on it. Tests that open the screen repeatedly unload it between rounds, because
 * Open takes any screen it finds as the new one.
 */
#include "windows/loading/game_loading_screen_behaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/hero/parameters_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "save/save_load_manager.h"
#include "windows/loading/loading_rules.h"
#include "windows/loading_fixture.h"
#include "windows/restart/restart_events.h"

namespace windows {
namespace {

using ::testing::Each;
using ::testing::StartsWith;

TEST(LoadingRules, AnAgeTakesTheYearFormOfItsLastDigitExceptInTheTeens) {
  // The last digit decides: 1 takes the first form, 2 to 4 the second and the rest the third. So
  // 21 gives form 1 and 24 form 2, but 11 and 14 take the third form as teens. A negative age also
  // falls to the third.
  for (const auto& [age, term] : std::vector<std::pair<int, std::string_view>>{{1, "YearVerbalForm_1"},
                                                                               {11, "YearVerbalForm_3"},
                                                                               {14, "YearVerbalForm_3"},
                                                                               {21, "YearVerbalForm_1"},
                                                                               {22, "YearVerbalForm_2"},
                                                                               {24, "YearVerbalForm_2"},
                                                                               {25, "YearVerbalForm_3"},
                                                                               {30, "YearVerbalForm_3"},
                                                                               {-1, "YearVerbalForm_3"}}) {
    EXPECT_EQ(YearVerbalFormTerm(age), term) << age;
  }
  // Stages 0 and 1 are both morning, and a stage past the night, such as 5, falls back to morning.
  for (const auto& [stage, term] : std::vector<std::pair<int, std::string_view>>{{0, "Insurrection_Morning"},
                                                                                 {1, "Insurrection_Morning"},
                                                                                 {2, "Insurrection_Day"},
                                                                                 {3, "Insurrection_Evening"},
                                                                                 {4, "Insurrection_Night"},
                                                                                 {5, "Insurrection_Morning"}}) {
    EXPECT_EQ(DayStageTerm(stage), term) << stage;
  }
}

TEST(LoadingRules, TheSliderStandsAtTheEndOfTheChapterBeforePlusTheYearsLivedInThisOne) {
  // Stretches of ten units; items at their starts; chapters beginning at the ages 6, 12, 16, 22.5 and 30.
  const TimeLine line{{
      {2, {0, 10}, {6, 0}},
      {1, {10, 20}, {12, 0}},
      {3, {20, 30}, {16, 0}},
      {0.5F, {30, 40}, {22.5F, 0}},
      {2.5F, {40, 50}, {30, 0}},
  }};
  struct Case {
    int chapter;
    int age;
    int stage;
    float value;
    float start;
  };
  // The value is the start of the chapter's stretch plus years lived times units per year. Chapter
  // 1 at age 9 gives 0 + (9 - 6) * 2 = 6, and chapter 4 at 26 gives 30 + (26 - 22) * 0.5 = 32.
  // Chapter 5 adds the day stage, so 40 + (0 + 3) * 2.5 = 47.5. The start is where the previous
  // chapter's stretch begins, or 0 for the first. Chapters 0 and 6 lie outside the line and give
  // 0.
  for (const Case& row : {Case{1, 9, 0, 6, 0}, Case{2, 15, 0, 13, 0}, Case{3, 17, 0, 23, 10}, Case{4, 26, 4, 32, 20},
                          Case{5, 30, 3, 47.5F, 30}, Case{0, 9, 0, 0, 0}, Case{6, 40, 0, 0, 0}}) {
    SCOPED_TRACE(row.chapter);
    // The war's day stages count as years, but nowhere else; a start age of 22.5 counts as 22.
    EXPECT_FLOAT_EQ(SliderValueOf(line, row.chapter, row.age, row.stage), row.value);
    EXPECT_FLOAT_EQ(SliderStartOf(line, row.chapter), row.start);
  }
}

TEST_F(LoadingScreenTest, TheTimeLineRunsToTheHerosAgeAndOpensTheChaptersReached) {
  GameLoadingScreenBehaviour& screen = Open();
  // The age is written as soon as the screen opens, while the slider reaches its value only after
  // the animation.
  EXPECT_EQ(AgeLine(), "14 years old");
  ASSERT_TRUE(AwaitTimeLine());
  EXPECT_FLOAT_EQ(SliderValue(), screen.CalculateSliderValue());
  auto item = [this](std::string_view name) {
    return game.World().FindObject(name, true)->GetComponent<LoadChapterItemBehavior>();
  };
  // The fixture puts the hero in chapter 2, so the first two items can be chosen and the third
  // cannot.
  EXPECT_TRUE(item("ChildItem")->Interactable);
  EXPECT_TRUE(item("TeenItem")->Interactable);
  EXPECT_FALSE(item("YouthItem")->Interactable);
  EXPECT_THAT(player.Errors(), ::testing::IsEmpty());
}

TEST_F(LoadingScreenTest, GoesOnOnlyWhenThePlayerDoesNotWantToRestart) {
  // The match is exact and case-sensitive: just "No" lets the story go on, while "no" and an empty
  // wish hide the button as "Yes" does.
  for (const char* wish : {"No", "Yes", "no", ""}) {
    SCOPED_TRACE(wish);
    core::KeyChapterParametersController::Initiate()->SetKeyChapterParameterValue("PlayerWantRestart", wish);
    Open();
    ASSERT_TRUE(AwaitTimeLine());
    EXPECT_EQ(ContinueShown(), std::string_view(wish) == "No");
    // The old screen has to be gone before the next round, or Open would return it at once, with
    // its animation done and the former wish applied.
    game.World().UnloadSceneAsync(GameLoadingScreenBehaviour::kGameLoadingScreen);
    player.Frame(2);
  }
}

TEST_F(LoadingScreenTest, AMissingWishToRestartHidesTheWayOn) {
  // Bound by reference, so the entry is removed from the controller's own list and not from a
  // copy.
  auto& parameters = core::KeyChapterParametersController::Initiate()->AllKeyParameters;
  std::erase_if(parameters, [](const core::KeyChapterParameterModel& p) { return p.Name == "PlayerWantRestart"; });
  Open();
  ASSERT_TRUE(AwaitTimeLine());
  EXPECT_FALSE(ContinueShown());
}

TEST_F(LoadingScreenTest, APressedChapterMovesTheTimeLineOnlyOnceItHasRun) {
  Open();
  // Sent while the time line is still running, so it must be ignored and the age must stay at 14.
  game.World().GetMessenger().Broadcast(kLoadChapterItemPointerEnter, 1, false);
  EXPECT_EQ(AgeLine(), "14 years old");
  ASSERT_TRUE(AwaitTimeLine());
  // The same message now takes effect: the line goes to the start of chapter 1, which is age 6 and
  // slider value 0.
  game.World().GetMessenger().Broadcast(kLoadChapterItemPointerEnter, 1, false);
  EXPECT_EQ(AgeLine(), "6 years old");
  EXPECT_FLOAT_EQ(SliderValue(), 0);
  // With the flag true and the hero's own chapter, the line returns to the hero's real age and
  // full value instead of a chapter's start.
  game.World().GetMessenger().Broadcast(kLoadChapterItemPointerEnter, 2, true);
  EXPECT_EQ(AgeLine(), "14 years old");
  EXPECT_FLOAT_EQ(SliderValue(), Screen()->CalculateSliderValue());
}

TEST_F(LoadingScreenTest, InTheWarTheAgeLineTellsTheHourOfTheUprisingInTheLanguageInForce) {
  // In chapter 5 the day stage replaces the age: stage 3 is the evening, so the age of 31 does not
  // appear.
  SetPlace(5, 31, 3);
  Open();
  EXPECT_EQ(AgeLine(), "The evening of the uprising");
  Manager().SetGameLanguage(core::Languages::Rus);
  // One frame is enough for the open screen to take the new language, without being opened again.
  player.Frame();
  EXPECT_EQ(AgeLine(), "Вечер восстания");
}

// Going on: the dissolve covers the screen, then the last open scene comes back, or the flow moves on when that
// scene was already seen through (or was the menu); with none recorded the story begins.
TEST_F(LoadingScreenTest, GoingOnReopensTheLastSceneUnlessItWasSeenThrough) {
  struct Case {
    std::string last;
    bool listed;
    bool shown;
    std::string opened;
  };
  // When the loading screen moves on, the flow opens the first scene of the road not yet read: here, none was.
  for (const Case& row : {Case{"StoryScene", true, false, "StoryScene"}, Case{"StoryScene", true, true, "Disclaimer"},
                          Case{"StoryScene", false, false, "StoryScene"}, Case{"", false, false, "Disclaimer"},
                          Case{"MainMenu", false, false, "Disclaimer"}}) {
    SCOPED_TRACE(row.last + (row.listed ? " listed" : "") + (row.shown ? " shown" : ""));
    // Cleared so that the name left by the previous round cannot satisfy the check on the opened
    // scene.
    Manager().SetOpenedSceneName("");
    Manager().SetLastOpenScene(row.last);
    Manager().SetShowedScenesList(row.listed ? std::vector<core::ShowedScenes>{{row.last, row.shown}}
                                             : std::vector<core::ShowedScenes>{});
    Open();
    ASSERT_TRUE(AwaitTimeLine());
    ASSERT_TRUE(player.Click("ContinueStory"));
    // The click only starts the dissolve, so the opened scene is checked after the loading screen
    // itself has been unloaded.
    ASSERT_TRUE(player.WaitUntil(
        [this] { return game.World().FindScene(GameLoadingScreenBehaviour::kGameLoadingScreen) == nullptr; }, 200,
        "the loading screen gone"));
    EXPECT_EQ(Manager().OpenedSceneName(), row.opened);
    // The next round starts from one scene, once the story scene (if any) is in and has sent the menu away.
    ASSERT_TRUE(player.WaitUntil([this] { return Manager().PendingLoads() == 0; }, 1'000'000, "the story scene"));
    player.Frame(2);
    const auto scenes = game.World().LoadedScenes();
    // Starts at 1 to keep the first scene, since the next round needs one scene to open the screen
    // over.
    for (std::size_t i = 1; i < scenes.size(); ++i) game.World().UnloadSceneAsync(*scenes[i]);
    ASSERT_TRUE(player.WaitUntil([this] { return game.World().LoadedScenes().size() == 1; }, 100, "one scene"));
  }
}

// Saves what the screen shows when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
TEST_F(LoadingScreenTest, LooksLikeTheBook) {
  const char* folder = std::getenv("VOSTEL_SCREENSHOTS");
  // Without the folder the test is reported as skipped and not as passed, and no screen is opened.
  if (folder == nullptr) GTEST_SKIP() << "VOSTEL_SCREENSHOTS names no folder";
  for (const auto& [language, name] : std::vector<std::pair<core::Languages, std::string>>{
           {core::Languages::Eng, "en"}, {core::Languages::Rus, "ru"}, {core::Languages::Jap, "ja"}}) {
    // Language and place are set before the screen opens, so its first texts are already the ones
    // to be pictured.
    Manager().SetGameLanguage(language);
    SetPlace(3, 19, 0);
    Open();
    ASSERT_TRUE(AwaitTimeLine());
    ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(folder) / ("loading_" + name + ".png")));
    game.World().UnloadSceneAsync(GameLoadingScreenBehaviour::kGameLoadingScreen);
    player.Frame(2);
  }
}

}  // namespace
}  // namespace windows

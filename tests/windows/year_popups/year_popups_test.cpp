/*
 * Drives the popups that show a year or a part of the day passing, and checks what they display
 * and how they end. Each test puts the previous and current values into the game manager, opens a
 * popup through the UI manager or a scene component, and lets time run. A popup's end is seen from
 * outside: its event is counted by a listener, and the previous value has caught up with the
 * current one.
 */
#include "windows/year_popups/year_popups.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "narrative/state/scene_event_steps.h"
#include "windows/menus/menu_fixture.h"

namespace windows::testing {
namespace {

// The game at its menu with a new game, over which a scene's opening shows a popup of time passing.
class PassingPopupTest : public MenuTest {
 protected:
  void SetUp() override {
    ReachMainMenu();
    MakeSave("Lorand", 1);
    Game().SetChapter(1);
    // Both listeners count messages, so a test can tell a step resumed once from one resumed twice
    // or not at all.
    shows = game->World().GetMessenger().Listen(narrative::kShowAnimationStateEvent,
                                                std::function<void()>([this] { ++showAnimationsResumed; }));
    turns = game->World().GetMessenger().Listen(narrative::kStartPageTurnAnim,
                                                std::function<void()>([this] { ++pagesTurned; }));
  }

  static core::GameManager& Game() { return *core::GameManager::Instance(); }

  // The years and the age are set before the popup is shown, since it works from them. The
  // returned reference is good until the popup ends, when its object is removed.
  YearIncrementPopupController& OpenYear(int previous, int current, int age) {
    Game().GameManagerSerializer.SetPreviousYear(previous);
    Game().GameManagerSerializer.SetCurrentYear(current);
    core::ParametersManager::Instance()->SetAge(age);
    core::UIManager::Initiate()->ShowYearIncrementPopup();
    player->Frame(2);
    auto* popup = game->World().FindComponent<YearIncrementPopupController>();
    if (popup == nullptr) throw std::runtime_error("no year popup");
    return *popup;
  }

  // The figures whose animation turned them over.
  std::vector<int> Flipped() {
    // Digit1 is the leading figure and Digit4 the units. The animator's present state is read, so
    // call this while the figures are still in Flip, about a second after opening.
    std::vector<int> flipped;
    for (int i = 1; i <= 4; ++i) {
      engine::Object* digit = player->Find("Digit" + std::to_string(i));
      if (digit->GetComponent<engine::Animator>()->IsInState("Flip")) flipped.push_back(i);
    }
    return flipped;
  }

  // What a popup's object below it shows, by its path from the popup.
  template <class T>
  static T& Part(const engine::Component& popup, std::string_view path) {
    // A missing object and a missing component both throw with the path, so a returned reference
    // is always to a real part.
    engine::Object* found = popup.GetObject().Find(path);
    T* part = found != nullptr ? found->GetComponent<T>() : nullptr;
    if (part == nullptr) throw std::runtime_error(fmt::format("the popup has no {}", path));
    return *part;
  }

  int showAnimationsResumed = 0;
  int pagesTurned = 0;
  engine::Connection shows;
  engine::Connection turns;
};

TEST_F(PassingPopupTest, AYearTurnsOnlyTheFiguresThatChange) {
  OpenYear(1018, 1019, 6);
  player->Wait(1);
  EXPECT_EQ(Flipped(), (std::vector<int>{4}));
  // Lets the first popup run out, so that the next search finds the new one. From 1019 to 1020
  // both the 1 and the 9 change, hence figures 3 and 4.
  player->Wait(5);
  OpenYear(1019, 1020, 7);
  player->Wait(1);
  EXPECT_EQ(Flipped(), (std::vector<int>{3, 4}));
}

TEST_F(PassingPopupTest, AYearRunsTheAgeUpThenWritesItAndEndsItsStepOnce) {
  SetLanguage(core::Languages::Eng);
  OpenYear(1123, 1124, 6);
  EXPECT_TRUE(player->Sees("Childhood"));
  EXPECT_FALSE(player->Sees("6 years old"));
  // The run starts half a second in, at the age before, and passes the age a little over a second later.
  player->Wait(1.4);
  EXPECT_FALSE(player->Sees("6 years old"));
  player->Wait(0.4);
  EXPECT_TRUE(player->Sees("6 years old"));
  // At 1.8 seconds the age is written but the step has not resumed; that is expected by 4.4
  // seconds, together with the stored year.
  EXPECT_EQ(showAnimationsResumed, 0);
  player->Wait(2.6);
  EXPECT_EQ(showAnimationsResumed, 1);
  EXPECT_EQ(Game().GameManagerSerializer.PreviousYear(), 1124);
  player->Frame();
  EXPECT_EQ(game->World().FindComponent<YearIncrementPopupController>(), nullptr);
  EXPECT_TRUE(player->NoErrors());
}

TEST_F(PassingPopupTest, AYearOfTheShortChaptersLiesOnTheShortRuler) {
  const std::pair<int, std::string> rulers[] = {{1, "age_scale_long"},
                                                {2, "age_scale_long"},
                                                {3, "age_scale_short"},
                                                {4, "age_scale_long"},
                                                {5, "age_scale_short"}};
  for (const auto& [chapter, ruler] : rulers) {
    Game().SetChapter(chapter);
    YearIncrementPopupController& popup = OpenYear(1130, 1131, 13 + chapter);
    EXPECT_EQ(Part<engine::Image>(popup, "Card/Content/Run/Ruler").Source.Key(), ruler) << "chapter " << chapter;
    // Removed by hand instead of waiting for its run, with a frame after it, so that the next
    // chapter's search finds its own popup.
    game->World().Destroy(popup.GetObject());
    player->Frame();
  }
}

TEST_F(PassingPopupTest, AnAgeBeyondTheRulerStillEndsThePopup) {
  // The slider cannot reach 40, so the run has to stop at the slider's maximum. StepSliderRun does
  // this by capping: from 7.9 with a maximum of 8 and a total of 12, it gives 8 and is done.
  OpenYear(1123, 1124, 40);
  player->Wait(4);
  EXPECT_EQ(showAnimationsResumed, 1);
}

TEST_F(PassingPopupTest, TheNightOfTheDayStartsFromEveningAndRemembersItsStage) {
  SetLanguage(core::Languages::Eng);
  Game().SetChapter(5);
  Game().SetInsurrectionDayStage(4);
  Game().SetInsurrectionPreviousDayStage(3);
  core::UIManager::Initiate()->ShowInsurrectionDayStagePopup();
  player->Frame(2);
  const auto& popup = *game->World().FindComponent<DayTimePopupController>();
  // Two frames in, the slider still stands at the previous stage, 3, while the picture is already
  // that of stage 4.
  EXPECT_FLOAT_EQ(Part<engine::Slider>(popup, "Card/Content/Run/Slider").Value, 3);
  EXPECT_EQ(Part<engine::Image>(popup, "Card/Content/Picture/Image").Source.Key(), "day_night");
  EXPECT_TRUE(player->Sees("The night of the uprising"));
  player->Wait(4);
  EXPECT_EQ(showAnimationsResumed, 1);
  EXPECT_EQ(Game().InsurrectionPreviousDayStage(), 4);
}

TEST_F(PassingPopupTest, ASceneThatSetsTheDayStageShowsItsPopupOnlyWhenTheStageMoved) {
  // With previous 1 the stage moves to 2 and the popup appears; with previous 2 nothing moved, and
  // the page turn is sent instead.
  for (const int previous : {1, 2}) {
    Game().SetInsurrectionPreviousDayStage(previous);
    // Made as a scene's objects are: set up first, then shown.
    engine::Object& scene = game->World().CreateObject("DayScene");
    // Kept inactive until DayStage is set, so that the changer applies 2 when it is activated.
    scene.SetActive(false);
    scene.AddComponent<InsurrectionDayStageChanger>()->DayStage = 2;
    scene.SetActive(true);
    EXPECT_EQ(Game().InsurrectionDayStage(), 2);
    scene.AddComponent<narrative::CheckInsurrectionDayStageEvent>()->CheckDayStageEvent();
    player->Frame();
    const bool shown = game->World().FindComponent<DayTimePopupController>() != nullptr;
    EXPECT_EQ(shown, previous == 1);
    // The count is not reset between passes, so it reads 0 after the first and 1 after the second.
    EXPECT_EQ(pagesTurned, previous == 1 ? 0 : 1);
    game->World().Destroy(scene);
    // Gives the first pass's popup time to end, or the second pass would still find it.
    player->Wait(5);
  }
}

}  // namespace
}  // namespace windows::testing

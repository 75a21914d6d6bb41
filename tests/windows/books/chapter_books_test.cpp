/*
 * Plays through the book that opens a chapter and the one that closes it, with the controls a
 * player has. A test first arranges what the story has recorded, mainly goals marked as earned,
 * and then calls Open, since the closing book takes its pages and its timeline from that record.
 * After that it turns pages by arrows or keys and compares page names, visible texts and the state
 * left in the game manager. The short waits after a press give a page turn time to finish before
 * the next one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/managers/game_manager.h"
#include "core/story/objective_initializer.h"
#include "engine/ui/canvas.h"
#include "windows/books/book_fixture.h"
#include "windows/timelines/timeline_events.h"
#include "windows/timelines/timelines.h"

namespace windows::testing {
namespace {

using core::ObjectiveEnum;

// The names of the pages in reading order.
std::vector<std::string> PageNames(const ChapterBook& book) {
  std::vector<std::string> names;
  // Panels holds handles to the pages in play, so a page left out of the book is missing here even
  // while its object still stands in the scene.
  for (const auto& page : book.Panels()) names.push_back(page.Get()->Name());
  return names;
}

// Adds nothing to BookTest; it gives the tests of the opening book a suite name of their own.
class StartBookTest : public BookTest {};

TEST_F(StartBookTest, ListsTheChaptersGoalsByCategoryAndPagesToTheButtonThatStartsIt) {
  Open("Ch1_ChapterStart");
  ChapterBook& book = *Book();
  // Final goals come first, but true death is never a goal of the book: its page stays out.
  EXPECT_EQ(PageNames(book), (std::vector<std::string>{"FamilyObjectivesPanel", "PersonObjectivesPanel",
                                                       "ParametersPanel", "NextButtonPanel"}));
  EXPECT_EQ(player->Find("Dots")->ChildCount(), 5U) << "a dot for each page beside the hidden template";
  EXPECT_TRUE(player->Sees("The house of Ambrel"));
  EXPECT_TRUE(player->Sees("Hearth and Kin"));
  // The book opens at page 0, so there is nothing to turn back to.
  EXPECT_FALSE(player->Pressable(*player->Find("PreviousPage")));

  ASSERT_TRUE(player->Click("NextPage"));
  player->Wait(0.6);
  EXPECT_TRUE(player->Sees("Your own road"));
  EXPECT_TRUE(player->Sees("A Friend for Life"));
  // The keys page on as the arrows do, one page a press, and never past the last.
  ASSERT_TRUE(player->PressKey("E"));
  EXPECT_TRUE(player->Sees("Will"));
  EXPECT_TRUE(player->Sees("What you are made of"));
  // Page 2 is open here, after one click and one E. The first Space goes to 3, the last page, and
  // the other two leave it there.
  ASSERT_TRUE(player->PressKey("Space"));
  ASSERT_TRUE(player->PressKey("Space"));
  ASSERT_TRUE(player->PressKey("Space"));
  EXPECT_EQ(book.CurrentPage(), 3);
  EXPECT_TRUE(player->Sees("Begin the chapter"));
  player->Wait(0.6);
  EXPECT_FALSE(player->Pressable(*player->Find("NextPage")));
  ASSERT_TRUE(player->PressKey("Q"));
  EXPECT_EQ(book.CurrentPage(), 2);
}

TEST_F(StartBookTest, SavesTheChaptersSnapshotAndHandsOverOnceHoweverOftenItIsPressed) {
  Open("Ch1_ChapterStart");
  const auto& saves = core::GameManager::Instance()->ChapterSaves();
  // The optional is checked before it is dereferenced and the list before front() is called, since
  // both would be undefined on an empty one; ASSERT ends the test at that point.
  ASSERT_TRUE(saves.has_value());
  ASSERT_FALSE(saves->empty());
  EXPECT_FALSE(saves->front().empty()) << "the first chapter's snapshot";
  // A different state is set first, so SHOW_ANIMATION at the end shows that it was changed after
  // this point.
  core::GameManager::Instance()->CurrentState = core::SceneStates::SceneState_POSTGAME;
  // Three turns lead from page 0 to page 3, the one with the Go button.
  for (int page = 0; page < 3; ++page) {
    ASSERT_TRUE(player->Click("NextPage"));
    player->Wait(0.6);
  }
  // Empties the count, so the 1 read below covers the two presses of Go and nothing before them.
  TakeClicks();
  ASSERT_TRUE(player->Click("Go"));
  // Click reports false when a button takes no press: the first press has already shut this one.
  ASSERT_FALSE(player->Click("Go"));
  player->Wait(1);
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_TRUE(core::GameManager::Instance()->GetSceneShowStatus("Ch1_ChapterStart"));
  EXPECT_EQ(core::GameManager::Instance()->CurrentState, core::SceneStates::SceneState_SHOW_ANIMATION);
}

TEST_F(StartBookTest, FromTheThirdChapterShowsTrueDeathWithoutAPageOfItsOwn) {
  // The true death, a goal of every chapter, is listed on no page of its own.
  Open("Ch1_ChapterStart", 3);
  EXPECT_THAT(PageNames(*Book()), ::testing::Not(::testing::Contains("FinalObjectivesPanel")));
  EXPECT_THAT(PageNames(*Book()), ::testing::IsSupersetOf({"ParametersPanel", "NextButtonPanel"}));
  // The panel still stands in the scene with its one row and is merely absent from Panels, so it
  // has to be looked up by its path.
  engine::Object* finals =
      player->Find("Ch1_ChapterStart/Fade/Desk/Book/RightPage/Content/Pages/FinalObjectivesPanel/Rows");
  ASSERT_NE(finals, nullptr);
  ASSERT_EQ(finals->ChildCount(), 1U);
  EXPECT_EQ(finals->Child(0).GetComponent<core::ObjectiveInitializer>()->Objective()->Name(),
            ObjectiveEnum::ИстиннаяСмерть);
}

class FinalBookTest : public BookTest {
 protected:
  static constexpr std::string_view kTimeline = "Ch1_ChapterFinal/Fade/Desk/Book/RightPage/Content/Pages/TimeLinePanel";
  // Takes a path below the timeline panel, or nothing for the panel itself. A path that leads
  // nowhere throws, so callers can chain on the reference without testing for null.
  engine::Object& Timeline(std::string_view below = "") {
    engine::Object* found =
        player->Find(below.empty() ? std::string(kTimeline) : fmt::format("{}/{}", kTimeline, below));
    if (found == nullptr) throw std::runtime_error("the timeline is not there");
    return *found;
  }
  TimelineController& Controller() { return *Timeline().GetComponentInChildren<TimelineController>(true); }
  // Marks a goal as earned, with the date as month/day/year and the story's year. The date decides
  // the order on the timeline, the year the heading it stands under. The tests call this before
  // Open, so the book is built with the goal in it.
  void Earn(ObjectiveEnum name, const char* date, int year) {
    core::Objective* objective = Objective(name);
    objective->SetUnlocked(true);
    objective->UnlockInfo = {date, year};
  }
  // Flattens the timeline to its texts from top to bottom: a year row gives its year, an entry its
  // event name, and a row with neither component gives nothing.
  std::vector<std::string> TimelineTexts() {
    std::vector<std::string> texts;
    for (engine::Object* row : Timeline("Timeline/Viewport/Content").Children()) {
      if (auto* year = row->GetComponent<TimelineYearComponent>()) texts.push_back(year->Value.Get()->Text);
      if (auto* entry = row->GetComponent<TimelineComponent>()) texts.push_back(entry->EventName()->Text);
    }
    return texts;
  }
  // The row number counts year headings as well as entries, so in a list of five rows 4 is the
  // last entry. The alpha reaches 1 once the row has fully come in.
  float Shown(std::size_t row) {
    return Timeline("Timeline/Viewport/Content").Child(row).GetComponent<engine::CanvasGroup>()->Alpha;
  }
};

TEST_F(FinalBookTest, IsWhatALoadedGameReopensThoughTheMenuWasActiveWhileItLoadedAndAsksForAReview) {
  // Drops the lines gathered so far, so the review request found below was made after this point.
  flowLines.Take();
  Open("Ch1_ChapterFinal");
  EXPECT_EQ(core::GameManager::Instance()->LastOpenScene(), "Ch1_ChapterFinal");
  const std::vector<std::string> lines = flowLines.Take();
  EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
    return line.find("forcedApplicationReview") != std::string::npos;
  })) << "the platform is asked for a store review";
}

TEST_F(FinalBookTest, OpensOnTheChaptersTimelineInTheOrderItWasEarnedAndListsOnlyEarnedGoals) {
  // A chapter played over a new year's night: by text, January would come first.
  Earn(ObjectiveEnum::Friend, "01/03/2027 10:00:00", 1124);
  // Earliest by date though entered second, so it leads the list, while Friend, entered first,
  // comes last. The two goals of 1124 share one heading.
  Earn(ObjectiveEnum::CuriosityObjective, "12/30/2026 10:00:00", 1123);
  Earn(ObjectiveEnum::FamilyBondsObjective, "12/31/2026 10:00:00", 1124);
  Open("Ch1_ChapterFinal");
  ChapterBook& book = *Book();
  EXPECT_EQ(PageNames(book), (std::vector<std::string>{"TimeLinePanel", "PersonObjectivesPanel",
                                                       "FamilyObjectivesPanel", "ParametersPanel", "NextButtonPanel"}));
  EXPECT_EQ(TimelineTexts(),
            (std::vector<std::string>{"1123", "The Little Scholar", "1124", "Hearth and Kin", "A Friend for Life"}));
  EXPECT_TRUE(player->Sees("The chapter, year by year"));
  EXPECT_TRUE(Timeline("Timeline/Viewport/Spine").IsActiveSelf());

  // The entries show one after another, a half second apart.
  player->Wait(4);
  // Row 4 is the fifth and last. At half a second apart its turn comes about 2 seconds in, so 4
  // seconds are enough.
  EXPECT_FLOAT_EQ(Shown(4), 1);
  ASSERT_TRUE(player->Click("NextPage"));
  // Leaving the timeline page disables its controller; coming back must not start the slow showing
  // over.
  EXPECT_FALSE(Controller().IsEnabled());
  EXPECT_TRUE(player->Sees("The Little Scholar"));
  EXPECT_FALSE(player->Sees("The Loosening Flood"));
  // Back on the timeline the whole list shows at once.
  player->Wait(0.6);
  ASSERT_TRUE(player->Click("PreviousPage"));
  // Half a second is too short for a staged showing to reach the fifth row, so a full alpha here
  // means the stages were skipped.
  player->Wait(0.5);
  EXPECT_EQ(TimelineTexts().size(), 5U);
  EXPECT_FLOAT_EQ(Shown(4), 1);
  EXPECT_FALSE(Controller().FirstTimeAnimation());
}

TEST_F(FinalBookTest, ListsAnotherChapterWhenItsTabIsChosen) {
  Earn(ObjectiveEnum::Friend, "01/03/2027 10:00:00", 1124);
  Earn(ObjectiveEnum::ДворянствоМеча, "01/05/2027 10:00:00", 1140);
  Open("Ch1_ChapterFinal");
  // Sends the message of a tab press with 4 as its argument instead of clicking a tab. The list is
  // filled anew: the goal of 1124 goes, and the one of 1140 stands under its own year.
  game->World().GetMessenger().Broadcast(kTabButtonClick, 4);
  player->Frame();
  EXPECT_EQ(TimelineTexts(), (std::vector<std::string>{"1140", "The Blade Patent"}));
}

TEST_F(FinalBookTest, WithNothingEarnedHasAnEmptyTimelineWithoutItsThread) {
  Open("Ch1_ChapterFinal");
  EXPECT_TRUE(TimelineTexts().empty());
  EXPECT_FALSE(Timeline("Timeline/Viewport/Spine").IsActiveSelf());
  EXPECT_EQ(PageNames(*Book()).front(), "TimeLinePanel");
  // The timeline, the parameters and the button page remain; with no goal earned, the person and
  // family pages drop out.
  EXPECT_EQ(Book()->Panels().size(), 3U);
}

TEST_F(FinalBookTest, TurnsItsOwnTextAndHandsOverOnce) {
  Open("Ch1_ChapterFinal");
  // The text starts on its first page, so its back arrow refuses the press.
  ASSERT_FALSE(player->Click("TextPrevious"));
  ASSERT_TRUE(player->Click("TextNext"));
  player->Wait(0.6);
  ASSERT_TRUE(player->Click("TextPrevious"));
  player->Wait(0.6);
  // The book has three pages here, so two turns reach the last, where Go stands.
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(player->Click("NextPage"));
    player->Wait(0.6);
  }
  EXPECT_TRUE(player->Sees("Go on"));
  TakeClicks();
  ASSERT_TRUE(player->Click("Go"));
  player->Wait(1);
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_TRUE(core::GameManager::Instance()->GetSceneShowStatus("Ch1_ChapterFinal"));
}

}  // namespace
}  // namespace windows::testing

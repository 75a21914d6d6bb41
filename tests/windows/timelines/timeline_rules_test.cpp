/*
 * Checks how unlocked objectives and game events become one sorted list of timeline items, how
 * items are grouped by story year, and how fast the list scrolls. Small builders make the input,
 * the rule functions take it as plain vectors, and results are compared by name, so one comparison
 * covers both the choice and the order. Items and groups can point back into the vectors they were
 * made from, so those vectors must outlive them.
 */
#include "windows/timelines/timeline_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace windows {
namespace {

// The real date is text as month/day/year and the story year is a separate number; sorting uses
// both, so a test sets them independently.
core::Objective Earned(core::ObjectiveEnum name, int chapter, std::string date, int year, bool unlocked = true) {
  core::Objective objective;
  objective.SetName(name);
  objective.SetChapter(chapter);
  objective.SetUnlocked(unlocked);
  objective.UnlockInfo = {std::move(date), year};
  return objective;
}

core::GameEvent Happened(std::string name, int chapter, std::string date, int year) {
  core::GameEvent gameEvent;
  gameEvent.SetAssetName(std::move(name));
  gameEvent.Chapter = chapter;
  gameEvent.Unlocked = true;
  gameEvent.Info = {std::move(date), year};
  return gameEvent;
}

std::vector<std::string> Names(const std::vector<TimeLineItem>& items) {
  std::vector<std::string> names;
  for (const TimeLineItem& item : items) names.push_back(item.Name);
  return names;
}

// A chapter played over a new year's night: text order would put January first.
class ChapterItems : public ::testing::Test {
 protected:
  // The January item is stored before the December one, so an unsorted result would fail. The
  // locked third item and the chapter 2 item must drop out of a chapter 1 list.
  std::vector<core::Objective> objectives{
      Earned(core::ObjectiveEnum::Friend, 1, "01/03/2027 10:00:00", 1124),
      Earned(core::ObjectiveEnum::CuriosityObjective, 1, "12/30/2026 23:59:59", 1123),
      Earned(core::ObjectiveEnum::WillObjective, 1, "12/31/2026 08:00:00", 1124, /*unlocked=*/false),
      Earned(core::ObjectiveEnum::ActivityObjective, 2, "12/01/2026 08:00:00", 1126),
  };
  std::vector<core::GameEvent> events{Happened("Event.SpringFlood", 1, "01/02/2027 09:30:00", 1124)};
};

TEST_F(ChapterItems, AreTheChaptersEarnedItemsInTheOrderOfTheirDates) {
  // Friend and the flood share the year 1124, so their dates decide: 2 January comes before 3
  // January.
  EXPECT_EQ(Names(TimelineItems(objectives, events, {.Chapter = 1})),
            (std::vector<std::string>{"CuriosityObjective", "Event.SpringFlood", "Friend"}));
  EXPECT_EQ(Names(TimelineItems(objectives, events, {.Chapter = 1, .Descending = true})),
            (std::vector<std::string>{"Friend", "Event.SpringFlood", "CuriosityObjective"}));
}

TEST_F(ChapterItems, OfEveryChapterGoByStoryYearBeforeDate) {
  // The second chapter's item was earned first in real time, but later in the story.
  EXPECT_EQ(Names(TimelineItems(objectives, events, {})),
            (std::vector<std::string>{"CuriosityObjective", "Event.SpringFlood", "Friend", "ActivityObjective"}));
}

TEST_F(ChapterItems, KeepTheirStoredDatesAndPointAtTheirItemsUnlessAskedNotTo) {
  const auto main = TimelineItems(objectives, events, {.Chapter = 1});
  EXPECT_EQ(main.front().UnlockInfo.UnlockDate, "12/30/2026 23:59:59");
  // The item points into the fixture's own vector, so adding to that vector could leave the
  // pointer dangling.
  EXPECT_EQ(main.front().GameEvent, &objectives[1]);
  EXPECT_EQ(main[1].GameEvent, &events[0]);
  for (const TimeLineItem& item : TimelineItems(objectives, events, {.Chapter = 1, .KeepItems = false})) {
    EXPECT_EQ(item.GameEvent, nullptr);
  }
}

TEST(TimelineDates, ThatDoNotReadComeFirstAndKeepTheirOrder) {
  // The story year is 1124 throughout, so the date alone decides. Savior and WillObjective count
  // as equal and keep their input order.
  std::vector<core::Objective> objectives{
      Earned(core::ObjectiveEnum::Friend, 1, "02/01/2027 10:00:00", 1124),
      Earned(core::ObjectiveEnum::Savior, 1, "not a date", 1124),
      Earned(core::ObjectiveEnum::WillObjective, 1, "", 1124),
      Earned(core::ObjectiveEnum::CuriosityObjective, 1, "01/01/2027 10:00:00", 1124),
  };
  EXPECT_EQ(Names(TimelineItems(objectives, {}, {.Chapter = 1})),
            (std::vector<std::string>{"Savior", "WillObjective", "CuriosityObjective", "Friend"}));
  EXPECT_TRUE(EarlierDate("12/31/2026 23:59:59", "01/01/2027 00:00:00"));
  // Strictly earlier: equal dates give false, as a sort's comparison must.
  EXPECT_FALSE(EarlierDate("01/01/2027 00:00:00", "01/01/2027 00:00:00"));
}

TEST(TimelineYears, GroupItemsOfOneYearEvenWhenOtherYearsSortBetweenThem) {
  std::vector<TimeLineItem> items(4);
  const int years[] = {1124, 1123, 1124, 1125};
  for (std::size_t i = 0; i < items.size(); ++i) items[i].UnlockInfo.UnlockYear = years[i];
  const std::vector<YearGroup> groups = GroupByYear(items);
  ASSERT_EQ(groups.size(), 3U);
  EXPECT_EQ(groups[0].Year, 1124);
  // Groups come in the order in which their year first appears, so 1124 stands before 1123.
  EXPECT_EQ(groups[0].Items, (std::vector<const TimeLineItem*>{&items[0], &items[2]}));
  EXPECT_EQ(groups[1].Year, 1123);
  EXPECT_EQ(groups[2].Year, 1125);
  EXPECT_TRUE(GroupByYear({}).empty());
}

TEST(TimelineScroll, SharesTheSpeedAmongTheItemsAndStandsStillWithoutAny) {
  EXPECT_FLOAT_EQ(ScrollSpeed(2, 4), 0.5F);
  // Zero items must give 0 rather than a division by zero.
  EXPECT_FLOAT_EQ(ScrollSpeed(2, 0), 0);
}

}  // namespace
}  // namespace windows

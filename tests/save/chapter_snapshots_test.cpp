/*
 * Chapter snapshots are records of the game kept as texts inside the current save, so that a
 * chapter can be started again. The tests change the managers of a run, call SaveChapterState or
 * LoadChapterState, and then read the managers, the list of snapshots and the stored record. A
 * snapshot belongs to the chapter the game stands in when it is taken, so SetChapter has to come
 * before SaveChapterState.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "save/save_fixture.h"

namespace save {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChapterSnapshotsTest : public testing::SaveTest {
 protected:
  // The base class has already started a run here, so the game can take its slot before the test
  // body begins.
  ChapterSnapshotsTest() { NewGame("Lidia"); }

  // Chapters count from one and the list from zero: chapter 3 is read at index 2. The snapshot
  // must exist and be readable, as its record is taken without a check.
  SaveLoadHelper Snapshot(int chapter) const {
    return *ReadRecord<SaveLoadHelper>(Game().ChapterSaves()->at(static_cast<std::size_t>(chapter - 1))).Record;
  }
  int Announcements(const std::function<void()>& work) const {
    int announced = 0;
    // The connection is held until the return, so only what is announced during the work is
    // counted.
    engine::Connection hearing =
        run->world.GetMessenger().Listen(core::kLoadGameComplete, std::function<void()>([&] { ++announced; }));
    work();
    return announced;
  }
};

TEST_F(ChapterSnapshotsTest, ASnapshotFillsTheChaptersBeforeItAndHoldsNoOtherSnapshot) {
  Game().SetChapter(3);
  Game().SetTurn(4);
  run->hero->Parameters.Will = 9;
  Saves().SaveChapterState();
  ASSERT_TRUE(Game().ChapterSaves().has_value());
  EXPECT_EQ(Game().ChapterSaves()->size(), 3U);
  // Chapters 1 and 2 were never saved; empty texts hold their places so that chapter 3 lands at
  // index 2.
  EXPECT_EQ(Game().ChapterSaves()->at(0), "");
  EXPECT_EQ(Game().ChapterSaves()->at(1), "");
  const SaveLoadHelper snapshot = Snapshot(3);
  EXPECT_THAT(snapshot.ChapterSaves, IsEmpty());
  EXPECT_EQ(snapshot.SceneState, core::SceneStates::SceneState_PREGAME);
  EXPECT_EQ(snapshot.ModelParameters.Will, 9);
  const SaveLoadHelper stored = *ReadRecord<SaveLoadHelper>(Store().GetString(Saves().CurrentSlotId())).Record;
  EXPECT_EQ(stored.ChapterSaves, *Game().ChapterSaves());
  EXPECT_EQ(stored.SceneState, core::SceneStates::SceneState_PREGAME);
}

// Loading chapter n leaves the n - 1 snapshots before it: three after chapter 4, none after
// chapter 1.
TEST_F(ChapterSnapshotsTest, ARestartKeepsTheEarlierChaptersSnapshots) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    Game().SetChapter(chapter);
    run->hero->Parameters.Will = chapter * 10;
    Saves().SaveChapterState();
  }
  run->hero->Parameters.Will = 99;
  EXPECT_EQ(Announcements([&] { Saves().LoadChapterState(4); }), 1);
  // 40 is chapter 4 times 10, from its snapshot; the 99 set afterwards is dropped.
  EXPECT_EQ(run->hero->Parameters.Will, 40);
  EXPECT_EQ(Game().Chapter(), 4);
  EXPECT_EQ(Game().Turn(), 1);
  EXPECT_EQ(Game().CurrentState, core::SceneStates::SceneState_PREGAME);
  ASSERT_TRUE(Game().ChapterSaves().has_value());
  EXPECT_EQ(Game().ChapterSaves()->size(), 3U);
  EXPECT_EQ(Saves().CurrentSaveFile().ChapterSaves.size(), 3U);

  Saves().LoadChapterState(1);
  EXPECT_EQ(run->hero->Parameters.Will, 10);
  EXPECT_THAT(*Game().ChapterSaves(), IsEmpty());
}

TEST_F(ChapterSnapshotsTest, TheSecondAndFifthChaptersStartAsTheStoryWantsThem) {
  Game().SetChapter(2);
  run->hero->SetAge(30);
  Game().GameManagerSerializer.SetCurrentYear(1200);
  Saves().SaveChapterState();
  Saves().LoadChapterState(2);
  // The snapshot was taken at age 30 in the year 1200, yet the chapter's own starting values win
  // over it.
  EXPECT_EQ(run->hero->Age(), 8);
  EXPECT_EQ(Game().GameManagerSerializer.CurrentYear(), 1126);
  EXPECT_EQ(Game().GameManagerSerializer.PreviousYear(), 1125);

  Game().ShowInsurrectionSide = true;
  Game().SetChapter(5);
  Saves().SaveChapterState();
  Saves().LoadChapterState(5);
  EXPECT_FALSE(Game().ShowInsurrectionSide);
}

TEST_F(ChapterSnapshotsTest, AChapterWithoutASnapshotStartsFromTheDefaults) {
  run->hero->SetHeroName("Lidia");
  Game().ShowedScenesList().push_back({"Mill", true});
  run->story->AllGameObjectives()[0].SetUnlocked(true);
  const std::string slot = Saves().CurrentSlotId();
  Saves().LoadChapterState(3);
  EXPECT_EQ(Game().Chapter(), 3);
  EXPECT_EQ(Game().Turn(), 1);
  EXPECT_EQ(run->hero->HeroName(), "");
  EXPECT_THAT(Game().ShowedScenesList(), IsEmpty());
  EXPECT_FALSE(run->story->AllGameObjectives()[0].Unlocked());
  EXPECT_EQ(Saves().CurrentSlotId(), slot) << "the slot stays; the next save stores the restart";
}

TEST_F(ChapterSnapshotsTest, AnUnreadableSnapshotIsRefusedAndChangesNothing) {
  Game().SetChapter(2);
  Saves().SaveChapterState();
  // The text lacks its closing brace and has a word where a number belongs. It must fail before
  // any manager is touched and before the load is announced.
  Game().ChapterSaves()->at(1) = R"({"_turn": "one")";
  Game().SetTurn(7);
  run->hero->Parameters.Will = 5;
  const SaveLoadHelper before = Saves().CurrentSaveFile();
  EXPECT_EQ(Announcements([&] { EXPECT_THROW(Saves().LoadChapterState(2), engine::Error); }), 0);
  EXPECT_EQ(Game().Turn(), 7);
  EXPECT_EQ(Game().Chapter(), 2);
  EXPECT_EQ(run->hero->Parameters.Will, 5);
  EXPECT_TRUE(SameRecord(Saves().CurrentSaveFile(), before));
}

// A new game stands at chapter 0, which has no place in the list.
TEST_F(ChapterSnapshotsTest, TheFirstChapterToSnapshotIsTheFirst) {
  EXPECT_THROW(Saves().SaveChapterState(), engine::Error);
  EXPECT_TRUE(!Game().ChapterSaves() || Game().ChapterSaves()->empty());
}

}  // namespace
}  // namespace save

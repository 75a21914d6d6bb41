#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/base/log.h"
#include "save/save_fixture.h"

namespace save {
namespace {

// The child's side: a game that saves for ever, telling the parent after each save. Every third save takes the
// chapter's snapshot, so both kinds of save are cut short.
[[noreturn]] void SaveForEver(const std::filesystem::path& file, int progress) {
  engine::SetLogLevel(engine::LogLevel::Error);
  engine::ManualClock clock;
  testing::GameRun run(file, clock, engine::DeviceLanguage::English);
  run.Begin();
  if (run.saves->GetSavesCount() == 0) {
    run.hero->SetHeroName("Lidia");
    run.saves->CreateSaveLoadSlot(false, false);
  } else {
    run.saves->LoadGame(0);
  }
  run.game->SetChapter(1);
  for (int count = 0;; ++count) {
    clock.Advance(1);
    core::GameManagerSerializer& years = run.game->GameManagerSerializer;
    years.SetCurrentYear(years.CurrentYear() + 1);
    run.hero->Parameters.Will = years.CurrentYear();
    if (count % 3 == 2) {
      run.saves->SaveChapterState();
    } else {
      run.saves->SaveGame(1, 1, "", core::SceneStates::SceneState_POSTGAME);
    }
    const char done = 1;
    if (write(progress, &done, 1) != 1) _exit(1);
  }
}

// What a store must hold however a save ended: a list of at most three slots, each with a record and a summary
// that read, that agree, and a year no earlier than the last one seen.
void ExpectWhole(const std::filesystem::path& file, int& lastYear) {
  engine::ManualClock clock;
  const engine::PrefsStore store(file, clock);
  const RecordText<SaveKeysContainer::Keys> keys = ReadRecord<SaveKeysContainer::Keys>(store.GetString("SaveKeys"));
  ASSERT_TRUE(keys.Record.has_value()) << keys.Fault;
  ASSERT_EQ(keys.Record->Ids.size(), 1U);
  const std::string& id = keys.Record->Ids.front();
  const RecordText<SaveLoadHelper> record = ReadRecord<SaveLoadHelper>(store.GetString(id));
  const RecordText<SaveMetaData> summary = ReadRecord<SaveMetaData>(store.GetString(MetaKey(id)));
  ASSERT_TRUE(record.Record.has_value()) << record.Fault;
  ASSERT_TRUE(summary.Record.has_value()) << summary.Fault;
  EXPECT_EQ(summary.Record->Year, record.Record->Year);
  EXPECT_EQ(summary.Record->Date, record.Record->SlotInfo.Date);
  EXPECT_EQ(record.Record->ModelParameters.Will, record.Record->Year);
  EXPECT_GE(record.Record->Year, lastYear);
  for (const std::string& snapshot : record.Record->ChapterSaves) {
    EXPECT_TRUE(ReadRecord<SaveLoadHelper>(snapshot).Record.has_value());
  }
  lastYear = record.Record->Year;
}

TEST(KilledSave, LeavesTheOldGameOrTheNewOneWhole) {
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "prefs.sqlite";
  const unsigned seed = std::random_device()();
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  int lastYear = 0;
  for (int round = 0; round < 32; ++round) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      SaveForEver(file, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    // A few whole saves, then the kill lands somewhere in the next one: the parent spins a random while, with no
    // assumption on how long a save takes.
    const int saves = std::uniform_int_distribution(1, 4)(random);
    for (int i = 0; i < saves; ++i) {
      char done = 0;
      ASSERT_EQ(read(pipe_ends[0], &done, 1), 1) << "the child stopped saving";
    }
    const long spins = std::uniform_int_distribution(0L, 4'000'000L)(random);
    volatile long spun = 0;
    while (spun < spins) spun = spun + 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe_ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    ExpectWhole(file, lastYear);
    if (HasFatalFailure()) return;
  }

  // The game the kills left loads and lists as any other.
  engine::ManualClock clock;
  testing::GameRun run(file, clock, engine::DeviceLanguage::English);
  run.Begin();
  ASSERT_EQ(run.saves->LoadMetaSaves().size(), 1U);
  run.saves->LoadGame(0);
  EXPECT_EQ(run.game->GameManagerSerializer.CurrentYear(), lastYear);
}

}  // namespace
}  // namespace save

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/base/clock.h"
#include "engine/store/prefs_store.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
  std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
  stream.seekp(at);
  stream << bytes;
}

class PrefsDamageTest : public testing::Test {
 protected:
  fs::path File() const { return _folder.Path() / "prefs.sqlite"; }
  // ManualClock starts at 2026-03-04 00:00:00 UTC.
  fs::path Aside(std::string_view suffix = "") const {
    return _folder.Path() / ("prefs.sqlite.damaged-20260304-000000" + std::string(suffix));
  }

  // A store of some hundred kilobytes, closed, so that it all sits in the one file.
  void WriteRealStore() const {
    PrefsStore store(File(), _clock);
    store.InTransaction([&] {
      for (int i = 0; i < 2000; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'a' + i % 26));
    });
  }

  // Opens the damaged store and checks that it was moved aside whole, said so, and gave way to a fresh one.
  void ExpectMovedAside(const std::string& damaged) const {
    testing_support::LogCapture errors;
    {
      PrefsStore store(File(), _clock);
      EXPECT_FALSE(store.HasKey("key 1"));
      store.SetInt("SystemLanguage", 30);
    }
    EXPECT_TRUE(Bytes(Aside()) == damaged) << "the damaged file changed on its way aside";
    ASSERT_EQ(errors.Lines().size(), 1U);
    EXPECT_NE(errors.Lines()[0].find("damaged"), std::string::npos) << errors.Lines()[0];
    EXPECT_NE(errors.Lines()[0].find(Aside().string()), std::string::npos) << errors.Lines()[0];
    EXPECT_EQ(PrefsStore(File(), _clock).GetInt("SystemLanguage"), 30);
  }

  testing_support::TempFolder _folder;
  ManualClock _clock;
};

TEST_F(PrefsDamageTest, ADamagedFileIsMovedAsideAndAFreshStoreBegins) {
  const struct {
    std::string_view Damage;
    std::function<void()> Cause;
  } damages[] = {
      {"not a database", [this] { _folder.Write("prefs.sqlite", "{\"keys\":[]}\n"); }},
      {"cut short",
       [this] {
         WriteRealStore();
         fs::resize_file(File(), fs::file_size(File()) / 2);
       }},
      // Only a check of the pages finds this one: opening and reading the first pages goes well.
      {"a page overwritten",
       [this] {
         WriteRealStore();
         Overwrite(File(), 4096 * 30 + 200, std::string(300, '\xff'));
       }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.Damage);
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder.Path())) fs::remove(entry.path());
    damage.Cause();
    ExpectMovedAside(Bytes(File()));
  }
}

TEST_F(PrefsDamageTest, ItsJournalAndSharedMemoryGoWithIt) {
  _folder.Write("prefs.sqlite", "garbage");
  _folder.Write("prefs.sqlite-wal", "journal");
  _folder.Write("prefs.sqlite-shm", "shared memory");
  ExpectMovedAside("garbage");
  EXPECT_EQ(Bytes(Aside("-wal")), "journal");
  // The shared memory is only an index of the journal, which SQLite rebuilds as it reads; it goes along all the same.
  EXPECT_TRUE(fs::exists(Aside("-shm")));
}

TEST_F(PrefsDamageTest, AnEarlierDamagedCopyIsNeverOverwritten) {
  _folder.Write("prefs.sqlite.damaged-20260304-000000", "the first");
  _folder.Write("prefs.sqlite.damaged-20260304-000000-2-wal", "a journal of the second");
  _folder.Write("prefs.sqlite", "the next");
  { const PrefsStore store(File(), _clock); }
  EXPECT_EQ(Bytes(Aside()), "the first");
  EXPECT_EQ(Bytes(Aside("-2-wal")), "a journal of the second");
  EXPECT_EQ(Bytes(Aside("-3")), "the next");
}

TEST_F(PrefsDamageTest, AnEmptyFileIsANewStoreNotADamagedOne) {
  _folder.Write("prefs.sqlite", "");
  testing_support::LogCapture errors;
  PrefsStore store(File(), _clock);
  store.SetString("GameSettings", "{}");
  EXPECT_TRUE(errors.Lines().empty());
  EXPECT_FALSE(fs::exists(Aside()));
}

}  // namespace
}  // namespace engine

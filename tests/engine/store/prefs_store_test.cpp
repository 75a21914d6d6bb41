/*
 * Checks that a key-value store of integers and strings keeps its data in a file. The fixture
 * gives each test a path in a temporary folder. Several tests open that path twice: one store
 * writes, and another, opened later or beside it, shows what reached the file. The test of the
 * default path works on environment variables alone.
 */
#include "engine/store/prefs_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "support/environment.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {
namespace {

class PrefsStoreTest : public testing::Test {
 protected:
  // Nothing in the fixture makes the two folders below the temporary one, so a store has to create
  // them when it opens.
  std::filesystem::path File() const { return _folder.Path() / "data" / "vostel" / "prefs.sqlite"; }

  testing_support::TempFolder _folder;
  ManualClock _clock;
};

// Whole lines of 44 bytes are added until the text reaches 300,000 bytes, which gives 6,819 lines
// and 300,036 bytes. The table below copies this string during initialisation, so it must stay
// defined first.
const std::string kLong = [] {
  std::string text;
  while (text.size() < 300'000) text += "{\"_heroName\": \"Лидия\", \"_chapter\": 3},\n";
  return text;
}();

// The text with a zero passes its length, 12, because a string built from the bare literal would
// end at the zero and hold only six bytes.
const std::pair<std::string, std::string> kTexts[] = {
    {"GameSettings", "{\"MusicVolume\":0.3}"},
    {"Сontention", "a key that starts with a Cyrillic letter"},
    {"Лидия_0403202617509", "이름 名前"},
    {"", "the empty key"},
    {"empty", ""},
    {"with a zero", std::string("before\0after", 12)},
    {"long", kLong},
};

const std::pair<std::string, std::int64_t> kNumbers[] = {
    {"SystemLanguage", 30},
    {"zero", 0},
    {"negative", -7},
    {"largest", std::numeric_limits<std::int64_t>::max()},
    {"smallest", std::numeric_limits<std::int64_t>::min()},
};

TEST_F(PrefsStoreTest, ValuesReadBackInTheStoreAndAfterItIsReopened) {
  {
    PrefsStore store(File(), _clock);
    for (const auto& [key, text] : kTexts) store.SetString(key, text);
    for (const auto& [key, number] : kNumbers) store.SetInt(key, number);
    // The fallback is a text that no entry of the table holds, so a lost key cannot pass for an
    // empty value.
    for (const auto& [key, text] : kTexts) EXPECT_EQ(store.GetString(key, "?"), text) << key;
    for (const auto& [key, number] : kNumbers) EXPECT_EQ(store.GetInt(key, 1), number) << key;
  }
  const PrefsStore reopened(File(), _clock);
  for (const auto& [key, text] : kTexts) EXPECT_EQ(reopened.GetString(key, "?"), text) << key;
  for (const auto& [key, number] : kNumbers) EXPECT_EQ(reopened.GetInt(key, 1), number) << key;
  EXPECT_FALSE(reopened.IsReadOnly());
}

TEST_F(PrefsStoreTest, AKeyHoldsOneTypeAtATime) {
  PrefsStore store(File(), _clock);
  EXPECT_FALSE(store.HasKey("flag"));
  EXPECT_EQ(store.GetInt("flag", 5), 5);
  EXPECT_EQ(store.GetString("flag", "none"), "none");

  store.SetInt("flag", 1);
  store.SetInt("flag", 2);
  // The capture starts here and expects one warning for each of the two reads of the wrong type;
  // HasKey and the reads that match must add none.
  testing_support::LogCapture warnings(LogLevel::Warning);
  EXPECT_EQ(store.GetString("flag", "none"), "none") << "an integer does not read as a string";
  EXPECT_TRUE(store.HasKey("flag"));
  EXPECT_EQ(store.GetInt("flag"), 2);

  store.SetString("flag", "12");
  EXPECT_EQ(store.GetInt("flag", 5), 5) << "a string of digits does not read as an integer";
  EXPECT_EQ(store.GetString("flag"), "12");
  EXPECT_EQ(warnings.Lines().size(), 2U);
}

TEST_F(PrefsStoreTest, DeletedKeysStayDeleted) {
  {
    PrefsStore store(File(), _clock);
    for (const auto& [key, number] : kNumbers) store.SetInt(key, number);
    store.DeleteKey("zero");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("zero"));
    EXPECT_TRUE(store.HasKey("negative"));
  }
  {
    PrefsStore store(File(), _clock);
    EXPECT_FALSE(store.HasKey("zero"));
    EXPECT_EQ(store.GetInt("negative"), -7);
    store.DeleteAll();
    for (const auto& [key, number] : kNumbers) EXPECT_FALSE(store.HasKey(key)) << key;
  }
  const PrefsStore reopened(File(), _clock);
  for (const auto& [key, number] : kNumbers) EXPECT_FALSE(reopened.HasKey(key)) << key;
}

TEST_F(PrefsStoreTest, EachWriteIsInTheFileWhenItReturns) {
  PrefsStore store(File(), _clock);
  store.SetString("SaveKeys", "{\"keys\":[]}");
  const PrefsStore other(File(), _clock);
  EXPECT_EQ(other.GetString("SaveKeys"), "{\"keys\":[]}");
  store.DeleteKey("SaveKeys");
  // This store was opened before the deletion, so it must look at the file again instead of
  // answering from what it has read.
  EXPECT_FALSE(other.HasKey("SaveKeys"));
}

TEST(PrefsStorePath, LiesInTheUserDataFolder) {
  testing_support::ScopedEnvironment environment;
  environment.Set("HOME", "/home/player");
  environment.Set("XDG_DATA_HOME", "/data/player");
  EXPECT_EQ(PrefsStore::DefaultPath(), "/data/player/vostel/prefs.sqlite");
  // The XDG rules accept only absolute paths, so a relative one counts as unset and the folder
  // under HOME is used.
  environment.Set("XDG_DATA_HOME", "relative/is/ignored");
  EXPECT_EQ(PrefsStore::DefaultPath(), "/home/player/.local/share/vostel/prefs.sqlite");
  environment.Set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(PrefsStore::DefaultPath(), "/home/player/.local/share/vostel/prefs.sqlite");
  environment.Set("HOME", nullptr);
  EXPECT_THROW(PrefsStore::DefaultPath(), Error);
}

}  // namespace
}  // namespace engine

/*
 * TirelPlayerPrefs keeps typed values by key in memory and turns them into JSON texts, either one
 * text for the whole store or one for each item. TirelAppleSave ties such a store to a file: it
 * fills the store when constructed and writes it out on SavePlayerPrefs. The tests set values,
 * pass them through these forms and read them into a second store, with JsonHelper's wrapping
 * checked on its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "save/prefs/tirel_player_prefs.h"
#include "support/folders.h"

namespace save {
namespace {

using ::testing::ElementsAre;

TEST(TirelPlayerPrefs, AbsentKeysGiveTheDefaultAndOtherTypesRefuseToRead) {
  TirelPlayerPrefs prefs;
  EXPECT_EQ(prefs.GetInt("a", 7), 7);
  EXPECT_FLOAT_EQ(prefs.GetFloat("a", 1.5F), 1.5F);
  EXPECT_EQ(prefs.GetString("a", "none"), "none");
  prefs.SetFloat("volume", 0.25F);
  // The key has one item, so the integer replaces the float together with its type. The default is
  // for absent keys only: reading the key as a float now throws.
  prefs.SetInt("volume", 3);
  EXPECT_EQ(prefs.GetInt("volume", 0), 3) << "a key may change its type";
  try {
    prefs.GetFloat("volume", 0);
    ADD_FAILURE() << "read as a float";
  } catch (const InvalidCastError& error) {
    EXPECT_STREQ(error.what(), "Type of value with key 'volume' is not Float");
  }
  EXPECT_THROW(prefs.GetString("volume", ""), InvalidCastError);
}

TEST(TirelPlayerPrefs, ANullKeyIsRefusedWithTheValueInTheMessage) {
  TirelPlayerPrefs prefs;
  try {
    prefs.SetString(nullptr, "Lidia");
    ADD_FAILURE() << "stored under no key";
  } catch (const ArgumentNullError& error) {
    EXPECT_STREQ(error.what(), "Param Key is null. Trying to set value: Lidia");
    EXPECT_EQ(error.ParamName(), "key");
  }
  // The key is checked before anything is stored.
  EXPECT_TRUE(prefs.Items().empty());
}

TEST(TirelPlayerPrefs, TextsMadeByTheStoreReadBackTheSameItems) {
  TirelPlayerPrefs prefs;
  prefs.SetInt("turn", 3);
  prefs.SetFloat("volume", 0.3F);
  prefs.SetString("name", "Лидия");
  const std::string single = prefs.GetSaveDataAsSingleString();
  // Items come in the order of their keys, not the order they were set in. Type is 0 for an
  // integer, 1 for a float and 2 for a string, and Value is a text for all three.
  EXPECT_EQ(single, R"({"Items":[{"Key":"name","Type":2,"Value":"Лидия"},{"Key":"turn","Type":0,"Value":"3"},)"
                    R"({"Key":"volume","Type":1,"Value":"0.3"}]})");
  TirelPlayerPrefs read;
  read.LoadFromSingleString(single);
  EXPECT_EQ(read.GetInt("turn", 0), 3);
  EXPECT_FLOAT_EQ(read.GetFloat("volume", 0), 0.3F);
  EXPECT_EQ(read.GetString("name", ""), "Лидия");

  std::vector<std::string> items = prefs.GetSaveData();
  // An empty text among the items is skipped, and the second "turn" replaces the 3 with 9, so
  // three items remain.
  items.insert(items.begin() + 1, "");
  items.push_back(R"({"Key":"turn","Type":0,"Value":"9"})");
  read.Load(items);
  EXPECT_EQ(read.GetInt("turn", 0), 9) << "a later item of a key wins";
  EXPECT_EQ(read.Items().size(), 3U);
}

TEST(TirelPlayerPrefs, TheWrappedFormKeepsTheLaterOfTwoItemsOfAKey) {
  TirelPlayerPrefs prefs;
  prefs.LoadFromSingleString(R"({"Items":[{"Key":"a","Type":0,"Value":"1"},{"Key":"a","Type":2,"Value":"two"}]})");
  // The later item brings its type along: "a" is now a string.
  EXPECT_EQ(prefs.GetString("a", ""), "two");
}

TEST(TirelAppleSave, KeepsTheStoreInItsFile) {
  testing_support::TempFolder folder;
  TirelPlayerPrefs prefs;
  {
    // The constructor reads the folder's file; with none there yet, the store stays empty.
    TirelAppleSave saver(folder.Path(), prefs);
    EXPECT_TRUE(prefs.Items().empty());
    prefs.SetInt("chapter", 2);
    saver.SavePlayerPrefs();
    EXPECT_EQ(saver.PathToSave(), folder.Path() / "vostel.save");
  }
  TirelPlayerPrefs again;
  // Nothing else is called: constructing the second one is enough to load the chapter.
  const TirelAppleSave reader(folder.Path(), again);
  EXPECT_EQ(again.GetInt("chapter", 0), 2);
}

TEST(JsonHelper, WrapsAnArrayAsItems) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<TirelPlayerPrefsItem>{{"k", TirelPlayerPrefsItemTypes::String, "v"}}),
            R"({"Items":[{"Key":"k","Type":2,"Value":"v"}]})");
  EXPECT_THAT(JsonHelper::ToJson(std::vector<TirelPlayerPrefsItem>{}, true), ::testing::StartsWith("{\n    \"Items\""));
  // Items must be a list; a number there is an error, not an empty result.
  EXPECT_THROW(JsonHelper::FromJson<TirelPlayerPrefsItem>(R"({"Items": 3})"), engine::Error);
}

}  // namespace
}  // namespace save

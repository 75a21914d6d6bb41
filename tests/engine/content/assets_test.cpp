#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {

// A plain kind of asset for the tests: the file's text.
struct Note {
  std::string Text;
};

template <>
struct AssetReader<Note> {
  static constexpr std::string_view kExtensions[] = {".txt"};
  static std::shared_ptr<const Note> Read(Assets& assets, const AssetEntry& entry) {
    if (entry.Key == "broken") throw Error("the note is torn");
    return std::make_shared<Note>(Note{assets.Files().Read(entry.Path)});
  }
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Character {
  std::string Name;
  int Relation = 0;
  Asset<Note> Portrait;
  static void Describe(TypeBuilder<Character>& type) {
    type.Field("Name", &Character::Name)
        .Field("Relation", &Character::Relation)
        .Field("Portrait", &Character::Portrait);
  }
};

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() {
    folder.Write("assets/labels.json", R"({"Music": ["sound/music"]})");
    folder.Write("sound/music/winter.txt", "a slow tune");
    folder.Write("sound/music/spring.txt", "a light tune");
    folder.Write("sound/page.txt", "a rustle");
    folder.Write("art/Tommas.txt", "a portrait");
    folder.Write("assets/characters/Tommas.json", R"({"Name": "Tommas", "Relation": 2, "Portrait": "Tommas"})");
    folder.Write("art/broken.txt", "");
    files.Mount(folder.Path());
    assets.Index();
  }

  std::shared_ptr<AssetRequest<Note>> Wait(std::shared_ptr<AssetRequest<Note>> request) {
    // The load runs on a worker thread; polling completes it on this one.
    for (int i = 0; i < 100000 && !request->IsDone(); ++i) {
      assets.Poll();
      std::this_thread::yield();
    }
    return request;
  }

  testing_support::TempFolder folder;
  ContentFiles files;
  Assets assets{files};
};

TEST_F(AssetsTest, ByKeyEachKindTakesTheFileWithItsExtensionAndIsSharedWhileHeld) {
  const Asset<Note> portrait = assets.Load<Note>("Tommas");
  const Asset<Character> record = assets.Load<Character>("Tommas");
  ASSERT_TRUE(portrait);
  ASSERT_TRUE(record);
  EXPECT_EQ(portrait->Text, "a portrait");
  EXPECT_EQ(record->Relation, 2);
  // A record's assets load with it and are shared with everyone else who holds them.
  EXPECT_EQ(record->Portrait.Get(), portrait.Get());
  EXPECT_EQ(assets.Load<Note>("Tommas").Get(), portrait.Get());
  EXPECT_FALSE(assets.Load<Note>(""));
}

TEST_F(AssetsTest, ByLabelAndByPath) {
  std::vector<std::string> music;
  for (const AssetEntry* entry : assets.WithLabel("Music")) music.push_back(entry->Key);
  EXPECT_THAT(music, ElementsAre("spring", "winter"));
  EXPECT_EQ(assets.LoadPath<Note>("sound/page")->Text, "a rustle");
}

TEST_F(AssetsTest, InTheBackgroundCompletingOnPoll) {
  const auto request = assets.LoadAsync<Note>("winter");
  int calls = 0;
  request->OnCompleted([&](const Asset<Note>& note) {
    ++calls;
    EXPECT_EQ(note->Text, "a slow tune");
  });
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(Wait(request)->IsDone());
  EXPECT_EQ(calls, 1);
  // A second request for a held asset shares it.
  EXPECT_EQ(Wait(assets.LoadAsync<Note>("winter"))->Result().Get(), request->Result().Get());
}

TEST_F(AssetsTest, AMissingOrUnreadableAssetIsOneLoggedErrorAndAnEmptyHandle) {
  testing_support::LogCapture log;
  EXPECT_FALSE(assets.Load<Note>("nowhere"));
  EXPECT_FALSE(assets.Load<Note>("broken"));
  EXPECT_FALSE(Wait(assets.LoadAsync<Note>("broken"))->Result());
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no asset nowhere"),
                                      HasSubstr("broken (art/broken.txt) cannot be loaded: the note is torn"),
                                      HasSubstr("the note is torn")));
}

TEST_F(AssetsTest, TwoFilesOfOneKindWithOneNameAreAFault) {
  folder.Write("art/winter.txt", "a picture");
  EXPECT_THROW(
      {
        try {
          assets.Index();
        } catch (const Error& error) {
          EXPECT_THAT(error.what(), HasSubstr("art/winter.txt and sound/music/winter.txt"));
          throw;
        }
      },
      Error);
}

}  // namespace
}  // namespace engine

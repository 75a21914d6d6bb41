/*
 * Checks the content in the source folder against the identifiers the code looks up, so that a
 * missing, doubled or misnamed asset fails a test. The fixture mounts and indexes the files and
 * hands both stores to a world. Each test then adds a manager or loads a defaults asset and
 * compares what arrived with the enums and key names. No frame is run: the manager's lists are
 * read right after AddComponent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/hero/model_parameters.h"
#include "core/hero/parameters_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/clock.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_access.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace core {
namespace {

// The game's own content, read into the managers as a running game reads it.
class HeroContent : public ::testing::Test {
 protected:
  // The order matters: reader and mounts come before the index, and the world gets both stores
  // before a test adds a manager that reads them.
  HeroContent() {
    engine::InstallLuaContentReader();
    files.Mount(testing_support::SourceFolder() / "content");
    files.Mount(testing_support::DrawnPictures());
    assets.Index();
    engine::ContentAccess::Of(world).Files = &files;
    engine::ContentAccess::Of(world).AssetStore = &assets;
    world.RegisterScene("Boot", {});
    world.LoadScene("Boot");
  }

  engine::ManualClock clock;
  // World is built from clock, and assets from files, so each has to be declared after the member
  // it takes.
  engine::World world{clock};
  engine::ContentFiles files;
  engine::Assets assets{files};
};

TEST_F(HeroContent, EveryListedParameterHasOneAssetWithSegmentsThatCoverItsBounds) {
  auto* manager = world.CreateObject("Managers").AddComponent<ParametersManager>();
  std::set<ParametersList> seen;
  for (const auto& asset : manager->AllParameters) {
    const Parameter& parameter = *asset.Get();
    // The second member is false when the parameter was already in the set, so a duplicate fails
    // here.
    EXPECT_TRUE(seen.insert(parameter.ParameterName).second) << asset.Key();
    EXPECT_EQ(asset.Key(), engine::EnumName(parameter.ParameterName));
    // front() and back() below are undefined on an empty list.
    ASSERT_FALSE(parameter.Scales.empty()) << asset.Key();
    // The segments count as ascending: the first gives the lower bound and the last the upper.
    EXPECT_EQ(static_cast<float>(parameter.Scales.front().MinValue), parameter.MinValue) << asset.Key();
    EXPECT_EQ(static_cast<float>(parameter.Scales.back().MaxValue), parameter.MaxValue) << asset.Key();
  }
  // Duplicates fail above, so an equal count means that no listed parameter lacks its asset.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kParameterCount));
}

TEST_F(HeroContent, TheDefaultsStartEveryCharacterOfTheContentAndNameEveryKeyTheGameReads) {
  const auto characters = assets.Load<RelationsDefault>("RelationsDefault");
  ASSERT_TRUE(characters);
  auto* manager = world.CreateObject("Managers").AddComponent<ParametersManager>();
  std::set<CharacterList> started;
  for (const RelationsDefaultModel& entry : characters->Characters) started.insert(entry.Character);
  // Checked one way only: a default entry may name a character that has no asset.
  for (const auto& asset : manager->AllCharacters) EXPECT_TRUE(started.contains(asset->Name())) << asset.Key();

  const auto keys = assets.Load<KeyChapterParametersDefault>("KeyChapterParametersDefault");
  ASSERT_TRUE(keys);
  const std::vector<KeyChapterParameterModel> list = keys->NewGameList();
  for (const char* key :
       {"Post", "CharactersActivities", "Estate", "Viceroy", "Patriarch", "OctaviaLaTari", "TheFamilyDiedInTheMassacre",
        "PlayerWantRestart", "MorningOfANewDay", "TriggerBlock", "GoToFinals", "PeaceTree"}) {
    EXPECT_NE(FindKey(list, key), nullptr) << key;
  }
  EXPECT_TRUE(assets.Load<ParametersDefault>("ParametersDefault"));
}

TEST_F(HeroContent, TheRegistriesHoldTheObjectivesTheGameItselfReads) {
  engine::Object& managers = world.CreateObject("Managers");
  managers.AddComponent<ParametersManager>();
  auto* story = managers.AddComponent<KeyChapterParametersController>();
  story->LoadRegistries();
  EXPECT_NE(story->GetObjectiveByName(ObjectiveEnum::ДворянствоМеча), nullptr);
  EXPECT_NE(story->GetObjectiveByName(ObjectiveEnum::ИстиннаяСмерть), nullptr);
  EXPECT_FALSE(story->AllGameEvents().empty());
  for (const Objective& objective : story->AllGameObjectives()) {
    // MakeObjective in the fixture builds its default asset names with the same prefix.
    EXPECT_EQ(objective.AssetName(), "Objective." + objective.TermStem());
  }
}

}  // namespace
}  // namespace core

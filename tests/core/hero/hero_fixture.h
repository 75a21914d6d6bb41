#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameter.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_links.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/clock.h"
#include "engine/content/content_files.h"
#include "engine/content/terms.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace core::testing {

// Assets made in code, as the content would give them.
engine::Asset<Parameter> MakeParameter(ParametersList name, float minValue, float maxValue,
                                       std::vector<Scale> scales = {});
engine::Asset<Character> MakeCharacter(CharacterList name, std::string assetName = {}, std::string description = {});
Objective MakeObjective(ObjectiveEnum name, std::string assetName = {});

// A World with the hero's managers on one object, started, in the scene "Chapter1.Mill", and the links to the
// managers around them answered by the fixture: its chapter, turn and year, and a list of the objective popups
// shown.
class HeroTest : public ::testing::Test {
 protected:
  HeroTest();

  // Frames of a sixtieth of a second, or of the given length.
  void Frames(int count = 1, double seconds = 1.0 / 60);
  // Writes content files; Mount makes them, and the English texts among them, the game's.
  void Write(const std::string& path, const std::string& text) { folder.Write(path, text); }
  void WriteTexts(const std::map<std::string, std::string>& terms);
  void Mount();

  // A record for the character in the helper's list, with the status and relation.
  CharacterModel& Record(CharacterList character, CharacterStatus status = CharacterStatus::Good, int relation = 0);
  // The registry of objectives, each unlocked or not.
  void Register(const std::map<ObjectiveEnum, bool>& objectives);
  std::vector<CharacterModel>& Characters() { return helper->Characters; }

  engine::ManualClock clock;
  engine::World world{clock};
  ParametersManager* manager = nullptr;
  CharacterParametersSerializeHelper* helper = nullptr;
  KeyChapterParametersController* story = nullptr;
  int chapter = 1;
  int turn = 1;
  int year = 1612;
  std::vector<std::string> shownObjectives;

  testing_support::TempFolder folder;
  std::optional<engine::ContentFiles> files;
  std::unique_ptr<engine::Terms> terms;
};

}  // namespace core::testing

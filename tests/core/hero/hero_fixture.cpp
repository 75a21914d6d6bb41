/*
 * Builds the small world and the in-memory assets that the hero tests share. The constructor loads
 * a scene, connects the links, adds the three managers to one object and runs a frame, so a test
 * body finds them started. Content files are optional: a test writes them first and then calls
 * Mount, which hands them to the world. Record and Register bypass the game's rules and put state
 * straight into the helper and the story controller.
 */
#include "core/hero/hero_fixture.h"

#include <fmt/format.h>

#include "engine/content/json.h"
#include "engine/world/content_access.h"

namespace core::testing {

engine::Asset<Parameter> MakeParameter(ParametersList name, float minValue, float maxValue, std::vector<Scale> scales) {
  auto parameter = std::make_shared<Parameter>();
  parameter->ParameterName = name;
  parameter->MinValue = minValue;
  parameter->MaxValue = maxValue;
  parameter->Scales = std::move(scales);
  parameter->SetAssetName(engine::EnumName(name));
  // The key and the asset's own name are the same, as in the content.
  return {engine::EnumName(name), parameter};
}

engine::Asset<Character> MakeCharacter(CharacterList name, std::string assetName, std::string description) {
  auto character = std::make_shared<Character>();
  character->SetName(name);
  character->SetDescription(std::move(description));
  if (assetName.empty()) assetName = engine::EnumName(name);
  // Copied and not moved, because the key below needs the name again.
  character->SetAssetName(assetName);
  return {assetName, character};
}

Objective MakeObjective(ObjectiveEnum name, std::string assetName) {
  Objective objective;
  objective.SetName(name);
  objective.SetAssetName(assetName.empty() ? "Objective." + engine::EnumName(name) : std::move(assetName));
  return objective;
}

HeroTest::HeroTest() {
  // Tests compare error messages that contain this scene name.
  world.RegisterScene("Chapter1.Mill", {});
  world.LoadScene("Chapter1.Mill");
  StoryLinks& links = StoryLinks::Of(world);
  // The links capture this and read the members when called, so a later assignment in a test takes
  // effect at once.
  links.Chapter = [this] { return chapter; };
  links.Turn = [this] { return turn; };
  links.CurrentYear = [this] { return year; };
  links.ShowObjective = [this](const Objective& objective) { shownObjectives.push_back(objective.TermStem()); };
  engine::Object& managers = world.CreateObject("Managers");
  manager = managers.AddComponent<ParametersManager>();
  helper = managers.AddComponent<CharacterParametersSerializeHelper>();
  story = managers.AddComponent<KeyChapterParametersController>();
  Frames();
}

void HeroTest::Frames(int count, double seconds) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the frame already sees the new time.
    clock.Advance(seconds);
    world.Frame();
  }
}

void HeroTest::WriteTexts(const std::map<std::string, std::string>& terms) {
  Write("text/languages.json", R"([{ "name": "English", "code": "en", "native": "English" }])");
  engine::Value::Record record;
  for (const auto& [term, text] : terms) record.emplace_back(term, text);
  Write("text/en/terms.json", engine::WriteJson(engine::Value(std::move(record)), true));
}

void HeroTest::Mount() {
  // Replaces any earlier ContentFiles, so access.Files has to be set again below.
  files.emplace();
  files->Mount(folder.Path());
  engine::ContentAccess& access = engine::ContentAccess::Of(world);
  access.Files = &*files;
  // Without this file the world's texts are left as they were.
  if (files->Exists("text/languages.json")) {
    terms = std::make_unique<engine::Terms>(*files);
    terms->SetLanguage("English");
    access.Texts = terms.get();
  }
}

// The reference points into the helper's vector, so adding another character may invalidate it.
CharacterModel& HeroTest::Record(CharacterList character, CharacterStatus status, int relation) {
  // An existing record is reused, which keeps one per character; its relation is overwritten too,
  // with 0 when none is given.
  CharacterModel* record = FindRecord(helper->Characters, character);
  if (record == nullptr) record = &helper->Characters.emplace_back(CharacterModel{.Character = character});
  record->Status = status;
  record->Relation = relation;
  return *record;
}

void HeroTest::Register(const std::map<ObjectiveEnum, bool>& objectives) {
  std::vector<Objective> registry;
  for (const auto& [name, unlocked] : objectives) {
    registry.push_back(MakeObjective(name));
    registry.back().SetUnlocked(unlocked);
  }
  // Hands over a newly built list, so name every objective the test needs in one call.
  story->SetRegistries(std::move(registry), {});
}

}  // namespace core::testing

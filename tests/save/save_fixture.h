#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/clock.h"
#include "engine/store/prefs_store.h"
#include "engine/world/world.h"
#include "save/choice_log.h"
#include "save/save_load_manager.h"
#include "support/folders.h"

namespace save::testing {

template <class T>
engine::Asset<T> AssetOf(std::string key, T value) {
  return {std::move(key), std::make_shared<const T>(std::move(value))};
}

// The authored defaults of a new game: a few parameters, three characters, two flags.
inline core::ParametersDefault Parameters() {
  core::ParametersDefault defaults;
  defaults.Will = 3;
  defaults.Curiosity = 1;
  return defaults;
}

inline core::RelationsDefault Relations() {
  core::RelationsDefault defaults;
  defaults.Characters = {
      {.Character = core::CharacterList::Tommas, .Relation = 1, .Status = core::CharacterStatus::Good},
      {.Character = core::CharacterList::LidiaVarnel,
       .Relation = 3,
       .Status = core::CharacterStatus::Support,
       .Description = "LidiaVarnel.Description",
       .IsUnlocked = true},
      {.Character = core::CharacterList::Sofia, .Relation = 0, .Status = core::CharacterStatus::Not},
  };
  return defaults;
}

inline core::KeyChapterParametersDefault KeyParameters() {
  core::KeyChapterParametersDefault defaults;
  defaults.DefaultKeyParameters = {{"Post", "None"}, {"TriggerBlock", "false"}};
  return defaults;
}

inline std::vector<core::Objective> Objectives() {
  std::vector<core::Objective> objectives(3);
  objectives[0].SetName(core::ObjectiveEnum::Lawyer);
  objectives[0].SetChapter(3);
  objectives[1].SetName(core::ObjectiveEnum::Friend);
  objectives[1].SetChapter(1);
  objectives[2].SetName(core::ObjectiveEnum::Heir);
  objectives[2].SetChapter(4);
  return objectives;
}

inline std::vector<core::GameEvent> Events() {
  std::vector<core::GameEvent> events(2);
  events[0].SetAssetName("FatherDeath");
  events[0].Chapter = 2;
  events[1].SetAssetName("Wedding");
  events[1].Chapter = 4;
  return events;
}

// One run of the game: a store opened on a file, a World, and the managers whose state the saves keep, as the boot
// scene makes them. Two runs one after the other on one file are a game closed and started again.
class GameRun {
 public:
  GameRun(const std::filesystem::path& file, engine::ManualClock& clock, engine::DeviceLanguage device)
      : store(file, clock), world(clock) {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    core::GameServices& services = core::GameServices::Of(world);
    services.Store = &store;
    services.Display = &screen;
    services.Language = device;
    services.Culture = &engine::RussianCulture();
    const engine::World::HookHold hold(world);
    game = world.CreateObject("GameManager").AddComponent<core::GameManager>();
    game->GameManagerSerializer.SetStartYear(1118);
    hero = world.CreateObject("ParametersManager").AddComponent<core::ParametersManager>();
    engine::Object& state = world.CreateObject("StoryState");
    characters = state.AddComponent<core::CharacterParametersSerializeHelper>();
    story = state.AddComponent<core::KeyChapterParametersController>();
    saves = world.CreateObject("SaveLoadManager").AddComponent<SaveLoadManager>();
    saves->ParametersDefault = AssetOf("ParametersDefault", Parameters());
    saves->RelationsDefault = AssetOf("RelationsDefault", Relations());
    saves->KeyChapterParametersDefault = AssetOf("KeyChapterParametersDefault", KeyParameters());
    log = world.CreateObject("ChoiceLog").AddComponent<ChoiceLoggingSystem>();
  }

  // Runs the managers' start, then gives the story its objectives and events as the content would.
  void Begin() {
    Frames();
    story->SetRegistries(Objectives(), Events());
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      static_cast<engine::ManualClock&>(world.GetClock()).Advance(1.0 / 60);
      world.Frame();
    }
  }

  core::testing::FakeScreen screen;
  engine::PrefsStore store;
  engine::World world;
  core::GameManager* game = nullptr;
  core::ParametersManager* hero = nullptr;
  core::CharacterParametersSerializeHelper* characters = nullptr;
  core::KeyChapterParametersController* story = nullptr;
  SaveLoadManager* saves = nullptr;
  ChoiceLoggingSystem* log = nullptr;
};

class SaveTest : public ::testing::Test {
 protected:
  SaveTest() { Start(); }

  // Ends the run in progress, if any, and starts the game again on the same store.
  GameRun& Start(engine::DeviceLanguage device = engine::DeviceLanguage::English) {
    run.reset();
    run = std::make_unique<GameRun>(StoreFile(), clock, device);
    run->Begin();
    return *run;
  }

  std::filesystem::path StoreFile() const { return folder.Path() / "prefs.sqlite"; }
  engine::PrefsStore& Store() const { return run->store; }
  SaveLoadManager& Saves() const { return *run->saves; }
  core::GameManager& Game() const { return *run->game; }

  // A new game of the hero, in a slot of its own.
  std::string NewGame(const std::string& hero, bool ironMan = false) {
    run->hero->SetHeroName(hero);
    Saves().CreateSaveLoadSlot(/*storyMode=*/false, ironMan);
    clock.Advance(1);
    return Saves().CurrentSlotId();
  }

  void SaveNow(core::SceneStates state = core::SceneStates::SceneState_POSTGAME) {
    Saves().SaveGame(Game().Turn(), Game().Chapter(), "ignored", state);
  }

  testing_support::TempFolder folder;
  engine::ManualClock clock;
  std::unique_ptr<GameRun> run;
};

}  // namespace save::testing

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/model_parameters.h"
#include "core/managers/game_manager.h"
#include "core/scene_states.h"
#include "core/story/key_chapter_parameters.h"
#include "core/story/objective.h"
#include "engine/content/description.h"
#include "engine/content/json.h"

namespace save {

// A slot's identity, which is also the store's key of its record, and the time of the record's last write.
struct SaveSlotInfo {
  std::string Id;
  std::string Date;

  static void Describe(engine::TypeBuilder<SaveSlotInfo>& type) {
    type.Field("Id", &SaveSlotInfo::Id).Field("Date", &SaveSlotInfo::Date);
  }
};

struct GameObjectives {
  std::vector<core::ObjectiveStatuses> Objectives;

  static void Describe(engine::TypeBuilder<GameObjectives>& type) {
    type.Field("Objectives", &GameObjectives::Objectives);
  }
};

// The saved state of one game event, known by the name of its asset.
struct GameEventStatus {
  std::string Name;
  int Chapter = 0;
  bool Unlocked = false;
  std::string UnlockDate;
  int UnlockYear = 0;

  static void Describe(engine::TypeBuilder<GameEventStatus>& type) {
    type.Field("Name", &GameEventStatus::Name)
        .Field("Chapter", &GameEventStatus::Chapter)
        .Field("Unlocked", &GameEventStatus::Unlocked)
        .Field("UnlockDate", &GameEventStatus::UnlockDate)
        .Field("UnlockYear", &GameEventStatus::UnlockYear);
  }
};

struct GameEvents {
  std::vector<GameEventStatus> GameEventsList;

  static void Describe(engine::TypeBuilder<GameEvents>& type) {
    type.Field("GameEventsList", &GameEvents::GameEventsList);
  }
};

// The summary of a slot, which the load window lists without reading the whole record.
struct SaveMetaData {
  std::string HeroName;
  std::string Date;
  std::string LastOpenScene;
  int Chapter = 0;
  int Year = 0;

  static void Describe(engine::TypeBuilder<SaveMetaData>& type) {
    type.Field("_heroName", &SaveMetaData::HeroName)
        .Field("_date", &SaveMetaData::Date)
        .Field("_lastOpenScene", &SaveMetaData::LastOpenScene)
        .Field("_chapter", &SaveMetaData::Chapter)
        .Field("_year", &SaveMetaData::Year);
  }
};

// One game's whole state, as one JSON document under the slot's id. It is a plain value: a record made from the
// running game holds copies of the managers' state, so what it restores is exactly what it saved, however the game
// went on after.
struct SaveLoadHelper {
  core::ModelParameters ModelParameters;
  std::vector<core::KeyChapterParameterModel> ChapterParameters;
  SaveSlotInfo SlotInfo;
  save::GameObjectives AllGameObjectives;
  save::GameEvents AllGameEvents;
  std::string HeroName;
  int Year = 0;
  int PreviousYear = 0;
  int HeroAge = 0;
  int Turn = 0;
  int InsurrectionDayStage = 0;
  int InsurrectionPreviousDayStage = 0;
  int Season = 0;
  core::SceneStates SceneState = core::SceneStates::SceneState_SHOW_ANIMATION;
  std::string CurrentConsequence;
  int SceneInSequence = 0;
  std::string LastOpenScene;
  bool StoryMode = false;
  bool IronManMode = false;
  bool ShowInsurrectionSide = false;
  int Chapter = 0;
  std::string ChapterName;
  std::vector<core::ShowedScenes> ShowedScenesList;
  std::vector<core::CharacterModel> CharacterModel;
  int LastSelectedOption = 0;
  // Entry n-1 is the whole record, as indented JSON, taken when chapter n began, or "".
  std::vector<std::string> ChapterSaves;

  static void Describe(engine::TypeBuilder<SaveLoadHelper>& type);

  // The summary of this record.
  SaveMetaData GetMetaData() const;
};

// How a stored text reads as a record: there may be none (empty text), a record, or a fault (text that is not a
// well-formed record of the kind), which names what is wrong.
template <class T>
struct RecordText {
  std::optional<T> Record;
  std::string Fault;

  bool IsEmpty() const { return !Record && Fault.empty(); }
  bool IsDamaged() const { return !Fault.empty(); }
};

namespace detail {
// Reads a record from JSON into the target; returns the first fault, or "" when there is none. Keys the type does
// not have are left aside, as a later version's keys would be; a value of the wrong kind is a fault.
std::string ReadRecord(std::string_view text, const engine::TypeDescription& type, void* target);
}  // namespace detail

template <engine::DescribedType T>
std::string WriteRecord(const T& record, bool indented) {
  return engine::WriteJson(engine::DescriptionOf<T>().Write(&record), indented);
}

template <engine::DescribedType T>
RecordText<T> ReadRecord(std::string_view text) {
  RecordText<T> result;
  if (text.empty()) return result;
  T record{};
  result.Fault = detail::ReadRecord(text, engine::DescriptionOf<T>(), &record);
  if (result.Fault.empty()) result.Record = std::move(record);
  return result;
}

// Whether two records write the same document: every field, in every nested record and list, equal.
template <engine::DescribedType T>
bool SameRecord(const T& a, const T& b) {
  return engine::DescriptionOf<T>().Write(&a) == engine::DescriptionOf<T>().Write(&b);
}

}  // namespace save

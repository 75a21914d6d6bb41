#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/model_parameters.h"
#include "core/managers/game_services.h"
#include "core/managers/singleton.h"
#include "core/settings.h"
#include "core/story/key_chapter_parameters.h"
#include "engine/content/assets.h"
#include "engine/world/handle.h"
#include "save/choice_log.h"
#include "save/save_records.h"
#include "save/save_slots.h"

namespace save {

// The save manager's own operations that other parts may be handed in its place.
class SaveLoadBase {
 public:
  virtual ~SaveLoadBase() = default;
  virtual void CreateNewSaveSlot() = 0;
  virtual void DeleteSaveSlot(int slotId) = 0;
  virtual void RewriteSaveSlot(int slotId) = 0;
  virtual void GetSaveSlot() = 0;
  virtual void ResetToDefault(SaveLoadHelper& saveLoadHelper) = 0;
  virtual void ResetParametersModel(SaveLoadHelper& saveLoadHelper) = 0;
  virtual void ResetRelationsModel(SaveLoadHelper& saveLoadHelper) = 0;
  virtual void ResetGameManagerModel(SaveLoadHelper& saveLoadHelper) = 0;
  virtual void ResetKeyChapterParametersModel(SaveLoadHelper& saveLoadHelper) = 0;
  virtual void ResetObjectivesStatus(SaveLoadHelper& saveLoadHelper) = 0;
};

// The developer window's copies of the key list and of the characters.
struct DevKeyChapterParameterSerialization {
  std::vector<core::KeyChapterParameterModel> KeyParameters;
  static void Describe(engine::TypeBuilder<DevKeyChapterParameterSerialization>& type) {
    type.Field("KeyParameters", &DevKeyChapterParameterSerialization::KeyParameters);
  }
};
struct DevCharacterStatusSerialization {
  std::vector<core::CharacterModel> KeyParameters;
  static void Describe(engine::TypeBuilder<DevCharacterStatusSerialization>& type) {
    type.Field("KeyParameters", &DevCharacterStatusSerialization::KeyParameters);
  }
};

// ---- Rules over plain values

// A saved list of characters as the current defaults want it: kept as it is when it is as long as the defaults,
// else rebuilt in their order from the saved records and the defaults.
std::vector<core::CharacterModel> MergeCharacters(const std::vector<core::CharacterModel>& saved,
                                                  const core::RelationsDefault& defaults);
// The same for the key list, matched by name.
std::vector<core::KeyChapterParameterModel> MergeKeyParameters(const std::vector<core::KeyChapterParameterModel>& saved,
                                                               const core::KeyChapterParametersDefault& defaults);
// A record's state changed to the start of a chapter: its scene state, chapter and turn, the snapshots of the
// earlier chapters, and the corrections a chapter's start needs.
void RestartRecordAt(SaveLoadHelper& record, int chapter, const std::vector<std::string>& chapterSaves);
// The settings of a game's first start on a device of this language and native size.
core::Settings FirstRunSettings(engine::DeviceLanguage device, core::ScreenSize native);
// The records newest first by their dates; records of one moment keep their order; a date that reads in no culture
// counts as the oldest.
void OrderNewestFirst(std::vector<SaveLoadHelper>& records);
void OrderNewestFirst(std::vector<SaveMetaData>& summaries);

// Turns the running game into a save record and back. It creates a new game's slot, saves the game whenever a
// scene's save step runs, takes a chapter's snapshot and restarts a chapter from it, lists, loads and deletes slots,
// and keeps the player's settings. The state it saves belongs to the game manager, the hero's parameters, the
// characters' holder and the key chapter parameters; a record is a value, so loading it gives back exactly what was
// saved. Each save, snapshot and deletion reaches the store as one change, so a crash leaves the old or the new.
class SaveLoadManager : public core::Singleton<SaveLoadManager>, public SaveLoadBase, public core::SaveLoadService {
 public:
  engine::Asset<core::ParametersDefault> ParametersDefault;
  engine::Asset<core::RelationsDefault> RelationsDefault;
  engine::Asset<core::KeyChapterParametersDefault> KeyChapterParametersDefault;

  static void Describe(engine::TypeBuilder<SaveLoadManager>& type);

  // ---- Games
  // The game save: the record, the choice log, the store's flush. The scene is taken from the game manager.
  void SaveGame(int turn, int chapter, const std::string& lastOpenScene, core::SceneStates state);
  // A new game in a new slot, applied to the managers at once.
  void CreateSaveLoadSlot(bool storyMode, bool ironManMode);
  // Applies the slot of a row of the load window and makes it the game in progress.
  void LoadGame(int slotId);
  // Applies the game in progress as it was last saved.
  void LoadGame();
  // Applies a record; the game in progress stays as it was.
  void LoadGame(const SaveLoadHelper& save);
  const SaveLoadHelper& CurrentSaveFile() const { return _currentSaveFile; }
  const SaveLoadHelper& LastSavedRecord() const { return _saveLoadHelper; }
  const SaveSlotInfo& CurrentSaveSlotInfo() const { return _currentSaveSlotInfo; }
  std::string CurrentSlotId() const { return _currentSaveSlotInfo.Id; }

  // ---- Chapters
  // Saves the game and keeps its state as the snapshot of the current chapter.
  void SaveChapterState();
  // Makes the game that of the start of a chapter. Throws, changing nothing, when its snapshot cannot be read.
  void LoadChapterState(int chapter);

  // ---- Defaults
  void ResetToDefault(SaveLoadHelper& saveLoadHelper) override;
  void ResetParametersModel(SaveLoadHelper& saveLoadHelper) override;
  void ResetRelationsModel(SaveLoadHelper& saveLoadHelper) override;
  void ResetGameManagerModel(SaveLoadHelper& saveLoadHelper) override;
  void ResetKeyChapterParametersModel(SaveLoadHelper& saveLoadHelper) override;
  void ResetObjectivesStatus(SaveLoadHelper& saveLoadHelper) override;
  void CreateNewSaveSlot() override {}
  void RewriteSaveSlot(int slotId) override;
  void GetSaveSlot() override;

  // ---- Slots
  bool SavesExist();
  bool CanAddSave();
  int GetSavesCount();
  static int GetMaxSavesCount() { return SaveKeysContainer::kSlotsMaxCount; }
  int GetCurrentSavesCount() const;
  const std::vector<SaveLoadHelper>& GetAllSaves(bool withLoad);
  // Reads every listed record anew, newest first. A slot whose record is missing is dropped from the list; one whose
  // record cannot be read is set aside and dropped; the others list as ever.
  void LoadSaves();
  // The listed slots' summaries, newest first, in the order of the saved games, which it reads anew; a missing or
  // unreadable summary is made anew from its record.
  std::vector<SaveMetaData> LoadMetaSaves();
  void DeleteSaveSlot(int slotId) override;
  void ClearSaves();
  void PrintEverything();

  // ---- Settings
  core::Settings LoadSettings() override;
  void SaveSettings();
  void SaveSettings(float musicVolume, float soundVolume, core::Languages language, bool isPictureAnimated,
                    bool isSubtitlesVisible);
  engine::DeviceLanguage GetSystemLanguage() override;
  void SetSystemLanguage(engine::DeviceLanguage language) override;
  void ResetForRestart() override;

  // ---- Developer copies
  void SaveDevKeyChapterParameters(const std::vector<core::KeyChapterParameterModel>& parameter);
  void SaveCharacterStatusesParameters(const std::vector<core::CharacterModel>& parameter);
  void LoadDevKeyChapterParameters();

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::PrefsStore& Store() const;
  // The record of the running game; throws, building nothing, for a chapter outside 0 .. 5.
  SaveLoadHelper BuildRecord(int turn, int chapter, core::SceneStates state, bool saveChapters);
  // The game save's record: built, kept as the game in progress and stored with its summary and the slot list.
  void SaveData(int turn, int chapter, core::SceneStates state, bool saveChapters);
  void StoreRecord(const SaveLoadHelper& record);
  // A new slot's first record.
  void SaveData(const SaveLoadHelper& record);
  void InitializeData(const SaveLoadHelper& save) const;
  void SaveAnswerChoiceLog();
  std::string Now() const;
  // An id that no other slot and no other key has.
  std::string NewSlotId(const std::string& heroName);
  // The record under a listed id, or nothing; one that cannot be read is set aside and its slot dropped.
  std::optional<SaveLoadHelper> ReadListedRecord(const std::string& id);
  void AnnounceLoad();

  SaveLoadHelper _saveLoadHelper;
  std::vector<SaveLoadHelper> _savedGames;
  engine::Handle<ChoiceLoggingSystem> _choiceLoggingSystem;
  SaveLoadHelper _currentSaveFile;
  SaveSlotInfo _currentSaveSlotInfo;
};

}  // namespace save

/*
 * Moves the running game between the live managers and text records in the key-value store. Saving
 * gathers a record with BuildRecord and writes it, its summary and its slot id in one transaction;
 * loading reads the listed records into _savedGames, newest first, and InitializeData spreads one
 * of them over the managers before AnnounceLoad tells the listeners. Slot numbers are positions in
 * _savedGames, so they are good until the next LoadSaves or deletion. _currentSaveSlotInfo names
 * the slot that later saves go to, and _currentSaveFile is the record that LoadGame() applies
 * again.
 */
#include "save/save_load_manager.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_links.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/log.h"
#include "platform/tirel_platform_manager.h"

namespace save {

namespace {

// Turns a missing manager into an error that names it, so the callers below can work with
// references and need no null checks of their own.
template <class T>
T& Require(T* manager, std::string_view name) {
  if (manager == nullptr) throw engine::NullReferenceError("[SaveLoadManager] There is no {}", name);
  return *manager;
}

core::GameManager& Game() { return Require(core::GameManager::Instance(), "game manager"); }
core::ParametersManager& Hero() { return Require(core::ParametersManager::Instance(), "parameters manager"); }
core::CharacterParametersSerializeHelper& Characters() {
  return Require(core::CharacterParametersSerializeHelper::Initiate(), "holder of the characters");
}
core::KeyChapterParametersController& Story() {
  return Require(core::KeyChapterParametersController::Initiate(), "key chapter parameters controller");
}

void Flush() { platform::TirelPlatformManager::SavePlayerPrefs(); }

// A date for ordering; one that reads in no culture is the oldest of all.
engine::LocalDateTime DateForOrder(const std::string& text) {
  return ReadSlotDate(text).value_or(engine::LocalDateTime{});
}

// Rewrites a date that reads into the saves' own form; one that does not is kept as it stands.
void NormaliseDate(std::string& text) {
  if (const auto date = ReadSlotDate(text)) {
    text = WriteSlotDate(*date);
  } else {
    engine::LogWarning("[SaveLoadManager] The date \"{}\" reads in no culture; the slot counts as the oldest", text);
  }
}

// Both dates are parsed anew for each comparison, so the texts may be in different forms and still
// compare as dates.
template <class T, class DateOf>
void OrderByDate(std::vector<T>& items, DateOf dateOf) {
  // The sort is stable: slots with equal dates, among them those whose dates do not read, keep the
  // order they came in. LoadMetaSaves leans on this to keep its rows beside the saved games.
  std::ranges::stable_sort(items,
                           [&](const T& a, const T& b) { return DateForOrder(dateOf(a)) > DateForOrder(dateOf(b)); });
}

}  // namespace

// ---- Rules

std::vector<core::CharacterModel> MergeCharacters(const std::vector<core::CharacterModel>& saved,
                                                  const core::RelationsDefault& defaults) {
  // Equal counts are taken to mean the same cast, and the saved list is returned in its own order.
  // Only the sizes are compared, not the characters.
  if (saved.size() == defaults.Characters.size()) return saved;
  std::vector<core::CharacterModel> merged;
  merged.reserve(defaults.Characters.size());
  // The defaults decide the length and the order. With 10 saved and 12 default characters the
  // result has 12: the saved record where there is one, the default for the rest. A saved
  // character that the defaults do not list is dropped.
  for (const core::RelationsDefaultModel& entry : defaults.Characters) {
    if (const core::CharacterModel* record = core::FindRecord(saved, entry.Character)) {
      merged.push_back(*record);
    } else {
      // A character that the save does not know starts as it would by the defaults.
      merged.push_back({.Character = entry.Character,
                        .Relation = entry.Relation,
                        .Status = entry.Status,
                        .Description = entry.Description,
                        .IsUnlocked = entry.IsUnlocked});
    }
  }
  return merged;
}

std::vector<core::KeyChapterParameterModel> MergeKeyParameters(const std::vector<core::KeyChapterParameterModel>& saved,
                                                               const core::KeyChapterParametersDefault& defaults) {
  // The same rule as for the characters: equal counts skip the merge, otherwise the defaults give
  // the order and the saved values win by name.
  if (saved.size() == defaults.DefaultKeyParameters.size()) return saved;
  std::vector<core::KeyChapterParameterModel> merged;
  merged.reserve(defaults.DefaultKeyParameters.size());
  for (const core::KeyChapterParameterDefaultModel& entry : defaults.DefaultKeyParameters) {
    if (const core::KeyChapterParameterModel* found = core::FindKey(saved, entry.Name)) {
      merged.push_back(*found);
    } else {
      // A parameter absent from the save takes its default value.
      merged.push_back({entry.Name, entry.Value});
    }
  }
  return merged;
}

// Sets a record to the first turn of a chapter, whether it came from a snapshot or from the
// defaults. Parameters, characters and the slot are left as they are.
void RestartRecordAt(SaveLoadHelper& record, int chapter, const std::vector<std::string>& chapterSaves) {
  record.SceneState = core::SceneStates::SceneState_PREGAME;
  record.Chapter = chapter;
  record.Turn = 1;
  record.ChapterSaves.clear();
  // Keeps the snapshots of the chapters before this one. Restarting chapter 3 with four snapshots
  // keeps the first two; with only one stored, the second bound stops the loop after it. Chapter 1
  // keeps none.
  for (int i = 0; i < chapter - 1 && i < static_cast<int>(chapterSaves.size()); ++i) {
    record.ChapterSaves.push_back(chapterSaves[i]);
  }
  if (chapter == 5) record.ShowInsurrectionSide = false;
  // Chapter 2 begins at a fixed age and fixed years, whatever the record held.
  if (chapter == 2) {
    record.HeroAge = 8;
    record.Year = 1126;
    record.PreviousYear = 1125;
  }
}

void OrderNewestFirst(std::vector<SaveLoadHelper>& records) {
  // The lambda returns a reference, so no date is copied while sorting.
  OrderByDate(records, [](const SaveLoadHelper& record) -> const std::string& { return record.SlotInfo.Date; });
}

void OrderNewestFirst(std::vector<SaveMetaData>& summaries) {
  OrderByDate(summaries, [](const SaveMetaData& summary) -> const std::string& { return summary.Date; });
}

// Settings for a device with none stored. Fields not set here keep the defaults of core::Settings.
core::Settings FirstRunSettings(engine::DeviceLanguage device, core::ScreenSize native) {
  core::Settings settings;
  settings.VSync = 0;
  settings.ScreenMode = core::WindowMode::MODE_FULLSCREEN;
  settings.UseScenePictureAnimations = true;
  // Russian is the one device language with a choice of its own; any other, such as German, gets
  // English.
  settings.Language = device == engine::DeviceLanguage::Russian ? core::Languages::Rus : core::Languages::Eng;
  settings.MusicVolume = 0.3F;
  settings.SoundVolume = 1.0F;
  settings.Width = native.Width;
  settings.Height = native.Height;
  return settings;
}

// ---- SaveLoadManager

void SaveLoadManager::Describe(engine::TypeBuilder<SaveLoadManager>& type) {
  // The casts pick one overload each of SaveSettings and LoadGame. The overload that takes a slot
  // number is registered under another name, "LoadSlot", so the two loads can be told apart.
  type.Field("ParametersDefault", &SaveLoadManager::ParametersDefault)
      .Field("RelationsDefault", &SaveLoadManager::RelationsDefault)
      .Field("KeyChapterParametersDefault", &SaveLoadManager::KeyChapterParametersDefault)
      .Method("CreateSaveLoadSlot", &SaveLoadManager::CreateSaveLoadSlot)
      .Method("SaveChapterState", &SaveLoadManager::SaveChapterState)
      .Method("LoadChapterState", &SaveLoadManager::LoadChapterState)
      .Method("SaveSettings", static_cast<void (SaveLoadManager::*)()>(&SaveLoadManager::SaveSettings))
      .Method("LoadGame", static_cast<void (SaveLoadManager::*)()>(&SaveLoadManager::LoadGame))
      .Method("LoadSlot", static_cast<void (SaveLoadManager::*)(int)>(&SaveLoadManager::LoadGame))
      .Method("DeleteSaveSlot", &SaveLoadManager::DeleteSaveSlot)
      .Method("SavesExist", &SaveLoadManager::SavesExist)
      .Method("CanAddSave", &SaveLoadManager::CanAddSave)
      .Method("GetSavesCount", &SaveLoadManager::GetSavesCount)
      .Method("GetCurrentSavesCount", &SaveLoadManager::GetCurrentSavesCount);
}

void SaveLoadManager::OnCreate() {
  Singleton::OnCreate();
  core::SaveLoadService::Register(GetWorld(), *this, *this);
  // The hook looks the manager up when it is called and captures nothing, so it cannot reach a
  // destroyed manager; with none registered it does nothing.
  core::StoryLinks::Of(GetWorld()).LoadDevKeyChapterParameters = [] {
    if (SaveLoadManager* manager = Instance()) manager->LoadDevKeyChapterParameters();
  };
}

void SaveLoadManager::Start() {
  // Kept as a handle and resolved at each use, because the log may be missing or go away;
  // SaveAnswerChoiceLog then writes nothing.
  _choiceLoggingSystem = GetWorld().FindComponent<ChoiceLoggingSystem>();
  GetWorld().DontDestroyOnLoad(GetObject());
  // Fills _savedGames at once, so that slot numbers have something to refer to before the first
  // save or load.
  LoadSaves();
}

void SaveLoadManager::OnDestroy() {
  Singleton::OnDestroy();
  // Checked after the base class has done its part: while another manager is still registered, its
  // hook must stay.
  if (Instance() == nullptr) core::StoryLinks::Of(GetWorld()).LoadDevKeyChapterParameters = nullptr;
}

engine::PrefsStore& SaveLoadManager::Store() const { return core::GameServices::Of(GetWorld()).Prefs(); }

// Takes the world's clock, not the system's, and writes it in the form that NormaliseDate also
// produces.
std::string SaveLoadManager::Now() const {
  return WriteSlotDate(engine::ToLocalDateTime(GetWorld().GetClock().Date()));
}

// ---- Games

SaveLoadHelper SaveLoadManager::BuildRecord(int turn, int chapter, core::SceneStates state, bool saveChapters) {
  // Collects the live state into a record and stores nothing. The four managers are fetched first,
  // so a missing one throws before any work is done.
  core::GameManager& game = Game();
  const core::ParametersManager& hero = Hero();
  const core::CharacterParametersSerializeHelper& characters = Characters();
  const core::KeyChapterParametersController& story = Story();
  // A chapter without a name cannot be saved; the check stands ahead of the record so that it
  // fails early.
  const auto chapterName = core::ChapterNames().find(chapter);
  if (chapterName == core::ChapterNames().end())
    throw engine::Error("[SaveLoadManager] There is no chapter {}", chapter);

  SaveLoadHelper record;
  record.ModelParameters = hero.Parameters;
  record.ChapterParameters = story.AllKeyParameters;
  // Brings the id of the current slot; the date that comes with it is replaced below by the
  // present time.
  record.SlotInfo = _currentSaveSlotInfo;
  record.HeroName = hero.HeroName();
  record.Year = game.GameManagerSerializer.CurrentYear();
  record.PreviousYear = game.GameManagerSerializer.PreviousYear();
  record.HeroAge = hero.Age();
  record.Turn = turn;
  record.InsurrectionDayStage = game.InsurrectionDayStage();
  record.InsurrectionPreviousDayStage = game.InsurrectionPreviousDayStage();
  record.Season = game.Season();
  record.SceneState = state;
  record.CurrentConsequence = game.CurrentConsequene;
  record.SceneInSequence = game.SceneInSequence();
  record.LastOpenScene = game.OpenedSceneName();
  record.StoryMode = game.StoryMode;
  record.IronManMode = game.IronManMode;
  record.ShowInsurrectionSide = game.ShowInsurrectionSide;
  record.Chapter = chapter;
  record.ChapterName = chapterName->second;
  record.ShowedScenesList = game.ShowedScenesList();
  record.CharacterModel = characters.Characters;
  record.LastSelectedOption = game.LastSelectedOption();
  // Without saveChapters the list stays empty. SaveChapterState needs this for its snapshots,
  // which would otherwise contain the earlier snapshots and grow with each chapter.
  if (const std::optional<std::vector<std::string>>& saves = game.ChapterSaves(); saveChapters && saves.has_value()) {
    record.ChapterSaves = *saves;
  }
  engine::LogDebug("SAVE GAME STATE {} option {}", engine::EnumName(state), game.LastSelectedOption());
  record.SlotInfo.Date = Now();
  // Objectives and events are stored with their names because InitializeData finds them again by
  // name, not by position.
  for (const core::Objective& objective : story.AllGameObjectives()) {
    record.AllGameObjectives.Objectives.push_back({.Name = objective.Name(),
                                                   .Chapter = objective.Chapter(),
                                                   .Status = objective.Unlocked(),
                                                   .UnlockDate = objective.UnlockInfo.UnlockDate,
                                                   .UnlockYear = objective.UnlockInfo.UnlockYear});
  }
  for (const core::GameEvent& gameEvent : story.AllGameEvents()) {
    record.AllGameEvents.GameEventsList.push_back({.Name = gameEvent.AssetName(),
                                                   .Chapter = gameEvent.Chapter,
                                                   .Unlocked = gameEvent.Unlocked,
                                                   .UnlockDate = gameEvent.Info.UnlockDate,
                                                   .UnlockYear = gameEvent.Info.UnlockYear});
  }
  return record;
}

// Saves the game in progress into its own slot, as opposed to the overload for a record, which
// only fills a new one.
void SaveLoadManager::SaveData(int turn, int chapter, core::SceneStates state, bool saveChapters) {
  // An empty id means that no game has been created or loaded from a slot yet. The call is logged
  // and ignored, not thrown.
  if (_currentSaveSlotInfo.Id.empty()) {
    engine::LogError("[SaveLoadManager] There is no game in progress to save");
    return;
  }
  SaveLoadHelper record = BuildRecord(turn, chapter, state, saveChapters);
  // The slot keeps its id for the whole game; just the date moves on with each save.
  _currentSaveSlotInfo.Date = record.SlotInfo.Date;
  _saveLoadHelper = record;
  _currentSaveFile = record;
  StoreRecord(record);
  // Reads the slots again so that _savedGames follows the store. The order can change: a game at
  // position 2 that is saved with the newest date moves to position 0, so slot numbers held from
  // before may now mean another game.
  LoadSaves();
}

void SaveLoadManager::StoreRecord(const SaveLoadHelper& record) {
  engine::PrefsStore& store = Store();
  SaveKeysContainer& slots = SaveKeysContainer::Of(GetWorld());
  const std::string& key = record.SlotInfo.Id;
  // The record, its summary and the slot list belong together, so they are written in one
  // transaction.
  store.InTransaction([&] {
    const std::vector<std::string>& listed = slots.GetKeys(store);
    // The limit stops new slots only. A key already in the list is overwritten even when the list
    // is full, so a running game can go on being saved.
    if (std::ranges::find(listed, key) == listed.end() &&
        slots.SlotsCurrentCount() >= SaveKeysContainer::kSlotsMaxCount) {
      engine::LogError("[SaveLoadManager] {} games are saved already: the game {} is not saved",
                       SaveKeysContainer::kSlotsMaxCount, key);
      // Leaves the lambda and not the method: the transaction ends with nothing written.
      return;
    }
    store.SetString(key, WriteRecord(record, /*indented=*/true));
    store.SetString(MetaKey(key), WriteRecord(record.GetMetaData(), /*indented=*/false));
    slots.AddKey(store, key);
  });
}

// The scene name passed in is not used; BuildRecord takes the opened scene from the game manager.
void SaveLoadManager::SaveGame(int turn, int chapter, const std::string& /*lastOpenScene*/, core::SceneStates state) {
  // Puts the game and the answer log into one transaction; the one that StoreRecord opens runs
  // inside it.
  Store().InTransaction([&] {
    SaveData(turn, chapter, state, /*saveChapters=*/true);
    SaveAnswerChoiceLog();
  });
  Flush();
}

void SaveLoadManager::SaveAnswerChoiceLog() {
  const ChoiceLoggingSystem* log = _choiceLoggingSystem.TryGet();
  // The log is optional, and a game without one saves normally.
  if (log == nullptr) return;
  Store().SetString(kChoiceLog, engine::WriteJson(engine::DescriptionOf<ChoiceLoggingSystem>().Write(log), false));
  Flush();
}

// Makes an id from the hero's name and the local time and checks it against records, summaries and
// the slot list. The list is checked too because it may still name a slot whose record is gone.
std::string SaveLoadManager::NewSlotId(const std::string& heroName) {
  engine::PrefsStore& store = Store();
  const std::vector<std::string>& listed = SaveKeysContainer::Of(GetWorld()).GetKeys(store);
  const engine::DateCulture& culture = *core::GameServices::Of(GetWorld()).Culture;
  const std::string made = MakeSlotId(heroName, engine::ToLocalDateTime(GetWorld().GetClock().Date()), culture);
  std::string id = made;
  // Two games begun within one second by heroes of one name must not share a slot.
  for (int n = 2; store.HasKey(id) || store.HasKey(MetaKey(id)) || std::ranges::find(listed, id) != listed.end(); ++n) {
    // The number is added to the first id and not to the last attempt, so a second clash gives
    // "_3" after the id and not "_2_3".
    id = fmt::format("{}_{}", made, n);
  }
  return id;
}

// Begins a new game: builds a default record, stores it in a fresh slot and loads it into the
// managers. The hero's name must be set in the parameters manager beforehand, since both the id
// and the record take it from there.
void SaveLoadManager::CreateSaveLoadSlot(bool storyMode, bool ironManMode) {
  const std::string heroName = Hero().HeroName();
  // The first date is written as every later one is, so that no culture reads it back as another day.
  _currentSaveSlotInfo = {NewSlotId(heroName), Now()};
  SaveLoadHelper record;
  // Runs before the fields below are filled in. It does not touch the name, the slot or the two
  // modes, so those have to be set here.
  ResetToDefault(record);
  record.HeroName = heroName;
  record.SlotInfo = _currentSaveSlotInfo;
  record.StoryMode = storyMode;
  record.IronManMode = ironManMode;
  record.ShowInsurrectionSide = false;
  // Stores first, then applies: LoadGame(record) announces the load, and by then the slot list
  // already shows the new game.
  SaveData(record);
  LoadGame(record);
}

// Writes a record into a new slot and never overwrites an existing one. Saving over a slot is the
// work of StoreRecord.
void SaveLoadManager::SaveData(const SaveLoadHelper& record) {
  // Set whether or not the slot is written, so LoadGame() can apply this record again even when
  // the limit refuses it.
  _currentSaveFile = record;
  engine::PrefsStore& store = Store();
  SaveKeysContainer& slots = SaveKeysContainer::Of(GetWorld());
  const std::string& key = record.SlotInfo.Id;
  store.InTransaction([&] {
    // Returns from the lambda alone; the flush and the reload of the slots below still run.
    if (store.HasKey(key)) return;
    if (slots.GetKeys(store).size() >= SaveKeysContainer::kSlotsMaxCount) {
      engine::LogError("[SaveLoadManager] {} games are saved already: the new game {} is not saved",
                       SaveKeysContainer::kSlotsMaxCount, key);
      return;
    }
    store.SetString(key, WriteRecord(record, /*indented=*/true));
    store.SetString(MetaKey(key), WriteRecord(record.GetMetaData(), /*indented=*/true));
    slots.AddKey(store, key);
  });
  Flush();
  // The load window's rows follow the slots as they now are.
  LoadSaves();
}

// The number is a position in _savedGames, newest first, as GetAllSaves returns them.
void SaveLoadManager::LoadGame(int slotId) {
  // Reads the store only when the list is empty; otherwise the number means what it meant when the
  // list was last read.
  if (_savedGames.empty()) LoadSaves();
  if (slotId < 0 || slotId >= static_cast<int>(_savedGames.size())) {
    throw engine::Error("[SaveLoadManager] There is no saved game {} of {}", slotId, _savedGames.size());
  }
  const SaveLoadHelper record = _savedGames[static_cast<std::size_t>(slotId)];
  // Throws if a manager is missing. The current record and slot are changed after it, so a failed
  // load leaves later saves going to the old slot.
  InitializeData(record);
  _currentSaveFile = record;
  // From here on, SaveData writes to the slot that was loaded.
  _currentSaveSlotInfo = record.SlotInfo;
  AnnounceLoad();
}

// Goes back to the record last saved or loaded, from memory, without reading the store. The
// current slot does not change.
void SaveLoadManager::LoadGame() {
  InitializeData(_currentSaveFile);
  AnnounceLoad();
}

// Applies a record without making it the current one; CreateSaveLoadSlot has done that already
// through SaveData and _currentSaveSlotInfo.
void SaveLoadManager::LoadGame(const SaveLoadHelper& save) {
  InitializeData(save);
  AnnounceLoad();
}

// Called after InitializeData has finished, so listeners find all the managers already filled from
// the same record.
void SaveLoadManager::AnnounceLoad() { GetWorld().GetMessenger().Broadcast(core::kLoadGameComplete); }

// Spreads a record over the live managers. It changes neither the store nor this manager's own
// fields; the callers record which save is current.
void SaveLoadManager::InitializeData(const SaveLoadHelper& save) const {
  // Every manager is found first, so that a missing one leaves the game as it was.
  core::GameManager& game = Game();
  core::ParametersManager& hero = Hero();
  core::CharacterParametersSerializeHelper& characters = Characters();
  core::KeyChapterParametersController& story = Story();

  hero.Parameters = save.ModelParameters;
  if (RelationsDefault) {
    // Merging brings a save made with fewer characters up to the present list. Without the
    // defaults there is nothing to compare with, so the saved list is used unchanged.
    characters.Characters = MergeCharacters(save.CharacterModel, *RelationsDefault.Get());
  } else {
    engine::LogError("[SaveLoadManager] There are no default relations: the saved characters are taken as they are");
    characters.Characters = save.CharacterModel;
  }
  if (KeyChapterParametersDefault) {
    story.AllKeyParameters = MergeKeyParameters(save.ChapterParameters, *KeyChapterParametersDefault.Get());
  } else {
    engine::LogError("[SaveLoadManager] There are no default key parameters: the saved ones are taken as they are");
    story.AllKeyParameters = save.ChapterParameters;
  }

  hero.SetHeroName(save.HeroName);
  hero.SetAge(save.HeroAge);
  game.GameManagerSerializer.SetCurrentYear(save.Year);
  game.GameManagerSerializer.SetPreviousYear(save.PreviousYear);
  game.SetTurn(save.Turn);
  game.SetInsurrectionDayStage(save.InsurrectionDayStage);
  game.SetInsurrectionPreviousDayStage(save.InsurrectionPreviousDayStage);
  // Seasons count from 1, and a record with 0 is read as the first: 0 and 1 both give 1, while 3
  // stays 3.
  game.SetSeason(save.Season == 0 || save.Season == 1 ? 1 : save.Season);
  game.CurrentState = save.SceneState;
  game.CurrentConsequene = save.CurrentConsequence;
  game.SetSceneInSequence(save.SceneInSequence);
  game.SetLastOpenScene(save.LastOpenScene);
  game.StoryMode = save.StoryMode;
  game.IronManMode = save.IronManMode;
  game.ShowInsurrectionSide = save.ShowInsurrectionSide;
  game.SetChapter(save.Chapter);
  game.SetShowedScenesList(save.ShowedScenesList);
  // The snapshots travel with the game, so a later save writes them out again and LoadChapterState
  // can use them.
  game.SetChapterSaves(save.ChapterSaves);
  game.SetLastSelectedOption(save.LastSelectedOption);
  engine::LogDebug("LOAD GAME STATE {} option {}", engine::EnumName(game.CurrentState), game.LastSelectedOption());

  // What the record does not mention was not earned in this game.
  for (core::Objective& objective : story.AllGameObjectives()) {
    const auto& saved = save.AllGameObjectives.Objectives;
    // Matching by name lets a save fit after objectives have been added or put in another order.
    const auto status = std::ranges::find(saved, objective.Name(), &core::ObjectiveStatuses::Name);
    const bool found = status != saved.end();
    objective.SetUnlocked(found && status->Status);
    // The details are reset along with the flag, or the date of the previously loaded game would
    // remain on an objective that is locked in this one.
    objective.UnlockInfo = found ? core::EventInfo{status->UnlockDate, status->UnlockYear} : core::EventInfo{};
  }
  for (core::GameEvent& gameEvent : story.AllGameEvents()) {
    const auto& saved = save.AllGameEvents.GameEventsList;
    const auto status = std::ranges::find(saved, gameEvent.AssetName(), &GameEventStatus::Name);
    const bool found = status != saved.end();
    // Events follow the same rule as objectives, matched by asset name.
    gameEvent.Unlocked = found && status->Unlocked;
    gameEvent.Info = found ? core::EventInfo{status->UnlockDate, status->UnlockYear} : core::EventInfo{};
  }
}

// ---- Chapters

void SaveLoadManager::SaveChapterState() {
  core::GameManager& game = Game();
  const int chapter = game.Chapter();
  // Chapter n lies at index n - 1, so chapter 0, where a new game starts, would have index -1.
  if (chapter < 1)
    throw engine::Error("[SaveLoadManager] Chapter {} has no snapshot: they begin with chapter 1", chapter);
  // A copy for undoing. The transaction covers the store but not the list in the game manager's
  // memory, which is changed below.
  const std::optional<std::vector<std::string>> before = game.ChapterSaves();
  try {
    Store().InTransaction([&] {
      // The snapshot holds no other snapshots; the game is stored once, with all of them.
      const std::string snapshot =
          WriteRecord(BuildRecord(game.Turn(), chapter, core::SceneStates::SceneState_PREGAME, false), true);
      // The list is extended with empty texts up to this chapter. With one snapshot stored and
      // chapter 3 ending the list, it grows to three: index 1 stays empty and index 2 takes the
      // snapshot. LoadChapterState treats an empty text as no snapshot.
      std::optional<std::vector<std::string>>& saves = game.ChapterSaves();
      if (!saves) saves.emplace();
      while (static_cast<int>(saves->size()) < chapter) saves->emplace_back();
      (*saves)[static_cast<std::size_t>(chapter - 1)] = snapshot;
      // Must follow the change to the list, because BuildRecord copies the snapshots from the game
      // manager into the stored record.
      SaveData(game.Turn(), game.Chapter(), core::SceneStates::SceneState_PREGAME, /*saveChapters=*/true);
    });
  } catch (...) {
    // Puts the old list back so that memory does not hold a snapshot whose saving failed, then
    // passes the error on.
    game.SetChapterSaves(before);
    throw;
  }
  Flush();
}

// Restarts a chapter from its snapshot, or from the defaults when there is none. The store's slots
// are not written; the next save does that.
void SaveLoadManager::LoadChapterState(int chapter) {
  core::GameManager& game = Game();
  // A copy, because InitializeData replaces the game manager's list while the restart still works
  // from the old one.
  const std::vector<std::string> saves = game.ChapterSaves().value_or(std::vector<std::string>{});
  SaveLoadHelper record;
  const std::size_t index = static_cast<std::size_t>(chapter - 1);
  // The test for chapter 1 must come first: for chapter 0 the index wraps round to a huge unsigned
  // number. It is then the size test that keeps a chapter beyond the list from being read.
  if (chapter >= 1 && index < saves.size() && !saves[index].empty()) {
    RecordText<SaveLoadHelper> read = ReadRecord<SaveLoadHelper>(saves[index]);
    // A snapshot that exists but does not read is an error and does not fall back to the defaults,
    // which would silently drop the player's progress. Nothing has been changed yet at this point.
    if (!read.Record) {
      throw engine::Error(
          "[SaveLoadManager] The snapshot of chapter {} cannot be read ({}); the game goes on as it was", chapter,
          read.Fault);
    }
    record = std::move(*read.Record);
  } else {
    ResetToDefault(record);
  }
  // A snapshot carries no earlier snapshots, so they are put back here from the list copied above;
  // those of this chapter and later are left out.
  RestartRecordAt(record, chapter, saves);
  InitializeData(record);
  _currentSaveFile = record;
  AnnounceLoad();
}

// ---- Defaults

void SaveLoadManager::ResetToDefault(SaveLoadHelper& saveLoadHelper) {
  // Besides filling the record, this locks the live objectives and events through
  // ResetObjectivesStatus and reloads the slot list, so it is not a pure function of its argument.
  ResetParametersModel(saveLoadHelper);
  ResetRelationsModel(saveLoadHelper);
  ResetGameManagerModel(saveLoadHelper);
  ResetKeyChapterParametersModel(saveLoadHelper);
  ResetObjectivesStatus(saveLoadHelper);
  saveLoadHelper.ShowInsurrectionSide = false;
  SaveKeysContainer::Of(GetWorld()).Load(Store());
}

void SaveLoadManager::ResetParametersModel(SaveLoadHelper& saveLoadHelper) {
  if (!ParametersDefault) engine::LogError("[SaveLoadManager] There are no default parameters: every one starts at 0");
  // A missing asset is logged and replaced by an empty model, so a new game can still begin.
  saveLoadHelper.ModelParameters = ParametersDefault ? ParametersDefault->ResetToDefault() : core::ModelParameters{};
}

void SaveLoadManager::ResetRelationsModel(SaveLoadHelper& saveLoadHelper) {
  if (!RelationsDefault)
    engine::LogError("[SaveLoadManager] There are no default relations: a new game has no characters");
  saveLoadHelper.CharacterModel =
      RelationsDefault ? RelationsDefault->NewGameCharacters() : std::vector<core::CharacterModel>{};
}

void SaveLoadManager::ResetGameManagerModel(SaveLoadHelper& saveLoadHelper) {
  // Needs the game manager and throws without it. Both years start equal, so no year has passed at
  // the beginning.
  const int startYear = Game().GameManagerSerializer.StartYear();
  saveLoadHelper.Chapter = 0;
  saveLoadHelper.SceneInSequence = 1;
  saveLoadHelper.Turn = 1;
  saveLoadHelper.InsurrectionDayStage = 0;
  saveLoadHelper.InsurrectionPreviousDayStage = 0;
  saveLoadHelper.Season = 1;
  saveLoadHelper.Year = startYear;
  saveLoadHelper.PreviousYear = startYear;
  saveLoadHelper.HeroAge = 0;
  // The record may be a used one; the scenes already shown must not count in the new game.
  saveLoadHelper.ShowedScenesList.clear();
}

void SaveLoadManager::ResetKeyChapterParametersModel(SaveLoadHelper& saveLoadHelper) {
  if (!KeyChapterParametersDefault) engine::LogError("[SaveLoadManager] There are no default key parameters");
  // Unlike InitializeData, nothing is merged here: the list comes from the defaults alone, or is
  // empty without them.
  saveLoadHelper.ChapterParameters = KeyChapterParametersDefault ? KeyChapterParametersDefault->NewGameList()
                                                                 : std::vector<core::KeyChapterParameterModel>{};
}

void SaveLoadManager::ResetObjectivesStatus(SaveLoadHelper& saveLoadHelper) {
  core::KeyChapterParametersController& story = Story();
  // Emptied before the loops append, so resetting the same record twice does not double the
  // entries.
  saveLoadHelper.AllGameObjectives = {};
  saveLoadHelper.AllGameEvents = {};
  for (core::Objective& objective : story.AllGameObjectives()) {
    // Changes the live objective as well as the record, which is what ResetForRestart relies on.
    objective.SetUnlocked(false);
    saveLoadHelper.AllGameObjectives.Objectives.push_back(
        {.Name = objective.Name(), .Chapter = objective.Chapter(), .Status = false});
  }
  for (core::GameEvent& gameEvent : story.AllGameEvents()) {
    gameEvent.Unlocked = false;
    saveLoadHelper.AllGameEvents.GameEventsList.push_back({.Name = gameEvent.AssetName(),
                                                           .Chapter = gameEvent.Chapter,
                                                           .Unlocked = false,
                                                           .UnlockDate = gameEvent.Info.UnlockDate,
                                                           .UnlockYear = gameEvent.Info.UnlockYear});
  }
}

void SaveLoadManager::RewriteSaveSlot(int /*slotId*/) {
  throw engine::Error("[SaveLoadManager] RewriteSaveSlot is not implemented");
}

void SaveLoadManager::GetSaveSlot() { throw engine::Error("[SaveLoadManager] GetSaveSlot is not implemented"); }

// The record is thrown away. What counts is what ResetToDefault does on the side: it locks the
// live objectives and events and reloads the slot list.
void SaveLoadManager::ResetForRestart() {
  SaveLoadHelper record;
  ResetToDefault(record);
}

// ---- Slots

bool SaveLoadManager::SavesExist() { return !SaveKeysContainer::Of(GetWorld()).GetKeys(Store()).empty(); }

bool SaveLoadManager::CanAddSave() { return GetSavesCount() < SaveKeysContainer::kSlotsMaxCount; }

// Asks for the keys with the store at hand, whereas GetCurrentSavesCount takes the number the slot
// container already has.
int SaveLoadManager::GetSavesCount() {
  return static_cast<int>(SaveKeysContainer::Of(GetWorld()).GetKeys(Store()).size());
}

int SaveLoadManager::GetCurrentSavesCount() const { return SaveKeysContainer::Of(GetWorld()).SlotsCurrentCount(); }

const std::vector<SaveLoadHelper>& SaveLoadManager::GetAllSaves(bool withLoad) {
  // Without loading, the list is as the last load, save or deletion left it. The reference
  // returned shows later changes too, so a caller that needs a fixed list must copy it.
  if (withLoad) LoadSaves();
  return _savedGames;
}

// Reads one listed slot and tidies up after it: a good record is returned, a key without a record
// leaves the list, and a text that gives no record is removed together with its key. In the last
// two cases the result is empty and the caller skips the slot.
std::optional<SaveLoadHelper> SaveLoadManager::ReadListedRecord(const std::string& id) {
  engine::PrefsStore& store = Store();
  SaveKeysContainer& slots = SaveKeysContainer::Of(GetWorld());
  if (!store.HasKey(id)) {
    slots.RemoveKey(store, id);
    return std::nullopt;
  }
  const std::string text = store.GetString(id);
  RecordText<SaveLoadHelper> read = ReadRecord<SaveLoadHelper>(text);
  if (read.Record) {
    // The list is the authority on where a slot lies: a record that names another id would be saved over that
    // slot, or could never be deleted, so it answers to the key it is listed under.
    if (read.Record->SlotInfo.Id != id) {
      engine::LogWarning("[SaveLoadManager] The saved game under {} names itself {}; it is taken as {}", id,
                         read.Record->SlotInfo.Id, id);
      // Corrected in memory only; the stored text changes when the game is next saved.
      read.Record->SlotInfo.Id = id;
    }
    return std::move(read.Record);
  }
  // Setting aside, deleting and unlisting happen in one transaction, so the slot cannot be left
  // half removed.
  store.InTransaction([&] {
    // Only a damaged text is logged and kept aside under another key. A text that yields no record
    // without being damaged is dropped without a copy.
    if (read.IsDamaged()) {
      engine::LogError("[SaveLoadManager] The saved game {} cannot be read: {}", id, read.Fault);
      SetAside(store, id, text);
    }
    store.DeleteKey(id);
    slots.RemoveKey(store, id);
  });
  return std::nullopt;
}

void SaveLoadManager::LoadSaves() {
  engine::LogDebug("SAVES LOAD START {}", GetWorld().RealTime());
  // A copy of the ids, since ReadListedRecord may take keys out of the list while the loop is
  // running.
  const std::vector<std::string> ids = SaveKeysContainer::Of(GetWorld()).GetKeys(Store());
  std::vector<SaveLoadHelper> kept;
  for (const std::string& id : ids) {
    std::optional<SaveLoadHelper> record = ReadListedRecord(id);
    if (!record) continue;
    // Changes the date in memory and not in the store, so all the dates in _savedGames that could
    // be read have one form.
    NormaliseDate(record->SlotInfo.Date);
    kept.push_back(std::move(*record));
  }
  OrderNewestFirst(kept);
  // Replaced in one step at the end; if reading throws, the former list stays as it was.
  _savedGames = std::move(kept);
}

std::vector<SaveMetaData> SaveLoadManager::LoadMetaSaves() {
  // The records are read first, so that a slot whose record cannot be read is not offered, and row i of the
  // summaries is record i of the saved games.
  LoadSaves();
  engine::PrefsStore& store = Store();
  std::vector<SaveMetaData> kept;
  for (const SaveLoadHelper& game : _savedGames) {
    const std::string key = MetaKey(game.SlotInfo.Id);
    RecordText<SaveMetaData> read = ReadRecord<SaveMetaData>(store.GetString(key));
    if (!read.Record) {
      // A summary that is merely absent is made again without a message; one that is damaged is
      // logged first.
      if (read.IsDamaged()) {
        engine::LogError("[SaveLoadManager] The summary of {} cannot be read: {}", game.SlotInfo.Id, read.Fault);
      }
      // A summary is only a digest of its record, so it is made anew from it.
      read.Record = game.GetMetaData();
      store.SetString(key, WriteRecord(*read.Record, /*indented=*/false));
    }
    // Applied after any rewrite above, so that summaries read from the store get the same date
    // form as the saved games.
    NormaliseDate(read.Record->Date);
    kept.push_back(std::move(*read.Record));
  }
  OrderNewestFirst(kept);
  return kept;
}

// Unlike LoadGame, this does not read the slots first: with an empty list any number throws.
void SaveLoadManager::DeleteSaveSlot(int slotId) {
  if (slotId < 0 || slotId >= static_cast<int>(_savedGames.size())) {
    throw engine::Error("[SaveLoadManager] There is no saved game {} of {} to delete", slotId, _savedGames.size());
  }
  // Copied out of the list, because the entry it comes from is erased at the end.
  const std::string id = _savedGames[static_cast<std::size_t>(slotId)].SlotInfo.Id;
  engine::PrefsStore& store = Store();
  store.InTransaction([&] {
    store.DeleteKey(id);
    // Removes the chapter texts that lie under keys of their own, for chapters 1 to 5, where they
    // exist.
    for (int chapter = 1; chapter <= 5; ++chapter) {
      if (store.HasKey(ChapterKey(id, chapter))) store.DeleteKey(ChapterKey(id, chapter));
    }
    SaveKeysContainer::Of(GetWorld()).RemoveKey(store, id);
  });
  // Erased after the transaction, so a failure in the store leaves the list unchanged. The later
  // slots move down by one: after deleting number 1, the former number 2 is number 1.
  _savedGames.erase(_savedGames.begin() + slotId);
}

void SaveLoadManager::ClearSaves() {
  engine::PrefsStore& store = Store();
  SaveKeysContainer& slots = SaveKeysContainer::Of(GetWorld());
  // A copy again, because the loop removes keys from the list it came from.
  const std::vector<std::string> ids = slots.GetKeys(store);
  store.InTransaction([&] {
    for (const std::string& id : ids) {
      store.DeleteKey(id);
      slots.RemoveKey(store, id);
    }
  });
}

// Writes the state to the debug log and repairs nothing: unlike LoadSaves, it leaves unreadable
// records where they are.
void SaveLoadManager::PrintEverything() {
  engine::PrefsStore& store = Store();
  const std::vector<std::string> ids = SaveKeysContainer::Of(GetWorld()).GetKeys(store);
  engine::LogDebug("Keys : {}", ids.size());
  for (const std::string& id : ids) {
    const RecordText<SaveLoadHelper> record = ReadRecord<SaveLoadHelper>(store.GetString(id));
    const RecordText<SaveMetaData> summary = ReadRecord<SaveMetaData>(store.GetString(MetaKey(id)));
    // For a record that does not read, the text "{0}" is logged literally, since it is passed as
    // an argument and not as a format.
    const std::string recordText = record.Record ? fmt::format("{} {} {}", record.Record->LastOpenScene,
                                                               record.Record->SlotInfo.Id, record.Record->SlotInfo.Date)
                                                 : "{0}";
    const std::string summaryText =
        summary.Record ? fmt::format("{} {}", summary.Record->LastOpenScene, summary.Record->Date) : "{0}";
    engine::LogDebug("{} : {}, {}", id, recordText, summaryText);
  }
  engine::LogDebug("Saves : {}", _savedGames.size());
  for (const SaveLoadHelper& record : _savedGames) {
    engine::LogDebug("{} {} {}", record.LastOpenScene, record.SlotInfo.Id, record.SlotInfo.Date);
  }
}

// ---- Settings

core::Settings SaveLoadManager::LoadSettings() {
  // Stored settings that read are returned as they are. Otherwise the first run's settings are
  // made, stored and returned, so the next call finds them.
  engine::PrefsStore& store = Store();
  const std::string text = store.GetString(kGameSettings);
  RecordText<core::Settings> read = ReadRecord<core::Settings>(text);
  if (read.Record) return *read.Record;
  if (read.IsDamaged()) {
    engine::LogError("[SaveLoadManager] The settings cannot be read ({}): the first run's settings take their place",
                     read.Fault);
  }
  core::GameServices& services = core::GameServices::Of(GetWorld());
  // The size comes from the screen's current resolution and the language from the device, so this
  // needs the world's services to be in place.
  const core::Settings settings =
      FirstRunSettings(services.Language, core::NativeResolution(services.GetScreen().CurrentResolution()));
  store.InTransaction([&] {
    // Like any stored text that does not read, the player's old settings are kept, not overwritten.
    if (read.IsDamaged()) SetAside(store, kGameSettings, text);
    store.SetString(kGameSettings, WriteRecord(settings, /*indented=*/false));
  });
  return settings;
}

void SaveLoadManager::SaveSettings() {
  const core::GameManager* game = core::GameManager::Instance();
  // The settings live in the game manager; without one there is nothing to store, and the stored
  // ones stay.
  if (game == nullptr) return;
  Store().SetString(kGameSettings, WriteRecord(game->GameSettings, /*indented=*/false));
  Flush();
}

// Stores settings put together from the arguments and does not touch the GameSettings of the game
// manager.
void SaveLoadManager::SaveSettings(float musicVolume, float soundVolume, core::Languages language,
                                   bool isPictureAnimated, bool isSubtitlesVisible) {
  core::Settings settings;
  settings.MusicVolume = musicVolume;
  settings.SoundVolume = soundVolume;
  settings.Language = language;
  settings.UseScenePictureAnimations = isPictureAnimated;
  settings.ShowSubtitlesInCutscenes = isSubtitlesVisible;
  Store().SetString(kGameSettings, WriteRecord(settings, /*indented=*/false));
  Flush();
}

engine::DeviceLanguage SaveLoadManager::GetSystemLanguage() {
  // The language is kept as the number of its enumerator, so changing the order of the enumeration
  // would change what stored values mean. With nothing stored the result is the enumerator
  // numbered 0.
  return static_cast<engine::DeviceLanguage>(Store().GetInt(kSystemLanguage, 0));
}

void SaveLoadManager::SetSystemLanguage(engine::DeviceLanguage language) {
  Store().SetInt(kSystemLanguage, static_cast<std::int64_t>(language));
  Flush();
}

// ---- Developer copies

void SaveLoadManager::SaveDevKeyChapterParameters(const std::vector<core::KeyChapterParameterModel>& parameter) {
  // The list is wrapped in a record with a member for it, which LoadDevKeyChapterParameters reads
  // back.
  Store().SetString(kDevKeyChapterParameters,
                    WriteRecord(DevKeyChapterParameterSerialization{parameter}, /*indented=*/false));
  Flush();
}

void SaveLoadManager::SaveCharacterStatusesParameters(const std::vector<core::CharacterModel>& parameter) {
  Store().SetString(kDevCharacterStatuses, WriteRecord(DevCharacterStatusSerialization{parameter}, /*indented=*/false));
  Flush();
}

// Reached through the hook that OnCreate sets. With no copy stored it returns quietly, and an
// unreadable one is logged; in both cases the live parameters stay.
void SaveLoadManager::LoadDevKeyChapterParameters() {
  engine::PrefsStore& store = Store();
  if (!store.HasKey(kDevKeyChapterParameters)) return;
  RecordText<DevKeyChapterParameterSerialization> read =
      ReadRecord<DevKeyChapterParameterSerialization>(store.GetString(kDevKeyChapterParameters));
  if (!read.Record) {
    engine::LogError("[SaveLoadManager] The developer's key parameters cannot be read: {}", read.Fault);
    return;
  }
  // Replaces the live list whole, without the merge with the defaults that loading a game makes.
  Story().AllKeyParameters = std::move(read.Record->KeyParameters);
}

}  // namespace save

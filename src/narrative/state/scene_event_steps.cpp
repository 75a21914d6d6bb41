/*
 * Carries out the steps that a scene's state machine runs: saving, renaming characters, changing
 * music, locking triggers, showing popups, checking the calendar and advancing its counters. Steps
 * that need data take it from the machine's current event record, so they work only while the
 * machine is running them. Several finish by scheduling a broadcast for the next frame that has
 * the machine check its events again; the year and day stage checks start the page turn instead
 * when they have no popup to show. Managers are looked up at each use, and a missing one usually
 * raises an error that names it.
 */
#include "narrative/state/scene_event_steps.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/resource_loader.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "narrative/state/scene_state_machine.h"
#include "save/save_load_manager.h"

namespace narrative {

namespace {

// Turns a null manager pointer into an error naming what is missing, so callers can chain straight
// onto the returned reference.
template <class T>
T& Required(T* instance, std::string_view what) {
  if (instance == nullptr) throw engine::NullReferenceError("There is no {}", what);
  return *instance;
}

core::GameManager& Game() { return Required(core::GameManager::Instance(), "game manager"); }

// Hands out the helper's own list by reference, not a copy.
std::vector<core::CharacterModel>& Characters() {
  return Required(core::CharacterParametersSerializeHelper::Initiate(), "CharacterParametersSerializeHelper")
      .Characters;
}

const core::Character& CharacterOf(const EventModel& record) {
  if (!record.Character) throw engine::NullReferenceError("The step names no character");
  return *record.Character.Get();
}

}  // namespace

// With the check, the season moves on and the turn stays until season 5 is over: season 4, turn 7
// becomes season 5, turn 7, and then season 1, turn 8. Without the check the season stays and the
// turn always rises by one.
SeasonAndTurn NextSeason(SeasonAndTurn now, bool needCheck) {
  if (needCheck) {
    if (now.Season < 5) return {now.Season + 1, now.Turn};
    now.Season = 1;
  }
  return {now.Season, now.Turn + 1};
}

// Year 2 after year 1 is due in chapter 3 but not in chapter 5, and an unchanged year is never
// due.
bool YearPopupDue(int currentYear, int previousYear, int chapter) {
  return currentYear != previousYear && chapter != 5;
}

// ---- The timed steps

void TimedSceneStep::OnCreate() { _stateMachine = GetObject().GetComponent<SceneStateMachine>(); }

SceneStateMachine& TimedSceneStep::Machine() {
  // A step made before its machine finds it when it first runs.
  if (!_stateMachine) _stateMachine = GetObject().GetComponent<SceneStateMachine>();
  SceneStateMachine* machine = _stateMachine.TryGet();
  if (machine == nullptr) throw engine::NullReferenceError("{} has no scene state machine beside it", Path());
  return *machine;
}

// The reference belongs to the machine's current event, so steps read it at once, before they
// schedule their end, and do not keep it. Outside a running step there is no record and this
// throws.
const EventModel& TimedSceneStep::Record() {
  const EventModel* record = Machine().CurrentEvent();
  if (record == nullptr) throw engine::NullReferenceError("{} runs outside a step of its machine", Path());
  return *record;
}

void TimedSceneStep::EndNextFrame() { StartRoutine(EndAfterAFrame()); }

// Waiting a frame lets the step's own call return before the machine is told to look at its events
// again.
engine::Routine TimedSceneStep::EndAfterAFrame() {
  co_await engine::NextFrame();
  GetWorld().GetMessenger().Broadcast(core::kCheckEventsInState);
}

void SaveGameEvent::Describe(engine::TypeBuilder<SaveGameEvent>& type) {
  type.Method("SaveGame", static_cast<void (SaveGameEvent::*)()>(&SaveGameEvent::SaveGame));
}

// The form content calls; it saves the state of the machine beside this step, while the other
// overload takes any machine.
void SaveGameEvent::SaveGame() { SaveGame(Machine()); }

void SaveGameEvent::SaveGame(SceneStateMachine& stateMachine) {
  const core::SceneStates state = stateMachine.GetCurrentState();
  // The step ends whatever the save does, so that a failed save does not hold the scene.
  EndNextFrame();
  const core::GameManager& game = Game();
  Required(save::SaveLoadManager::Instance(), "save manager")
      .SaveGame(game.Turn(), game.Chapter(), core::ActiveSceneName(GetWorld()), state);
}

void ChangeDescriptionEvent::Describe(engine::TypeBuilder<ChangeDescriptionEvent>& type) {
  type.Method("ChangeCharacterDescription", &ChangeDescriptionEvent::ChangeCharacterDescription);
}

// The order decides how a failure behaves. A step without a character throws before its end is
// scheduled, whereas a missing parameters manager throws afterwards, when the end is already on
// its way.
void ChangeDescriptionEvent::ChangeCharacterDescription(const std::string& newCharacterDescription) {
  const core::Character& character = CharacterOf(Record());
  EndNextFrame();
  Required(core::ParametersManager::Instance(), "parameters manager")
      .SetCharacterDescription(character, Characters(), newCharacterDescription);
}

void ChangeNameEvent::Describe(engine::TypeBuilder<ChangeNameEvent>& type) {
  type.Method("ChangeCharacterName", &ChangeNameEvent::ChangeCharacterName);
}

void ChangeNameEvent::ChangeCharacterName(const std::string& newCharacterName) {
  const core::Character& character = CharacterOf(Record());
  EndNextFrame();
  Required(core::ParametersManager::Instance(), "parameters manager")
      .SetCharacterName(character, Characters(), newCharacterName);
}

void ChangeSceneAudioClipEvent::Describe(engine::TypeBuilder<ChangeSceneAudioClipEvent>& type) {
  type.Method("ChangeSceneAudioClip", &ChangeSceneAudioClipEvent::ChangeSceneAudioClip);
}

void ChangeSceneAudioClipEvent::ChangeSceneAudioClip() {
  // The clip's asset reference is copied out of the record, so the rest of the method no longer
  // depends on the current event.
  const engine::Asset<engine::SoundClip> clip = Record().SceneAudioClip;
  EndNextFrame();
  core::SoundManager& sound = Required(core::SoundManager::Instance(), "sound manager");
  if (clip) {
    sound.PlaySituationMusicClip(*clip.Get());
  } else {
    // A step with no clip of its own leaves the choice of music to the sound manager.
    sound.PlaySituationMusicClip();
  }
}

void LockTriggersEvent::Describe(engine::TypeBuilder<LockTriggersEvent>& type) {
  type.Method("LockTriggers", &LockTriggersEvent::LockTriggers);
}

void LockTriggersEvent::LockTriggers(bool lockTrigger) {
  EndNextFrame();
  // The value is stored as text, so whoever reads this key must compare with the words true and
  // false.
  Required(core::KeyChapterParametersController::Initiate(), "key chapter parameters controller")
      .SetKeyChapterParameterValue("TriggerBlock", lockTrigger ? "true" : "false");
}

void ChangePortretEvent::Describe(engine::TypeBuilder<ChangePortretEvent>& type) {
  type.Method("ChangePortret", &ChangePortretEvent::ChangePortret);
}

void ChangePortretEvent::ChangePortret(const engine::Asset<core::Character>& /*character*/) {
  engine::LogError("Функция смены портрета ещё не реализована");
  EndNextFrame();
}

void PopupEvent::Describe(engine::TypeBuilder<PopupEvent>& type) { type.Method("ShowPopup", &PopupEvent::ShowPopup); }

// The popup's kind comes from the record and the asset's name from the argument; the kind decides
// where that name is looked up. No end is scheduled here, unlike in the steps above.
void PopupEvent::ShowPopup(const std::string& popup) {
  const core::PopupsEnum kind = Record().PopupType;
  engine::World& world = GetWorld();
  core::PopupContent content;
  switch (kind) {
    case core::PopupsEnum::InterludePopup: {
      const auto asset = core::ResourceLoader::Of(world).LoadAsset<core::Interlude>(world, popup);
      if (asset) {
        // The content is only a pointer, so it has to outlive this call. The step therefore keeps
        // its own copy of the interlude, which stays until another interlude replaces it.
        _interlude = std::make_shared<core::Interlude>(*asset.Get());
        content = _interlude.get();
      }
      break;
    }
    case core::PopupsEnum::InfoPopup:
    case core::PopupsEnum::CaseOfYearMainPopup:
    case core::PopupsEnum::ConditionHelpPopup: {
      const auto asset = core::ResourceLoader::Of(world).LoadAsset<core::InformationPopupContentKeeper>(world, popup);
      if (asset) content = asset.Get();
      break;
    }
    case core::PopupsEnum::ObjectivePopup:
      if (core::Objective* objective = core::ResourceLoader::Of(world).LoadObjective(world, popup)) content = objective;
      break;
    case core::PopupsEnum::EventPopup:
      if (auto* story = core::KeyChapterParametersController::Initiate()) {
        // Taken by reference because the content will point at an element of this list; a local
        // copy would leave it dangling.
        auto& events = story->AllGameEvents();
        const auto found = std::ranges::find(events, popup, &core::GameEvent::AssetName);
        if (found != events.end()) content = &*found;
      }
      break;
    default:
      break;
  }
  // Reached even when nothing was found or the kind has no case above: the window manager then
  // gets the kind with content that was never filled in.
  Required(core::UIManager::Initiate(), "window manager").ShowPopupForStep(kind, content);
}

// ---- Checks at the start of a scene

void CheckYearEvent::Describe(engine::TypeBuilder<CheckYearEvent>& type) {
  type.Method("CheckYear", &CheckYearEvent::CheckYear);
}

void CheckYearEvent::CheckYear() {
  const core::GameManager& game = Game();
  const core::GameManagerSerializer& years = game.GameManagerSerializer;
  // With no new year to announce, the page turn starts straight away. Otherwise this method does
  // not start it and only arranges the popup.
  if (!YearPopupDue(years.CurrentYear(), years.PreviousYear(), game.Chapter())) {
    GetWorld().GetMessenger().Broadcast(kStartPageTurnAnim);
    return;
  }
  core::UIManager& ui = Required(core::UIManager::Initiate(), "window manager");
  // The delayed call holds a handle to the window manager and nothing of this step, so either may
  // be destroyed during the wait; a vanished manager simply means no popup.
  ui.CallLater(0.5, [window = engine::Handle<core::UIManager>(&ui)] {
    if (core::UIManager* alive = window.TryGet()) alive->ShowYearIncrementPopup();
  });
}

void CheckInsurrectionDayStageEvent::Describe(engine::TypeBuilder<CheckInsurrectionDayStageEvent>& type) {
  type.Method("CheckDayStageEvent", &CheckInsurrectionDayStageEvent::CheckDayStageEvent);
}

void CheckInsurrectionDayStageEvent::CheckDayStageEvent() {
  const core::GameManager& game = Game();
  // An unchanged day stage means nothing to announce, so the page turn starts at once, as in the
  // year check.
  if (game.InsurrectionDayStage() == game.InsurrectionPreviousDayStage()) {
    GetWorld().GetMessenger().Broadcast(kStartPageTurnAnim);
    return;
  }
  Required(core::UIManager::Initiate(), "window manager").ShowInsurrectionDayStagePopup();
}

void InsurrectionSidePopupEvent::Describe(engine::TypeBuilder<InsurrectionSidePopupEvent>& type) {
  type.Method("ShowInsurrectionSidePopup", &InsurrectionSidePopupEvent::ShowInsurrectionSidePopup);
}

void InsurrectionSidePopupEvent::ShowInsurrectionSidePopup() {
  if (Game().Chapter() != 5) return;
  const auto& story = Required(core::KeyChapterParametersController::Initiate(), "key chapter parameters controller");
  bool sideTaken = false;
  // Both sides are looked up even when the first is already unlocked, so an unregistered objective
  // is reported in every case. One unlocked side is enough for the popup.
  for (const core::ObjectiveEnum side : {core::ObjectiveEnum::Мятежник, core::ObjectiveEnum::ЗащитникИмперии}) {
    const core::Objective* objective = story.GetObjectiveByName(side);
    if (objective == nullptr) {
      throw engine::NullReferenceError("The objective {} is not registered", engine::EnumName(side));
    }
    sideTaken = sideTaken || objective->Unlocked();
  }
  if (sideTaken) Required(core::UIManager::Initiate(), "window manager").ShowInsurrectionSidePopup();
}

// ---- The flow's counters

void IncreaseYear::Describe(engine::TypeBuilder<IncreaseYear>& type) {
  type.Method("IncreaseYearEvent", &IncreaseYear::IncreaseYearEvent);
}

void IncreaseYear::IncreaseYearEvent() { Game().IncreaceYear(1); }

void IncreaceTurn::Describe(engine::TypeBuilder<IncreaceTurn>& type) {
  type.Method("IncreaceTurnEvent", static_cast<void (IncreaceTurn::*)(bool)>(&IncreaceTurn::IncreaceTurnEvent));
}

void IncreaceTurn::IncreaceTurnEvent(bool needCheck) {
  core::GameManager& game = Game();
  // Both values are worked out before either is set, so the new turn is based on the old season.
  // The comparison below also needs the old season, and must stay ahead of SetSeason.
  const SeasonAndTurn next = NextSeason({game.Season(), game.Turn()}, needCheck);
  if (next.Season != game.Season()) engine::LogDebug("Season {}", next.Season);
  game.SetSeason(next.Season);
  game.SetTurn(next.Turn);
}

// Sets the turn outright and leaves the season alone, unlike the bool overload. An int argument
// picks this one, so passing 1 means turn 1, not a checked advance.
void IncreaceTurn::IncreaceTurnEvent(int turn) { Game().SetTurn(turn); }

}  // namespace narrative

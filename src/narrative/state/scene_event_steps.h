#pragma once

#include <memory>
#include <string>

#include "core/hero/character.h"
#include "core/hero/story_models.h"
#include "core/scene_states.h"
#include "engine/content/assets.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace narrative {

class SceneStateMachine;
struct EventModel;

// The base of the steps that do their work at once and end one frame later, so that the machine has dropped them
// from their queue before the next step starts. Each finds the machine on its own object when it is created.
class TimedSceneStep : public engine::Component {
 protected:
  void OnCreate() override;
  // The machine on this object; throws a null reference when there is none.
  SceneStateMachine& Machine();
  // The record of the step that is running; throws a null reference when no step runs.
  const EventModel& Record();
  // Ends the step in the next frame.
  void EndNextFrame();

 private:
  engine::Routine EndAfterAFrame();

  engine::Handle<SceneStateMachine> _stateMachine;
};

// Saves the game in the slot in play, with the state the scene is in, so that a loaded game resumes there.
class SaveGameEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<SaveGameEvent>& type);
  // With the machine on this object.
  void SaveGame();
  void SaveGame(SceneStateMachine& stateMachine);
};

// Gives the step's character a new description term.
class ChangeDescriptionEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<ChangeDescriptionEvent>& type);
  void ChangeCharacterDescription(const std::string& newCharacterDescription);
};

// Gives the step's character a new name.
class ChangeNameEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<ChangeNameEvent>& type);
  void ChangeCharacterName(const std::string& newCharacterName);
};

// Plays the step's clip as the scene's music.
class ChangeSceneAudioClipEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<ChangeSceneAudioClipEvent>& type);
  void ChangeSceneAudioClip();
};

// Locks or unlocks the story's trigger scenes through the key chapter parameter "TriggerBlock".
class LockTriggersEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<LockTriggersEvent>& type);
  void LockTriggers(bool lockTrigger);
};

// A character's portrait cannot be changed yet; the step says so and ends, so that the scene goes on.
class ChangePortretEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<ChangePortretEvent>& type);
  void ChangePortret(const engine::Asset<core::Character>& character);
};

// Opens the popup of the step's kind; the popup's closing ends the step. The content is an asset named by key: an
// interlude, an information popup's content, a game event or an objective, as the kind takes.
class PopupEvent : public TimedSceneStep {
 public:
  static void Describe(engine::TypeBuilder<PopupEvent>& type);
  void ShowPopup(const std::string& popup);

 private:
  // The interlude popup marks its interlude as opened: it gets a copy of the asset of its own.
  std::shared_ptr<core::Interlude> _interlude;
};

// Shows the new year's popup when the year changed since the last scene (never in the war), else lets the page
// turn at once.
class CheckYearEvent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CheckYearEvent>& type);
  void CheckYear();
};

// Shows the insurrection's day-stage popup when the day stage changed, else lets the page turn at once.
class CheckInsurrectionDayStageEvent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CheckInsurrectionDayStageEvent>& type);
  void CheckDayStageEvent();
};

// In the war, once the hero has taken a side, shows the side popup when its scene starts.
class InsurrectionSidePopupEvent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<InsurrectionSidePopupEvent>& type);
  void ShowInsurrectionSidePopup();

 protected:
  void Start() override { ShowInsurrectionSidePopup(); }
};

// Lets the flow move the year on by one.
class IncreaseYear : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<IncreaseYear>& type);
  void IncreaseYearEvent();
};

// Lets the flow move the season or the turn on. Seasons run from 1 to 5 within a turn.
class IncreaceTurn : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<IncreaceTurn>& type);
  void IncreaceTurnEvent(bool needCheck);
  // Sets the turn outright.
  void IncreaceTurnEvent(int turn);
};

// ---- Rules

struct SeasonAndTurn {
  int Season = 1;
  int Turn = 1;
  friend bool operator==(const SeasonAndTurn&, const SeasonAndTurn&) = default;
};
// The season and turn after one step: with the check the season moves on and, after the fifth, the turn; without
// it only the turn moves.
SeasonAndTurn NextSeason(SeasonAndTurn now, bool needCheck);

// Whether the new year's popup is due: the year changed, and the story is not in the war.
bool YearPopupDue(int currentYear, int previousYear, int chapter);

}  // namespace narrative

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/scene_states.h"
#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/world/component.h"
#include "engine/world/event.h"

namespace narrative {

// What a step does: calls that content binds to methods of components, each with its fixed arguments. A record that
// holds it can be moved, which an event object cannot, so the queues can drop their steps as they run.
struct StepAction {
  std::vector<engine::Binding> Bindings;

  // Each call's failure is logged with its target and does not stop the others.
  void Invoke() const;
};

// One authored step of a scene's state machine. `Action` is what the step does, usually one method of a step
// component on the machine's object; the other fields are read by the step components themselves, which find their
// record at the head of their state's list while their action runs.
struct EventModel {
  core::PopupsEnum PopupType = core::PopupsEnum::TriggerPopoup;
  engine::Asset<core::Character> Character;
  engine::Asset<engine::SoundClip> SceneAudioClip;
  StepAction Action;

  static void Describe(engine::TypeBuilder<EventModel>& type);

  // Marks the step while its action runs, so that a nested run of the machine takes the step after it; not authored.
  std::uint64_t Taken = 0;
};

// The course of one story scene in six states, each with a queue of authored steps run one at a time. The machine
// shows nothing: it decides when a step starts and when a state is over. A state is entered by its enter event,
// which the scene's animation and consequence components send when their part is done; each step ends with
// "CheckEventsInState", which starts the next one; a state whose queue is empty sends its exit event, which those
// components answer with the next animation and the next state. A scene opened from a save resumes in the game
// manager's state; the chapter books begin in the pregame instead.
class SceneStateMachine : public engine::Component {
 public:
  std::vector<EventModel> ShowAnimationsStateEvents;
  std::vector<EventModel> PregameStateEvents;
  std::vector<EventModel> GameSetupStateEvents;
  std::vector<EventModel> GameResolveStateEvents;
  std::vector<EventModel> PostgameStateEvents;
  std::vector<EventModel> HideAnimationStateEvents;
  bool StartChapterWindow = false;

  static void Describe(engine::TypeBuilder<SceneStateMachine>& type);

  // The queue of the current state. Throws a null reference for a state outside the six.
  std::vector<EventModel>& GetEventsByState();
  core::SceneStates GetCurrentState() const { return _currentState; }
  // Sets the state without running anything.
  void SetState(core::SceneStates state) { _currentState = state; }
  void DebugMessage(const std::string& text);
  // The step started last; valid while its action runs.
  EventModel* CurrentEvent() const { return _currentEvent; }
  void SetCurrentEvent(EventModel* event) { _currentEvent = event; }

  // Entering or continuing each state; the same handler serves the enter event and a step's end.
  void ShowAnimationState();
  void PregameState();
  void GameSetupState();
  void GameResolveState();
  void PostgameState();
  void HideAnimationState();
  // A step has ended: the current state goes on, unless this machine's object is hidden.
  void CheckEventsInState();

 protected:
  void Start() override;

 private:
  void EnterState(core::SceneStates state);
  void InvokeStateEvent(std::vector<EventModel>& events);

  core::SceneStates _currentState = core::SceneStates::SceneState_SHOW_ANIMATION;
  EventModel* _currentEvent = nullptr;
  std::uint64_t _lastTaken = 0;
};

}  // namespace narrative

template <>
struct engine::CustomFieldType<narrative::StepAction> {
  static const engine::FieldType& Get();
};

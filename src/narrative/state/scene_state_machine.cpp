/*
 * Drives a scene by messages: an enter message or core::kCheckEventsInState leads to EnterState,
 * which starts one waiting step of the state's queue or, when none waits, broadcasts the state's
 * exit message. StateTable ties a state to its queue and exit message, so the same code serves the
 * six states. InvokeStateEvent marks a step as taken, runs its action and erases it afterwards, so
 * a queue shrinks as the scene goes on. Start registers the listeners before it enters the first
 * state.
 */
#include "narrative/state/scene_state_machine.h"

#include <algorithm>
#include <array>

#include "core/events.h"
#include "core/managers/game_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/events.h"

namespace narrative {

namespace {

// Each state with its queue and the event that says its queue is done.
struct StateRow {
  core::SceneStates State;
  // A pointer to a member, not to a vector: the one static table serves every machine, and each
  // applies it to itself with this->*.
  std::vector<EventModel> SceneStateMachine::*Queue;
  const engine::Message<>* Exit;
};

const std::array<StateRow, 6>& StateTable() {
  static const std::array<StateRow, 6> table{{
      {core::SceneStates::SceneState_SHOW_ANIMATION, &SceneStateMachine::ShowAnimationsStateEvents,
       &kStartPageTurnAnim},
      {core::SceneStates::SceneState_PREGAME, &SceneStateMachine::PregameStateEvents, &kPregameStateFinished},
      {core::SceneStates::SceneState_GAME_SETUP, &SceneStateMachine::GameSetupStateEvents,
       &core::kStartGameSetupStateEvent},
      {core::SceneStates::SceneState_GAME_RESOLVE, &SceneStateMachine::GameResolveStateEvents,
       &kSetConsequenceActiveEvent},
      {core::SceneStates::SceneState_POSTGAME, &SceneStateMachine::PostgameStateEvents,
       &core::kFinishConsequenceAnimationEvent},
      {core::SceneStates::SceneState_HIDE_ANIMATION, &SceneStateMachine::HideAnimationStateEvents,
       &core::kFinishHideAnimationStateEvents},
  }};
  return table;
}

// Gives null for a state without a row. GetEventsByState turns that into an error and
// CheckEventsInState into doing nothing, while EnterState dereferences the result and so must be
// given a state that has a row.
const StateRow* RowOf(core::SceneStates state) {
  const auto& table = StateTable();
  const auto found = std::ranges::find(table, state, &StateRow::State);
  return found == table.end() ? nullptr : &*found;
}

// Lets the Action field of a step be read from content as a plain list of bindings. The void
// pointers passed in must point to StepAction objects, since the casts do not check.
class StepActionFieldType final : public engine::FieldType {
 public:
  std::string Name() const override { return "a list of calls"; }
  std::type_index Type() const override { return typeid(StepAction); }
  void Read(const engine::Value& value, void* target, engine::ReadContext& context) const override {
    engine::detail::ReadBindings(value, static_cast<StepAction*>(target)->Bindings, context);
  }
  // Bindings are read but not written back: the source is ignored and the value is empty.
  engine::Value Write(const void* /*source*/) const override { return {}; }
  void Copy(const void* source, void* target) const override {
    static_cast<StepAction*>(target)->Bindings = static_cast<const StepAction*>(source)->Bindings;
  }
  void Remap(void* target, const engine::Remapper& remapper) const override {
    engine::detail::RemapBindings(static_cast<StepAction*>(target)->Bindings, remapper);
  }
};

}  // namespace

void StepAction::Invoke() const {
  // The loop runs over a copy, so a call that changes Bindings does not invalidate the iteration.
  for (const engine::Binding& binding : std::vector(Bindings)) engine::detail::CallBinding(binding, {});
}

// Taken is not registered here, so a step read from content keeps its default of 0, which means
// waiting.
void EventModel::Describe(engine::TypeBuilder<EventModel>& type) {
  type.Field("PopupType", &EventModel::PopupType)
      .Field("Character", &EventModel::Character)
      .Field("SceneAudioClip", &EventModel::SceneAudioClip)
      .Field("Action", &EventModel::Action);
}

void SceneStateMachine::Describe(engine::TypeBuilder<SceneStateMachine>& type) {
  type.Field("_currentState", &SceneStateMachine::_currentState)
      .Field("ShowAnimationsStateEvents", &SceneStateMachine::ShowAnimationsStateEvents)
      .Field("PregameStateEvents", &SceneStateMachine::PregameStateEvents)
      .Field("GameSetupStateEvents", &SceneStateMachine::GameSetupStateEvents)
      .Field("GameResolveStateEvents", &SceneStateMachine::GameResolveStateEvents)
      .Field("PostgameStateEvents", &SceneStateMachine::PostgameStateEvents)
      .Field("HideAnimationStateEvents", &SceneStateMachine::HideAnimationStateEvents)
      .Field("StartChapterWindow", &SceneStateMachine::StartChapterWindow)
      .Method("GetCurrentState", &SceneStateMachine::GetCurrentState)
      .Method("SetState", &SceneStateMachine::SetState)
      .Method("DebugMessage", &SceneStateMachine::DebugMessage)
      .Method("ShowAnimationState", &SceneStateMachine::ShowAnimationState)
      .Method("PregameState", &SceneStateMachine::PregameState)
      .Method("GameSetupState", &SceneStateMachine::GameSetupState)
      .Method("GameResolveState", &SceneStateMachine::GameResolveState)
      .Method("PostgameState", &SceneStateMachine::PostgameState)
      .Method("HideAnimationState", &SceneStateMachine::HideAnimationState)
      .Method("CheckEventsInState", &SceneStateMachine::CheckEventsInState);
}

std::vector<EventModel>& SceneStateMachine::GetEventsByState() {
  const StateRow* row = RowOf(_currentState);
  if (row == nullptr) throw engine::NullReferenceError("");
  return this->*(row->Queue);
}

void SceneStateMachine::DebugMessage(const std::string& text) { engine::LogDebug("{}", text); }

// The listeners come first because entering a state can at once run a step or broadcast an exit
// message, and the replies must find this machine listening.
void SceneStateMachine::Start() {
  Listen(kShowAnimationStateEvent, [this] { ShowAnimationState(); });
  Listen(kPregameStateEvent, [this] { PregameState(); });
  Listen(kGameSetupStateEvent, [this] { GameSetupState(); });
  Listen(kGameResolveStateEvent, [this] { GameResolveState(); });
  Listen(kPostgameStateEvent, [this] { PostgameState(); });
  Listen(kHideAnimationStateEvent, [this] { HideAnimationState(); });
  Listen(core::kCheckEventsInState, [this] { CheckEventsInState(); });
  // This branch does not consult the game manager, so a state stored there has no effect on such a
  // scene.
  if (StartChapterWindow) {
    PregameState();
    return;
  }
  if (const core::GameManager* game = core::GameManager::Instance()) {
    _currentState = game->CurrentState;
  } else {
    engine::LogError("[SceneStateMachine] There is no game manager: {} begins from its first state", Path());
    _currentState = core::SceneStates::SceneState_SHOW_ANIMATION;
  }
  // Goes through CheckEventsInState rather than EnterState, because the state taken from the game
  // manager may have no row and the object may be inactive; in both cases nothing starts.
  CheckEventsInState();
}

// The six enter handlers pass fixed states that have rows, so they need no lookup first. Unlike
// CheckEventsInState they do not test whether the object is active.
void SceneStateMachine::ShowAnimationState() { EnterState(core::SceneStates::SceneState_SHOW_ANIMATION); }
void SceneStateMachine::PregameState() { EnterState(core::SceneStates::SceneState_PREGAME); }
void SceneStateMachine::GameSetupState() { EnterState(core::SceneStates::SceneState_GAME_SETUP); }
void SceneStateMachine::GameResolveState() { EnterState(core::SceneStates::SceneState_GAME_RESOLVE); }
void SceneStateMachine::PostgameState() { EnterState(core::SceneStates::SceneState_POSTGAME); }
void SceneStateMachine::HideAnimationState() { EnterState(core::SceneStates::SceneState_HIDE_ANIMATION); }

void SceneStateMachine::CheckEventsInState() {
  if (!GetObject().IsActiveSelf()) return;
  // SetState and the game manager can store a value outside the table; then no step runs and no
  // exit message is sent.
  if (RowOf(_currentState) == nullptr) return;
  EnterState(_currentState);
}

// Runs at most one step per call. With steps A and B queued, the first call runs A, the next
// message runs B, and the one after that finds nothing waiting and broadcasts the exit message.
void SceneStateMachine::EnterState(core::SceneStates state) {
  _currentState = state;
  const StateRow& row = *RowOf(state);
  std::vector<EventModel>& queue = this->*(row.Queue);
  const bool logsBefore = state == core::SceneStates::SceneState_GAME_SETUP;
  const bool logsAfter =
      state == core::SceneStates::SceneState_POSTGAME || state == core::SceneStates::SceneState_HIDE_ANIMATION;
  if (state == core::SceneStates::SceneState_PREGAME) {
    engine::LogDebug("--- PREGAME START {} : {}", queue.size(), GetWorld().RealTime());
  }
  if (logsBefore) engine::LogDebug("{}", engine::EnumName(state));
  // Testing for an empty queue would not do: a step whose action is still running stays in the
  // list with a nonzero Taken. If the only step continues the machine from within its own action,
  // nothing is waiting and the exit message goes out. The test also guarantees that
  // InvokeStateEvent finds a step.
  const bool waiting = std::ranges::any_of(queue, [](const EventModel& step) { return step.Taken == 0; });
  if (!waiting) {
    GetWorld().GetMessenger().Broadcast(*row.Exit);
    return;
  }
  InvokeStateEvent(queue);
  if (logsAfter) engine::LogDebug("{}", engine::EnumName(state));
}

// Needs at least one step with Taken at 0, since the search result is dereferenced without a test.
void SceneStateMachine::InvokeStateEvent(std::vector<EventModel>& events) {
  // The step stays in its list, and first among the steps not yet taken, until its action has returned. A step
  // whose action lets the machine go on at once (a nested run) so starts the step after it, never itself again.
  const auto next = std::ranges::find(events, std::uint64_t{0}, &EventModel::Taken);
  // Incremented before use, so serials begin at 1 and do not collide with the 0 of a waiting step.
  const std::uint64_t serial = ++_lastTaken;
  next->Taken = serial;
  EventModel* const outer = _currentEvent;
  _currentEvent = &*next;
  // A copy, so that the action runs even when a nested run changes the list under it.
  const StepAction action = next->Action;
  action.Invoke();
  // Removal goes by serial because a nested run may have shifted the elements and made the
  // iterator stale. If A has serial 1 and its action runs B with serial 2, B is erased first and A
  // is then still found by its 1.
  std::erase_if(events, [serial](const EventModel& step) { return step.Taken == serial; });
  // Gives a surrounding run its record back, or null at the outermost level. In the same queue the
  // outer step lies before this one, so the erasure has not moved it.
  _currentEvent = outer;
}

}  // namespace narrative

const engine::FieldType& engine::CustomFieldType<narrative::StepAction>::Get() {
  static const narrative::StepActionFieldType type;
  return type;
}

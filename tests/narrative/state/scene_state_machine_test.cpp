/*
 * Tests the machine that works through a scene's six states, each with its own queue of steps. An
 * enter event selects a state and runs its first step, every check-events message runs the next,
 * and a message that finds the queue empty makes the machine send the state's exit event. The
 * table in AllStates pairs these events and queues, so that tests can apply one rule to all six
 * states. NoteStep records which steps ran, while heard records the exit events sent. Other tests
 * cover hidden machines, two machines at once, resuming from a save and a state with no queue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events.h"
#include "narrative/events.h"
#include "narrative/state/scene_event_steps.h"
#include "narrative/state/scene_state_machine.h"
#include "narrative/state/story_fixture.h"

namespace narrative::testing {
namespace {

using core::SceneStates;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each state with the event that enters it and the one the machine sends when the state's steps are done.
struct StateEvents {
  SceneStates State;
  const engine::Message<>* Enter;
  const engine::Message<>* Exit;
  // A pointer to member, so one row of the table serves whichever machine a test has just made.
  std::vector<EventModel> SceneStateMachine::*Queue;
};

// The list is a static local, built on the first call, so the returned reference and references to
// its rows stay valid for the whole run.
const std::vector<StateEvents>& AllStates() {
  static const std::vector<StateEvents> states{
      {SceneStates::SceneState_SHOW_ANIMATION, &kShowAnimationStateEvent, &kStartPageTurnAnim,
       &SceneStateMachine::ShowAnimationsStateEvents},
      {SceneStates::SceneState_PREGAME, &kPregameStateEvent, &kPregameStateFinished,
       &SceneStateMachine::PregameStateEvents},
      {SceneStates::SceneState_GAME_SETUP, &kGameSetupStateEvent, &core::kStartGameSetupStateEvent,
       &SceneStateMachine::GameSetupStateEvents},
      {SceneStates::SceneState_GAME_RESOLVE, &kGameResolveStateEvent, &kSetConsequenceActiveEvent,
       &SceneStateMachine::GameResolveStateEvents},
      {SceneStates::SceneState_POSTGAME, &kPostgameStateEvent, &core::kFinishConsequenceAnimationEvent,
       &SceneStateMachine::PostgameStateEvents},
      {SceneStates::SceneState_HIDE_ANIMATION, &kHideAnimationStateEvent, &core::kFinishHideAnimationStateEvents,
       &SceneStateMachine::HideAnimationStateEvents},
  };
  return states;
}

// A step that only notes that it ran, so that a test sees the order.
class NoteStep : public engine::Component {
 public:
  // Bindings find a method by its text name, so a method missing here could not be called through
  // Call(object, "Note").
  static void Describe(engine::TypeBuilder<NoteStep>& type) {
    type.Method("Note", &NoteStep::Note).Method("NoteAndGoOn", &NoteStep::NoteAndGoOn);
  }
  void Note(const std::string& text) { Notes.push_back(text); }
  // Lets the machine go on inside its own action, as a step that ends at once would.
  void NoteAndGoOn(const std::string& text) {
    Notes.push_back(text);
    // The message goes out before this method returns, so the machine is asked for the next step
    // while it is still running this one.
    GetWorld().GetMessenger().Broadcast(core::kCheckEventsInState);
  }
  std::vector<std::string> Notes;
};

class SceneStateMachineTest : public StoryTest {
 protected:
  SceneStateMachineTest() {
    Start();
    // Only exit events are listened to, so in these tests heard is exactly the list of states that
    // ended.
    for (const StateEvents& state : AllStates()) Hear(*state.Exit);
  }

  // A machine in the scene, with the steps it is given, started in the game manager's state.
  SceneStateMachine& MakeMachine(const std::function<void(SceneStateMachine&, engine::Object&)>& author = {}) {
    // Every call adds another object and points machine and notes at the newest one; a test that
    // needs an earlier machine must keep its own pointer.
    engine::Object& object = world.CreateObject("Scene");
    notes = object.AddComponent<NoteStep>();
    machine = object.AddComponent<SceneStateMachine>();
    // The author function runs before the first frame, so the queues and flags it sets are there
    // when the machine starts.
    if (author) author(*machine, object);
    Frames();
    return *machine;
  }
  static EventModel Step(engine::Binding binding) {
    EventModel step;
    step.Action.Bindings.push_back(std::move(binding));
    return step;
  }
  void Broadcast(const engine::Message<>& message) { world.GetMessenger().Broadcast(message); }

  SceneStateMachine* machine = nullptr;
  NoteStep* notes = nullptr;
};

TEST_F(SceneStateMachineTest, AStateWithoutStepsEndsInTheCallThatEntersIt) {
  MakeMachine();
  // Drops whatever the machine sent on starting, so that each round below sees just the one exit
  // event.
  heard.clear();
  for (const StateEvents& state : AllStates()) {
    Broadcast(*state.Enter);
    EXPECT_EQ(machine->GetCurrentState(), state.State);
    EXPECT_THAT(heard, ElementsAre(std::string(state.Exit->Name))) << engine::EnumName(state.State);
    heard.clear();
  }
}

TEST_F(SceneStateMachineTest, StepsRunOneAtATimeAndTheLastEndsTheState) {
  MakeMachine([](SceneStateMachine& m, engine::Object& object) {
    for (const char* text : {"first", "second", "third"}) {
      m.PregameStateEvents.push_back(Step(Call(object, "Note", {engine::Value(text)})));
    }
  });
  heard.clear();
  Broadcast(kPregameStateEvent);
  EXPECT_THAT(notes->Notes, ElementsAre("first"));
  Broadcast(core::kCheckEventsInState);
  Broadcast(core::kCheckEventsInState);
  EXPECT_THAT(notes->Notes, ElementsAre("first", "second", "third"));
  // The third step has started but not ended, so the state is still open. Three steps need three
  // messages: two start the remaining steps, and the third finds the queue empty and ends the
  // state.
  EXPECT_THAT(heard, IsEmpty());
  Broadcast(core::kCheckEventsInState);
  EXPECT_THAT(heard, ElementsAre("PregameStateFinished"));
  EXPECT_THAT(machine->PregameStateEvents, IsEmpty());
  // Entering the state again repeats no step, since each was removed as it ran; only the exit
  // event is sent once more.
  Broadcast(kPregameStateEvent);
  EXPECT_THAT(heard, ElementsAre("PregameStateFinished", "PregameStateFinished")) << "an emptied state ends again";
  EXPECT_EQ(notes->Notes.size(), 3U);
}

TEST_F(SceneStateMachineTest, AStepThatLetsTheMachineGoOnAtOnceStartsTheNextAndNeverItselfAgain) {
  MakeMachine([](SceneStateMachine& m, engine::Object& object) {
    m.GameSetupStateEvents.push_back(Step(Call(object, "NoteAndGoOn", {engine::Value("quick")})));
    m.GameSetupStateEvents.push_back(Step(Call(object, "Note", {engine::Value("next")})));
  });
  Broadcast(kGameSetupStateEvent);
  // "quick" asks for the next step from inside its own action. The machine must therefore take a
  // step off the queue before running it, or the nested message would find "quick" at the front
  // again and never get past it.
  EXPECT_THAT(notes->Notes, ElementsAre("quick", "next"));
  EXPECT_THAT(machine->GameSetupStateEvents, IsEmpty());
}

TEST_F(SceneStateMachineTest, AHiddenMachineIgnoresTheEndOfAStepButObeysTheStatesItIsSent) {
  MakeMachine([](SceneStateMachine& m, engine::Object& object) {
    m.PostgameStateEvents.push_back(Step(Call(object, "Note", {engine::Value("a")})));
    m.PostgameStateEvents.push_back(Step(Call(object, "Note", {engine::Value("b")})));
  });
  Broadcast(kPostgameStateEvent);
  machine->GetObject().SetActive(false);
  // An inactive object still has its machine listening for state events, but this message must not
  // advance the queue, so "b" stays where it is.
  Broadcast(core::kCheckEventsInState);
  EXPECT_THAT(notes->Notes, ElementsAre("a"));
  // Entering the same state again picks up with what is left in the queue, so "b" runs and "a"
  // does not repeat.
  Broadcast(kPostgameStateEvent);
  EXPECT_THAT(notes->Notes, ElementsAre("a", "b"));
}

TEST_F(SceneStateMachineTest, TwoMachinesBothGoOnWhenAStepEnds) {
  MakeMachine([](SceneStateMachine& m, engine::Object& object) {
    m.PregameStateEvents.push_back(Step(Call(object, "Note", {engine::Value("one")})));
  });
  // The next MakeMachine repoints machine, so the first one is kept here.
  SceneStateMachine* first = machine;
  MakeMachine([](SceneStateMachine& m, engine::Object& object) {
    m.PregameStateEvents.push_back(Step(Call(object, "Note", {engine::Value("two")})));
  });
  first->SetState(SceneStates::SceneState_PREGAME);
  machine->SetState(SceneStates::SceneState_PREGAME);
  // A single message must reach both machines; neither may use it up for the other.
  Broadcast(core::kCheckEventsInState);
  EXPECT_THAT(first->PregameStateEvents, IsEmpty());
  EXPECT_THAT(machine->PregameStateEvents, IsEmpty());
}

// A scene opened from a save resumes in the state the game manager holds and goes on from there; a state whose
// steps are all done ends at once, so the scene's other parts take over.
TEST_F(SceneStateMachineTest, AScenePicksUpInTheSavedStateAndGoesOnFromIt) {
  for (const StateEvents& state : AllStates()) {
    game->CurrentState = state.State;
    // Cleared before the machine is made, so the exit check below also covers its start: with a
    // step left in the queue, starting must not end the state.
    heard.clear();
    MakeMachine([&](SceneStateMachine& m, engine::Object& object) {
      (m.*state.Queue).push_back(Step(Call(object, "Note", {engine::Value("left")})));
    });
    // No enter event was sent; the machine ran the step on its own from the state held by the game
    // manager.
    EXPECT_THAT(notes->Notes, ElementsAre("left")) << engine::EnumName(state.State);
    Broadcast(core::kCheckEventsInState);
    EXPECT_THAT(heard, ElementsAre(std::string(state.Exit->Name))) << engine::EnumName(state.State);
    // Without this, the machine of an earlier round would hear the next round's message as well
    // and could add an exit event of its own.
    world.Destroy(machine->GetObject());
  }
}

TEST_F(SceneStateMachineTest, AChapterBookBeginsInThePregameWhateverWasSaved) {
  game->CurrentState = SceneStates::SceneState_POSTGAME;
  // The flag outranks the saved state. The pregame's queue is empty, so the machine ends it while
  // starting, and the exit event is there without any broadcast from the test.
  MakeMachine([](SceneStateMachine& m, engine::Object& /*object*/) { m.StartChapterWindow = true; });
  EXPECT_EQ(machine->GetCurrentState(), SceneStates::SceneState_PREGAME);
  EXPECT_THAT(heard, ElementsAre("PregameStateFinished"));
}

TEST_F(SceneStateMachineTest, AStateOutsideTheSixHasNoQueue) {
  MakeMachine();
  machine->SetState(static_cast<SceneStates>(9));
  // Asking for the queue directly throws, whereas the check-events message sent below is ignored
  // without an exception or an exit event.
  EXPECT_THROW(machine->GetEventsByState(), engine::NullReferenceError);
  heard.clear();
  Broadcast(core::kCheckEventsInState);
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace narrative::testing

/*
 * Checks where routines, which are C++ coroutines run by a component, pause, resume and end.
 * Runner collects the steps a routine notes, and the tests advance the world frame by frame and
 * compare the list. StartRoutine runs the part up to the first wait before it returns; later parts
 * run inside World::Frame. The tests also cover nested routines, stopping, hiding, destruction,
 * delayed calls and exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Runs whatever routine a test gives it and writes down the steps.
class Runner : public Component {
 public:
  std::vector<std::string> Steps;
  // Registering the method under its name lets Invoke find it from a string.
  static void Describe(TypeBuilder<Runner>& type) { type.Method("Note", &Runner::Note); }
  void Note(std::string step) { Steps.push_back(std::move(step)); }
};

class Routines : public WorldTest {
 protected:
  // Both references are set up after the base class has built the world, and in this order, since
  // runner is added to object.
  Object& object = world.CreateObject("A");
  Runner& runner = *object.AddComponent<Runner>();
};

// Passes through three kinds of wait and notes the frame or time at which it resumes.
Routine Waits(Runner& runner, World& world) {
  runner.Note("first");
  co_await NextFrame();
  runner.Note(fmt::format("next {}", world.FrameCount()));
  co_await EndOfFrame();
  runner.Note("end");
  co_await Seconds(0.5);
  runner.Note(fmt::format("half a second {:.2f}", world.Time()));
}

TEST_F(Routines, TheFirstSliceRunsAtOnceAndEachWaitEndsWhereItShould) {
  Frames();
  runner.StartRoutine(Waits(runner, world));
  EXPECT_THAT(runner.Steps, ElementsAre("first"));
  Frames(40);
  // One frame has run before the start, so the next is frame 2, and the end of that same frame
  // follows. Time is then 2/60 s; half a second more makes 32/60, printed as 0.53.
  EXPECT_THAT(runner.Steps, ElementsAre("first", "next 2", "end", "half a second 0.53"));
}

TEST_F(Routines, GameTimeStopsWithTheTimeScaleButRealTimeGoesOn) {
  world.SetTimeScale(0);
  // The runner is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while a coroutine keeps its parameters in its own frame.
  runner.StartRoutine([](Runner& r) -> Routine {
    co_await Seconds(0.1);
    r.Note("game");
  }(runner));
  runner.StartRoutine([](Runner& r) -> Routine {
    co_await RealSeconds(0.1);
    r.Note("real");
  }(runner));
  // Thirty frames are half a second of clock time, well past 0.1, yet no game time at all.
  Frames(30);
  EXPECT_THAT(runner.Steps, ElementsAre("real"));
}

Routine Child(Runner& runner) {
  runner.Note("child 1");
  co_await NextFrame();
  runner.Note("child 2");
}

Routine Parent(Runner& runner) {
  runner.Note("parent 1");
  co_await Child(runner);
  runner.Note("parent 2");
}

TEST_F(Routines, AwaitingAnotherRoutineGoesOnWhenItEnds) {
  runner.StartRoutine(Parent(runner));
  EXPECT_THAT(runner.Steps, ElementsAre("parent 1", "child 1"));
  Frames();
  // The child's last part and the parent's next one run in the same frame.
  EXPECT_THAT(runner.Steps, ElementsAre("parent 1", "child 1", "child 2", "parent 2"));
}

// Hides its own object halfway through a slice. The lines up to the next wait still run, but
// nothing resumes it after that.
Routine HidesItself(Runner& runner, Object& object) {
  runner.Note("before");
  object.SetActive(false);
  runner.Note("same slice");
  co_await NextFrame();
  runner.Note("never");
}

TEST_F(Routines, HidingOrDestroyingTheObjectEndsThemButTheSliceThatDidItFinishes) {
  const RoutineHandle own = runner.StartRoutine(HidesItself(runner, object));
  EXPECT_THAT(runner.Steps, ElementsAre("before", "same slice"));
  EXPECT_FALSE(own.IsRunning());
  Frames(3);
  // Showing the object again does not revive the routine.
  object.SetActive(true);
  Frames(3);
  EXPECT_THAT(runner.Steps, ElementsAre("before", "same slice"));

  Object& other = world.CreateObject("B");
  Runner& doomed = *other.AddComponent<Runner>();
  const RoutineHandle waiting = doomed.StartRoutine(Parent(doomed));
  world.Destroy(other);
  // Destruction waits for the end of the frame, so the routine is still running here.
  EXPECT_TRUE(waiting.IsRunning());
  Frames(3);
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(Routines, StoppingOneLeavesTheOthers) {
  const RoutineHandle stopped = runner.StartRoutine(Child(runner));
  runner.StartRoutine(Waits(runner, world));
  stopped.Stop();
  Frames();
  // "child 1" was noted by the first slice, before the stop; "child 2" does not come.
  EXPECT_THAT(runner.Steps, ElementsAre("child 1", "first", "next 1", "end"));
}

TEST_F(Routines, DelayedCallsByNameAndTheirCancellation) {
  runner.Invoke("Note", 0.25);  // Note takes an argument, so the call fails and is logged.
  runner.CallLater(
      0.1, [&] { runner.Note("later"); }, "Later");
  runner.CallLater(
      0.2, [&] { runner.Note("cancelled"); }, "Cancelled");
  EXPECT_TRUE(runner.IsInvoking("Cancelled"));
  runner.CancelInvoke("Cancelled");
  EXPECT_FALSE(runner.IsInvoking("Cancelled"));
  // Five frames are 0.083 s, short of the 0.1 s call. Two more make 0.117 s, which brings "later"
  // but is too early for a call at 0.25 s.
  Frames(5);
  EXPECT_TRUE(runner.Steps.empty());
  Frames(2);
  EXPECT_THAT(runner.Steps, ElementsAre("later"));
  // An unregistered name is refused at once, not when the delay is over.
  EXPECT_THROW(runner.Invoke("Missing", 1), Error);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Throws in its second slice, so the exception arises inside a frame and not inside StartRoutine.
Routine Fails(Runner& runner) {
  runner.Note("before");
  co_await NextFrame();
  throw Error("the page tore");
}

TEST_F(Routines, AFailingSliceIsLoggedWithTheObjectsPathAndEndsOnlyThatRoutine) {
  testing_support::LogCapture log;
  const RoutineHandle failing = runner.StartRoutine(Fails(runner));
  const RoutineHandle other = runner.StartRoutine(Waits(runner, world));
  Frames();
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(other.IsRunning());
  EXPECT_THAT(log.Take(), ElementsAre(::testing::HasSubstr("A (Runner): a routine failed: the page tore")));
}

}  // namespace
}  // namespace engine::testing

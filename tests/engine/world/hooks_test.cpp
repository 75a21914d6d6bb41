/*
 * Checks when a component's hooks run: on creation, under a hold, on showing and hiding, on
 * destruction and after an exception. Recorder components write each hook into one journal, and a
 * test takes the journal after each step, so both the hooks and their order are compared. Time
 * moves by Frames alone, which makes the frame of each hook exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Points the recorders' shared static journal at this test's own list. The world belongs to the
// base class and is destroyed after journal, so the destructor clears the pointer first;
// Recorder::Note skips a null one.
class Hooks : public WorldTest {
 protected:
  Hooks() { Recorder::Journal = &journal; }
  ~Hooks() override { Recorder::Journal = nullptr; }

  // Without a hold, creation and enabling run inside AddComponent, before the label is set, and
  // are noted as ".create" and ".enable". Under a hold they carry the label.
  Recorder& Add(Object& object, std::string label) {
    auto* recorder = object.AddComponent<Recorder>();
    recorder->Label = std::move(label);
    return *recorder;
  }

  // Empties the journal as it returns it, so the next expectation sees just the hooks that came
  // since.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};

TEST_F(Hooks, StartComesOnceBeforeTheFirstUpdateAndNeverInsideTheCallThatMadeIt) {
  Object& object = world.CreateObject("A");
  Recorder* recorder = object.AddComponent<Recorder>();
  // The caller can configure it between creation and start.
  recorder->Label = "a";
  EXPECT_THAT(Take(), ElementsAre(".create", ".enable"));
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("a.start", "a.update", "a.update"));
}

TEST_F(Hooks, ABuiltTreeSetsEveryReferenceBeforeAnyHookAndRunsThemInHierarchyOrder) {
  {
    // Keeps back the hooks of the whole tree until the block ends; the empty journal at its end
    // shows that none ran early.
    const World::HookHold hold(world);
    Object& root = world.CreateObject("Root");
    Add(root, "root");
    Object& child = world.CreateObject("Child", &root);
    Add(child, "child");
    Object& hidden = world.CreateObject("Hidden", &root);
    hidden.SetActive(false);
    Add(hidden, "hidden");
    Add(world.CreateObject("Grandchild", &child), "grandchild");
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_THAT(Take(), ElementsAre("root.create", "root.enable", "child.create", "child.enable", "grandchild.create",
                                  "grandchild.enable"));
  // All three starts come before the first update of the same frame.
  Frames();
  EXPECT_THAT(Take(), ElementsAre("root.start", "child.start", "grandchild.start", "root.update", "child.update",
                                  "grandchild.update"));

  // A hidden object gets its creation when it is first shown, and starts in the next frame's starts.
  Object& hidden = *world.FindObject("Hidden", /*includeHidden=*/true);
  hidden.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("hidden.create", "hidden.enable"));
  // Creation is not repeated: a second showing brings enable alone.
  hidden.SetActive(false);
  hidden.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("hidden.disable", "hidden.enable"));
}

TEST_F(Hooks, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Object& object = world.CreateObject("A");
  Recorder& recorder = Add(object, "a");
  Add(world.CreateObject("B", &object), "b");
  Frames();
  Take();

  Handle<Object> handle(&object);
  Handle<Recorder> component(&recorder);
  world.Destroy(object);
  // Destroy only asks for the destruction, so the handle still reaches the object until the frame
  // has run.
  EXPECT_TRUE(handle.IsAlive());
  EXPECT_TRUE(journal.empty());
  Frames();
  // No update appears for that last frame, and both disables come before the first destroy.
  EXPECT_THAT(Take(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy"));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  // An emptied handle throws when used through the arrow, while TryGet returns null for callers
  // that can go on without the object.
  EXPECT_THROW(handle->Name(), NullReferenceError);
  EXPECT_EQ(handle.TryGet(), nullptr);
}

TEST_F(Hooks, DisablingAComponentOrHidingItsObjectStopsItsUpdates) {
  Object& parent = world.CreateObject("Parent");
  Object& object = world.CreateObject("A", &parent);
  Recorder& recorder = Add(object, "a");
  Frames();
  Take();
  recorder.SetEnabled(false);
  Frames();
  recorder.SetEnabled(true);
  // Hidden before a frame could run, the re-enabled component gets no update in between.
  parent.SetActive(false);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a.disable", "a.enable", "a.disable"));
  parent.SetActive(true);
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a.enable", "a.update"));
}

// Fails in both of its hooks. Update counts before it throws, so Updates shows whether later
// frames still call it.
class Thrower : public Component {
 public:
  int Updates = 0;
  static void Describe(TypeBuilder<Thrower>& /*type*/) {}

 protected:
  void Start() override { throw Error("no start for me"); }
  void Update() override {
    ++Updates;
    Handle<Object>().Get();
  }
};

TEST_F(Hooks, AnExceptionInAHookIsLoggedWithThePathAndTheGameGoesOn) {
  testing_support::LogCapture log;
  Object& parent = world.CreateObject("Menu");
  auto* thrower = world.CreateObject("Button", &parent).AddComponent<Thrower>();
  Frames(2);
  EXPECT_EQ(thrower->Updates, 2);
  const auto lines = log.Take();
  // One line for Start and one for each of the two updates: 1 + 2 = 3.
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_THAT(lines[0], ::testing::HasSubstr("Menu/Button (Thrower): Start failed: no start for me"));
  EXPECT_THAT(lines[1], ::testing::HasSubstr("Null reference"));
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks loading, activating and unloading scenes, and finding objects in them. Three small scenes
 * are registered, each with one root whose component notes the active scene when it starts.
 * Loading makes the new scene's objects at once, but closed scenes' objects, unloads and
 * asynchronous loads need frames to run, so the tests compare the state before and after Frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Keeps the order of the list, which the tests compare with the order of loading.
std::vector<std::string> Names(const std::vector<Scene*>& scenes) {
  std::vector<std::string> names;
  for (const Scene* scene : scenes) names.push_back(scene->Name());
  return names;
}

// Notes, when it starts, which scene is active then.
class ActiveAtStart : public Component {
 public:
  // Static, so it keeps the value of the latest start, even from an earlier test; a test must
  // cause a start of its own before reading it.
  static inline std::string Seen;
  static void Describe(TypeBuilder<ActiveAtStart>& /*type*/) {}

 protected:
  void Start() override { Seen = GetWorld().ActiveScene()->Name(); }
};

// Begins with no scene loaded, unlike WorldTest, so that each test decides what is opened first.
// The clock is declared before the world that reads it, and so outlives it.
class Scenes : public ::testing::Test {
 protected:
  Scenes() {
    for (const char* name : {"Boot", "Menu", "Story"}) {
      // Captures the pointer by value; it points to a string literal and stays valid after the
      // loop. The scene is passed on to CreateObject because the one being built need not be the
      // active one.
      world.RegisterScene(name, {.Build = [name](Scene& scene, const void*) {
                            Object& root = scene.GetWorld().CreateObject(std::string(name) + "Root", nullptr, &scene);
                            root.AddComponent<ActiveAtStart>();
                          }});
    }
  }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      world.Frame();
    }
  }
  ManualClock clock;
  World world{clock};
};

TEST_F(Scenes, ByNameOrIndexSingleOrAdditive) {
  // Indexes follow the order of registration, so 0 is "Boot".
  world.LoadScene(0);
  const Handle<Object> bootRoot(world.FindObject("BootRoot"));
  // An additive load leaves "Boot" open and active. The load of "Story" below names no mode and
  // closes both.
  world.LoadScene("Menu", LoadMode::Additive);
  EXPECT_THAT(Names(world.LoadedScenes()), ElementsAre("Boot", "Menu"));
  EXPECT_EQ(world.ActiveScene()->Name(), "Boot");
  world.LoadScene("Story");
  EXPECT_THAT(Names(world.LoadedScenes()), ElementsAre("Story"));
  EXPECT_EQ(world.ActiveScene()->Name(), "Story");
  // The closed scenes' objects go at the end of the frame.
  EXPECT_TRUE(bootRoot.IsAlive());
  Frames();
  EXPECT_FALSE(bootRoot.IsAlive());
  EXPECT_THROW(world.LoadScene("Nowhere"), Error);
}

TEST_F(Scenes, AnObjectThatSurvivesSceneChangesOutlivesThem) {
  world.LoadScene("Boot");
  Object& manager = world.CreateObject("Manager");
  // Moves the object into the surviving scene, so closing "Boot" does not take it along.
  world.DontDestroyOnLoad(manager);
  world.LoadScene("Menu");
  Frames();
  EXPECT_EQ(world.FindObject("Manager"), &manager);
  EXPECT_EQ(&manager.GetScene(), &world.SurvivingScene());
}

TEST_F(Scenes, AnAsynchronousLoadReportsProgressAndCanBeHeldBeforeActivation) {
  world.LoadScene("Boot");
  const auto load = world.LoadSceneAsync("Menu");
  load->AllowActivation = false;
  int completed = 0;
  load->OnCompleted([&](SceneLoad&) { ++completed; });
  EXPECT_EQ(load->Progress(), 0);
  Frames(3);
  // A held load stops at 0.9 however many frames pass, and its scene cannot be found yet.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9F);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(world.FindScene("Menu"), nullptr);
  load->AllowActivation = true;
  // One frame is enough to finish once activation is allowed, and the callback has run exactly
  // once.
  Frames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(load->LoadedScene()->Name(), "Menu");
}

TEST_F(Scenes, ANewSceneStartsAfterTheUnloadsItsCompletionAskedForSoItStartsActive) {
  world.LoadScene("Menu");
  // Lets the root of "Menu" start, which sets Seen to "Menu"; the check below therefore needs the
  // later start.
  Frames();
  const auto load = world.LoadSceneAsync("Story");
  load->OnCompleted([&](SceneLoad&) {
    EXPECT_EQ(world.ActiveScene()->Name(), "Menu");
    // Asked for inside the completion, while "Menu" is still active. The unload is carried out
    // before the new root starts, so that root already sees "Story" as active.
    world.UnloadSceneAsync("Menu");
  });
  Frames();
  EXPECT_EQ(ActiveAtStart::Seen, "Story");
  EXPECT_THAT(Names(world.LoadedScenes()), ElementsAre("Story"));
}

TEST_F(Scenes, UnloadingTakesTheOldestOfTheNameAndRefusesTheOnlyOneOrOneNotLoaded) {
  world.LoadScene("Menu");
  Scene& first = *world.ActiveScene();
  world.LoadScene("Story", LoadMode::Additive);
  world.LoadScene("Menu", LoadMode::Additive);
  // "Boot" is registered but not loaded, so there is nothing to unload and the result is null.
  EXPECT_EQ(world.UnloadSceneAsync("Boot"), nullptr);
  // Two scenes are called "Menu"; the one loaded first goes.
  ASSERT_NE(world.UnloadSceneAsync("Menu"), nullptr);
  Frames();
  // The active scene went, so the newest remaining one is active.
  EXPECT_THAT(Names(world.LoadedScenes()), ElementsAre("Story", "Menu"));
  EXPECT_NE(world.ActiveScene(), &first);
  EXPECT_EQ(world.ActiveScene()->Name(), "Menu");
  ASSERT_NE(world.UnloadSceneAsync("Menu"), nullptr);
  // "Menu" is still waiting to be unloaded, but "Story" already counts as the last scene left and
  // is refused.
  EXPECT_EQ(world.UnloadSceneAsync("Story"), nullptr);
  Frames();
  EXPECT_THAT(Names(world.LoadedScenes()), ElementsAre("Story"));
}

TEST_F(Scenes, LookUpsByNameTagAndTypeWithAndWithoutHiddenOnes) {
  world.LoadScene("Boot");
  Object& root = *world.FindObject("BootRoot");
  Object& hidden = world.CreateObject("Hidden", &root);
  hidden.SetTag("Flow");
  hidden.SetActive(false);
  // Active itself, but hidden through its parent, so searches without hidden objects pass it by.
  Object& child = world.CreateObject("Child", &hidden);
  child.AddComponent<ActiveAtStart>();
  EXPECT_EQ(world.FindWithTag("Flow"), nullptr);
  EXPECT_EQ(world.FindWithTag("Flow", /*includeHidden=*/true), &hidden);
  EXPECT_EQ(root.Find("Hidden/Child"), &child);
  EXPECT_EQ(child.Find("../.."), &root);
  EXPECT_EQ(root.FindInChildren("Child", /*includeHidden=*/false), nullptr);
  // The root's own component counts: one without hidden objects, two with the child's.
  EXPECT_EQ(root.GetComponentsInChildren<ActiveAtStart>().size(), 1U);
  EXPECT_EQ(root.GetComponentsInChildren<ActiveAtStart>(/*includeHidden=*/true).size(), 2U);
  // The search begins at the object itself, so the child's own component is found before the
  // root's.
  EXPECT_EQ(child.GetComponentInParent<ActiveAtStart>(/*includeHidden=*/true), child.GetComponent<ActiveAtStart>());
  EXPECT_EQ(world.FindComponents<ActiveAtStart>(/*includeHidden=*/true).size(), 2U);
}

}  // namespace
}  // namespace engine::testing

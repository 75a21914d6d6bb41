/*
 * Triggers story handlers written in Lua by object tag and event name, and checks what they do to
 * the game and what they log. The fixture writes one script to a temporary folder, mounts it,
 * exposes two operations to it and puts a FlowScript on a tagged object. Scene names the script
 * asks for land in a list instead of loading anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_files.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"
#include "engine/world/world.h"
#include "engine/world/world_fixture.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Flow : public WorldTest {
 protected:
  Flow() {
    folder.Write("story/flow.lua", R"(
      function events.Click()
        if Story.Chapter() == 1 then Story.LoadScene("Mill") else Story.LoadScene("Ford") end
      end
      function events.Spin() while true do end end
      function events.Peek() return io.open("/etc/passwd") end
    )");
    files.Mount(folder.Path());
    ContentAccess::Of(world).Files = &files;
    FlowOperations& operations = FlowOperations::Of(world);
    // The lambda reads the field at each call, so a test can change the chapter between two
    // events.
    operations.Expose("Story.Chapter", [this](std::span<const Value>) { return Value(chapter); });
    operations.Expose("Story.LoadScene", [this](std::span<const Value> arguments) {
      // front() needs at least one argument; both calls in the script pass a scene name.
      loaded.push_back(arguments.front().AsText());
      return Value();
    });
    Object& holder = world.CreateObject("Flow");
    holder.SetTag("DovezuriDariVezevez");
    {
      // Hooks wait for the end of this block, so Script is set before the component's creation
      // hook runs.
      const World::HookHold hold(world);
      holder.AddComponent<FlowScript>()->Script = "story/flow.lua";
    }
  }

  testing_support::TempFolder folder;
  ContentFiles files;
  int chapter = 1;
  std::vector<std::string> loaded;
};

TEST_F(Flow, ACustomEventRunsItsHandlerWhichCallsOnlyTheExposedOperations) {
  EXPECT_TRUE(TriggerFlowEvent(world, "DovezuriDariVezevez", "Click"));
  // The same handler now takes its other branch: 1 gave "Mill", 2 gives "Ford".
  chapter = 2;
  EXPECT_TRUE(TriggerFlowEvent(world, "DovezuriDariVezevez", "Click"));
  EXPECT_THAT(loaded, ElementsAre("Mill", "Ford"));
}

TEST_F(Flow, AFaultInTheFlowIsALoggedErrorNamingTheObjectAndTheGameGoesOn) {
  testing_support::LogCapture log;
  // Spin loops without end, so this returns because the script's running time is limited.
  EXPECT_FALSE(TriggerFlowEvent(world, "DovezuriDariVezevez", "Spin"));
  EXPECT_FALSE(TriggerFlowEvent(world, "DovezuriDariVezevez", "Peek"));
  EXPECT_FALSE(TriggerFlowEvent(world, "DovezuriDariVezevez", "EndOfTurn"));
  EXPECT_FALSE(TriggerFlowEvent(world, "Nobody", "Click"));
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("Flow (FlowScript): the flow event Spin failed: events.Spin: script ran too long"),
                          HasSubstr("the flow event Peek failed"), HasSubstr("the flow has no answer to EndOfTurn"),
                          HasSubstr("no flow tagged Nobody")));
  // The failures above leave the same script able to answer.
  EXPECT_TRUE(TriggerFlowEvent(world, "DovezuriDariVezevez", "Click"));
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks how the event manager hands input updates to subscribed callbacks, by action and by kind:
 * button down, button up and axis. Most tests feed it updates directly and compare the lines that
 * Listener objects append to a shared list, which shows both what ran and in which order. One test
 * goes through a virtual gamepad and the input map instead, and another checks which maps GUI
 * control switches. The last covers EventTrigger, whose rule for callbacks added during a dispatch
 * differs from the manager's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_player.h"
#include "input/event_trigger.h"
#include "input/input_action_ids.h"
#include "input/navigation_fixture.h"
#include "input/tirel_event_manager.h"

namespace input::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes what it is called with, as the layer's subscribers would act.
struct Listener {
  std::vector<std::string>* Heard = nullptr;
  std::string Name;
  void Down() { Heard->push_back(Name + " down"); }
  void Up() { Heard->push_back(Name + " up"); }
  // The value is multiplied by ten and cut to a whole number so that the text compares exactly:
  // 0.5 becomes "axis 5" and 1 becomes "axis 10".
  void Axis(float value) { Heard->push_back(Name + " axis " + std::to_string(static_cast<int>(value * 10))); }
};

class EventManagerTest : public NavigationTest {
 protected:
  // The base fixture is constructed before this member is initialised, so the manager it refers to
  // must be made there.
  TirelEventManager& events = manager->EventManager();
  std::vector<std::string> heard;
  Listener a{&heard, "a"};
  Listener b{&heard, "b"};
};

TEST_F(EventManagerTest, APressWithoutItsListEndsTheEventButAReleaseOrAnAxisAloneGoesOn) {
  constexpr int kAction = 7;
  events.SubscribeToAxis(kAction, Callback<float>(&a, &Listener::Axis));
  // The action has an axis list but no button-down list. The press finds no list and ends the
  // event, so the axis callback does not run although the axis is at 1.
  events.OnInputUpdate({.ActionId = kAction, .ButtonDown = true, .ButtonUp = false, .Axis = 1});
  EXPECT_THAT(heard, IsEmpty());
  events.OnInputUpdate({.ActionId = kAction, .ButtonDown = false, .ButtonUp = false, .Axis = 0.5F});
  EXPECT_THAT(heard, ElementsAre("a axis 5"));

  // A list once made counts even when it is empty again.
  heard.clear();
  events.SubscribeToButton(kAction, Callback<>(&a, &Listener::Down));
  // The list is now empty but exists, so the press below passes through it. The release callback
  // then runs, and the axis callback after it.
  events.UnsubscribeFromButton(kAction, Callback<>(&a, &Listener::Down));
  events.SubscribeToButtonUp(kAction, Callback<>(&b, &Listener::Up));
  events.OnInputUpdate({.ActionId = kAction, .ButtonDown = true, .ButtonUp = true, .Axis = 1});
  EXPECT_THAT(heard, ElementsAre("b up", "a axis 10"));
}

TEST_F(EventManagerTest, ACallbackSubscribedTwiceRunsTwiceAndTakesTwoUnsubscriptions) {
  constexpr int kAction = 8;
  events.SubscribeToButton(kAction, Callback<>(&a, &Listener::Down));
  events.SubscribeToButton(kAction, Callback<>(&a, &Listener::Down));
  // Another object's callback of the same operation is another callback.
  events.UnsubscribeFromButton(kAction, Callback<>(&b, &Listener::Down));
  events.OnInputUpdate({.ActionId = kAction, .ButtonDown = true});
  EXPECT_THAT(heard, ElementsAre("a down", "a down"));
  // Removes one of the two equal entries, so the next press runs the callback once.
  events.UnsubscribeFromButton(kAction, Callback<>(&a, &Listener::Down));
  heard.clear();
  events.OnInputUpdate({.ActionId = kAction, .ButtonDown = true});
  EXPECT_THAT(heard, ElementsAre("a down"));
}

// Subscribes or unsubscribes from inside a dispatch, as a hotkey that opens or closes a screen does.
struct Changer {
  TirelEventManager* Events = nullptr;
  Listener* Other = nullptr;
  std::vector<std::string>* Heard = nullptr;
  void Remove() {
    Heard->push_back("remove");
    // The action number must be the one the test dispatches, so that the change hits the very list
    // being run.
    Events->UnsubscribeFromButton(9, Callback<>(Other, &Listener::Down));
  }
  void Add() {
    Heard->push_back("add");
    Events->SubscribeToButton(9, Callback<>(Other, &Listener::Down));
  }
};

TEST_F(EventManagerTest, ACallbackMayChangeTheListThatIsBeingDispatched) {
  Changer changer{&events, &b, &heard};
  // Remove is subscribed first so that it runs while b's callback is still waiting its turn in the
  // same dispatch.
  events.SubscribeToButton(9, Callback<>(&changer, &Changer::Remove));
  events.SubscribeToButton(9, Callback<>(&b, &Listener::Down));
  events.OnInputUpdate({.ActionId = 9, .ButtonDown = true});
  // One taken back is not called again.
  EXPECT_THAT(heard, ElementsAre("remove"));

  heard.clear();
  events.UnsubscribeFromButton(9, Callback<>(&changer, &Changer::Remove));
  events.SubscribeToButton(9, Callback<>(&changer, &Changer::Add));
  events.OnInputUpdate({.ActionId = 9, .ButtonDown = true});
  // One added is called from the next press on.
  EXPECT_THAT(heard, ElementsAre("add"));
  heard.clear();
  // Add runs again and subscribes b a second time, but that new entry waits for the next press.
  // The single "b down" comes from the entry added by the press before.
  events.OnInputUpdate({.ActionId = 9, .ButtonDown = true});
  EXPECT_THAT(heard, ElementsAre("add", "b down"));
}

TEST_F(EventManagerTest, HearsThePlayersGamepadThroughTheInputMap) {
  events.SubscribeToButton(InputActionIds::Y_Button, Callback<>(&a, &Listener::Down));
  events.SubscribeToButtonUp(InputActionIds::Y_Button, Callback<>(&a, &Listener::Up));
  player.PlugInGamepad();
  ASSERT_TRUE(player.HoldButton("y"));
  // Holding the button over several frames must not repeat the callback: one press gives one "a
  // down".
  player.Frame(3);
  ASSERT_TRUE(player.ReleaseButton("y"));
  player.Frame();
  EXPECT_THAT(heard, ElementsAre("a down", "a up"));
}

TEST_F(EventManagerTest, GuiControlSwapsTheDefaultMapsForTheInventoryOnesAndBack) {
  const engine::InputPlayer& one = events.player();
  events.EnableGuiControl();
  EXPECT_TRUE(one.AreMapsEnabled("Inventory", engine::ControllerKind::Gamepad));
  EXPECT_FALSE(one.AreMapsEnabled("Default", engine::ControllerKind::Gamepad));
  events.DisableGuiControl();
  // The way in is checked for the gamepad and the way back for the keyboard, so the switch is seen
  // to cover both kinds.
  EXPECT_FALSE(one.AreMapsEnabled("Inventory", engine::ControllerKind::Keyboard));
  EXPECT_TRUE(one.AreMapsEnabled("Default", engine::ControllerKind::Keyboard));
}

TEST(EventTrigger, PublishesToCallbacksAddedDuringThePublishAndSkipsEmptyOnes) {
  std::vector<std::string> heard;
  Listener a{&heard, "a"};
  Listener b{&heard, "b"};
  EventTrigger<> trigger;
  struct Appender {
    EventTrigger<>* Trigger;
    Listener* Next;
    // Adds to the trigger while it is publishing. Each publish would add another entry, which is
    // why the trigger is published once here.
    void Append() { Trigger->Subscribe(Callback<>(Next, &Listener::Down)); }
  } appender{&trigger, &b};
  trigger.Subscribe(Callback<>());
  trigger.Subscribe(Callback<>(&appender, &Appender::Append));
  trigger.Subscribe(Callback<>(&a, &Listener::Down));
  trigger.Publish();
  // The appended callback runs last in the same publish, whereas the event manager makes an added
  // one wait for the next press.
  EXPECT_THAT(heard, ElementsAre("a down", "b down"));

  EventTrigger<int, std::string> two;
  std::string got;
  struct Taker {
    std::string* Got;
    void Take(int number, std::string text) { *Got += std::to_string(number) + text; }
  } taker{&got};
  two.Subscribe(Callback<int, std::string>(&taker, &Taker::Take));
  two.Publish(4, "x");
  // After Del the second publish finds no callback, so got keeps "4x" from the first and "5y" is
  // not appended.
  two.Del(Callback<int, std::string>(&taker, &Taker::Take));
  two.Publish(5, "y");
  EXPECT_EQ(got, "4x");
}

}  // namespace
}  // namespace input::testing

/*
 * Runs animators through small state machines, one frame of chosen length at a time, and checks
 * the current state, the time within it and the level written to a Dial. Most of the tests share
 * the controller from Door, whose clips each hold a different level, so the level tells which
 * state wrote it. The rest cover fades, events that remove their own object, and controllers
 * written in content, with the faults reported for them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/world/references.h"
#include "support/log_capture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A clip that holds the dial's level at one value, and may call Note with a word at some moment.
Value Hold(double level, double length = 0.5) {
  // A single key at time 0 gives the same level at every moment, so the length must be stated for
  // the clip to last.
  return Value::Record{
      {"length", length},
      {"tracks", Value::List{Value::Record{
                     {"component", "Dial"}, {"field", "Level"}, {"keys", Value::List{Value::List{0, level}}}}}}};
}

// Closed leads to Opening while Open is true, Opening leads to Open once its clip has run through,
// and Open leads back when the bool is false. Hide leads to Hidden from any state, and no
// transition leaves Hidden. The levels 0, 0.5, 1 and -1 tell the four states apart.
Value Door() {
  return Value::Record{
      {"parameters", Value::Record{{"Hide", "trigger"}, {"Open", false}}},
      {"default", "Closed"},
      {"states", Value::Record{{"Closed", Value::Record{{"clip", Hold(0)}}},
                               {"Opening", Value::Record{{"clip", Hold(0.5)}, {"speed", 2}}},
                               {"Open", Value::Record{{"clip", Hold(1)}}},
                               {"Hidden", Value::Record{{"clip", Hold(-1)}}}}},
      {"transitions",
       Value::List{
           Value::Record{{"from", "Closed"}, {"to", "Opening"}, {"when", Value::Record{{"Open", true}}}},
           Value::Record{{"from", "Opening"}, {"to", "Open"}, {"exit", 1}},
           Value::Record{{"from", "Open"}, {"to", "Closed"}, {"when", Value::Record{{"Open", false}}}},
           Value::Record{{"from", "any"}, {"to", "Hidden"}, {"when", Value::List{"Hide"}}},
       }},
  };
}

class Animators : public AnimationTest {};

TEST_F(Animators, TriggersAndBoolsLeadFromStateToStateAndATriggerIsUsedUp) {
  Animator& door = Animated(Door());
  EXPECT_EQ(door.CurrentStateName(), "Closed");
  Frame(0.1);
  EXPECT_EQ(dial->Level, 0);

  door.SetBool("Open", true);
  // The transition is taken and the new state's clip applied within this one frame, but the time
  // in the new state still stands at its start.
  Frame(0.1);
  EXPECT_EQ(door.CurrentStateName(), "Opening");
  EXPECT_EQ(dial->Level, 0.5F);
  // At twice its speed, the half-second clip ends after a quarter of a second, and its exit leads on.
  Frame(0.1);
  EXPECT_EQ(door.CurrentStateName(), "Opening");
  // 0.1 seconds at speed 2 is 0.2 seconds of a 0.5-second clip, hence 0.4.
  EXPECT_NEAR(door.NormalizedTime(), 0.4F, 1e-5F);
  // Adds 0.8 to the 0.4, which takes the state past its exit at 1.
  Frame(0.2);
  EXPECT_EQ(door.CurrentStateName(), "Open");
  EXPECT_EQ(dial->Level, 1);

  door.SetBool("Open", false);
  Frame(0.1);
  EXPECT_EQ(door.CurrentStateName(), "Closed");

  door.SetTrigger("Hide");
  Frame(0.1);
  EXPECT_EQ(door.CurrentStateName(), "Hidden");
  EXPECT_EQ(dial->Level, -1);
  // Were the trigger still set, the transition from any state would lead back to Hidden during the
  // next two frames. Open is false by now, so nothing else leads out of Closed either.
  door.Play("Closed");
  Frame(0.1);
  Frame(0.1);
  EXPECT_EQ(door.CurrentStateName(), "Closed");
  EXPECT_FALSE(door.GetBool("Open"));
}

TEST_F(Animators, ACrossFadeBlendsTheStateItLeavesIntoTheOneItEnters) {
  Animator& animator = Animated(Value::Record{
      {"parameters", Value::Record{{"Go", "trigger"}}},
      {"default", "A"},
      {"states", Value::Record{{"A", Value::Record{{"clip", Hold(0)}}}, {"B", Value::Record{{"clip", Hold(10)}}}}},
      {"transitions", Value::List{Value::Record{{"from", "A"}, {"to", "B"}, {"when", "Go"}, {"fade", 0.5}}}},
  });
  Frame(0.1);
  animator.SetTrigger("Go");
  // The fade begins on this frame, and the state being entered already counts as the current one.
  Frame(0.1);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.CurrentStateName(), "B");
  // A quarter of a second is half of the 0.5-second fade, so the level is half of 0 plus half of
  // 10. The next 0.3 seconds bring the total to 0.55 and end the fade.
  Frame(0.25);
  EXPECT_NEAR(dial->Level, 5, 1e-4);
  Frame(0.3);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_EQ(dial->Level, 10);
}

TEST_F(Animators, PlayStartsAStateByNameAndAnUnknownNameChangesNothing) {
  Animator& door = Animated(Door());
  Frame(0.1);
  // Play changes the state at once, before a frame has run; the dial's level follows only with the
  // next frame.
  door.Play("Hidden");
  EXPECT_EQ(door.CurrentStateName(), "Hidden");
  Frame(0.1);
  EXPECT_EQ(dial->Level, -1);

  // The capture starts after the valid Play, and the match asks for exactly two lines: one for the
  // unknown state, one for the unknown trigger.
  testing_support::LogCapture log;
  door.Play("Ajar");
  door.SetTrigger("Knock");
  EXPECT_EQ(door.CurrentStateName(), "Hidden");
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("no state Ajar"), HasSubstr("Knock")));
}

TEST_F(Animators, AStillAnimatorDoesNotMoveAndStartsOverWhenShownAgainUnlessItKeepsItsState) {
  Animator& door = Animated(Door());
  door.SetBool("Open", true);
  Frame(0.1);
  // The animator was in Opening with Open set; switching it off loses both the state and the
  // parameter.
  door.SetEnabled(false);
  Frame(0.3);
  EXPECT_EQ(door.CurrentStateName(), "Closed");
  EXPECT_FALSE(door.GetBool("Open"));
  door.SetEnabled(true);

  door.KeepStateWhenHidden = true;
  door.Play("Opening");
  Frame(0.1);
  door.GetObject().SetActive(false);
  // Had time run on while hidden, these 0.3 seconds would have added 1.2 to the 0.4 and led on to
  // Open.
  Frame(0.3);
  door.GetObject().SetActive(true);
  EXPECT_EQ(door.CurrentStateName(), "Opening");
  EXPECT_NEAR(door.NormalizedTime(), 0.4F, 1e-5F);
}

TEST_F(Animators, UnscaledAnimatorsPlayWhileTheGameStandsStill) {
  Animator& paused = Animated(Door(), "Paused");
  Animator& popup = Animated(Door(), "Popup");
  popup.UnscaledTime = true;
  world.SetTimeScale(0);
  // Opening is left only by its exit time, so it shows whether time passes: 0.3 seconds at speed 2
  // cover 1.2 lengths of the clip for the unscaled animator and none for the other.
  paused.Play("Opening");
  popup.Play("Opening");
  Frame(0.3);
  EXPECT_EQ(paused.CurrentStateName(), "Opening");
  EXPECT_EQ(popup.CurrentStateName(), "Open");
}

TEST_F(Animators, AnEventThatDestroysOrHidesItsOwnObjectEndsTheAnimatorsFrameSafely) {
  Value clip = Hold(3, 1);
  clip.Set("events", Value::List{Event(0.1, "before"), Value::Record{{"time", 0.2}, {"method", "Dial.Vanish"}},
                                 Event(0.2, "after")});
  std::vector<std::string> journal;
  // The dial's own Calls vanish with it, so the words are kept in a list that the test owns.
  Dial::Journal = &journal;
  Animated(Playing(clip));
  // One frame passes all three events. The last two share the time 0.2, so "after" is due right
  // behind the one that destroys the object and must not be called.
  Frame(0.3);
  // The journal is static and points to a local vector, so it is cleared before that vector goes
  // out of scope.
  Dial::Journal = nullptr;
  EXPECT_THAT(journal, ElementsAre("before", "vanish"));
  EXPECT_EQ(world.FindObject("Dial"), nullptr);
  Frame(0.3);

  clip.Set("events", Value::List{Value::Record{{"time", 0.2}, {"method", "Dial.Hide"}}, Event(0.2, "after")});
  Animator& hiding = Animated(Playing(clip), "Hiding");
  Frame(0.3);
  EXPECT_THAT(dial->Calls, ElementsAre("hide"));
  hiding.GetObject().SetActive(true);
  Frame(0.1);
  // The clip started over when the object was shown: 0.1 seconds of a clip one second long.
  EXPECT_EQ(hiding.NormalizedTime(), 0.1F);
}

// Content gives an animator its controller in place, reports faults in it with the component's entry, and drives
// it through bindings by name.
class Handle : public Component {
 public:
  Event<> OnPress;
  static void Describe(TypeBuilder<Handle>& type) { type.Field("OnPress", &Handle::OnPress); }
};

TEST_F(Animators, ContentWritesControllersInPlaceAndCallsThemByName) {
  ComponentTypes::Register<Handle>();
  const auto object = [](Value controller) {
    return Value::Record{
        {"name", "Door"},
        {"components",
         Value::List{Value::Record{{"type", "Dial"}},
                     At(Value::Record{{"type", "Animator"}, {"Controller", std::move(controller)}}, 20),
                     Value::Record{{"type", "Handle"},
                                   {"OnPress", Value::List{Value::Record{{"method", "Animator.SetTrigger"},
                                                                         {"args", Value::List{"Hide"}}}}}}}},
    };
  };
  ReadContext context;
  Object* door = ObjectBuilder::Build(world, object(Door()), nullptr, nullptr, context);
  ASSERT_FALSE(context.HasFaults()) << context.Summary();
  Frame(0.1);
  door->GetComponent<Handle>()->OnPress.Invoke();
  Frame(0.1);
  EXPECT_EQ(door->GetComponent<Animator>()->CurrentStateName(), "Hidden");

  Value faulty = Door();
  faulty.Set("default", "Ajar");
  // Each transition has its own line and a single fault: an unknown target, an unknown parameter,
  // and nothing to set it off. The messages count transitions from 1.
  faulty.Set("transitions", Value::List{At(Value::Record{{"from", "Closed"}, {"to", "Gone"}, {"when", "Open"}}, 22),
                                        At(Value::Record{{"from", "Closed"}, {"to", "Open"}, {"when", "Knock"}}, 23),
                                        At(Value::Record{{"from", "Open"}, {"to", "Closed"}}, 24)});
  ReadContext faults;
  ObjectBuilder::Build(world, object(faulty), nullptr, nullptr, faults);
  std::vector<std::string> lines;
  for (const auto& fault : faults.Faults()) lines.push_back(fault.ToString());
  EXPECT_THAT(lines,
              ElementsAre(HasSubstr("dial.lua:20: Door/(Animator).Controller.default: there is no state \"Ajar\""),
                          HasSubstr("dial.lua:22: Door/(Animator).Controller.transitions[1].to: there is no "
                                    "state Gone"),
                          HasSubstr("dial.lua:23: Door/(Animator).Controller.transitions[2].when: there is no "
                                    "parameter Knock"),
                          HasSubstr("dial.lua:24: Door/(Animator).Controller.transitions[3]: a transition with "
                                    "neither conditions nor an exit time")));
}

}  // namespace
}  // namespace engine::testing

/*
 * Plays clips on a Dial and checks what their tracks write and when their events call its methods,
 * then reads a clip full of mistakes and checks the reports. Most tests wrap a clip in a
 * controller of one state, so that no transition disturbs its time. The expected values follow
 * from the frame lengths added up so far.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animation_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

class Clips : public AnimationTest {};

TEST_F(Clips, EachKeyEasesTheWayToItAsItSays) {
  struct Case {
    Value Last;
    float AtQuarter;
  };
  // A key is a time, a value and an easing, and the easing shapes the way from the key before it.
  // At a quarter of the way from 0 to 10, InQuad gives 0.25 * 0.25 * 10 = 0.625, and OutQuad gives
  // (1 - 0.75 * 0.75) * 10 = 4.375.
  const auto key = [](const char* easing) { return Value::List{1, 10, easing}; };
  const std::vector<Case> cases{
      {key("Linear"), 2.5F},
      {key("InQuad"), 0.625F},
      {key("OutQuad"), 4.375F},
      {key("InOutQuad"), 1.25F},
      {key("InCubic"), 0.15625F},
      {key("OutCubic"), 5.78125F},
      {key("InOutCubic"), 0.625F},
      {key("Step"), 0},
      // With slopes, a Hermite curve: the first key leaves steeply, the last arrives flat.
      {Value::Record{{"time", 1}, {"value", 10}, {"ease", "Curve"}, {"tangents", Value::List{0, 0}}}, 7.1875F},
  };
  for (const Case& each : cases) {
    // The second tangent is the slope on leaving the key, and only the Curve case uses it. At a
    // quarter, the slope of 40 adds 0.140625 * 40 = 5.625 and the value 10 adds 0.15625 * 10 =
    // 1.5625, together 7.1875.
    const Value first = Value::Record{{"time", 0}, {"value", 0}, {"tangents", Value::List{0, 40}}};
    Animator& animator =
        Animated(Playing(Value::Record{{"tracks", Value::List{Track("", "Level", {first, each.Last})}}}));
    Frame(0.25);
    EXPECT_NEAR(dial->Level, each.AtQuarter, 1e-4) << each.Last.ToString();
    Frame(0.25);
    Frame(0.25);
    // Brings the time to 1.05, past the last key, where the level must stay at 10.
    Frame(0.3);
    EXPECT_FLOAT_EQ(dial->Level, 10) << each.Last.ToString();
    world.Destroy(animator.GetObject());
  }
}

TEST_F(Clips, TracksMoveEveryKindOfFieldAndSingleParts) {
  Animator& animator = Animated(Playing(Value::Record{
      {"tracks", Value::List{
                     Track("", "Offset", {Value::List{0, Value::List{0, 0}}, Value::List{1, Value::List{10, 20}}}),
                     Track("", "Shade.a", {Value::List{0, 1}, Value::List{1, 0}}),
                     Track("", "Lit", {Value::List{0, false}, Value::List{0.4, true}}),
                     Track("", "Count", {Value::List{0, 0}, Value::List{0.5, 3}, Value::List{1, 9}}),
                     Track("Needle", "Offset.y", {Value::List{0, 0}, Value::List{1, 4}}),
                     Track("Needle", "Shade", {Value::List{0, "#000000"}, Value::List{1, Value::List{1, 1, 1, 1}}}),
                 }}}));
  // A track's path is relative to the animator's object, and an empty path is that object itself.
  // The child is made after the controller is set, but before the first frame plays.
  Object& needle = world.CreateObject("Needle", &animator.GetObject());
  auto* other = needle.AddComponent<Dial>();
  // The track moves only Offset.y, so the 7 in X must survive.
  other->Offset = {7, 0};

  // At 0.3 the next keys of Lit, at 0.4, and of Count, at 0.5, are still ahead, so both keep their
  // first values.
  Frame(0.3);
  EXPECT_FALSE(dial->Lit);
  EXPECT_EQ(dial->Count, 0);
  Frame(0.2);
  EXPECT_FLOAT_EQ(dial->Offset.X, 5);
  EXPECT_FLOAT_EQ(dial->Offset.Y, 10);
  EXPECT_EQ(dial->Shade, (Color{1, 1, 1, 0.5F}));
  EXPECT_TRUE(dial->Lit);
  // Whole numbers and truths jump at their keys; they do not travel between them.
  EXPECT_EQ(dial->Count, 3);
  EXPECT_EQ(other->Offset, (Vec2{7, 2}));
  EXPECT_EQ(other->Shade, (Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(Clips, EventsComeOnceEachTimeTheirMomentPassesAcrossLoops) {
  Animated(Playing(
      Value::Record{{"length", 1}, {"loop", true}, {"events", Value::List{Event(0.9, "late"), Event(0, "start")}}}));
  // The frames end at 0.25, 0.55, 0.85, 0.95, 1.05, 1.35, 1.65 and 1.85. "late" falls in the
  // fourth and "start" of the second lap in the fifth; the next "late", at 1.9, is still to come.
  // The events are listed out of order but called by time.
  for (const double seconds : {0.25, 0.3, 0.3, 0.1, 0.1, 0.3, 0.3, 0.2}) Frame(seconds);
  EXPECT_THAT(dial->Calls, ElementsAre("start", "late", "start"));
  // A frame that straddles the loop meets the end of one and the start of the next, in that order.
  Frame(0.2);
  EXPECT_THAT(dial->Calls, ElementsAre("start", "late", "start", "late", "start"));

  // Frames that end exactly on the loop meet its start once, not again when the next frame begins there.
  Animated(Playing(Value::Record{{"length", 0.5}, {"loop", true}, {"events", Value::List{Event(0, "tick")}}}),
           "Ticker");
  // The frames end at 0.25, 0.5, 0.75 and 1, so the ticks are those at 0, 0.5 and 1.
  for (int i = 0; i < 4; ++i) Frame(0.25);
  EXPECT_THAT(dial->Calls, ElementsAre("tick", "tick", "tick"));
}

TEST_F(Clips, AShortClipCallsItsLastEventOnTheFrameItEndsAndNeverAgain) {
  Animated(Playing(Value::Record{{"events", Value::List{Event(0, "begin"), Event(0.1, "done")}}}));
  // Half a second in all, so most frames come after the last event at 0.1 and must call nothing.
  for (int i = 0; i < 30; ++i) Frame(1.0 / 60);
  EXPECT_THAT(dial->Calls, ElementsAre("begin", "done"));

  // A clip of no length still calls what it holds, once; so does a quick loop that a long frame passes many times.
  Animated(Playing(Value::Record{{"events", Value::List{Event(0, "at once")}}}), "Instant");
  Animated(Playing(Value::Record{{"length", 0.05}, {"loop", true}, {"events", Value::List{Event(0.01, "spin")}}}),
           "Spinner");
  // Animated points dial at the newest object, so the dial of Instant has to be looked up by name
  // below.
  Dial* spinner = dial;
  // Each frame of 0.3 seconds covers six laps of the 0.05-second loop, yet calls the event once.
  Frame(0.3);
  Frame(0.3);
  EXPECT_THAT(world.FindObject("Instant")->GetComponent<Dial>()->Calls, ElementsAre("at once"));
  EXPECT_THAT(spinner->Calls, ElementsAre("spin", "spin"));
}

TEST_F(Clips, EveryFaultIsReportedWithItsPlaceAndEntryInOnePass) {
  // Each faulty entry has a line number of its own, so a report shows whether the nearest place
  // was used. Entries are counted from 1 in the messages.
  const Value clip = At(
      Value::Record{
          {"speed", 2},
          {"tracks",
           Value::List{
               At(Value::Record{{"component", "Nothing"}, {"field", "Level"}, {"keys", Value::List{Value::List{0, 1}}}},
                  3),
               At(Track("", "Missing", {Value::List{0, 1}}), 4),
               At(Track("", "Label", {Value::List{0, "x"}}), 5),
               At(Track("", "Offset.z", {Value::List{0, 1}}), 6),
               At(Track("", "Level", {At(Value::List{0, "high"}, 7), At(Value::List{1, 2, "Bouncy"}, 8)}), 7),
               At(Track("", "Level", {Value::List{1, 0}, Value::List{0.5, 1}}), 9),
           }},
          {"events", Value::List{At(Value::Record{{"time", 0}, {"method", "Dial.Nope"}}, 11),
                                 At(Value::Record{{"method", "Dial.Note"}}, 12)}},
      },
      1);
  ReadContext context;
  // Read is called directly because ReadClip expects a clip without faults. The match below
  // accepts any order, but neither an extra report nor a lost one.
  AnimationClip::Read(clip, context);
  std::vector<std::string> faults;
  for (const auto& fault : context.Faults()) faults.push_back(fault.ToString());
  EXPECT_THAT(faults, UnorderedElementsAre(
                          HasSubstr("dial.lua:1: .speed: a clip has no entry speed"),
                          HasSubstr("dial.lua:3: .tracks[1].component: there is no component Nothing"),
                          HasSubstr("dial.lua:4: .tracks[2].field: Dial has no field Missing"),
                          HasSubstr("dial.lua:5: .tracks[3].field: Dial.Label is a text, which cannot be animated"),
                          HasSubstr("dial.lua:6: .tracks[4].field: Dial.Offset has no part z"),
                          HasSubstr("dial.lua:7: .tracks[5].keys[1]: expected a number, found \"high\""),
                          HasSubstr("dial.lua:8: .tracks[5].keys[2]: \"Bouncy\" is no easing"),
                          HasSubstr("dial.lua:9: .tracks[6].keys[2]: the key at 0.5 comes after one at 1"),
                          HasSubstr("dial.lua:11: .events[1]: Dial has no method Nope"),
                          HasSubstr("dial.lua:12: .events[2]: its time is missing")));
}

}  // namespace
}  // namespace engine::testing

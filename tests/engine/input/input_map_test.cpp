/*
 * Feeds made-up key, mouse and gamepad events into a headless game and checks which actions an
 * InputPlayer reports for them. Events wait until a frame runs, so the tests follow the same
 * order: send input, run a frame, then read buttons, axes or callbacks. The fixture loads kMap
 * into the world's InputMapping, and its tests read player 0 of it, while two small components
 * stand in for interface elements that receive navigation. The reading tests at the end need no
 * world: they parse broken maps and look at the faults gathered in a ReadContext and at what
 * survives in the map.
 */
#include <SDL_keycode.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/json.h"
#include "engine/host/host.h"
#include "engine/input/input_player.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "support/log_capture.h"
#include "support/player.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Tests lean on details here. Submit answers to both Return and the gamepad's a, so one device can
// be switched off while the other still works. NextPage sits in the Default category, which is
// used without being listed under Categories. Vertical has two keys with opposite poles and an
// inverted stick. The ids 11 and 10 are used directly for reads by id.
constexpr std::string_view kMap = R"({
  "Actions": [
    {"Id": 11, "Name": "Submit"},
    {"Id": 12, "Name": "Cancel"},
    {"Id": 10, "Name": "Vertical", "Kind": "Axis"},
    {"Id": 40, "Name": "NextPage"},
    {"Id": 41, "Name": "Fire"}
  ],
  "Categories": [{"Id": 1, "Name": "UI"}],
  "Navigation": {"Vertical": "Vertical", "Submit": "Submit", "Cancel": "Cancel"},
  "Maps": [
    {"Category": "UI", "Device": "Keyboard", "Bindings": [
      {"Action": "Submit", "Key": "Return"},
      {"Action": "Cancel", "Key": "Escape"},
      {"Action": "Vertical", "Key": "Up", "Pole": "Positive"},
      {"Action": "Vertical", "Key": "Down", "Pole": "Negative"}]},
    {"Category": "UI", "Device": "Gamepad", "Bindings": [
      {"Action": "Submit", "Button": "a"},
      {"Action": "Vertical", "Axis": "lefty", "Invert": true, "Threshold": 0.2},
      {"Action": "Fire", "Axis": "righttrigger", "Threshold": 0.5}]},
    {"Category": "Default", "Device": "Keyboard", "Bindings": [{"Action": "NextPage", "Key": "Space"}]},
    {"Category": "Default", "Device": "Mouse", "Bindings": [{"Action": "NextPage", "Button": "Right"}]}
  ]
})";

// Reading collects faults in the context instead of throwing for them, so they have to be checked
// here. The check is an EXPECT because gtest's ASSERT macros can't be used in a function that
// returns a value. A faulty map is therefore still returned, with its summary in the test output.
InputMap ReadMap(std::string_view json) {
  ReadContext context;
  InputMap map = InputMap::Read(ParseJson(json), context);
  EXPECT_FALSE(context.HasFaults()) << context.Summary();
  return map;
}

class InputMapTest : public ::testing::Test {
 protected:
  // Runs after the members below are initialised, so mapping already refers to the stage's world.
  // The reference to player 0 is taken before the map is set, and must go on working with the map
  // that arrives afterwards.
  InputMapTest() { mapping.SetMap(ReadMap(kMap)); }

  // Has to stay the first member: the three references below are drawn from it, and members are
  // initialised in the order of their declaration.
  testing_support::Stage stage;
  testing_support::Player& player = stage.Player();
  InputMapping& mapping = InputMapping::Of(stage.World());
  InputPlayer& input = mapping.Player(0);
};

// Four frames cover press, hold, release and rest. Reading by name and by id must give the same
// answers in each of them.
TEST_F(InputMapTest, AButtonGoesDownIsHeldAndGoesUpAcrossFramesByNameAndById) {
  struct Seen {
    bool Down, Held, Up;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> byName;
  std::vector<Seen> byId;
  // Takes one sample of all three states by both routes. It has to follow a Frame call, since a
  // key that was merely sent has not reached the actions yet.
  const auto note = [&] {
    byName.push_back({input.GetButtonDown("Submit"), input.GetButton("Submit"), input.GetButtonUp("Submit")});
    byId.push_back({input.GetButtonDown(11), input.GetButton(11), input.GetButtonUp(11)});
  };
  ASSERT_TRUE(player.KeyDown("Return"));
  player.Frame();
  note();
  player.Frame();
  note();
  ASSERT_TRUE(player.KeyUp("Return"));
  player.Frame();
  note();
  player.Frame();
  note();
  // Down and up are each true for a single frame, and held is already false in the frame of the
  // release. The empty braces at the end stand for three times false.
  const std::vector<Seen> expected{{true, true, false}, {false, true, false}, {false, false, true}, {}};
  EXPECT_EQ(byName, expected);
  EXPECT_EQ(byId, expected);
}

// Both events arrive before the same frame, so a look at the key's final state alone would miss
// the press. The down is reported in that frame and the up is put off to the next one, so that
// game code sees the two in order.
TEST_F(InputMapTest, APressLetGoWithinOneFrameStillGoesDownThenUp) {
  stage.Host().Inject({.Kind = InputKind::KeyDown, .Key = SDLK_RETURN});
  stage.Host().Inject({.Kind = InputKind::KeyUp, .Key = SDLK_RETURN});
  player.Frame();
  EXPECT_TRUE(input.GetButtonDown("Submit"));
  player.Frame();
  EXPECT_TRUE(input.GetButtonUp("Submit"));
}

TEST_F(InputMapTest, EveryKindOfDeviceDrivesItsActions) {
  testing_support::VirtualGamepad& gamepad = player.PlugInGamepad();
  struct Case {
    std::string Action;
    std::function<void(bool)> Press;
  };
  // The lambdas hold references to the fixture and to the gamepad above, which outlive the loop.
  // The cast to void drops the results of KeyDown and KeyUp; a refused key would show as a missing
  // button below.
  const std::vector<Case> cases{
      {"NextPage", [&](bool down) { (void)(down ? player.KeyDown("Space") : player.KeyUp("Space")); }},
      {"NextPage",
       [&](bool down) {
         // Sent straight to the host as a pointer event. Button number 3 must come out as the one
         // that the map calls Right.
         stage.Host().Inject(
             {.Kind = down ? InputKind::PointerDown : InputKind::PointerUp, .Position = {5, 5}, .Button = 3});
       }},
      {"Submit", [&](bool down) { gamepad.SetButton("a", down); }},
      // A trigger read as a button, from its threshold on.
      {"Fire", [&](bool down) { gamepad.SetAxis("righttrigger", down ? 0.6F : 0.4F); }},
  };
  // The cases share one player, and NextPage occurs twice. Letting go and running a frame in each
  // round brings the action to rest, without which the next press would not count as a new one.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Action);
    each.Press(true);
    player.Frame();
    EXPECT_TRUE(input.GetButtonDown(each.Action));
    each.Press(false);
    player.Frame();
    EXPECT_TRUE(input.GetButtonUp(each.Action));
  }
}

TEST_F(InputMapTest, AnAxisReadsPastItsThresholdAndKeysPushItAllTheWay) {
  player.PlugInGamepad();
  // The stick runs down in SDL's numbers and up in the map's; 0.2 of it is dead.
  const std::vector<std::pair<float, float>> stick{{-0.1F, 0}, {-0.6F, 0.5F}, {1.0F, -1.0F}};
  // The part beyond the threshold is stretched over the whole range and then inverted. A tilt of
  // -0.1 lies within 0.2 and gives 0; -0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, turned positive;
  // 1.0 gives the full -1.
  for (const auto& [tilt, expected] : stick) {
    ASSERT_TRUE(player.TiltStick("lefty", tilt));
    player.Frame();
    EXPECT_NEAR(input.GetAxis("Vertical"), expected, 0.001F) << "tilted to " << tilt;
  }
  // The last tilt left Vertical held at -1. Centring the stick and running a frame releases it, so
  // the key below starts a new press and GetButtonDown can be true.
  ASSERT_TRUE(player.TiltStick("lefty", 0));
  player.Frame();
  ASSERT_TRUE(player.KeyDown("Down"));
  player.Frame();
  // A key has no way between, so the value is compared exactly. Down has the negative pole, hence
  // -1.
  EXPECT_EQ(input.GetAxis(10), -1.0F);
  // An axis is held one way from half way; it counts as a button too.
  EXPECT_TRUE(input.GetButtonDown("Vertical"));
}

TEST_F(InputMapTest, CategoriesSwitchTheirMapsOnAndOffForEveryDeviceOrForOne) {
  testing_support::VirtualGamepad& gamepad = player.PlugInGamepad();
  ASSERT_TRUE(player.KeyDown("Return"));
  player.Frame();
  ASSERT_TRUE(input.GetButton("Submit"));
  // Switched off while held, the action goes up.
  input.SetMapsEnabled(false, "UI");
  // The maps are switched off between frames, and the release that follows from it is reported by
  // the frame after. Return itself stays down for the rest of the test.
  player.Frame();
  EXPECT_TRUE(input.GetButtonUp("Submit"));
  EXPECT_FALSE(input.AreMapsEnabled("UI", ControllerKind::Keyboard));
  // Pressed while its map is off, and kept down, so that switching the map on again finds a button
  // that is already held.
  gamepad.SetButton("a", true);
  player.Frame();
  EXPECT_FALSE(input.GetButton("Submit"));

  // The order counts: the first call turns the category on for all devices, and the second takes
  // the keyboard out again. The other way round, the keyboard would end up switched on.
  input.SetMapsEnabled(true, "UI");
  input.SetMapsEnabled(false, "UI", ControllerKind::Keyboard);
  player.Frame();
  EXPECT_TRUE(input.GetButtonDown("Submit")) << "the gamepad's map is on again";
  gamepad.SetButton("a", false);
  // The first frame carries the release of the gamepad's button. The second shows that Submit
  // stays up afterwards, although Return is still down.
  player.Frame();
  player.Frame();
  EXPECT_FALSE(input.GetButton("Submit")) << "Return is still held, but the keyboard's map is off";
}

TEST_F(InputMapTest, AnUnknownActionOrCategoryReadsAsNothingWithOneErrorEach) {
  testing_support::LogCapture log;
  // Three rounds of the same mistakes must leave three lines in the log, not nine, since game code
  // asks in each frame. Reads answer with false or 0 and carry on.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(input.GetButtonDown("Sumbit"));
    EXPECT_EQ(input.GetAxis(99), 0);
    input.SetMapsEnabled(false, "Inventory");
  }
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Sumbit"), HasSubstr("99"), HasSubstr("Inventory")));
  // Subscribing to an unknown action throws, unlike reading one. So does asking for player 1, for
  // the mapping here has player 0 alone.
  EXPECT_THROW(input.AddInputEventDelegate([](const InputActionEvent&) {}, InputEventKind::Update, "Sumbit"), Error);
  EXPECT_THROW(mapping.Player(1), Error);
}

TEST_F(InputMapTest, CallbacksComeEachFrameForEveryActionOrForOneByKind) {
  std::vector<std::string> every;
  std::vector<std::string> pressed;
  Connection all = input.AddInputEventDelegate([&](const InputActionEvent& event) {
    // With no kind given, the callback also comes for actions at rest. The condition keeps the
    // edges and leaves out frames in which an action is merely held or idle.
    if (event.Down || event.Up) every.push_back(fmt::format("{}{}", event.ActionName, event.Down ? "+" : "-"));
  });
  int updates = 0;
  Connection counting = input.AddInputEventDelegate([&](const InputActionEvent&) { ++updates; });
  // Narrowed by kind and by action, so neither the release of Submit nor anything from NextPage
  // gets through.
  Connection submit = input.AddInputEventDelegate(
      [&](const InputActionEvent& event) { pressed.push_back(fmt::format("{}", event.ActionId)); },
      InputEventKind::ButtonJustPressed, "Submit");
  // PressKey takes two frames, one with the key down and one with it up, which is what the lists
  // and the count below rest on.
  ASSERT_TRUE(player.PressKey("Return"));
  ASSERT_TRUE(player.PressKey("Space"));
  EXPECT_THAT(every, ElementsAre("Submit+", "Submit-", "NextPage+", "NextPage-"));
  EXPECT_THAT(pressed, ElementsAre("11"));
  // Two presses of two frames each make 4 frames, and the map has 5 actions: 20 calls, whether or
  // not an action moved.
  EXPECT_EQ(updates, 4 * static_cast<int>(mapping.Map().Actions().size()));

  // The second press of Return must leave the list as it was, with its single entry.
  submit.Disconnect();
  ASSERT_TRUE(player.PressKey("Return"));
  EXPECT_THAT(pressed, ElementsAre("11"));
}

TEST_F(InputMapTest, AGamepadPluggedInMidRunCountsAndBecomesTheLastDeviceUsed) {
  std::vector<std::string> heard;
  Connection changed =
      input.ActiveControllerChanged.Add([&](ControllerKind kind) { heard.push_back("now " + EnumName(kind)); });
  Connection connected = input.GamepadConnected.Add([&](int) { heard.emplace_back("plugged in"); });
  Connection disconnected = input.GamepadDisconnected.Add([&](int) { heard.emplace_back("unplugged"); });
  ASSERT_TRUE(player.PressKey("Space"));
  EXPECT_EQ(input.LastActiveController(), ControllerKind::Keyboard);

  // Plugging in is not yet using. The gamepad is announced here, but the active controller changes
  // with the first button pressed on it, which is why "plugged in" comes before "now Gamepad" in
  // the list at the end.
  testing_support::VirtualGamepad& gamepad = player.PlugInGamepad();
  EXPECT_THAT(input.Gamepads(), ElementsAre(gamepad.Device()));
  ASSERT_TRUE(player.HoldButton("a"));
  player.Frame();
  EXPECT_TRUE(input.GetButtonDown("Submit"));
  EXPECT_EQ(input.LastActiveController(), ControllerKind::Gamepad);
  // Unplugged while held, everything it held goes up.
  player.UnplugGamepad(gamepad);
  // Read without a Frame call in between, so the release has to be in place by the time
  // UnplugGamepad returns.
  EXPECT_TRUE(input.GetButtonUp("Submit"));
  EXPECT_TRUE(input.Gamepads().empty());
  EXPECT_THAT(heard, ElementsAre("now Keyboard", "plugged in", "now Gamepad", "unplugged"));
}

// Takes the interface's moves and submits while selected.
class Menu : public Component, public IMoveHandler, public ISubmitHandler, public ICancelHandler {
 public:
  std::vector<MoveDirection> Moves;
  int Submits = 0;
  int Cancels = 0;
  static void Describe(TypeBuilder<Menu>& /*type*/) {}
  void OnMove(MoveDirection direction) override { Moves.push_back(direction); }
  void OnSubmit() override { ++Submits; }
  void OnCancel() override { ++Cancels; }
};

// A text field, which keeps the keyboard's left and right arrows and Enter to itself.
class Field : public Menu, public ITextInputHandler {
 public:
  // Declared anew because the one inherited from Menu takes a builder for Menu, not for Field.
  static void Describe(TypeBuilder<Field>& /*type*/) {}
  // The text handlers do nothing. The interface alone marks the object as a text field, and the
  // tests look at the moves and submits that still come through to Menu's counters.
  void OnTextInput(const std::string& /*text*/) override {}
  void OnComposition(const std::string& /*text*/, int /*cursor*/) override {}
  void OnKey(int /*key*/, int /*modifiers*/) override {}
};

TEST_F(InputMapTest, AHeldDirectionRepeatsAfterADelayAndMovesTheSelection) {
  Menu* menu = stage.World().CreateObject("Menu").AddComponent<Menu>();
  // Moves, submits and cancels go to the selected object, so without a selection the lists and
  // counters would stay empty.
  UiSystem::Of(stage.World()).SetSelected(&menu->GetObject());
  std::vector<int> repeats;
  ASSERT_TRUE(player.KeyDown("Down"));
  for (int frame = 0; frame < 50; ++frame) {
    player.Frame();
    // Asked once a frame, and noted by frame number, so that delays can be read off as frame
    // counts.
    if (input.GetButtonRepeating("Vertical")) repeats.push_back(frame);
  }
  // At once, after half a second, then every tenth.
  EXPECT_THAT(repeats, ElementsAre(0, 30, 36, 42, 48));
  // Each of the five repeats moves the interface once. At 60 frames a second the delay is 30
  // frames and the interval 6; the next repeat would fall on frame 54, after the loop has ended.
  EXPECT_EQ(menu->Moves, std::vector<MoveDirection>(5, MoveDirection::Down));
  ASSERT_TRUE(player.KeyUp("Down"));
  ASSERT_TRUE(player.PressKey("Return"));
  ASSERT_TRUE(player.PressKey("Escape"));
  EXPECT_EQ(menu->Submits, 1) << "the map submits, and the interface's own Enter does not";
  EXPECT_EQ(menu->Cancels, 1);
}

TEST_F(InputMapTest, ATextFieldKeepsTheKeyboardButNotTheGamepad) {
  Field* field = stage.World().CreateObject("Name").AddComponent<Field>();
  UiSystem::Of(stage.World()).SetSelected(&field->GetObject());
  // Left has no binding in the map, while Return is bound to Submit there. Neither may reach the
  // selected field as a move or a submit.
  ASSERT_TRUE(player.PressKey("Left"));
  ASSERT_TRUE(player.PressKey("Return"));
  EXPECT_TRUE(field->Moves.empty());
  EXPECT_EQ(field->Submits, 0);
  // Up and down mean nothing to a line of text: they lead on, so that a keyboard alone can leave the field.
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_THAT(field->Moves, ::testing::ElementsAre(MoveDirection::Down));
  player.PlugInGamepad();
  // The gamepad's a leads to the same Submit action as Return does, yet it goes through, because a
  // gamepad types nothing into the field.
  ASSERT_TRUE(player.PressButton("a"));
  EXPECT_EQ(field->Submits, 1);
}

// Here the mapping is created before the host, the reverse of the usual order. The key must count
// in the very step that delivers it; a mapping that ran ahead of the host's input would notice it
// one frame late.
TEST(InputMapOrderTest, AMappingMadeBeforeTheHostStillReadsTheFramesOwnInput) {
  ManualClock clock;
  World world(clock);
  InputMapping& mapping = InputMapping::Of(world);
  mapping.SetMap(ReadMap(kMap));
  Host host(world, {.Width = 64, .Height = 64, .Headless = true});
  host.Inject({.Kind = InputKind::KeyDown, .Key = SDLK_SPACE});
  // The clock is manual and stands still by itself, so it is moved on by one frame before the
  // step.
  clock.Advance(1.0 / 60);
  host.Step();
  EXPECT_TRUE(mapping.Player().GetButtonDown("NextPage"));
}

// ---- Reading

TEST(InputMapReadTest, FaultsNameTheirEntryAndTheRestOfTheMapStays) {
  struct Case {
    std::string Json;
    std::string Fault;
  };
  const std::string actions = R"("Actions": [{"Id": 1, "Name": "Go"}, {"Id": 2, "Name": "Look", "Kind": "Axis"}])";
  // Places in the messages count from 1, so Maps[1] is the first map. Most maps leave out Category
  // and Device and are read as keyboard maps of the Default category. The expected text for the
  // misspelled field ends at its colon, which leaves the wording of that message open.
  const std::vector<Case> cases{
      {R"("Maps": [{"Bindings": [{"Action": "Go", "Key": "Spcae"}]}])",
       R"(.Maps[1].Bindings[1].Key: There is no key named "Spcae")"},
      {R"("Maps": [{"Bindings": [{"Action": "Run", "Key": "Space"}]}])",
       ".Maps[1].Bindings[1].Action: There is no action named Run"},
      {R"("Maps": [{"Device": "Gamepad", "Bindings": [{"Action": "Go", "Button": "z"}]}])",
       R"(.Maps[1].Bindings[1].Button: There is no gamepad button named "z")"},
      {R"("Maps": [{"Device": "Gamepad", "Bindings": [{"Action": "Look", "Axis": "leftx", "Threshold": 1.5}]}])",
       ".Maps[1].Bindings[1].Threshold: A gamepad axis's threshold lies between 0 and 1"},
      {R"("Maps": [{"Device": "Mouse", "Bindings": [{"Action": "Go", "Key": "Space"}]}])",
       ".Maps[1].Bindings[1]: A mouse binding names one Button or one Axis"},
      {R"("Maps": [{"Bindings": [{"Action": "Go", "Kye": "Space"}]}])", ".Maps[1].Bindings[1].Kye: "},
      {R"("Maps": [{"Category": "UI", "Bindings": []}])", ".Maps[1].Category: There is no category named UI"},
      {R"("Navigation": {"Vertical": "Go"})", ".Navigation.Vertical: Go moves the selection both ways"},
      {R"("Repeat": {"Interval": 0})", ".Repeat: A repeat waits"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Json);
    ReadContext context;
    // Each case adds one faulty entry to the same two valid actions, so the fault can't come from
    // anywhere else.
    const InputMap map = InputMap::Read(ParseJson("{" + actions + ", " + each.Json + "}"), context);
    ASSERT_TRUE(context.HasFaults());
    EXPECT_THAT(context.Faults().front().ToString(), HasSubstr(each.Fault));
    // The answer is the position in the list, not the id: Go has the id 1 but stands first. It
    // must still be found in spite of the fault.
    EXPECT_EQ(map.FindAction("Go"), 0);
  }
}

// The second action repeats a name, the third repeats an id, and Menu repeats the id of UI. The
// first holder stays in each case. Default, listed with the id 0, is no repetition.
TEST(InputMapReadTest, RepeatedActionsAndCategoriesAreLeftOutWithAFaultAtTheirPlace) {
  Value content = ParseJson(R"({
    "Actions": [{"Id": 1, "Name": "Go"}, {"Id": 2, "Name": "Go"}, {"Id": 1, "Name": "Stop"}],
    "Categories": [{"Id": 3, "Name": "UI"}, {"Id": 3, "Name": "Menu"}, {"Id": 0, "Name": "Default"}]
  })");
  // Values are edited as copies here: the second action gets its place, goes back into a copy of
  // the list, and that list replaces the old one in the content.
  Value actions = *content.Find("Actions");
  Value second = actions.AsList()[1];
  // Gives one entry a file and line, as a map read from a script would have. The fault then starts
  // with "input/map.lua:4: ", ahead of the path within the content.
  second.SetPlace({"input/map.lua", 4});
  Value::List list = actions.AsList();
  list[1] = second;
  content.Set("Actions", Value(list));
  ReadContext context;
  const InputMap map = InputMap::Read(content, context);
  ASSERT_EQ(context.Faults().size(), 3U) << context.Summary();
  EXPECT_EQ(context.Faults()[0].ToString(), "input/map.lua:4: .Actions[2]: There is another action named Go");
  EXPECT_THAT(context.Faults()[1].Message, HasSubstr("Stop has the id 1, which Go has already"));
  EXPECT_THAT(context.Faults()[2].Message, HasSubstr("Menu has the id 3"));
  EXPECT_EQ(map.Actions().size(), 1U);
  ASSERT_EQ(map.Categories().size(), 2U);
  // Default comes first although the content lists it last, so positions don't simply follow the
  // order of the entries.
  EXPECT_EQ(map.FindCategory("Default"), 0);
  EXPECT_EQ(map.FindCategory("UI"), 1);
}

}  // namespace
}  // namespace engine

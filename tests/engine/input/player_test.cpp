/*
 * Puts the simulated player itself to the test: its clicks, keys, gamepad, waiting, error log and
 * view of the screen. Its actions answer with an AssertionResult, so a refusal can be checked by
 * its message as well as by its failure. ButtonScene builds the canvas, the button and the hooks
 * that tell the player how to read this file's components; PlayerTest inherits it, and the refusal
 * test makes a fresh one for each case. The small components record what reaches them, and the
 * tests compare those records with what was sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/input/input_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/folders.h"
#include "support/player.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Having a click handler is what makes an object answer a press. An Image alone is refused, as the
// case named deaf shows.
class Clickable : public Component, public IPointerClickHandler {
 public:
  int Clicks = 0;
  static void Describe(TypeBuilder<Clickable>& /*type*/) {}
  void OnPointerClick(const PointerEvent& /*event*/) override { ++Clicks; }
};

// A control that can be switched off, as the interface's buttons can.
class Switch : public Clickable {
 public:
  // The inherited click handler doesn't look at it. A press is turned down by the check that
  // ButtonScene registers for Switch.
  bool On = true;
  static void Describe(TypeBuilder<Switch>& /*type*/) {}
};

// Shows a line of text, as a label would.
class Caption : public Component {
 public:
  // The player knows nothing of this class; it gets the text through the reader registered in
  // ButtonScene.
  std::string Text;
  static void Describe(TypeBuilder<Caption>& /*type*/) {}
};

// Takes what is typed and submitted while selected.
class Entry : public Component, public ITextInputHandler, public ISubmitHandler {
 public:
  // Gets one entry for each text event, so the way typing is split up stays visible.
  std::vector<std::string> Typed;
  int Submits = 0;
  static void Describe(TypeBuilder<Entry>& /*type*/) {}
  void OnTextInput(const std::string& text) override { Typed.push_back(text); }
  void OnComposition(const std::string& /*text*/, int /*cursor*/) override {}
  void OnKey(int /*key*/, int /*modifiers*/) override {}
  void OnSubmit() override { ++Submits; }
};

// Notes the frames in which a key went down, as game code that reads the keyboard would.
class KeyWatcher : public Component {
 public:
  int Key = 0;
  std::vector<std::int64_t> Pressed;
  static void Describe(TypeBuilder<KeyWatcher>& /*type*/) {}
  void Update() override {
    // Stores the frame number rather than a count, so a test can tell when the press arrived as
    // well as how often.
    if (GetWorld().Statics<InputState>().WasKeyPressed(Key)) Pressed.push_back(GetWorld().FrameCount());
  }
};

// A headless game with a canvas and a button on it that answers clicks.
struct ButtonScene {
  ButtonScene() {
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    button = &Box("Button", canvas, {100, 100}, {200, 100});
    clickable = button->AddComponent<Clickable>();
    // Teaches the player about two components of this file: how to get a Caption's text, and when
    // a Switch can be pressed. An empty result lets the press go on; a string is the reason for
    // refusing it.
    testing_support::RegisterTextReader<Caption>([](const Caption& caption) { return caption.Text; });
    testing_support::RegisterPressCheck<Switch>([](const Switch& control) {
      return control.On ? std::nullopt : std::optional<std::string>("the switch is off");
    });
  }

  // A picture on the canvas, in canvas units from the bottom left; the window shows half of them.
  Object& Box(std::string name, Object* parent, Vec2 position, Vec2 size) {
    Object& object = world.CreateObject(std::move(name), parent);
    auto* rect = object.AddComponent<RectTransform>();
    // With anchors and pivot all at zero, the position runs from the parent's bottom left corner
    // to the box's own.
    rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0, 0};
    rect->AnchoredPosition = position;
    rect->SizeDelta = size;
    // The picture gives the pointer something to hit. That is also why a plain box can cover the
    // button.
    object.AddComponent<Image>();
    return object;
  }

  // Must come before world and player, which refer to it. The constructor's body uses both, and
  // runs once all members are initialised.
  testing_support::Stage stage{960, 540};
  World& world = stage.World();
  testing_support::Player& player = stage.Player();
  Object* canvas = nullptr;
  Object* button = nullptr;
  Clickable* clickable = nullptr;
};

class PlayerTest : public ::testing::Test, protected ButtonScene {};

TEST_F(PlayerTest, PressesAControlByThePointerAtItsPlace) {
  player.Frame();
  ASSERT_TRUE(player.Click("Canvas/Button"));
  // The same press, with the object found by a condition instead of a path.
  ASSERT_TRUE(player.Click(*player.Find([](const Object& object) { return object.Name() == "Button"; })));
  EXPECT_EQ(clickable->Clicks, 2);
  // A label on the button is part of it.
  Box("Label", button, {10, 10}, {180, 80});
  player.Frame();
  // The label lies over the middle of the button and handles no clicks itself, so the click has to
  // pass up to its parent. The name alone is enough to find the button.
  ASSERT_TRUE(player.Click("Button"));
  EXPECT_EQ(clickable->Clicks, 3);
}

TEST(PlayerRefusalTest, RefusesWhatAPersonCouldNotPress) {
  struct Case {
    std::string Name;
    std::function<void(ButtonScene&)> Arrange;
    std::string Refusal;
  };
  // Arrange either spoils the standard button or puts another object in scene.button as the
  // target. The clickable still belongs to the first button and must stay at zero in all cases.
  const std::vector<Case> cases{
      {"hidden", [](ButtonScene& scene) { scene.canvas->SetActive(false); }, "it is hidden, as Canvas is not active"},
      {"covered",
       [](ButtonScene& scene) {
         // Created later under the same parent, it lies above the button. The button's middle is
         // (200, 150) in canvas units, halved to (100, 75) in the window; measured from the top
         // that is 540 - 75 = 465, as the message says.
         scene.Box("Popup", scene.canvas, {0, 0}, {400, 400});
       },
       "Canvas/Popup covers it at (100, 465)"},
      {"outside",
       [](ButtonScene& scene) {
         // The window shows 1920 by 1080 canvas units, so 3000 is far past its right edge.
         scene.button->GetComponent<RectTransform>()->AnchoredPosition = {3000, 100};
       },
       "it lies outside the window"},
      {"in a group that takes no presses",
       [](ButtonScene& scene) { scene.canvas->AddComponent<CanvasGroup>()->Interactable = false; },
       "the group on Canvas takes no presses"},
      {"switched off",
       [](ButtonScene& scene) {
         scene.button = &scene.Box("Toggle", scene.canvas, {500, 100}, {200, 100});
         scene.button->AddComponent<Switch>()->On = false;
       },
       "the switch is off"},
      {"deaf",
       [](ButtonScene& scene) {
         scene.button = &scene.Box("Picture", scene.canvas, {500, 100}, {100, 100});
       },
       "nothing there answers a press"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    ButtonScene scene;
    each.Arrange(scene);
    scene.player.Frame();
    const ::testing::AssertionResult pressed = scene.player.Click(*scene.button);
    EXPECT_FALSE(pressed);
    EXPECT_THAT(pressed.message(), HasSubstr(each.Refusal));
    EXPECT_EQ(scene.clickable->Clicks, 0);
  }
  ButtonScene scene;
  EXPECT_THAT(scene.player.Click("Canvas/Nothing").message(), HasSubstr("There is no object Canvas/Nothing"));
}

TEST_F(PlayerTest, KeysGoDownAndUpOnlyAsAPersonCouldPressThem) {
  auto* watcher = world.CreateObject("Watcher").AddComponent<KeyWatcher>();
  // The key code of the space bar is the character itself.
  watcher->Key = ' ';
  ASSERT_TRUE(player.PressKey("Space"));
  // One press makes one entry although PressKey also lets go again, and it falls in the first
  // frame the world runs.
  EXPECT_THAT(watcher->Pressed, ElementsAre(1));
  EXPECT_THAT(player.KeyUp("Space").message(), HasSubstr("not held down"));
  // Left down on purpose, so that pressing it a second time can be refused.
  ASSERT_TRUE(player.KeyDown("Space"));
  EXPECT_THAT(player.KeyDown("Space").message(), HasSubstr("held down already"));
  EXPECT_THAT(player.PressKey("Spcae").message(), HasSubstr("There is no key named \"Spcae\""));

  auto* entry = world.CreateObject("Entry").AddComponent<Entry>();
  UiSystem::Of(world).SetSelected(&entry->GetObject());
  // Î takes two bytes in UTF-8, yet it must arrive whole: typing is split by character, not by
  // byte.
  player.Type("Île");
  EXPECT_THAT(entry->Typed, ElementsAre("Î", "l", "e"));
}

TEST_F(PlayerTest, PressesAButtonOfAVirtualGamepad) {
  EXPECT_THAT(player.PressButton("a").message(), HasSubstr("No gamepad is plugged in"));
  ReadContext context;
  // The Navigation entry ties the action to the interface. Through it the button reaches the
  // selected object as OnSubmit.
  InputMapping::Of(world).SetMap(InputMap::Read(ParseJson(R"({
    "Actions": [{"Id": 1, "Name": "Submit"}],
    "Navigation": {"Submit": "Submit"},
    "Maps": [{"Device": "Gamepad", "Bindings": [{"Action": "Submit", "Button": "a"}]}]
  })"),
                                                context));
  ASSERT_FALSE(context.HasFaults()) << context.Summary();
  auto* entry = world.CreateObject("Entry").AddComponent<Entry>();
  UiSystem::Of(world).SetSelected(&entry->GetObject());
  player.PlugInGamepad();
  ASSERT_TRUE(player.PressButton("a"));
  EXPECT_EQ(entry->Submits, 1);
  EXPECT_THAT(player.PressButton("z").message(), HasSubstr("no button named \"z\""));
}

TEST_F(PlayerTest, WaitsForAConditionForABoundedNumberOfFrames) {
  const std::int64_t start = world.FrameCount();
  // The condition holds after 5 of the 10 frames allowed, and the wait must end right there.
  ASSERT_TRUE(player.WaitUntil([&] { return world.FrameCount() - start == 5; }, 10));
  EXPECT_EQ(world.FrameCount() - start, 5);
  const ::testing::AssertionResult waited = player.WaitUntil([] { return false; }, 30, "the door to open");
  EXPECT_FALSE(waited);
  EXPECT_THAT(waited.message(), HasSubstr("Waited 30 frames (0.50 s) for the door to open, in vain"));
  // The failed wait uses up its whole limit: 5 frames from before and 30 more, which are 0.50 s at
  // 60 frames a second.
  EXPECT_EQ(world.FrameCount() - start, 35);
}

TEST_F(PlayerTest, KeepsTheErrorsLoggedWhileItPlays) {
  EXPECT_TRUE(player.NoErrors());
  // Warnings are left out of the player's list, so one entry is expected below.
  LogWarning("Not an error");
  LogError("The door is stuck");
  EXPECT_THAT(player.Errors(), ElementsAre(HasSubstr("The door is stuck")));
  EXPECT_THAT(player.NoErrors().message(), HasSubstr("The door is stuck"));
  // Taking the errors empties the list, while Errors and NoErrors above leave it as it is.
  EXPECT_EQ(player.TakeErrors().size(), 1U);
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(PlayerTest, ReadsTheTextsOnScreenAndTakesScreenshots) {
  const auto caption = [&](const char* name, Object* parent, Vec2 position, const char* text) {
    Box(name, parent, position, {100, 50}).AddComponent<Caption>()->Text = text;
  };
  caption("Title", canvas, {100, 900}, "Chronicle");
  // Starts at 2500 across, and the canvas ends at 1920.
  caption("Away", canvas, {2500, 900}, "Beyond the edge");
  caption("Gone", canvas, {100, 800}, "Hidden");
  canvas->Find("Gone")->SetActive(false);
  // The mask shows 100 by 100 units. Inside begins at its lower left corner and is partly or
  // wholly in view; Outside begins 300 up, beyond the mask, though still within the window.
  Object& viewport = Box("Viewport", canvas, {500, 500}, {100, 100});
  viewport.AddComponent<RectMask>();
  caption("Inside", &viewport, {0, 0}, "In view");
  caption("Outside", &viewport, {0, 300}, "Masked away");
  player.Frame();
  EXPECT_THAT(player.VisibleTexts(), ElementsAre("Chronicle", "In view"));
  EXPECT_TRUE(player.Sees("Chron"));
  // A text that isn't found is answered with the list of those that are, which helps when a test
  // fails.
  EXPECT_THAT(player.Sees("Hidden").message(), HasSubstr("it shows \"Chronicle\", \"In view\""));

  const testing_support::TempFolder folder;
  ASSERT_TRUE(player.SaveScreenshot(folder.Path() / "shot.png"));
  EXPECT_GT(std::filesystem::file_size(folder.Path() / "shot.png"), 0U);
}

}  // namespace
}  // namespace engine

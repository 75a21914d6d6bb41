/*
 * Runs the debug interface, drawn with Dear ImGui, over a small game scene in a headless Host and
 * checks what each of the two draws and receives. The fixture fills the canvas with one flat
 * colour that also counts clicks and moves, and adds a panel with a button and a text field. Tests
 * inject input, step frames with a manual clock, then compare pixels of a screenshot, the counters
 * and the number of frames drawn.
 */
#include "engine/debug/debug_interface.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "support/log_capture.h"

namespace engine {
namespace {

// The game's own interface under the tools: it counts what reaches it.
class GameHandler : public Component, public IPointerClickHandler, public IMoveHandler {
 public:
  int Clicks = 0;
  int Moves = 0;
  static void Describe(TypeBuilder<GameHandler>& /*type*/) {}
  void OnPointerClick(const PointerEvent& /*event*/) override { ++Clicks; }
  void OnMove(MoveDirection /*direction*/) override { ++Moves; }
};

Rect ItemRect() {
  return {{ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y},
          {ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y}};
}

class DebugInterfaceTest : public ::testing::Test {
 protected:
  // The backdrop's tint in bytes: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153, or 0x33, 0x66 and
  // 0x99. The two must be changed together.
  static constexpr std::uint32_t kGameColour = 0x336699U;
  // The corners are the least and greatest points, not a position and a size: the window is 380 by
  // 220 with its centre at (290, 210).
  static constexpr Rect kWindow{{100, 100}, {480, 320}};

  DebugInterfaceTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    Object& top = world.CreateObject("Canvas");
    top.AddComponent<Canvas>();
    Object& backdrop = world.CreateObject("Backdrop", &top);
    auto* rect = backdrop.AddComponent<RectTransform>();
    rect->Stretch();
    backdrop.AddComponent<Image>()->Tint = {0.2F, 0.4F, 0.6F, 1};
    game = backdrop.AddComponent<GameHandler>();
    tools = debug.AddPanel("Tools", [this] {
      ImGui::SetNextWindowPos({kWindow.Min.X, kWindow.Min.Y});
      ImGui::SetNextWindowSize({kWindow.Size().X, kWindow.Size().Y});
      ImGui::Begin("Инструменты / Tools");
      if (ImGui::Button("Нажать / Press")) ++pressed;
      // The rectangles are taken from ImGui right after each item, while it is still the last one.
      // They stay empty until the panel has run, so a test must show the interface and step frames
      // before it aims at them.
      button = ItemRect();
      ImGui::InputText("Имя / Name", field.data(), field.size());
      fieldRect = ItemRect();
      ImGui::End();
    });
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      host.Step();
    }
  }

  std::uint32_t PixelAt(Vec2 at) const {
    const Pixels shot = host.Screenshot();
    // Pixels lie row by row: (290, 210) in a shot 960 wide is index 210 * 960 + 290 = 201890. The
    // mask drops the top byte, leaving the three colour bytes to compare with kGameColour.
    return shot.Data.at(static_cast<std::size_t>(static_cast<int>(at.Y) * shot.Width + static_cast<int>(at.X))) &
           0xFFFFFFU;
  }

  // A press and its release within one frame, as a quick tap gives.
  void Click(Vec2 at) {
    host.Inject({.Kind = InputKind::PointerMove, .Position = at});
    host.Inject({.Kind = InputKind::PointerDown, .Position = at, .Button = 1});
    host.Inject({.Kind = InputKind::PointerUp, .Position = at, .Button = 1});
    // ImGui can spread a press and release that arrive together over several frames, so one frame
    // may not be enough for the button to react.
    Frames(3);
  }

  void Key(int key, int scancode) {
    host.Inject({.Kind = InputKind::KeyDown, .Key = key, .Scancode = scancode});
    host.Inject({.Kind = InputKind::KeyUp, .Key = key, .Scancode = scancode});
  }

  std::string FieldText() const { return field.data(); }

  // The order of these members matters: the world takes the clock, the host takes the world, and
  // debug is fetched from the world, so each must be declared after what it uses.
  ManualClock clock;
  World world{clock};
  Host host{world, {.Width = 960, .Height = 540, .Headless = true}};
  DebugInterface& debug = DebugInterface::Of(world);
  GameHandler* game = nullptr;
  Connection tools;
  int pressed = 0;
  Rect button;
  Rect fieldRect;
  // ImGui edits this buffer in place and keeps a zero at its end; starting it as all zeros makes
  // the field empty.
  std::array<char, 64> field{};
};

TEST_F(DebugInterfaceTest, HiddenItDrawsNothingAndShownItsWindowLiesOverTheGame) {
  Frames(2);
  const int drawn = host.DrawnFrames();
  EXPECT_EQ(PixelAt(kWindow.Centre()), kGameColour);
  EXPECT_EQ(pressed, 0) << "a hidden interface runs no panel";

  debug.SetShown(true);
  Frames(2);
  EXPECT_GT(host.DrawnFrames(), drawn);
  EXPECT_NE(PixelAt(kWindow.Centre()), kGameColour);
  // The second point is (290, 270), still inside the window but on its bare background, so a
  // difference means that the button was painted.
  EXPECT_NE(PixelAt(button.Centre()), PixelAt(kWindow.Centre() + Vec2{0, 60})) << "the button shows";
  EXPECT_EQ(PixelAt(kWindow.Max + Vec2{10, 10}), kGameColour);

  debug.Toggle();
  Frames();
  EXPECT_FALSE(debug.IsShown());
  EXPECT_EQ(PixelAt(kWindow.Centre()), kGameColour);
}

TEST_F(DebugInterfaceTest, AClickOnAButtonRunsItsCodeAndMissesTheGameUnderIt) {
  debug.SetShown(true);
  Frames(2);
  Click(button.Centre());
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(game->Clicks, 0);
  EXPECT_TRUE(debug.WantsPointerAt(button.Centre()));

  Click(kWindow.Max + Vec2{20, 20});
  EXPECT_EQ(game->Clicks, 1);
  EXPECT_EQ(pressed, 1);

  // A press that began on the game ends there, wherever it lifts.
  host.Inject({.Kind = InputKind::PointerDown, .Position = {20, 20}, .Button = 1});
  // This frame lets the game take the press before the pointer moves over the tools window. The
  // backdrop fills the canvas, so press and release both belong to it and count as a click.
  Frames();
  host.Inject({.Kind = InputKind::PointerMove, .Position = button.Centre()});
  host.Inject({.Kind = InputKind::PointerUp, .Position = button.Centre(), .Button = 1});
  Frames(3);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(game->Clicks, 2);

  debug.SetShown(false);
  Click(button.Centre());
  EXPECT_EQ(game->Clicks, 3) << "hidden, the interface takes nothing";
}

TEST_F(DebugInterfaceTest, TypedTextGoesToTheActiveFieldAndKeysNotToTheGame) {
  std::vector<bool> wanted;
  const Connection listening = debug.TextInputWanted.Add([&](bool want) { wanted.push_back(want); });
  debug.SetShown(true);
  Frames(2);
  Click(fieldRect.Centre());
  // With the game's object selected, an arrow key would reach its OnMove, so the count of 0 moves
  // below shows that the field kept the keys.
  UiSystem::Of(world).SetSelected(&game->GetObject());
  // One entry after several frames: the signal tells of a change and is not repeated while the
  // field stays active.
  EXPECT_THAT(wanted, testing::ElementsAre(true));
  EXPECT_TRUE(debug.WantsKeyboard());

  host.Inject({.Kind = InputKind::Text, .Text = "Привет, world"});
  Frames();
  Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  Key(SDLK_LEFT, SDL_SCANCODE_LEFT);
  host.Inject({.Kind = InputKind::Text, .Text = "!"});
  Frames(4);
  // Backspace removes the "d", Left puts the cursor before the "l", and "!" goes in there. This
  // holds only if text and keys are handled in the order they came.
  EXPECT_EQ(FieldText(), "Привет, wor!l");
  EXPECT_EQ(game->Moves, 0);

  Click(kWindow.Max + Vec2{20, 20});
  // Selected again after the click, so that the Left key has an object to go to.
  UiSystem::Of(world).SetSelected(&game->GetObject());
  EXPECT_THAT(wanted, testing::ElementsAre(true, false));
  Key(SDLK_LEFT, SDL_SCANCODE_LEFT);
  Frames();
  EXPECT_EQ(game->Moves, 1);
  EXPECT_EQ(FieldText(), "Привет, wor!l");
}

TEST_F(DebugInterfaceTest, AShownButIdleInterfaceDrawsNoMoreFramesEvenWithAFieldActive) {
  debug.SetShown(true);
  Frames(2);
  Click(fieldRect.Centre());
  const int drawn = host.DrawnFrames();
  // Two seconds: longer than a blinking cursor's period.
  Frames(120);
  EXPECT_EQ(host.DrawnFrames(), drawn);
  host.Inject({.Kind = InputKind::Text, .Text = "x"});
  Frames(3);
  // Three frames are stepped but only one is drawn, since the typed letter changes the picture
  // once.
  EXPECT_EQ(host.DrawnFrames(), drawn + 1);
}

TEST_F(DebugInterfaceTest, AFailingPanelIsClosedAndLoggedAndARemovedOneIsGone) {
  testing_support::LogCapture errors;
  const Connection broken = debug.AddPanel("Broken", [] {
    ImGui::SetNextWindowPos({600, 350});
    ImGui::Begin("Broken");
    ImGui::BeginChild("Inner", {100, 100});
    // Thrown with both a window and a child still open. ImGui needs every Begin matched by an End,
    // so these must be closed for the panel, or the Tools window checked below could not be drawn
    // properly.
    throw std::runtime_error("no data");
  });
  debug.SetShown(true);
  Frames(2);
  EXPECT_NE(PixelAt(kWindow.Centre()), kGameColour);
  ASSERT_FALSE(errors.Lines().empty());
  EXPECT_THAT(errors.Lines().front(), testing::HasSubstr("Broken"));
  EXPECT_THAT(errors.Lines().front(), testing::HasSubstr("no data"));

  tools.Disconnect();
  // The interface is still shown, so the game's colour at the window's centre means that the panel
  // itself is gone.
  Frames();
  EXPECT_EQ(PixelAt(kWindow.Centre()), kGameColour);
}

TEST_F(DebugInterfaceTest, TheLettersCoverLatinCyrillicAndCommonChineseAndJapanese) {
  std::vector<char32_t> missing;
  const Connection probe = debug.AddPanel("Letters", [&] {
    // The panel runs on each frame, so the list is cleared to keep letters from being added twice.
    missing.clear();
    for (const char32_t letter : U"AzéЖёЯ№—«»の中한") {
      // The loop over the literal also visits its closing zero, which is no letter. The lookup
      // without fallback gives null for a letter the font lacks, where the plain one would give a
      // substitute glyph and hide the gap.
      if (letter != 0 && ImGui::GetFont()->FindGlyphNoFallback(static_cast<ImWchar>(letter)) == nullptr)
        missing.push_back(letter);
    }
  });
  debug.SetShown(true);
  Frames();
  // Hangul is left out to keep the letters small.
  EXPECT_THAT(missing, testing::ElementsAre(U'한'));
}

}  // namespace
}  // namespace engine

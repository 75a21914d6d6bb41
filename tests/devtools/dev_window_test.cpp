/*
 * Checks the developer window and the debug overlay in a booted game. The window's tests start
 * with it open over the main menu and click at positions inside it, then read the effect from the
 * managers, the store or the world. The overlay is a singleton that keeps timed lines; its tests
 * add lines directly or through the SDK demo panel and let game time pass. Both draw on the
 * world's debug interface, which is shown while the window is open or the overlay has lines.
 */
#include "devtools/dev_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/booted_game.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "devtools/debug_overlay.h"
#include "devtools/dev_actions.h"
#include "engine/debug/debug_interface.h"
#include "platform/pquorv_behaviour.h"
#include "platform/sdk_records.h"
#include "save/save_load_manager.h"

namespace devtools {
namespace {

// The developer window as a developer meets it: F12 over the main menu, and presses on its buttons.
class DevWindowTest : public app::testing::BootedGame {
 protected:
  // The key press is asserted so that a failure ends SetUp before front() is called on a list that
  // may be empty: the window component is only found while the window is shown.
  void SetUp() override {
    BootedGame::SetUp();
    ASSERT_TRUE(player.PressKey("F12"));
    window = player.World().FindComponents<DevWindow>().front();
  }

  // The centre of a button that lies at (x, y) of the window.
  ::testing::AssertionResult PressButton(float x, float y) {
    // Callers give the button's corner, and half its size is added to reach the middle. The frame
    // afterwards lets the press take effect before the caller checks anything.
    auto pressed = player.ClickAt({x + (DevWindow::kButtonWidth / 2), y + (DevWindow::kButtonHeight / 2)});
    player.Frame();
    return pressed;
  }

  static core::KeyChapterParametersController& KeyParameters() {
    return *core::KeyChapterParametersController::Initiate();
  }

  DevWindow* window = nullptr;
};

TEST_F(DevWindowTest, F12ShowsTheWindowAndHidesItAgain) {
  engine::DebugInterface& debug = engine::DebugInterface::Of(player.World());
  EXPECT_TRUE(debug.IsShown());
  // SetUp has already opened the window, so this press is the one that closes it.
  ASSERT_TRUE(player.PressKey("F12"));
  EXPECT_FALSE(debug.IsShown());
  EXPECT_EQ(player.World().FindComponents<DevWindow>().size(), 0U);
}

TEST_F(DevWindowTest, PostButtonsSetThePostByItsMemberName) {
  save::SaveLoadManager::Instance()->CreateSaveLoadSlot(false, false);
  // The three post buttons stand in one row, 185 apart: 410, 595 and 780.
  ASSERT_TRUE(PressButton(410, 195));
  EXPECT_EQ(KeyParameters().GetKeyChapterParameterValue("Post"), "Judge");
  ASSERT_TRUE(PressButton(595, 195));
  EXPECT_EQ(KeyParameters().GetKeyChapterParameterValue("Post"), "Inquisitor");
  ASSERT_TRUE(PressButton(780, 195));
  EXPECT_EQ(KeyParameters().GetKeyChapterParameterValue("Post"), "Rebel");
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(DevWindowTest, TheSceneFieldTakesFiftyCharacters) {
  // The click puts the cursor in the field; text typed before it would not go there.
  ASSERT_TRUE(player.ClickAt({110, 150}));
  player.Frame();
  // Thirty letters of two bytes each, then thirty of one: the limit counts letters, not bytes.
  std::string typed;
  // Sixty letters are typed and fifty stay: all thirty two-byte letters and twenty of the thirty
  // "a", which is 80 bytes. A limit of fifty bytes would have stopped after 25 letters.
  for (int i = 0; i < 30; ++i) typed += "я";
  player.Type(typed + std::string(30, 'a'));
  player.Frame();
  EXPECT_EQ(window->InputField(), typed + std::string(20, 'a'));
}

TEST_F(DevWindowTest, ResetDeletesEveryStoredKey) {
  // A key of the test's own shows that reset clears the whole store and not just a list of known
  // keys.
  game.Store().SetString("Developer.Scratch", "kept until reset");
  ASSERT_TRUE(PressButton(20, 15));
  EXPECT_FALSE(game.Store().HasKey("Developer.Scratch"));
  EXPECT_FALSE(game.Store().HasKey("GameSettings"));
}

TEST_F(DevWindowTest, ChapterButtonsStartTheChapterAtItsFirstTurn) {
  Manager().GameManagerSerializer.SetCurrentYear(1100);
  Manager().SetTurn(7);
  ASSERT_TRUE(PressButton(595, 15));
  EXPECT_EQ(Manager().Chapter(), 1);
  EXPECT_EQ(Manager().Turn(), 1);
  // Chapter 1 leaves the year alone, while chapter 2 below sets its own.
  EXPECT_EQ(Manager().GameManagerSerializer.CurrentYear(), 1100);
  ASSERT_TRUE(PressButton(780, 15));
  EXPECT_EQ(Manager().Chapter(), 2);
  EXPECT_EQ(Manager().GameManagerSerializer.CurrentYear(), kSecondChapterYear);
}

TEST_F(DevWindowTest, GoingToTheSdkDemoSceneOpensTheDemoPanelOverTheManagers) {
  // The scene's name has to be in the field before the button is pressed, since the button goes to
  // the scene named there.
  ASSERT_TRUE(player.ClickAt({110, 150}));
  player.Type("SdkDemo");
  ASSERT_TRUE(PressButton(20, 195));
  player.Frame(2);
  EXPECT_EQ(Manager().CurrentGameState(), core::GameState::RUNNING);
  ASSERT_EQ(player.World().FindComponents<platform::PQuorvBehaviour>().size(), 1U);
  // The scene brings the overlay, which takes the panel's lines.
  player.World().FindComponents<platform::PQuorvBehaviour>().front()->GetToken();
  EXPECT_FALSE(DebugOverlay::Instance().Messages().empty());
  EXPECT_EQ(player.World().FindComponents<DebugOverlay>().size(), 1U);
  EXPECT_EQ(player.World().FindComponents<DevWindow>().size(), 1U) << "the developer window stays";
  EXPECT_NE(core::GameManager::Instance(), nullptr);
  EXPECT_TRUE(player.NoErrors());
}

// ---- The overlay

class DebugOverlayTest : public app::testing::BootedGame {};

TEST_F(DebugOverlayTest, LinesGoWhenTheirTimeIsUpAndTheRestMoveUp) {
  DebugOverlay& overlay = DebugOverlay::Instance();
  // Instance gives the same overlay each time, so the reference taken above stays good for the
  // whole test.
  EXPECT_EQ(&DebugOverlay::Instance(), &overlay);
  overlay.Log("five", 5);
  overlay.Log("one", 1, engine::Color{0, 1, 0, 1});
  player.Wait(0.5);
  ASSERT_EQ(overlay.Messages().size(), 2U);
  EXPECT_EQ(overlay.Messages()[0].color, DebugOverlay::kDefaultColor);
  EXPECT_EQ(overlay.Messages()[1].color, (engine::Color{0, 1, 0, 1}));
  // 1.5 seconds have now passed since both lines were added: "one" has run out, and "five", with
  // 3.5 seconds left, is the only line.
  player.Wait(1);
  ASSERT_EQ(overlay.Messages().size(), 1U);
  EXPECT_EQ(overlay.Messages()[0].text, "five");
  EXPECT_EQ(DebugOverlay::LineRect(0), (engine::Rect{{10, 10}, {1010, 35}}));
  EXPECT_EQ(DebugOverlay::LineRect(2), (engine::Rect{{10, 60}, {1010, 85}}));
  EXPECT_TRUE(engine::DebugInterface::Of(player.World()).IsShown());
  // Brings the total to 6.5 seconds, past the last line's five; with no lines left the overlay
  // also lets go of the debug interface.
  player.Wait(5);
  EXPECT_TRUE(overlay.Messages().empty());
  EXPECT_FALSE(engine::DebugInterface::Of(player.World()).IsShown());
}

TEST_F(DebugOverlayTest, TheSdkDemoPanelWritesItsTokenLinesHere) {
  DebugOverlay& overlay = DebugOverlay::Instance();
  engine::Object& holder = player.World().CreateObject("SdkDemo");
  auto* panel = holder.AddComponent<platform::PQuorvBehaviour>();
  player.Frame();
  panel->GetToken();
  ASSERT_FALSE(overlay.Messages().empty());
  for (const DebugOverlay::DebugMessage& line : overlay.Messages()) {
    EXPECT_EQ(line.color, DebugOverlay::kDefaultColor);
    // Exact equality holds because no frame runs between GetToken and this check, so the world's
    // time has not moved since the line was written.
    EXPECT_EQ(line.expireTime - player.World().Time(), 5) << line.text;
  }
}

}  // namespace
}  // namespace devtools

/*
 * Runs a GameManager in a small world against a fake save service and a recorded screen, and
 * checks states, scene loads, screen size, language, script operations and the passing of a year.
 * The fixture registers the save service before it creates the manager, and the manager takes in
 * the stored settings during the first Frames(). A test that prepares stored values therefore
 * writes them before that call. Results are read back from the manager, from the list of screen
 * changes and from listeners on events and messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/core_fixture.h"
#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/managers/game_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/content/json.h"
#include "engine/content/lua_sandbox.h"
#include "support/log_capture.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the game manager asks of the save manager: the stored settings and the device language of the last start.
class FakeSaves final : public SaveLoadService {
 public:
  // Handed out as it stands when the manager starts, so a test edits it before the first frame;
  // later edits reach only a manager that has not started yet.
  Settings Stored;
  engine::DeviceLanguage LastDevice = engine::DeviceLanguage::English;
  int Resets = 0;

  Settings LoadSettings() override { return Stored; }
  engine::DeviceLanguage GetSystemLanguage() override { return LastDevice; }
  // Writes to the same field that the getter reads, so a test can see afterwards which device
  // language was saved.
  void SetSystemLanguage(engine::DeviceLanguage language) override { LastDevice = language; }
  void ResetForRestart() override { ++Resets; }
};

// Owns the fake by value, so the service registered with the world lives exactly as long as this
// component, which is also the one passed to Register.
class SavesHolder : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SavesHolder>& /*type*/) {}
  FakeSaves Saves;
};

class GameManagerTest : public testing::CoreTest {
 protected:
  GameManagerTest() {
    // Only these two names can be loaded; the refused load relies on "Nowhere" not being
    // registered.
    world.RegisterScene("Mill", {});
    world.RegisterScene("River", {});
    engine::Object& saves = world.CreateObject("Saves");
    holder = saves.AddComponent<SavesHolder>();
    // The service is in the world before the manager exists, so it can answer when the manager
    // asks for its settings in the first frame.
    SaveLoadService::Register(world, *holder, holder->Saves);
    ui = world.CreateObject("UIManager").AddComponent<UIManager>();
    manager = world.CreateObject("GameManager").AddComponent<GameManager>();
  }

  SavesHolder* holder = nullptr;
  UIManager* ui = nullptr;
  GameManager* manager = nullptr;
  // Filled as (current, previous), in the order the changes are raised.
  std::vector<std::pair<GameState, GameState>> changes;
};

TEST_F(GameManagerTest, AStateChangeIsRaisedOnceAndGuardsTheEscapeKey) {
  engine::Connection listening = manager->OnGameStateChanged.AddListener(
      [this](const GameState& current, const GameState& previous) { changes.emplace_back(current, previous); });
  // The listener is already attached, so the manager's own first step from PREGAME to PAUSE
  // becomes the first recorded pair.
  Frames();
  ASSERT_EQ(manager->CurrentGameState(), GameState::PAUSE);
  // Cleared by hand, so that a repeated PAUSE which went through the state change again and set
  // the flag would be noticed.
  ui->IsEscButtonBlocked = false;
  manager->UpdateGameState(GameState::PAUSE);
  EXPECT_FALSE(ui->IsEscButtonBlocked) << "the same state touches nothing";
  manager->UpdateGameState(GameState::RUNNING);
  EXPECT_FALSE(ui->IsEscButtonBlocked);
  engine::Object& tooltip = world.CreateObject("Tooltip");
  ui->SetOpenedTooltip(&tooltip);
  // Going back to PREGAME blocks the escape key and also deactivates whatever tooltip the UI
  // manager has been told is open.
  manager->UpdateGameState(GameState::PREGAME);
  EXPECT_TRUE(ui->IsEscButtonBlocked);
  EXPECT_FALSE(tooltip.IsActiveSelf());
  // Three updates were requested after the first frame, but the repeated PAUSE left no pair, so
  // the list holds the starting change and two more.
  EXPECT_THAT(changes, ElementsAre(std::pair(GameState::PAUSE, GameState::PREGAME),
                                   std::pair(GameState::RUNNING, GameState::PAUSE),
                                   std::pair(GameState::PREGAME, GameState::RUNNING)));
}

TEST_F(GameManagerTest, ALoadedSceneGetsOneEntryAndReplacesTheActiveOne) {
  Frames();
  int tooltipsClosed = 0;
  // Counts the broadcasts that close an open tooltip; one is expected for each of the three loads,
  // whether or not a tooltip is open.
  engine::Connection closing =
      world.GetMessenger().Listen(kDisactiveOpenTooltip, std::function<void()>([&] { ++tooltipsClosed; }));
  int loaded = 0;
  engine::Connection counting = manager->OnSceneLoaded.Add([&] { ++loaded; });

  manager->LoadScene("Mill");
  // A load is finished over the following frames and not inside LoadScene, so the checks come
  // after a few of them.
  Frames(3);
  EXPECT_EQ(world.ActiveScene()->Name(), "Mill");
  EXPECT_EQ(world.FindScene("Main"), nullptr);
  EXPECT_EQ(manager->CurrentGameState(), GameState::RUNNING);
  // Marks the scene that is active now, so it must come after the frames that bring in Mill and
  // before River is requested.
  manager->MarkSceneAsShown();
  manager->LoadScene("River");
  Frames(3);
  manager->LoadScene("Mill");
  Frames(3);

  // Entries keep the order of the first visit. The second load of Mill adds no entry and does not
  // clear its mark, while River was never marked and stays false.
  EXPECT_THAT(manager->ShowedScenesList(), ElementsAre(ShowedScenes{"Mill", true}, ShowedScenes{"River", false}));
  EXPECT_TRUE(manager->GetSceneShowStatus("Mill"));
  // A scene that was never loaded reads as not shown; asking for it is no error.
  EXPECT_FALSE(manager->GetSceneShowStatus("Nowhere"));
  EXPECT_EQ(manager->PendingLoads(), 0U);
  EXPECT_EQ(tooltipsClosed, 3);
  EXPECT_EQ(loaded, 3);
}

TEST_F(GameManagerTest, ARefusedLoadIsLoggedAndLeavesTheStateAlone) {
  Frames();
  testing_support::LogCapture errors;
  manager->LoadScene("Nowhere");
  Frames(2);
  EXPECT_THAT(errors.Take(), ::testing::Contains(HasSubstr("[GameManager] Не удалось загрузить уровень Nowhere!")));
  EXPECT_EQ(manager->CurrentGameState(), GameState::PAUSE);
  // The requested name is kept even though the load was refused, so this name alone does not tell
  // that a scene is open.
  EXPECT_EQ(manager->OpenedSceneName(), "Nowhere");
  EXPECT_TRUE(manager->ShowedScenesList().empty());
}

// 2400 x 1080 is limited by its height: 1080 * 16 / 9 = 1920. 2048 x 1536 is limited by its width:
// 2048 * 9 / 16 = 1152. 1366 x 768 is not exactly 16:9 (1366 * 9 / 16 = 768.375) and must still
// come back unchanged.
TEST(NativeResolution, KeepsTheLargestSixteenByNineThatFits) {
  const std::pair<ScreenSize, ScreenSize> cases[] = {
      {{1920, 1080}, {1920, 1080}}, {{2400, 1080}, {1920, 1080}}, {{2048, 1536}, {2048, 1152}},
      {{2340, 1080}, {1920, 1080}}, {{1366, 768}, {1366, 768}},
  };
  for (const auto& [display, native] : cases) {
    EXPECT_EQ(NativeResolution(display), native) << display.Width << " x " << display.Height;
  }
}

TEST_F(GameManagerTest, OnlyAWindowTakesTheChosenResolution) {
  // The native size here is 1920 x 1080. Full screen stores that size and leaves the screen alone;
  // a 1600 x 900 window is shown and stored as chosen; a 3840 x 2160 window is shown at 1920 x
  // 1080 but stored at the full 3840 x 2160.
  screen.Display = {2400, 1080};
  struct Case {
    ScreenResolutions Resolution;
    WindowMode Mode;
    // Every change the screen should receive, in order; an empty list means that the call must not
    // touch the screen.
    std::vector<testing::FakeScreen::Change> Shown;
    ScreenSize Stored;
  };
  const Case cases[] = {
      {ScreenResolutions::RES_1280_720, WindowMode::MODE_FULLSCREEN, {}, {1920, 1080}},
      {ScreenResolutions::RES_1600_900,
       WindowMode::MODE_WINDOW,
       {{{1600, 900}, engine::WindowMode::Windowed}},
       {1600, 900}},
      {ScreenResolutions::RES_3840_2160,
       WindowMode::MODE_WINDOW,
       {{{1920, 1080}, engine::WindowMode::Windowed}},
       {3840, 2160}},
  };
  for (const Case& c : cases) {
    // Settings and recorded changes both outlive a pass of the loop, so they are reset to keep one
    // case from satisfying the next.
    manager->GameSettings = Settings{};
    screen.Changes.clear();
    manager->SetGameResolution(c.Resolution, c.Mode);
    EXPECT_EQ(screen.Changes, c.Shown) << engine::EnumName(c.Resolution);
    EXPECT_EQ(manager->GameSettings.Resolution, c.Resolution);
    EXPECT_EQ(manager->GameSettings.ScreenMode, c.Mode);
    // The outer parentheses keep the preprocessor from splitting the braced size at its comma into
    // an extra macro argument.
    EXPECT_EQ((ScreenSize{manager->GameSettings.Width, manager->GameSettings.Height}), c.Stored);
  }
}

TEST_F(GameManagerTest, ScreenModesOutsideAWindowShowTheNativeSize) {
  // The largest 16:9 size in this display is 2048 x 1152, which differs from the stored 1280 x
  // 720, so each step shows which of the two it used.
  screen.Display = {2048, 1536};
  manager->GameSettings.Width = 1280;
  manager->GameSettings.Height = 720;
  manager->SetScreenMode(WindowMode::MODE_WINDOW);
  manager->SetScreenMode(WindowMode::MODE_FULLSCREEN);
  EXPECT_EQ(manager->GameSettings.Width, 1280) << "full screen does not store its size";
  // Borderless shows the same native size as full screen but also writes it to the settings, so
  // the earlier window size is gone afterwards.
  manager->SetScreenMode(WindowMode::MODE_BORDERLESS);
  EXPECT_THAT(screen.Changes, ElementsAre(testing::FakeScreen::Change{{1280, 720}, engine::WindowMode::Windowed},
                                          testing::FakeScreen::Change{{2048, 1152}, engine::WindowMode::Fullscreen},
                                          testing::FakeScreen::Change{{2048, 1152}, engine::WindowMode::Maximized}));
  EXPECT_EQ(manager->GameSettings.Width, 2048);
  EXPECT_EQ(manager->GameSettings.Height, 1152);
  EXPECT_EQ(manager->GameSettings.ScreenMode, WindowMode::MODE_BORDERLESS);
}

TEST_F(GameManagerTest, StartAppliesEveryStoredScreenSetting) {
  Settings& stored = holder->Saves.Stored;
  stored.TargetFramerate = 30;
  stored.VSync = 0;
  stored.ScreenMode = WindowMode::MODE_WINDOW;
  stored.Width = 1280;
  stored.Height = 720;
  stored.MusicVolume = 0.25F;
  Frames();
  EXPECT_EQ(screen.FrameRate, 30);
  EXPECT_EQ(screen.VSync, 0);
  // Mode, width and height arrive as one change; setting them one by one would leave more entries
  // here.
  EXPECT_THAT(screen.Changes, ElementsAre(testing::FakeScreen::Change{{1280, 720}, engine::WindowMode::Windowed}));
  EXPECT_FLOAT_EQ(manager->GameSettings.MusicVolume, 0.25F);
}

TEST_F(GameManagerTest, TheLanguageFollowsTheDeviceOnlyWhenTheDeviceChanged) {
  struct Case {
    engine::DeviceLanguage LastStart;
    engine::DeviceLanguage Device;
    Languages Expected;
  };
  // With an unchanged device the stored Jap stays. A change to Russian gives Rus, and a change to
  // German gives Eng.
  const Case cases[] = {
      {engine::DeviceLanguage::German, engine::DeviceLanguage::German, Languages::Jap},
      {engine::DeviceLanguage::English, engine::DeviceLanguage::Russian, Languages::Rus},
      {engine::DeviceLanguage::Russian, engine::DeviceLanguage::German, Languages::Eng},
  };
  for (const Case& c : cases) {
    // No device language in the table leads to Jap, so finding it at the end proves that the
    // stored choice was kept.
    holder->Saves.Stored.Language = Languages::Jap;
    holder->Saves.LastDevice = c.LastStart;
    services.Language = c.Device;
    // The language is settled when a manager starts, so every case needs one that has not run a
    // frame yet.
    GameManager* fresh = world.CreateObject("GameManager").AddComponent<GameManager>();
    int broadcasts = 0;
    engine::Connection hearing =
        world.GetMessenger().Listen(kChangeLanguageEvent, std::function<void()>([&] { ++broadcasts; }));
    Frames();
    EXPECT_EQ(fresh->GameSettings.Language, c.Expected) << engine::LanguageName(c.Device);
    // The message goes out only when the language was replaced: none for the first case, one for
    // each of the others.
    EXPECT_EQ(broadcasts, c.Expected == Languages::Jap ? 0 : 1);
    // The current device language is what the save holds after the start, so the next start
    // compares against it.
    EXPECT_EQ(holder->Saves.LastDevice, c.Device);
  }
}

TEST_F(GameManagerTest, TheFlowReadsAndMovesTheStoryPlace) {
  engine::FlowOperations& flow = engine::FlowOperations::Of(world);
  ExposeGameManagerOperations(flow);
  engine::LuaSandbox sandbox;
  // Makes the exposed operations callable from the script under the GameManager name; with an
  // argument they set a value, without one they read it.
  flow.InstallInto(sandbox);
  const engine::Value result = sandbox.Run(
      "GameManager.Season(4) GameManager.Chapter(5) GameManager.IronManMode(true) "
      "local ended = GameManager.EndOfChapter() "
      "return { GameManager.Season(), GameManager.Turn(), GameManager.Chapter(), GameManager.IronManMode(), ended, "
      "GameManager.GetSceneShowStatus('Mill') }",
      "test");
  // In order: season 4 as set, turn 1, chapter 6 because EndOfChapter moved on from 5, iron man
  // mode on, the true returned by EndOfChapter, and false for a scene never shown.
  EXPECT_EQ(engine::WriteJson(result, false), "[4,1,6,true,true,false]");
}

TEST_F(GameManagerTest, AYearPassesForTheStoryAndTheHero) {
  ParametersManager* hero = world.CreateObject("Hero").AddComponent<ParametersManager>();
  hero->SetAge(7);
  manager->GameManagerSerializer.SetCurrentYear(1125);
  // One call moves both records: the story goes from 1125 to 1126 and keeps 1125 as the previous
  // year, and the hero in the same world turns from 7 to 8.
  manager->IncreaceYear(1);
  EXPECT_EQ(manager->GameManagerSerializer.PreviousYear(), 1125);
  EXPECT_EQ(manager->GameManagerSerializer.CurrentYear(), 1126);
  EXPECT_EQ(hero->Age(), 8);
}

}  // namespace
}  // namespace core

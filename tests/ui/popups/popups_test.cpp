/*
 * Tests the popups of the window manager and the components that ask for them, inside a fully
 * booted game. Some tests call the manager directly and then press keys or buttons as a player
 * would; others place handlers and senders in the world, let time pass and ask PopupsShown what
 * has appeared under the dialog canvas. That helper closes what it reports and remembers it, so
 * each call covers only the time since the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/booted_game.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/store/prefs_store.h"
#include "engine/world/object_builder.h"
#include "ui/popups/confirmation_popups.h"
#include "ui/popups/popup_events.h"
#include "ui/popups/popup_triggers.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

// Stands for any tooltip on screen: it hides itself when told to close.
class OpenTooltip : public engine::Component, public core::ITooltip {
 public:
  static void Describe(engine::TypeBuilder<OpenTooltip>& /*type*/) {}
  void CloseTooltip() override { GetObject().SetActive(false); }
};

class PopupsTest : public app::testing::BootedGame {
 protected:
  void SetUp() override {
    // Registers the test component once per process, before the game boots and before any test
    // adds it to an object.
    static const bool registered = [] {
      engine::ComponentTypes::Register<OpenTooltip>();
      return true;
    }();
    (void)registered;
    BootedGame::SetUp();
    (void)player.TakeErrors();
    // What the window manager holds from the start is none of the popups asked for.
    for (engine::Object* held : Windows().DialogCanvas->GetObject().Children()) _seen.insert(held);
  }

  core::UIManager& Windows() { return *core::UIManager::Initiate(); }
  engine::Object* Find(std::string_view name) { return game.World().FindObject(name); }

  // The popups the window manager has made under its dialog canvas since last asked, in order; they are closed.
  std::vector<std::string> PopupsShown() {
    std::vector<std::string> shown;
    engine::Object& dialog = Windows().DialogCanvas->GetObject();
    for (engine::Object* popup : dialog.Children()) {
      // A destroyed popup can still be listed among the children, so it is passed over, as are
      // those already reported or there from the start.
      if (popup->IsDestroyed() || _seen.contains(popup)) continue;
      _seen.insert(popup);
      shown.push_back(popup->Name());
      game.World().Destroy(*popup);
    }
    return shown;
  }

 private:
  // Children of the dialog canvas that PopupsShown must not report: those found in SetUp and those
  // it has already returned.
  std::set<const engine::Object*> _seen;
};

TEST_F(PopupsTest, EscapeClosesTheExitQuestionWithoutLeaving) {
  // Leaving would set PREGAME, so starting from RUNNING lets the last check show that Escape left
  // the game alone.
  Manager().UpdateGameState(core::GameState::RUNNING);
  Windows().ShowExitConfirmationPopup();
  player.Frame();
  EXPECT_TRUE(player.Sees("Leave for the main menu?"));
  ASSERT_TRUE(player.PressKey("Escape"));
  player.Frame();
  EXPECT_EQ(Find("ExitConfirmationPopup"), nullptr);
  EXPECT_EQ(Manager().CurrentGameState(), core::GameState::RUNNING);
}

TEST_F(PopupsTest, LeavingClosesTheTooltipsAndGoesToTheMenuOnce) {
  Manager().UpdateGameState(core::GameState::RUNNING);
  // Put in the store beforehand so that its removal on leaving can be seen.
  game.Store().SetInt("ClickButtonUnsave", 1);
  engine::Object& tooltip = game.World().CreateObject("ConditionTooltip");
  tooltip.AddComponent<OpenTooltip>();
  int closed = 0;
  const engine::Connection heard =
      game.World().GetMessenger().Listen(kClosePopupEvent, std::function<void()>([&closed] { ++closed; }));
  Windows().ShowExitConfirmationPopup();
  player.Frame();
  // Remembers the present menu scene, if there is one. The wait below ends only when the lookup
  // gives a different scene, so an old menu that is still loaded doesn't count as arrival.
  engine::Scene* menu = game.World().FindScene("MainMenu");
  ASSERT_TRUE(player.Click("Confirm"));
  EXPECT_FALSE(tooltip.IsActiveSelf());
  EXPECT_EQ(Manager().CurrentGameState(), core::GameState::PREGAME);
  EXPECT_FALSE(game.Store().HasKey("ClickButtonUnsave"));
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(player.WaitUntil([&] { return game.World().FindScene("MainMenu") != menu; }, 1'000'000, "a new menu"));
  EXPECT_EQ(Find("ExitConfirmationPopup"), nullptr);
}

TEST_F(PopupsTest, TheRestartQuestionNamesItsChapter) {
  const engine::Handle<engine::Object> popup = Windows().ShowRestartOrContinuePopup(3);
  ASSERT_TRUE(popup);
  // The controller keeps the number it was given, while the player reads the chapter's name,
  // "Youth".
  EXPECT_EQ(popup->GetComponent<RestartOrContinuePopupController>()->ChapterId(), 3);
  player.Frame();
  EXPECT_TRUE(player.Sees("Chapter: Youth"));
  EXPECT_EQ(Windows().OpenedPopup(), popup.TryGet());
  ASSERT_TRUE(player.Click("Cancel"));
  EXPECT_EQ(Find("RestartOrContinuePopup"), nullptr);
}

TEST_F(PopupsTest, AHandlerShowsItsPopupOnTheEventOnlyWhenItHasSomethingToShow) {
  auto* information = game.World().CreateObject("Info").AddComponent<ShowPopupEventHandler>();
  // This handler has been given no information to show, so it must stay silent on the same event
  // that makes the other one open its popup.
  information->PopupType = core::PopupsEnum::InfoPopup;
  auto* trigger = game.World().CreateObject("Trigger").AddComponent<ShowPopupEventHandler>();
  trigger->PopupType = core::PopupsEnum::TriggerPopoup;
  player.Frame();
  game.World().GetMessenger().Broadcast(kShowPopupEvent);
  EXPECT_THAT(PopupsShown(), ElementsAre("TriggerScenePopup"));
}

TEST_F(PopupsTest, PopupsShownOnEnableComeInTheOrderOfTheirDelays) {
  engine::Object& object = game.World().CreateObject("Triggers");
  // Hidden before the components are added, so that their delays start with SetActive(true) in the
  // loop and not here.
  object.SetActive(false);
  auto* later = object.AddComponent<PopupShowerOnEnable>();
  later->PopupType = core::PopupsEnum::GameFinalsRemindPopup;
  // The longer delay is added first on purpose: if popups came in the order of the components, the
  // expected list would be reversed.
  later->Delay = 1;
  auto* sooner = object.AddComponent<PopupShowerOnEnable>();
  sooner->PopupType = core::PopupsEnum::TriggerPopoup;
  sooner->Delay = 0.5F;
  // Two rounds show that enabling the object again starts both delays afresh. In each, nothing is
  // due at 0.4 seconds, and by 1.1 seconds both 0.5 and 1 have passed.
  for (int shown = 0; shown < 2; ++shown) {
    object.SetActive(true);
    player.Wait(0.4);
    EXPECT_THAT(PopupsShown(), ::testing::IsEmpty());
    player.Wait(0.7);
    EXPECT_THAT(PopupsShown(), ElementsAre("TriggerScenePopup", "GameFinalsRemindPopup"));
    object.SetActive(false);
  }
}

TEST_F(PopupsTest, AnEventSentOnEnableReachesEveryHandler) {
  auto* first = game.World().CreateObject("First").AddComponent<ShowPopupEventHandler>();
  auto* second = game.World().CreateObject("Second").AddComponent<ShowPopupEventHandler>();
  (void)first;
  (void)second;
  // The handlers already exist when the event goes out 0.25 seconds later, within the wait of 0.3.
  // One popup from each handler makes two.
  game.World().CreateObject("Sender").AddComponent<ShowPopupEvent>()->EventDelay = 0.25F;
  player.Wait(0.3);
  EXPECT_EQ(PopupsShown().size(), 2U);
}

TEST_F(PopupsTest, AnInformationPopupPlacedInTheSceneHoldsItsAnimationBack) {
  engine::Object& object = game.World().CreateObject("Information");
  object.AddComponent<ShowInformationPopup>();
  player.Frame();
  // The window manager did not open this popup itself, yet it must count it as open.
  EXPECT_TRUE(Windows().IsPopupOpened());
}

// Saves the question popups when VOSTEL_SCREENSHOTS names a folder, for a person to look at.
TEST_F(PopupsTest, LookLikeTheBook) {
  const char* folder = std::getenv("VOSTEL_SCREENSHOTS");
  if (folder == nullptr) GTEST_SKIP() << "VOSTEL_SCREENSHOTS names no folder";
  // The second part of each pair goes into the file names, as in "exit_en.png" and
  // "restart_en.png".
  for (const auto& [language, name] : std::vector<std::pair<core::Languages, std::string>>{
           {core::Languages::Eng, "en"}, {core::Languages::Rus, "ru"}, {core::Languages::Jap, "ja"}}) {
    Manager().SetGameLanguage(language);
    const engine::Handle<engine::Object> exit = Windows().ShowExitConfirmationPopup();
    player.Frame(2);
    ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(folder) / ("exit_" + name + ".png")));
    // Removed before the next question is shown, so that each picture holds one popup.
    game.World().Destroy(*exit);
    const engine::Handle<engine::Object> restart = Windows().LoadPreviousChapterConfirmPopup(4);
    player.Frame(2);
    ASSERT_TRUE(player.SaveScreenshot(std::filesystem::path(folder) / ("restart_" + name + ".png")));
    game.World().Destroy(*restart);
    player.Frame();
  }
}

}  // namespace
}  // namespace ui

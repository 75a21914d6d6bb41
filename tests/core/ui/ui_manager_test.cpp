#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "core/core_fixture.h"
#include "core/events.h"
#include "core/managers/game_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/content/assets.h"
#include "engine/content/content_files.h"
#include "engine/input/input_events.h"
#include "engine/world/content_access.h"
#include "engine/world/flow.h"
#include "engine/world/object_builder.h"
#include "engine/world/templates.h"
#include "support/log_capture.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Components built from templates cannot be handed a pointer to the test, so they write through
// this global. The fixture points it at its own journal and resets it to null in its destructor;
// while it is null, notes are dropped.
std::vector<std::string>* Journal = nullptr;

void Note(const engine::Component& component, std::string_view what) {
  if (Journal != nullptr) Journal->push_back(fmt::format("{}.{}", component.GetObject().Name(), what));
}

class TestWindow : public engine::Component, public IButtonEvents {
 public:
  static void Describe(engine::TypeBuilder<TestWindow>& /*type*/) {}
  void OnSelect(engine::Object* /*button*/) override { Note(*this, "select"); }
  void OnDeselect() override { Note(*this, "deselect"); }
};

class TestInformationPopup : public engine::Component, public IInformationPopup {
 public:
  static void Describe(engine::TypeBuilder<TestInformationPopup>& /*type*/) {}
  // Notes the title key, not the mere call, so a test can tell which content reached the popup.
  void SetContentKeeper(const InformationPopupContentKeeper& content) override { Note(*this, content.FirstTitleKey); }
};

class TestSidePopup : public engine::Component, public IInsurrectionSidePopup {
 public:
  static void Describe(engine::TypeBuilder<TestSidePopup>& /*type*/) {}
  void ConfigureToolltip(engine::Object& sender) override { Note(*this, sender.Name()); }
};

// Closing hides the object and leaves it alive, so a test can check for it through IsActiveSelf.
// The type is added in code and never named in a template, so the fixture does not register it.
class TestTooltip : public engine::Component, public ITooltip {
 public:
  static void Describe(engine::TypeBuilder<TestTooltip>& /*type*/) {}
  void CloseTooltip() override { GetObject().SetActive(false); }
};

std::string Template(std::string_view name, std::string_view component) {
  // Doubled braces are fmt's way of writing one brace, so the result reads {"name": "SidePopup",
  // "components": [{"type": "TestSidePopup"}]}.
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "{}"}}]}})", name, component);
}

class UIManagerTest : public testing::CoreTest {
 protected:
  UIManagerTest() {
    // The fixture is built anew for each test, but component types are registered for the whole
    // process; the static makes this run once.
    static const bool registered = [] {
      engine::ComponentTypes::Register<TestWindow>();
      engine::ComponentTypes::Register<TestInformationPopup>();
      engine::ComponentTypes::Register<TestSidePopup>();
      engine::ComponentTypes::Register<engine::FlowScript>();
      return true;
    }();
    (void)registered;
    Journal = &journal;
    // The templates have to be on disk before the folder is mounted and indexed below. There is
    // none for ConditionInformationPopup, and the test of popups for steps counts on that.
    folder.Write("content/screens/windows/Window_Character.json", Template("Window_Character", "TestWindow"));
    folder.Write("content/screens/windows/Window_Family.json", Template("Window_Family", "TestWindow"));
    folder.Write("content/screens/popups/InformationPopup.json", Template("InformationPopup", "TestInformationPopup"));
    folder.Write("content/screens/popups/InsurrectionSidePopup.json", Template("SidePopup", "TestSidePopup"));
    folder.Write("content/screens/popups/TriggerScenePopup.json", R"({"name": "TriggerScenePopup"})");
    folder.Write("content/story/flow.lua", "function events.EndOfTurn() Test.Heard('EndOfTurn') end");
    files.Mount(folder.Path() / "content");
    assets.Index();
    engine::ContentAccess& access = engine::ContentAccess::Of(world);
    access.Files = &files;
    access.AssetStore = &assets;
    access.Trees = &trees;

    game = world.CreateObject("GameManager").AddComponent<GameManager>();
    page = &world.CreateObject("Page");
    engine::Object& object = world.CreateObject("UIManager");
    // The hold lives until the constructor ends, so the canvas, the windows, the page and both
    // template paths are assigned before it is released.
    const engine::World::HookHold hold(world);
    ui = object.AddComponent<UIManager>();
    ui->DialogCanvas = world.CreateObject("DialogCanvas", &object).AddComponent<engine::Canvas>();
    ui->PauseWindow = &world.CreateObject("PauseWindow", &object);
    ui->DevWindow = &world.CreateObject("DevWindow", &object);
    ui->CurrentScenePrefab = page;
    // Template paths leave out the content folder and the .json ending: this one stands for
    // content/screens/windows/Window_Character.json.
    Author("_characterWindow", "screens/windows/Window_Character");
    Author("_familyWindow", "screens/windows/Window_Family");
  }
  ~UIManagerTest() override { Journal = nullptr; }

  // Sets one of the manager's fields as content would.
  void Author(std::string_view field, std::string value) const {
    *engine::DescriptionOf<UIManager>().FindField(field)->In<std::string>(ui) = std::move(value);
  }

  // Counts a messenger event for as long as the test runs.
  template <class... Args>
  int& Count(const engine::Message<Args...>& message) {
    // The listener and the caller both keep a reference to this counter. A deque does not move its
    // elements when it grows at the end, so earlier references stay valid; a vector could break
    // them.
    int& count = counts.emplace_back(0);
    connections.push_back(world.GetMessenger().Listen(
        message, std::function<void(const Args&...)>([&count](const Args&...) { ++count; })));
    return count;
  }

  void PressKey(int key) {
    engine::InputState& input = world.Statics<engine::InputState>();
    input.BeginFrame();
    input.Push({.Kind = engine::InputKind::KeyDown, .Key = key});
    Frames();
    // The release goes into an input frame of its own, after the press has been handled, so
    // pressing the same key again counts as a new press and not as one held down.
    input.BeginFrame();
    input.Push({.Kind = engine::InputKind::KeyUp, .Key = key});
  }

  std::vector<std::string> journal;
  engine::ContentFiles files;
  engine::Assets assets{files};
  engine::ContentTrees trees{files, assets};
  GameManager* game = nullptr;
  engine::Object* page = nullptr;
  UIManager* ui = nullptr;
  std::deque<int> counts;
  // Declared after counts and therefore destroyed before it, so the connections go before the
  // counters their listeners refer to.
  std::vector<engine::Connection> connections;
};

TEST_F(UIManagerTest, AWindowsOwnButtonClosesItAndAnotherButtonReplacesIt) {
  std::vector<bool> backButton;
  const engine::Connection back = world.GetMessenger().Listen(
      kShowBackButtonEvent, std::function<void(const bool&)>([&](const bool& shown) { backButton.push_back(shown); }));
  const int& shownAgain = Count(kPlayShowAnimationEvent);

  ui->ShowWindow(WindowsList::CharacterWindow, nullptr);
  EXPECT_FALSE(page->IsActiveSelf());
  // Another button swaps the windows: the old one is deselected before the new one is selected,
  // the back button is announced again and the page stays hidden. Asking for the open window a
  // second time closes it, and that alone brings back the page with its one show animation.
  ui->ShowWindow(WindowsList::FamilyWindow, nullptr);
  ASSERT_NE(ui->OpenedWindow(), nullptr);
  EXPECT_EQ(ui->OpenedWindow()->Name(), "Window_Family");
  ui->ShowWindow(WindowsList::FamilyWindow, nullptr);
  EXPECT_EQ(ui->OpenedWindow(), nullptr);
  EXPECT_TRUE(page->IsActiveSelf());
  EXPECT_EQ(shownAgain, 1);
  EXPECT_THAT(journal, ElementsAre("Window_Character.select", "Window_Character.deselect", "Window_Family.select",
                                   "Window_Family.deselect"));
  EXPECT_THAT(backButton, ElementsAre(true, true, false));
  // Closed windows leave the world with the next frame, so looking for them by name has to wait
  // for it.
  Frames();
  EXPECT_EQ(world.FindObject("Window_Character"), nullptr);
  EXPECT_EQ(world.FindObject("Window_Family"), nullptr);
}

TEST_F(UIManagerTest, TheStoryPageAlreadyShownOnlyClosesTheTooltips) {
  engine::Object& tooltip = world.CreateObject("Tooltip");
  tooltip.AddComponent<TestTooltip>();
  const int& shownAgain = Count(kPlayShowAnimationEvent);
  // The page is already visible, so no show animation is played. The tooltip was never handed to
  // the manager, which therefore has to find it by itself.
  ui->ShowWindow(WindowsList::ChapterWindow, nullptr);
  EXPECT_FALSE(tooltip.IsActiveSelf());
  EXPECT_EQ(shownAgain, 0);
  EXPECT_TRUE(page->IsActiveSelf());
}

TEST_F(UIManagerTest, ATutorialPopupShowsOnceAndAnyOtherEveryTime) {
  const InformationPopupContentKeeper tutorial{.FirstTitleKey = "Tutorial.Answers"};
  const InformationPopupContentKeeper reminder{.FirstTitleKey = "Reminder"};
  EXPECT_TRUE(ui->ShowInfoPopupEvent(&tutorial, true));
  EXPECT_FALSE(ui->ShowInfoPopupEvent(&tutorial, true));
  // The first showing left a 1 in the store under the title key, and that mark refuses the popup
  // even when the flag is false. Reminder, shown with false, leaves no mark and so opens each
  // time.
  EXPECT_FALSE(ui->ShowInfoPopupEvent(&tutorial, false));
  EXPECT_TRUE(ui->ShowInfoPopupEvent(&reminder, false));
  EXPECT_TRUE(ui->ShowInfoPopupEvent(&reminder, false));
  EXPECT_EQ(store.GetInt("Tutorial.Answers"), 1);
  EXPECT_EQ(store.GetInt("Reminder"), 0);
  EXPECT_THAT(journal, ElementsAre("InformationPopup.Tutorial.Answers", "InformationPopup.Reminder",
                                   "InformationPopup.Reminder"));
  EXPECT_NE(ui->OpenedPopup(), nullptr);
  // An information popup cannot do without its content, so an empty PopupContent is an error and
  // not a popup that is quietly skipped.
  EXPECT_THROW(ui->ShowPopup(PopupsEnum::InfoPopup, false, PopupContent{}), engine::NullReferenceError);
}

TEST_F(UIManagerTest, AStepWhosePopupIsNotShownEndsInTheNextFrame) {
  const InformationPopupContentKeeper tutorial{.FirstTitleKey = "Tutorial.Answers"};
  store.SetInt("Tutorial.Answers", 1);
  const int& ended = Count(kCheckEventsInState);
  testing_support::LogCapture errors;
  // Three steps without a popup: the first two are refused by the stored mark of 1, and the third
  // gets past it but finds no template. Hence one log entry, but three endings.
  ui->ShowPopupForStep(PopupsEnum::InfoPopup, &tutorial);
  ui->ShowPopupForStep(PopupsEnum::ConditionHelpPopup, &tutorial);
  store.SetInt("Tutorial.Answers", 0);
  ui->ShowPopupForStep(PopupsEnum::ConditionHelpPopup, &tutorial);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("There is no template screens/popups/ConditionInformationPopup")));
  EXPECT_EQ(ended, 0) << "the machine takes the step off its list first";
  Frames();
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(ui->OpenedPopup(), nullptr);

  // The mark is 0 again, so this popup really opens and the count stays at 3.
  ui->ShowPopupForStep(PopupsEnum::InfoPopup, &tutorial);
  Frames();
  EXPECT_EQ(ended, 3) << "a popup on screen ends the step when it closes";
}

TEST_F(UIManagerTest, TheSidePopupShowsOnceInTheFifthChapterForAHeroWithASide) {
  KeyChapterParametersController* story = world.CreateObject("Story").AddComponent<KeyChapterParametersController>();
  std::vector<Objective> sides(2);
  sides[0].SetName(ObjectiveEnum::Мятежник);
  sides[1].SetName(ObjectiveEnum::ЗащитникИмперии);
  // One unlocked side is enough for the popup; the other stays locked.
  sides[1].SetUnlocked(true);
  Frames();
  story->SetRegistries(sides, {});
  const int& skipped = Count(kFinishHideAnimationStateEvents);

  game->SetChapter(4);
  // A refused side popup broadcasts the end of the hide animation, so whatever waits for it can go
  // on. It happens twice here: in chapter 4, and in chapter 5 once ShowInsurrectionSide is set.
  EXPECT_FALSE(ui->ShowPopup(PopupsEnum::InsurrectionSidePopup, false, {}));
  EXPECT_EQ(skipped, 1);
  game->SetChapter(5);
  EXPECT_TRUE(ui->ShowPopup(PopupsEnum::InsurrectionSidePopup, false, {}));
  EXPECT_TRUE(game->ShowInsurrectionSide);
  EXPECT_FALSE(ui->ShowPopup(PopupsEnum::InsurrectionSidePopup, false, {}));
  EXPECT_EQ(skipped, 2);
  EXPECT_THAT(journal, ElementsAre("SidePopup.UIManager"));
}

TEST_F(UIManagerTest, EscapeTogglesThePauseUnlessBlockedAndF12AlwaysTogglesTheDeveloperWindow) {
  constexpr int kEscape = 27;
  constexpr int kF12 = 0x40000045;
  // Hidden first, so that the first F12 opens the developer window and the second closes it. The
  // first comes while Escape is blocked, the second while the pause window is open.
  ui->DevWindow->SetActive(false);
  Frames();
  ASSERT_TRUE(ui->IsEscButtonBlocked);
  ASSERT_FALSE(ui->PauseWindow->IsActiveSelf());
  PressKey(kEscape);
  EXPECT_FALSE(ui->PauseWindow->IsActiveSelf());
  PressKey(kF12);
  EXPECT_TRUE(ui->DevWindow->IsActiveSelf());
  ui->IsEscButtonBlocked = false;
  PressKey(kEscape);
  EXPECT_TRUE(ui->PauseWindow->IsActiveSelf());
  PressKey(kF12);
  EXPECT_FALSE(ui->DevWindow->IsActiveSelf());
}

TEST_F(UIManagerTest, OnlyLeavingTheStoryForTheTitleScreensClearsTheScreen) {
  Frames();
  engine::Object& tooltip = world.CreateObject("Tooltip");
  // Both passes end in PREGAME; what differs is the state left behind. Coming from PAUSE the
  // window and popup stay, coming from RUNNING they are destroyed.
  for (const auto& [from, cleared] : {std::pair(GameState::PAUSE, false), std::pair(GameState::RUNNING, true)}) {
    game->UpdateGameState(from);
    ui->ShowWindow(WindowsList::CharacterWindow, nullptr);
    // Handles are used because the objects may be destroyed by the next frame; a handle can still
    // be asked whether its object is alive.
    const engine::Handle<engine::Object> window = ui->OpenedWindow();
    const engine::Handle<engine::Object> popup = ui->ShowTriggerScenePopupEvent();
    tooltip.SetActive(true);
    ui->SetOpenedTooltip(&tooltip);
    game->UpdateGameState(GameState::PREGAME);
    Frames();
    EXPECT_EQ(window.IsAlive(), !cleared) << engine::EnumName(from);
    EXPECT_EQ(popup.IsAlive(), !cleared) << engine::EnumName(from);
    EXPECT_FALSE(tooltip.IsActiveSelf()) << "the game manager hides it on entering the title screens";
    // After the first pass the window is still open. Asking for it again closes it; otherwise the
    // ShowWindow of the next pass would close it instead of opening it.
    if (window) ui->ShowWindow(WindowsList::CharacterWindow, nullptr);
  }
}

TEST_F(UIManagerTest, AFinishedPageTurnStartsTheSceneUnlessAPopupWaits) {
  Frames();
  int started = 0;
  const engine::Connection starting = game->OnSceneAnimationStart.AddListener([&] { ++started; });
  game->OnFinishPageTurnEvent.Invoke();
  EXPECT_EQ(started, 1);

  // The flag alone does not hold the scene back. With no pending popup it is reset and the scene
  // starts, taking the count from 1 to 2.
  ui->SetIsPopupOpened(true);
  game->OnFinishPageTurnEvent.Invoke();
  EXPECT_EQ(started, 2) << "nothing pending: the scene starts";
  EXPECT_FALSE(ui->IsPopupOpened());

  const InformationPopupContentKeeper content{.FirstTitleKey = "Hint"};
  ui->CreateActions(PopupsEnum::InfoPopup, &content);
  // One popup of a kind can be pending at a time, so queueing InfoPopup again throws and leaves
  // the first entry in place.
  EXPECT_THROW(ui->CreateActions(PopupsEnum::InfoPopup, &content), engine::Error);
  ui->SetIsPopupOpened(true);
  // Now a popup is pending: it is shown and taken off the table, and the scene does not start. The
  // start comes when the popup is hidden, which the event at the end of the test announces.
  game->OnFinishPageTurnEvent.Invoke();
  EXPECT_EQ(started, 2);
  EXPECT_FALSE(ui->IsPopupOpened());
  EXPECT_EQ(ui->PendingPopups(), 0U);
  EXPECT_THAT(journal, ElementsAre("InformationPopup.Hint"));

  Events::Of(world).OnHidePopupEvent.Invoke();
  EXPECT_EQ(started, 3);
}

TEST_F(UIManagerTest, AnEmptyTableOfPopupsEndsTheTurn) {
  std::vector<std::string> heard;
  engine::FlowOperations::Of(world).Expose("Test.Heard", [&](std::span<const engine::Value> arguments) {
    heard.push_back(arguments.front().AsText());
    return engine::Value();
  });
  engine::Object& flow = world.CreateObject("Flow");
  flow.SetTag("DovezuriDariVezevez");
  {
    // The inner block releases the hold before CheckPopupActions is called, with Script already
    // set, so the flow can hear the end of the turn.
    const engine::World::HookHold hold(world);
    flow.AddComponent<engine::FlowScript>()->Script = "story/flow.lua";
  }
  // Nothing was queued with CreateActions, so the check goes straight to EndOfTurn, which the Lua
  // flow passes on to Test.Heard.
  ui->CheckPopupActions();
  EXPECT_THAT(heard, ElementsAre("EndOfTurn"));
}

}  // namespace
}  // namespace core

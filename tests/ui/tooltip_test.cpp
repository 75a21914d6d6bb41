/*
 * Tests the way of a tooltip from its source to its view. A source such as HoverNotification or
 * Notification turns pointer input into enter and exit messages on the world's messenger, and the
 * first tests record these instead of showing anything. The later tests cover RegisterGO, which
 * finds views by name even while they are hidden, and the views themselves, which show their texts
 * and close by becoming inactive. Time moves only when a test advances it, so delays are checked
 * from both sides of their limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ui_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/log_capture.h"
#include "support/player.h"
#include "ui/events.h"
#include "ui/notifications.h"
#include "ui/tooltip_views.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A canvas with a button that carries a tooltip source, and a record of the tooltip requests it sends.
class TooltipSourceTest : public ::testing::Test {
 protected:
  TooltipSourceTest() {
    engine::Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Object& object = world.CreateObject("Button", &canvas);
    object.AddComponent<engine::RectTransform>()->SizeDelta = {200, 100};
    object.AddComponent<engine::Image>();
    hover = object.AddComponent<HoverNotification>();
    hover->Parent = &object;
    hover->EnterNotification = TooltipNotifications::SimpleNotificationEnter;
    hover->ExitNotification = TooltipNotifications::SimpleNotificationExit;
    button = object.AddComponent<engine::Button>();
    for (const TooltipMessage* message : {&kSimpleNotificationEnter, &kSimpleNotificationExit}) {
      connections.push_back(world.GetMessenger().Listen(
          *message, std::function<void(const TooltipNotifications&, engine::Object* const&, const engine::Vec2&)>(
                        [this](const TooltipNotifications& kind, engine::Object* const& sender, const engine::Vec2&) {
                          // Gives entries such as "SimpleNotificationEnter Button", so one list
                          // shows the kind, the sender and the order; a null sender is written as
                          // "none".
                          sent.push_back(engine::EnumName(kind) + " " + (sender ? sender->Name() : "none"));
                        })));
    }
    // Lets the components start and the canvas be laid out before a test asks for the button's
    // centre.
    player.Frame();
  }

  engine::Vec2 Centre() const { return engine::UiSystem::Of(world).WindowRect(button->GetObject()).Centre(); }
  // The pointer number 1 marks a finger here; the mouse test leaves the number at its default. The
  // frame delivers the input, so callers can check at once.
  void Touch() {
    stage.Host().Inject({.Kind = engine::InputKind::PointerDown, .Position = Centre(), .Pointer = 1, .Button = 1});
    player.Frame();
  }
  void Lift() {
    stage.Host().Inject({.Kind = engine::InputKind::PointerUp, .Position = Centre(), .Pointer = 1, .Button = 1});
    player.Frame();
  }

  // The stage must stay first, since world and player are references taken from it. Members are
  // destroyed in reverse order, so the connections go before the list their listeners write to and
  // before the world.
  testing_support::Stage stage;
  engine::World& world = stage.World();
  testing_support::Player& player = stage.Player();
  HoverNotification* hover = nullptr;
  engine::Button* button = nullptr;
  std::vector<std::string> sent;
  std::vector<engine::Connection> connections;
};

TEST_F(TooltipSourceTest, AMousePassingOverAsksForNothing) {
  // Must exist before the pointer moves, as the line it looks for is logged at Debug level while
  // the mouse is over the button.
  testing_support::LogCapture lines(engine::LogLevel::Debug);
  stage.Host().Inject({.Kind = engine::InputKind::PointerMove, .Position = Centre()});
  player.Wait(1);
  // Moves the pointer off the button, which sends the exit although no enter came before it.
  stage.Host().Inject({.Kind = engine::InputKind::PointerMove, .Position = {1, 1}});
  player.Frame();
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationExit Button")) << "leaving still hides";
  EXPECT_THAT(lines.Lines(), ::testing::Contains(::testing::HasSubstr("Nope")));
}

TEST_F(TooltipSourceTest, AQuickTapOnAButtonThatCanBePressedShowsNoTooltip) {
  Touch();
  player.Wait(0.5);
  Lift();
  // Waits far longer than a hold needs, so an enter that the lift failed to cancel would show up
  // in the list.
  player.Wait(3);
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationExit Button"));
}

TEST_F(TooltipSourceTest, HoldingAButtonThatCanBePressedShowsItsTooltipUntilTheFingerLifts) {
  Touch();
  // The hold is not long enough after 0.7 seconds but is after 0.8, so the limit lies about there.
  // The quick tap above lifts at 0.5 and stays below it.
  player.Wait(0.7);
  EXPECT_THAT(sent, IsEmpty());
  player.Wait(0.1);
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationEnter Button"));
  Lift();
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationEnter Button", "SimpleNotificationExit Button"));
}

TEST_F(TooltipSourceTest, ATouchOnAButtonThatCannotBePressedShowsAtOnceAndStaysAWhile) {
  // A button that can't be pressed has no tap to tell from a hold, so the tooltip comes in the
  // very frame of the touch.
  button->Interactable = false;
  Touch();
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationEnter Button"));
  player.Wait(0.3);
  Lift();
  // The hide comes about two seconds after the lift: not yet at 1.9, but done at 2.1.
  player.Wait(1.9);
  EXPECT_EQ(sent.size(), 1U);
  player.Wait(0.2);
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationEnter Button", "SimpleNotificationExit Button"));

  // A second touch within the two seconds keeps the tooltip: the pending hide is cancelled.
  sent.clear();
  Touch();
  Lift();
  player.Wait(1);
  Touch();
  // The hide from the first lift was due after 2 seconds, and by now 3.5 have passed, so it must
  // have been cancelled. The second finger is never lifted, so no new hide is due and the list
  // holds two enters and no exit.
  player.Wait(2.5);
  EXPECT_THAT(sent, ElementsAre("SimpleNotificationEnter Button", "SimpleNotificationEnter Button"));
}

TEST_F(TooltipSourceTest, TheTooltipStandsAtThePositionObjectOrAtTheSourceMovedByItsOffset) {
  engine::Vec2 where;
  connections.push_back(world.GetMessenger().Listen(
      kSimpleNotificationEnter,
      std::function<void(const TooltipNotifications&, engine::Object* const&, const engine::Vec2&)>(
          [&where](const TooltipNotifications&, engine::Object* const&, const engine::Vec2& at) { where = at; })));
  // Without a Position object the offset is added to the source's own place on the canvas.
  hover->Offset = {10, -20};
  hover->Show();
  EXPECT_EQ(where, (CanvasPositionOf(button->GetObject()) + engine::Vec2{10, -20}));
  engine::Object& anchor = world.CreateObject("Anchor", button->GetObject().Parent());
  anchor.AddComponent<engine::RectTransform>()->AnchoredPosition = {300, 200};
  player.Frame();
  // The offset is still set, yet the expected place is exactly the anchor's: a Position object
  // takes over and the offset is not added.
  hover->Position = &anchor;
  hover->Show();
  EXPECT_EQ(where, CanvasPositionOf(anchor));
}

TEST(TooltipEvents, EveryKindHasTheEventOfItsNameAndAKindWithoutAListenerIsHarmless) {
  // The kinds run from 0 to 29, and each must lead to the message that bears its name. The value
  // 30 is the first outside and throws. A new kind needs its message and a change to both numbers.
  for (int value = 0; value < 30; ++value) {
    const auto kind = static_cast<TooltipNotifications>(value);
    EXPECT_EQ(TooltipMessageOf(kind).Name, engine::EnumName(kind));
  }
  EXPECT_THROW(TooltipMessageOf(static_cast<TooltipNotifications>(30)), engine::Error);
  engine::ManualClock clock;
  engine::World world{clock};
  // Nobody listens in this world and the sender is null; sending must simply do nothing.
  SendTooltip(world.GetMessenger(), TooltipNotifications::CheckIconEnter, nullptr, {});
  SendTooltip(world.GetMessenger(), TooltipNotifications::CaseOfYearConsequenceExit, nullptr, {});
}

// ---- Notification, which a click toggles

TEST(NotificationTest, TwoClicksOpenAndCloseAndATooltipClosedElsewhereOpensAgain) {
  testing_support::Stage stage;
  engine::World& world = stage.World();
  engine::Object& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Object& icon = world.CreateObject("Icon", &canvas);
  icon.AddComponent<engine::RectTransform>();
  icon.AddComponent<engine::Image>();
  auto* source = icon.AddComponent<Notification>();
  source->Parent = &icon;
  source->EnterNotification = TooltipNotifications::EventEnter;
  source->ExitNotification = TooltipNotifications::EventExit;
  std::vector<TooltipNotifications> sent;
  // Both listeners are copies of this lambda, but they write to the same list through the
  // reference, so the order between enter and exit is kept.
  const auto record = [&sent](const TooltipNotifications& kind, engine::Object* const&, const engine::Vec2&) {
    sent.push_back(kind);
  };
  using Listener = std::function<void(const TooltipNotifications&, engine::Object* const&, const engine::Vec2&)>;
  const engine::Connection enter = world.GetMessenger().Listen(kEventEnter, Listener(record));
  const engine::Connection exit = world.GetMessenger().Listen(kEventExit, Listener(record));
  stage.Player().Frame();

  ASSERT_TRUE(stage.Player().Click(icon));
  ASSERT_TRUE(stage.Player().Click(icon));
  EXPECT_THAT(sent, ElementsAre(TooltipNotifications::EventEnter, TooltipNotifications::EventExit));
  ASSERT_TRUE(stage.Player().Click(icon));
  // Tells the source that its tooltip was closed by something else. Without this the fourth click
  // would count as the closing one and send an exit; with it, the click sends another enter.
  source->OnNotificationClosed();
  ASSERT_TRUE(stage.Player().Click(icon));
  EXPECT_THAT(sent, ElementsAre(TooltipNotifications::EventEnter, TooltipNotifications::EventExit,
                                TooltipNotifications::EventEnter, TooltipNotifications::EventEnter));
}

// ---- The registry of views

class RegistryTest : public ::testing::Test {
 protected:
  // The scenes have no content; they are there so that a test can change scene and lose the
  // objects of the first.
  RegistryTest() {
    world.RegisterScene("Main", {});
    world.RegisterScene("Other", {});
    world.LoadScene("Main");
  }
  void Frame() {
    clock.Advance(1.0 / 60);
    world.Frame();
  }

  // Declared before the world, which is built from it.
  engine::ManualClock clock;
  engine::World world{clock};
};

TEST_F(RegistryTest, ALookupPrunesTheGoneEntriesItPassesAndFindsTheLiveOne) {
  engine::Object& first = world.CreateObject("Gone");
  engine::Object& second = world.CreateObject("AlsoGone");
  engine::Object& live = world.CreateObject("A");
  // The two objects to be destroyed are registered ahead of the live one, so the lookup has to
  // pass them to reach it.
  for (engine::Object* object : {&first, &second, &live}) core::RegisterGO::Register(world, object);
  world.Destroy(first);
  world.Destroy(second);
  // Lets the frame finish the destruction before the lookup runs.
  Frame();
  EXPECT_EQ(core::RegisterGO::Find(world, "A"), &live);
  // Three entries went in; the lookup itself has dropped the two dead ones on its way.
  EXPECT_EQ(core::RegisterGO::Entries(world).size(), 1U);
}

TEST_F(RegistryTest, AViewMadeAgainInANewSceneIsFoundAndRegistered) {
  engine::Object& old = world.CreateObject("SimpleTooltip");
  core::RegisterGO::Register(world, &old);
  world.Destroy(old);
  world.LoadScene("Other");
  // The test never registers this object. The lookup finds it in the world by name because it is
  // active, and registers it then, which is why it can still be found after it is hidden.
  engine::Object& fresh = world.CreateObject("SimpleTooltip");
  Frame();
  EXPECT_EQ(core::RegisterGO::Find(world, "SimpleTooltip"), &fresh);
  fresh.SetActive(false);
  EXPECT_EQ(core::RegisterGO::Find(world, "SimpleTooltip"), &fresh) << "it stays registered once hidden";
}

TEST_F(RegistryTest, AHiddenObjectThatWasNeverRegisteredIsNotFound) {
  world.CreateObject("Hidden").SetActive(false);
  // The search by name in the world misses inactive objects, so a view that starts hidden has to
  // be registered first.
  EXPECT_EQ(core::RegisterGO::Find(world, "Hidden"), nullptr);
}

TEST_F(RegistryTest, DuplicatesAreHarmlessAndOneUnregisterLeavesTheOther) {
  engine::Object& view = world.CreateObject("View");
  core::RegisterGO::Register(world, &view);
  core::RegisterGO::Register(world, &view);
  EXPECT_EQ(core::RegisterGO::Find(world, "View"), &view);
  core::RegisterGO::Unregister(world, &view);
  // Registering twice made two entries, and one call of Unregister takes away just one.
  EXPECT_EQ(core::RegisterGO::Entries(world).size(), 1U);
  // Hidden so that only the remaining entry can lead the lookup to it.
  view.SetActive(false);
  EXPECT_EQ(core::RegisterGO::Find(world, "View"), &view);
}

// ---- The simple views

TEST_F(RegistryTest, ViewsThatRegisterThemselvesWaitHiddenAndCloseByHidingAgain) {
  engine::Object& simple = world.CreateObject("SimpleTooltip");
  auto* view = simple.AddComponent<SimpleTooltip>();
  view->Text = simple.AddComponent<engine::Label>();
  engine::Object& menu = world.CreateObject("MainMenuTooltip");
  auto* menuView = menu.AddComponent<MainMenuTooltipController>();
  menuView->Text = menu.AddComponent<engine::Label>();
  engine::Object& other = world.CreateObject("Registered");
  other.AddComponent<Registration>();
  // In this first frame the three components register their objects and then hide them.
  Frame();
  for (const char* name : {"SimpleTooltip", "MainMenuTooltip", "Registered"}) {
    engine::Object* found = core::RegisterGO::Find(world, name);
    ASSERT_NE(found, nullptr) << name;
    EXPECT_FALSE(found->IsActiveSelf()) << name;
  }
  menu.SetActive(true);
  menuView->ConfigureTooltip("Begin a new life");
  EXPECT_EQ(menuView->Text->Text, "Begin a new life");
  menuView->ClearTooltip();
  menuView->CloseTooltip();
  EXPECT_FALSE(menu.IsActiveSelf());
  // SimpleTooltip refuses this call with an error, even though its label is set.
  EXPECT_THROW(view->SetAttributes(), engine::Error);
}

TEST_F(RegistryTest, TheTitledViewShowsItsTitleOverItsText) {
  engine::Object& object = world.CreateObject("TooltipWithTitle");
  auto* view = object.AddComponent<TooltipWithTitleComponent>();
  view->Title = world.CreateObject("Title", &object).AddComponent<engine::Label>();
  view->MainText = world.CreateObject("Text", &object).AddComponent<engine::Label>();
  Frame();
  // The calls go through the interface, as they would from code that doesn't know the component's
  // type.
  ITooltipWithTitle& titled = *view;
  titled.SetTooltipBehavior("The mill", "Where the river turns the stone.");
  EXPECT_EQ(view->Title->Text, "The mill");
  EXPECT_EQ(view->MainText->Text, "Where the river turns the stone.");
  EXPECT_TRUE(object.IsActiveSelf()) << "the window manager registers it; it does not hide itself";
  titled.CloseTooltip();
  EXPECT_FALSE(object.IsActiveSelf());
}

}  // namespace
}  // namespace ui

/*
 * Drives control items, hotkeys, button icons and scroll items with simulated keys and gamepad
 * input and checks how they respond. A test builds its controls, activates their context through
 * the manager, runs a frame so that the request takes effect, then presses something and reads
 * counters, scales or scroll positions. Click counters and listener connections stay in the base
 * fixture for the length of the test. The scroll tests extend that fixture with a ready-made list
 * whose rows join one context and are linked from top to bottom.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "input/input_action_ids.h"
#include "input/navigation_fixture.h"
#include "support/widget_gallery.h"

namespace input::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

class ItemsTest : public NavigationTest {
 protected:
  ItemsTest() { player.PlugInGamepad(); }

  // Counts the clicks of an item's button for as long as the test runs.
  int& Clicks(TirelControlItem& item) {
    int& count = _clicks.emplace_back(0);
    _connections.push_back(item.GetObject().GetComponent<engine::Button>()->OnClick.AddListener([&count] { ++count; }));
    return count;
  }
  // A hotkey with its fields set before it joins its context.
  TirelHotkeyItem& Hotkey(engine::Object& object, const std::string& context, int action,
                          TirelControlItem* follow = nullptr) {
    // The inner block ends the hold as soon as the fields are set, so the listener below is added
    // to a hotkey that already knows its context, action and followed item.
    TirelHotkeyItem* hotkey = nullptr;
    {
      const engine::World::HookHold hold(world);
      hotkey = object.AddComponent<TirelHotkeyItem>();
      hotkey->targetContext = context;
      hotkey->inputAction = action;
      hotkey->followEnableOnSelect = follow;
    }
    // All hotkeys of a test add to the same counter, so a test tells them apart by which press
    // raises the total.
    _connections.push_back(hotkey->callback.AddListener([this] { ++hotkeys; }));
    return *hotkey;
  }
  static engine::Vec2 ScaleOf(const TirelControlItem& item) { return item.GetRectTransform()->Scale; }

  int hotkeys = 0;

 private:
  // A list, because Clicks hands out references and its listeners capture them: a vector would
  // move its elements when it grows. Declared before the connections, so the counters are
  // destroyed after them.
  std::list<int> _clicks;
  std::vector<engine::Connection> _connections;
};

TEST_F(ItemsTest, AnItemsActionClicksItOnlyWhileItsContextIsActive) {
  TirelControlItem& pressed = ItemButton("Pressed", "Screen", 0, InputActionIds::Y_Button);
  TirelControlItem& quiet = ItemButton("Quiet", "Screen", 1, InputActionIds::X_Button);
  // With this flag set the action still clicks the button, but without the pressed look that the
  // other item shows below.
  quiet.useEffectsWhileHotkey = true;
  TirelControlItem& none = ItemButton("None", "Screen", 2);
  int& pressedClicks = Clicks(pressed);
  int& quietClicks = Clicks(quiet);
  int& noneClicks = Clicks(none);
  Frame();
  ASSERT_TRUE(player.PressButton("y"));
  EXPECT_EQ(pressedClicks, 0) << "the context is not open yet";

  // Opens at index 2, the item without an action, so neither of the two buttons under test is
  // selected and their clicks can come from their actions alone.
  manager->ActivateContext("Screen", 2);
  Frame();
  // Held rather than tapped, so the pressed look can still be read before the release.
  ASSERT_TRUE(player.HoldButton("y"));
  ASSERT_TRUE(player.HoldButton("x"));
  player.Frame();
  EXPECT_EQ(pressedClicks, 1);
  EXPECT_EQ(quietClicks, 1);
  EXPECT_EQ(noneClicks, 0);
  // A submit looks like a press; the plain click does not.
  EXPECT_EQ(pressed.GetObject().GetComponent<engine::Button>()->State(), engine::SelectionState::Pressed);
  EXPECT_NE(quiet.GetObject().GetComponent<engine::Button>()->State(), engine::SelectionState::Pressed);
  ASSERT_TRUE(player.ReleaseButton("y"));
  ASSERT_TRUE(player.ReleaseButton("x"));

  // A hidden control is not pressed.
  pressed.GetObject().SetActive(false);
  ASSERT_TRUE(player.PressButton("y"));
  EXPECT_EQ(pressedClicks, 1);
}

TEST_F(ItemsTest, ASelectedItemPopsToATenthMoreAndSettlesInAFifthOfASecond) {
  const auto column = Column("Pop", {0, 1});
  manager->ActivateContext("Pop", 0);
  Frame();
  EXPECT_THAT(ScaleOf(*column[0]).X, FloatNear(1.1F, 1e-4F));
  // At 0.1 s the scale is still on its way from 1.1 to 1, so both bounds are strict. The next wait
  // takes the total to 0.3 s, past the fifth of a second, and the scale is then compared for exact
  // equality.
  player.Wait(0.1);
  EXPECT_GT(ScaleOf(*column[0]).X, 1.0F);
  EXPECT_LT(ScaleOf(*column[0]).X, 1.1F);
  player.Wait(0.2);
  EXPECT_EQ(ScaleOf(*column[0]), (engine::Vec2{1, 1}));

  // Selected again and again in quick turns, it never grows past its pop; leaving it puts its size back at once.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(player.PressKey("Down"));
    ASSERT_TRUE(player.PressKey("Up"));
    // A pop that multiplied the current scale would fail here: an item selected again at 1.05
    // would go to 1.155. The pop has to start from the item's own size.
    EXPECT_LE(ScaleOf(*column[0]).X, 1.1F + 1e-4F);
  }
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(ScaleOf(*column[0]), (engine::Vec2{1, 1}));
  // The second item popped when the selection reached it, so it needs its own time to settle.
  player.Wait(0.3);
  EXPECT_EQ(ScaleOf(*column[1]), (engine::Vec2{1, 1}));
}

TEST_F(ItemsTest, InAClickOnSelectContextMovingOntoAnItemClicksIt) {
  manager->AddContext({.contextName = "Tabs", .clickOnSelect = true});
  const auto tabs = Column("Tabs", {0, 1, 2});
  int& second = Clicks(*tabs[1]);
  manager->ActivateContext("Tabs", 0);
  Frame();
  // Moves the selection from the first tab to the second. No submit is sent, so the one click
  // counted comes from the move itself.
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(second, 1);
}

TEST_F(ItemsTest, AGenericItemTellsItsActionsPressAndRelease) {
  engine::Button& button = MakeButton("Hold", {{100, 100}, {300, 180}});
  TirelGenericControlItem* item = nullptr;
  {
    const engine::World::HookHold hold(world);
    item = button.GetObject().AddComponent<TirelGenericControlItem>();
    item->targetContext = "Hold";
    item->inputAction = InputActionIds::RB;
  }
  // Declared before the connections, whose listeners write to it by reference, so it outlives them
  // when the test ends.
  std::vector<std::string> heard;
  const engine::Connection down = item->DownEvent.AddListener([&] { heard.emplace_back("down"); });
  const engine::Connection up = item->UpEvent.AddListener([&] { heard.emplace_back("up"); });
  int clicks = 0;
  const engine::Connection click = button.OnClick.AddListener([&] { ++clicks; });
  manager->ActivateContext("Hold", 0);
  Frame();
  ASSERT_TRUE(player.HoldButton("rightshoulder"));
  // Several frames pass with the button down, so a "down" repeated in every frame would show up as
  // extra entries in the exact list below.
  player.Frame(5);
  ASSERT_TRUE(player.ReleaseButton("rightshoulder"));
  player.Frame();
  EXPECT_THAT(heard, ElementsAre("down", "up"));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ItemsTest, AHotkeyActsWhileItsContextIsOpenItsObjectShownAndTheItemItFollowsSelected) {
  const auto column = Column("Menu", {0, 1});
  // Follows no item, so it depends on its context and on its own object being shown, whichever
  // item is selected.
  TirelHotkeyItem& back = Hotkey(*ObjectOf(column[0]), "Menu", InputActionIds::B_Button);
  TirelHotkeyItem& remove = Hotkey(*ObjectOf(column[1]), "Menu", InputActionIds::LB, column[1]);
  Frame();
  ASSERT_TRUE(player.PressButton("b"));
  EXPECT_EQ(hotkeys, 0) << "the context is not open";

  manager->ActivateContext("Menu", 0);
  Frame();
  ASSERT_TRUE(player.PressButton("b"));
  // The first item is selected here, so this press is silent and the total of 1 comes from `back`.
  // Moving down to the second item lets the same button raise it to 2, and moving up again
  // silences it.
  ASSERT_TRUE(player.PressButton("leftshoulder"));
  EXPECT_EQ(hotkeys, 1) << "the second waits for its item";
  ASSERT_TRUE(player.PressButton("dpdown"));
  ASSERT_TRUE(player.PressButton("leftshoulder"));
  EXPECT_EQ(hotkeys, 2);
  ASSERT_TRUE(player.PressButton("dpup"));
  ASSERT_TRUE(player.PressButton("leftshoulder"));
  EXPECT_EQ(hotkeys, 2);

  // The additional state is put back to true before the object is hidden, so the second ignored
  // press can only be due to the hidden object.
  back.SetAdditionalState(false);
  ASSERT_TRUE(player.PressButton("b"));
  back.SetAdditionalState(true);
  ObjectOf(column[0])->SetActive(false);
  ASSERT_TRUE(player.PressButton("b"));
  EXPECT_EQ(hotkeys, 2);

  // Gone, it leaves nothing behind in its action.
  EXPECT_EQ(manager->EventManager().ButtonSubscriptionCount(InputActionIds::LB), 1U);
  // Destroying the hotkey must remove both of its registrations: the subscription to its action
  // and its entry in the context. The one entry left is `back`, still counted although its object
  // is hidden.
  world.Destroy(remove);
  Frame();
  EXPECT_EQ(manager->EventManager().ButtonSubscriptionCount(InputActionIds::LB), 0U);
  EXPECT_EQ(manager->FindContext("Menu")->HotkeyCount(), 1U);
  ASSERT_TRUE(player.PressButton("dpdown"));
  ASSERT_TRUE(player.PressButton("leftshoulder"));
  EXPECT_EQ(hotkeys, 2);
}

TEST_F(ItemsTest, AButtonIconShowsWhileItsItemIsSelectedOrWhenToldTo) {
  const auto column = Column("Icons", {0, 1});
  engine::Object& prompt = world.CreateObject("Prompt", canvas);
  auto* image = prompt.AddComponent<engine::Image>();
  TirelButtonIcon* icon = nullptr;
  {
    const engine::World::HookHold hold(world);
    icon = prompt.AddComponent<TirelButtonIcon>();
    icon->followVisibilityOnSelect = column[1];
  }
  // Hidden as soon as the hold ends, before any context is open, because the followed item is not
  // selected.
  EXPECT_FALSE(image->IsEnabled());
  manager->ActivateContext("Icons", 0);
  Frame();
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_TRUE(image->IsEnabled());
  ASSERT_TRUE(player.PressKey("Up"));
  EXPECT_FALSE(image->IsEnabled());

  // From here the additional state decides instead of the selection: true shows the image while
  // the first item is selected, and false keeps it hidden even when the second one is.
  icon->SetAdditionalState(true);
  EXPECT_TRUE(image->IsEnabled()) << "shown though its item is not selected";
  icon->SetAdditionalState(false);
  EXPECT_FALSE(image->IsEnabled());
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_FALSE(image->IsEnabled()) << "held back from outside";
}

class ScrollTest : public ItemsTest {
 protected:
  // The base fixture is constructed first, so the world and the manager exist by the time the
  // gallery is built and its rows join. Row i gets order index i, which lets the tests use an
  // index into `rows` as an order index.
  ScrollTest() : gallery(testing_support::BuildWidgetGallery(world)) {
    for (std::size_t i = 0; i < gallery.Rows.size(); ++i) {
      rows.push_back(
          manager->CreateTirelControlItemForButton(gallery.Rows[i]->GetObject(), "Rows", static_cast<int>(i), 0));
    }
    manager->BuildVerticalNavigationForContext("Rows", 0, static_cast<int>(rows.size()) - 1);
    ScrollItem(gallery.List->GetObject(), "Rows");
    Frame();
  }
  TirelScrollRectItem& ScrollItem(engine::Object& object, const std::string& context) {
    const engine::World::HookHold hold(world);
    auto* item = object.AddComponent<TirelScrollRectItem>();
    item->targetContext = context;
    return *item;
  }
  // Compares the top and bottom edges in window coordinates. Half a unit of slack on either side
  // absorbs rounding, so a row flush with the edge counts as in view.
  bool InView(const TirelControlItem& row) const {
    const engine::UiSystem& ui = engine::UiSystem::Of(world);
    const engine::Rect shown = ui.WindowRect(gallery.List->Viewport->GetObject());
    const engine::Rect placed = ui.WindowRect(row.GetObject());
    return placed.Min.Y >= shown.Min.Y - 0.5F && placed.Max.Y <= shown.Max.Y + 0.5F;
  }
  // How far the list moves in one frame with the right stick pushed all the way down.
  float OneFrameDown() {
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(player.TiltStick("righty", 1));
    // This frame lets the tilt take effect and is left out of the measurement. The result is
    // positive for downward movement, because the position falls from 1 at the top.
    player.Frame();
    const float before = gallery.List->VerticalPosition();
    player.Frame();
    const float after = gallery.List->VerticalPosition();
    EXPECT_TRUE(player.TiltStick("righty", 0));
    player.Frame();
    return before - after;
  }

  testing_support::WidgetGallery gallery;
  std::vector<TirelControlItem*> rows;
};

TEST_F(ScrollTest, TheSelectedRowIsAlwaysInViewAndNoRowIsOutOfReach) {
  EXPECT_EQ(gallery.List->Movement, engine::ScrollMovement::Clamped);
  manager->ActivateContext("Rows", 0);
  Frame();
  // Shows that the list is longer than its viewport; without that the loop below would pass with
  // no scrolling at all.
  EXPECT_FALSE(InView(*rows.back()));
  // Row 0 is already selected by the activation, so the press in round i lands on row i.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    ASSERT_TRUE(player.PressButton("dpdown"));
    // Once its pop has settled: popping, it stands out a little beyond the list.
    player.Wait(0.25);
    EXPECT_TRUE(InView(*rows[i])) << "row " << i;
  }
  EXPECT_EQ(Selected(), ObjectOf(rows.back()));
  // Opened at a row out of view, the list scrolls to it.
  gallery.List->SetVerticalPosition(1);
  Frame();
  manager->ActivateContext("Rows", 9);
  player.Wait(0.25);
  EXPECT_TRUE(InView(*rows[9]));
}

TEST_F(ScrollTest, TheScrollAxisMovesTheListOfTheOpenContextOnce) {
  const float height = gallery.List->Content->Size().Y;
  // The expected speed is 3000 units a second, divided by the content's height to give a change in
  // scroll position. A frame of 0.02 s over content 1200 high would give 0.02 * 3000 / 1200 =
  // 0.05.
  const float step = static_cast<float>(testing_support::Player::kFrameSeconds) * 3000 / height;
  gallery.List->SetVerticalPosition(1);
  EXPECT_EQ(OneFrameDown(), 0) << "the context is not open";

  // Nothing is selected on opening, so no selected row pulls the list into place and the stick
  // alone moves it.
  manager->ActivateContext("Rows", SelectOnSwitch::Nothing);
  Frame();
  gallery.List->SetVerticalPosition(1);
  EXPECT_THAT(OneFrameDown(), FloatNear(step, 1e-4F));

  // A second scroll view given to the context takes the place of the first, and moves once a frame too.
  engine::Object& other = world.CreateObject("Other", canvas);
  other.AddComponent<engine::RectTransform>();
  engine::Object& content = world.CreateObject("Content", &other);
  auto* contentRect = content.AddComponent<engine::RectTransform>();
  // The same content height as the first list, so the same step is expected of the second.
  contentRect->SizeDelta = {100, height};
  auto* second = other.AddComponent<engine::ScrollView>();
  second->Content = contentRect;
  ScrollItem(other, "Rows");
  Frame();
  second->SetVerticalPosition(1);
  // Both lists start at the top. If the first scroll item still listened, its list would drop
  // below 1 and the last check would fail.
  gallery.List->SetVerticalPosition(1);
  const float moved = [&] {
    EXPECT_TRUE(player.TiltStick("righty", 1));
    player.Frame();
    const float before = second->VerticalPosition();
    player.Frame();
    return before - second->VerticalPosition();
  }();
  EXPECT_THAT(moved, FloatNear(static_cast<float>(testing_support::Player::kFrameSeconds) * 3000 / height, 1e-4F));
  EXPECT_EQ(gallery.List->VerticalPosition(), 1);
}

}  // namespace
}  // namespace input::testing

/*
 * Checks how buttons become items that keys can reach, and how contexts open and close with the
 * screens that own them. A test lays out buttons, sliders or whole screens under the canvas, runs
 * frames so that builders and activators do their work, then presses keys and looks at the
 * selected object, the links between buttons and the stack of contexts. The last context on the
 * stack is the one the keys act on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "input/builders.h"
#include "input/context_keeper.h"
#include "input/input_action_ids.h"
#include "input/navigation_fixture.h"

namespace input::testing {
namespace {

using ::testing::ElementsAre;

// Adds ways to lay out test content to the navigation fixture: a builder over given buttons, a
// column of plain buttons, and a screen that owns a context.
class BuildersTest : public NavigationTest {
 protected:
  // A builder of the context over buttons at these order indexes, set up before it starts.
  TirelControlItemsBuilder& Builder(const std::string& context, const std::vector<engine::Button*>& buttons,
                                    const std::vector<int>& orders, bool horizontal, bool vertical) {
    // The builder's hooks wait for the end of the function, so they see the context, the
    // directions and the full list.
    const engine::World::HookHold hold(world);
    auto* builder = world.CreateObject("Builder", canvas).AddComponent<TirelControlItemsBuilder>();
    builder->contextName = context;
    builder->buildHorizontalNavigation = horizontal;
    builder->buildVerticalNavigation = vertical;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // orders is read by the same index as buttons and must be at least as long. Just the first
      // entry gets an input action; the rest get 0.
      builder->buttons.push_back({.button = &buttons[i]->GetObject(),
                                  .orderIndex = orders[i],
                                  .inputAction = i == 0 ? InputActionIds::Y_Button : 0});
    }
    return *builder;
  }
  // Places the buttons downwards, 110 apart and 80 high: the first spans y 800 to 880, the second
  // 690 to 770, leaving a gap of 30. Names start again at Button0 in each call.
  std::vector<engine::Button*> Buttons(int count, float x = 100) {
    std::vector<engine::Button*> made;
    for (int i = 0; i < count; ++i) {
      const float y = 800.0F - 110 * static_cast<float>(i);
      made.push_back(&MakeButton("Button" + std::to_string(made.size()), {{x, y}, {x + 300, y + 80}}));
    }
    return made;
  }
  // A screen object that opens its context while it is shown, with a column of items.
  engine::Object& Screen(const std::string& context, int items, float x) {
    engine::Object* screen = nullptr;
    {
      // Held so that conName is set before the activator's hooks run. The block ends before the
      // column is made, so those hooks run while the screen has no items yet.
      const engine::World::HookHold hold(world);
      screen = &world.CreateObject(context + "Screen", canvas);
      screen->AddComponent<engine::RectTransform>()->Stretch();
      screen->AddComponent<ContextActivator>()->conName = context;
    }
    std::vector<int> orders;
    for (int i = 0; i < items; ++i) orders.push_back(i);
    // A second screen of the same context replaces the first one's items in this map, though both
    // screens stay in the world.
    screens[context] = Column(context, orders, x, screen);
    return *screen;
  }

  std::map<std::string, std::vector<TirelControlItem*>> screens;
};

TEST_F(BuildersTest, ABuilderMakesTheItemsOfItsListAndLinksThemInAColumn) {
  const auto buttons = Buttons(3);
  // Order indexes need not start at 0; the links follow their sequence.
  Builder("Column", buttons, {3, 4, 5}, false, true);
  // The items and links are checked only after a frame, which gives the builder its turn.
  Frame();
  const std::vector<TirelControlItem*> items = manager->FindContext("Column")->Items();
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(buttons[0]->SelectOnDown.TryGet(), buttons[1]);
  EXPECT_EQ(buttons[1]->SelectOnUp.TryGet(), buttons[0]);
  EXPECT_EQ(buttons[1]->SelectOnDown.TryGet(), buttons[2]);
  // The column does not wrap round: the top button leads nowhere upwards.
  EXPECT_EQ(buttons[0]->SelectOnUp.TryGet(), nullptr);
  EXPECT_EQ(items[0]->inputAction, InputActionIds::Y_Button);
  EXPECT_TRUE(items[0]->allowScaleAnimation);
  EXPECT_FALSE(items[0]->useEffectsWhileHotkey);
}

TEST_F(BuildersTest, ARowWinsOverAColumnAndABuilderWaitsForTheManager) {
  world.Destroy(manager->GetObject());
  Frame();
  ASSERT_EQ(TirelInputManager::Instance(), nullptr);
  const auto buttons = Buttons(2);
  // Both directions are asked for. The links made later run right and left, with none down.
  Builder("Row", buttons, {0, 1}, true, true);
  Frame(3);
  // Three frames without a manager give no items; the builder keeps its list and tries again
  // later.
  EXPECT_EQ(buttons[0]->GetObject().GetComponent<TirelControlItem>(), nullptr);
  // The old manager's object is destroyed, so the fixture's pointer is set to the new one before
  // it is used again.
  manager = &MakeManager();
  Frame(2);
  EXPECT_EQ(buttons[0]->SelectOnRight.TryGet(), buttons[1]);
  EXPECT_EQ(buttons[1]->SelectOnLeft.TryGet(), buttons[0]);
  EXPECT_EQ(buttons[0]->SelectOnDown.TryGet(), nullptr);
}

TEST_F(BuildersTest, ASlidersProxyOpensTheSliderAndCancelComesBackToTheProxy) {
  engine::Button& proxy = MakeButton("Sensitivity", {{100, 500}, {500, 580}});
  engine::Object& knob = world.CreateObject("Slider", canvas);
  auto* rect = knob.AddComponent<engine::RectTransform>();
  rect->AnchoredPosition = {-200, 0};
  rect->SizeDelta = {400, 40};
  knob.AddComponent<engine::Image>();
  auto* slider = knob.AddComponent<engine::Slider>();
  slider->MaxValue = 10;
  slider->WholeNumbers = true;
  {
    // The builder gets both its proxy and its slider before its hooks run.
    const engine::World::HookHold hold(world);
    auto* builder = world.CreateObject("SliderBuilder", canvas).AddComponent<SliderBuilder>();
    builder->sliderProxy = &proxy;
    builder->slider = slider;
  }
  // The proxy is the control this context selects, although the test makes no item for it: the
  // builder did.
  manager->ActivateContext("Pause", 0);
  Frame();
  EXPECT_EQ(Selected(), &proxy.GetObject());
  // Confirming on the proxy puts the slider's context above "Pause" and selects the knob.
  ASSERT_TRUE(player.PressKey("Return"));
  Frame();
  EXPECT_EQ(Selected(), &knob);
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Pause", "MouseSpeedSlider"));
  ASSERT_TRUE(player.PressKey("Right"));
  ASSERT_TRUE(player.PressKey("Right"));
  // Right now changes the value instead of moving the selection: two presses, one whole step each.
  EXPECT_EQ(slider->Value, 2);
  // Cancel closes the slider's context alone and returns to the proxy.
  ASSERT_TRUE(player.PressKey("Escape"));
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Pause"));
  EXPECT_EQ(Selected(), &proxy.GetObject());
}

TEST_F(BuildersTest, AScreenThatGoesGivesThePlayerBackTheControlTheyHadUnderIt) {
  Screen("Page", 3, 100);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(screens["Page"][0]));
  // Two steps down leave the third item selected, index 2, the place to be restored at the end.
  ASSERT_TRUE(player.PressKey("Down"));
  ASSERT_TRUE(player.PressKey("Down"));

  engine::Object& window = Screen("Window", 2, 600);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(screens["Window"][0]));
  // Moves to index 1, so that coming back to this window can be told from opening it afresh.
  ASSERT_TRUE(player.PressKey("Down"));
  engine::Object& confirm = Screen("Confirm", 2, 1100);
  Frame();
  EXPECT_THAT(ContextKeeper::Of(world).Stack(), ElementsAre("Page", "Window", "Confirm"));

  world.Destroy(confirm);
  Frame(2);
  // Closing the top screen brings back the window's second item, not its first.
  EXPECT_EQ(Selected(), ObjectOf(screens["Window"][1]));
  window.SetActive(false);
  Frame(2);
  // Hiding closes the context just as destruction does, and the page has kept its own place.
  EXPECT_EQ(Selected(), ObjectOf(screens["Page"][2]));
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Page"));
  // Shown again, it opens at its first control; destroyed while hidden, it closes nothing more.
  window.SetActive(true);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(screens["Window"][0]));
  // Hidden and destroyed in the same frame: the context must close once, or "Page" would be closed
  // too.
  window.SetActive(false);
  world.Destroy(window);
  Frame(2);
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Page"));
  EXPECT_EQ(Selected(), ObjectOf(screens["Page"][2]));
}

TEST_F(BuildersTest, ControlsThatNameNoContextJoinTheirScreensAndNothingUnderAPopupCanBeReached) {
  // A screen as the content lays it: its controls name no context and have no links, only places.
  const auto screen = [this](const std::string& name, const std::vector<engine::Rect>& places) {
    // The whole screen is built before any hook runs, so the activator and the items find each
    // other complete.
    const engine::World::HookHold hold(world);
    engine::Object& made = world.CreateObject(name, canvas);
    made.AddComponent<engine::RectTransform>()->Stretch();
    made.AddComponent<ContextActivator>()->conName = name;
    std::vector<engine::Button*> buttons;
    for (std::size_t i = 0; i < places.size(); ++i) {
      buttons.push_back(&MakeButton(name + std::to_string(i), places[i], &made));
      buttons.back()->GetObject().AddComponent<TirelControlItem>()->orderIndex = static_cast<int>(i);
    }
    // Returns the screen with its buttons, so a test can destroy the one and compare the selection
    // with the other.
    return std::pair<engine::Object*, std::vector<engine::Button*>>(&made, buttons);
  };
  const auto [page, pageButtons] = screen("Page", {{{100, 400}, {400, 480}}, {{600, 400}, {900, 480}}});
  Frame();
  // No context was named for this item; it took that of the screen above it.
  EXPECT_EQ(pageButtons[1]->GetObject().GetComponent<TirelControlItem>()->targetContext, "Page");
  EXPECT_EQ(Selected(), &pageButtons[0]->GetObject());
  ASSERT_TRUE(player.PressKey("Right"));
  EXPECT_EQ(Selected(), &pageButtons[1]->GetObject()) << "a control without links goes by its place";

  // The popup's one control is all that the arrows reach, though the page's lie beside it.
  const auto [popup, popupButtons] = screen("Popup", {{{1200, 400}, {1500, 480}}});
  Frame();
  EXPECT_EQ(Selected(), &popupButtons[0]->GetObject());
  // The page's buttons lie to the left at the same height, so Left would reach one if the search
  // were not kept to the popup.
  for (const char* key : {"Left", "Up", "Down"}) {
    ASSERT_TRUE(player.PressKey(key));
    EXPECT_EQ(Selected(), &popupButtons[0]->GetObject()) << key;
  }
  world.Destroy(*popup);
  Frame(2);
  EXPECT_EQ(Selected(), &pageButtons[1]->GetObject()) << "back where the player was";

  // A popup that goes in the frame it came, and a page that goes with the popup over it, open nothing afterwards.
  world.Destroy(*screen("Flash", {{{1200, 400}, {1500, 480}}}).first);
  // "Flash" was destroyed before a frame could run, and its context is not left on the stack.
  Frame(2);
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Page"));
  const auto [last, lastButtons] = screen("Last", {{{1200, 400}, {1500, 480}}});
  Frame();
  world.Destroy(*last);
  // Both go in one frame. Closing the popup must not select a control of the page that is going
  // too, so nothing is selected.
  world.Destroy(*page);
  Frame(2);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(BuildersTest, ScreensThatShareAContextKeepItOpenWhileEitherIsShown) {
  // The story's page and the HUD over it: a window hides the page, and the HUD's buttons must still be reached.
  engine::Object& page = Screen("Story", 2, 100);
  Screen("Story", 1, 600);
  // The second call replaced the map's entry, so this is the HUD's button and not the page's.
  const TirelControlItem* hudButton = screens["Story"][0];
  Frame();
  page.SetActive(false);
  Frame(2);
  // Two screens hold the context, but it is on the stack once, and hiding one of them does not
  // close it.
  EXPECT_THAT(ContextKeeper::Of(world).Stack(), ElementsAre("Story"));
  EXPECT_TRUE(manager->ContextIsActive("Story"));
  // The page's selected button is gone from view, so the selection moves to the HUD's.
  EXPECT_EQ(Selected(), ObjectOf(hudButton));
  EXPECT_TRUE(player.NoErrors());
}

TEST_F(BuildersTest, ButtonsWithoutNavigationOfTheirOwnJoinTheGameContextInARow) {
  const auto buttons = Buttons(4);
  // A button that cannot be used gets no item, which leaves three of the four.
  buttons[1]->Interactable = false;
  // This button already has an item, in another context and at order 4. It is moved to "Game"
  // rather than given a second item, and it comes last.
  TirelControlItem& elsewhere = *manager->CreateTirelControlItemForButton(buttons[3]->GetObject(), "Menu", 4, 0);
  Frame();
  world.CreateObject("Dynamic").AddComponent<DynamicContextBehaviour>();
  Frame(2);
  const std::vector<TirelControlItem*> items = manager->FindContext("Game")->Items();
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(elsewhere.targetContext, "Game");
  EXPECT_EQ(items.back(), &elsewhere);
  // The buttons it gave items to are all at 0: each leads right to the next, and none leads left.
  EXPECT_EQ(buttons[0]->SelectOnRight.TryGet(), buttons[2]);
  EXPECT_EQ(buttons[2]->SelectOnRight.TryGet(), buttons[3]);
  EXPECT_EQ(buttons[0]->SelectOnLeft.TryGet(), nullptr);
  EXPECT_EQ(buttons[2]->SelectOnLeft.TryGet(), nullptr);
  // Its item was made at order 4, above the others' 0, so this button does have a link to the
  // left.
  EXPECT_EQ(buttons[3]->SelectOnLeft.TryGet(), buttons[2]);
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Game"));

  // A new button opens "Game" again, closing what was above it.
  manager->ActivateContext("Menu", SelectOnSwitch::Default);
  Frame();
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Game", "Menu"));
  // Adds a fourth item to "Game" once the frames have run.
  MakeButton("Late", {{900, 100}, {1200, 180}});
  Frame(2);
  EXPECT_THAT(manager->ContextStack(), ElementsAre("Game"));
  EXPECT_EQ(manager->FindContext("Game")->Items().size(), 4U);
}

}  // namespace
}  // namespace input::testing

/*
 * Checks the switch between pointer mode, where the selection is hidden, and navigation mode,
 * where it is shown and moved by keys. The mode tests share a page of three linked items, opened
 * before the mode component is added, and follow how a hidden selection is remembered, given back
 * or passed over. Further tests cover a text field with its virtual keyboard and a component of
 * which one copy survives scene changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_player.h"
#include "input/input_modes.h"
#include "input/input_package.h"
#include "input/navigation_fixture.h"
#include "support/widget_gallery.h"

namespace input::testing {
namespace {

class ModesTest : public NavigationTest {
 protected:
  ModesTest() {
    page = Column("Page", {0, 1, 2});
    manager->ActivateContext("Page", 0);
    // Added after the page is active, so the context already has a current item when pointer mode
    // hides the selection.
    modes = world.CreateObject("Modes").AddComponent<InputModeSetup>();
    Frame();
  }
  // Looks at the keyboard's maps. The tests expect "Default" to be on in pointer mode and "UI" in
  // navigation mode, one in place of the other.
  bool MapsOn(const char* category) const {
    return InputPackage::Player(world).AreMapsEnabled(category, engine::ControllerKind::Keyboard);
  }

  std::vector<TirelControlItem*> page;
  InputModeSetup* modes = nullptr;
};

TEST_F(ModesTest, PointerModeShowsNoSelectionAndTheSwitcherBringsItBack) {
  // The game starts in pointer mode: the context has its current item, and nothing is highlighted.
  EXPECT_TRUE(modes->val);
  EXPECT_TRUE(MapsOn("Default"));
  EXPECT_FALSE(MapsOn("UI"));
  EXPECT_EQ(Selected(), nullptr);
  Frame(3);
  EXPECT_EQ(Selected(), nullptr);

  ASSERT_TRUE(player.PressKey("Tab"));
  EXPECT_FALSE(modes->val);
  EXPECT_FALSE(MapsOn("Default"));
  EXPECT_TRUE(MapsOn("UI"));
  EXPECT_EQ(Selected(), ObjectOf(page[0]));
  // Moves to the second item, so the next switch has to remember that one and not the item the
  // page opened with. Once the selection is given back, the remembered one is cleared.
  ASSERT_TRUE(player.PressKey("Down"));
  ASSERT_TRUE(player.PressKey("Tab"));
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(modes->selection.TryGet(), ObjectOf(page[1]));
  ASSERT_TRUE(player.PressKey("Tab"));
  EXPECT_EQ(Selected(), ObjectOf(page[1]));
  EXPECT_EQ(modes->selection.TryGet(), nullptr);
}

TEST_F(ModesTest, TheFirstArrowInPointerModeShowsTheSelectionWithoutMovingIt) {
  // Tab enters navigation mode at item 0, and two steps down reach item 2. After the mouse has
  // taken over, the first Up just brings item 2 back; the second one moves to item 1.
  ASSERT_TRUE(player.PressKey("Tab"));
  ASSERT_TRUE(player.PressKey("Down"));
  ASSERT_TRUE(player.PressKey("Down"));
  // The mouse takes over: moving it, or pressing, switches to pointer mode.
  ASSERT_TRUE(player.ClickAt({1200, 700}));
  Frame();
  EXPECT_TRUE(modes->val);
  EXPECT_EQ(Selected(), nullptr);
  ASSERT_TRUE(player.PressKey("Up"));
  EXPECT_FALSE(modes->val);
  EXPECT_EQ(Selected(), ObjectOf(page[2]));
  ASSERT_TRUE(player.PressKey("Up"));
  EXPECT_EQ(Selected(), ObjectOf(page[1]));
}

TEST_F(ModesTest, AControlPressedInPointerModeKeepsTheSelectionIntoNavigationMode) {
  // Into navigation mode and back again, which leaves item 0 remembered while nothing is selected.
  ASSERT_TRUE(player.PressKey("Tab"));
  ASSERT_TRUE(player.PressKey("Tab"));
  ASSERT_EQ(modes->selection.TryGet(), ObjectOf(page[0]));
  ASSERT_TRUE(player.Click(*ObjectOf(page[2])));
  Frame();
  ASSERT_TRUE(modes->val);
  ASSERT_EQ(Selected(), ObjectOf(page[2]));
  // An arrow that leads nowhere from it.
  ASSERT_TRUE(player.PressKey("Right"));
  EXPECT_FALSE(modes->val);
  EXPECT_EQ(Selected(), ObjectOf(page[2]));
  // The remembered item 0 is neither selected nor cleared, because the click had already put a
  // selection in place and that one is kept.
  EXPECT_EQ(modes->selection.TryGet(), ObjectOf(page[0]));
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("Page"), 2);
}

TEST_F(ModesTest, ASelectionRememberedUnderAWindowThatOpenedSinceIsNotGivenBack) {
  ASSERT_TRUE(player.PressKey("Tab"));
  ASSERT_TRUE(player.PressKey("Down"));
  ASSERT_TRUE(player.PressKey("Tab"));
  // The page's item 1 is remembered when this window opens. Leaving pointer mode must then select
  // the window's own item, and the page gets item 1 back once the window is cancelled.
  const auto window = Column("Window", {0, 1}, 700);
  manager->ActivateContext("Window", 1);
  Frame();
  EXPECT_EQ(Selected(), nullptr) << "pointer mode";
  ASSERT_TRUE(player.PressKey("Tab"));
  EXPECT_EQ(Selected(), ObjectOf(window[1]));
  manager->PressedCancelButton();
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(page[1]));
}

TEST_F(ModesTest, ATextFieldTakesWhatIsTypedAndAGamepadSubmitOpensItsKeyboardAgain) {
  const testing_support::WidgetGallery gallery = testing_support::BuildWidgetGallery(world);
  auto* keyboard = gallery.Name->GetObject().AddComponent<VirtualKeyboard>();
  manager->CreateTirelControlItemForButton(gallery.Name->GetObject(), "Name", 0, 0);
  manager->ActivateContext("Name", 0);
  ASSERT_TRUE(player.PressKey("Tab"));
  ASSERT_EQ(Selected(), &gallery.Name->GetObject());
  // Emptied first, so that the text compared below is just what was typed.
  gallery.Name->SetText("");
  player.Type("Anna");
  ASSERT_TRUE(player.PressKey("Return"));
  Frame();
  EXPECT_EQ(gallery.Name->Text, "Anna");
  EXPECT_FALSE(gallery.Name->IsEditing());
  EXPECT_FALSE(keyboard->opened);

  player.PlugInGamepad();
  ASSERT_TRUE(player.PressButton("a"));
  EXPECT_TRUE(gallery.Name->IsEditing());
  EXPECT_TRUE(keyboard->opened);
  ASSERT_TRUE(player.PressKey("Return"));
  Frame();
  EXPECT_FALSE(keyboard->opened);
  EXPECT_EQ(gallery.Name->Text, "Anna");

  // With only a keyboard, left and right stay with the caret while the name is written; up and down lead on, or
  // the player could never leave the field.
  const TirelControlItem& below = ItemButton("Below", "Name", 1);
  manager->BuildVerticalNavigationForContext("Name", 0, 1);
  Frame();
  // The field is still the selected object, so the selection is cleared to make the next call a
  // real change that starts editing.
  engine::UiSystem::Of(world).SetSelected(nullptr);
  gallery.Name->Select();
  ASSERT_TRUE(gallery.Name->IsEditing());
  ASSERT_TRUE(player.PressKey("Left"));
  EXPECT_EQ(Selected(), &gallery.Name->GetObject());
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(Selected(), ObjectOf(&below));
  EXPECT_FALSE(gallery.Name->IsEditing());
  EXPECT_EQ(gallery.Name->Text, "Anna");
}

TEST(InputSystemKeeper, KeepsTheFirstCopyThroughEveryScene) {
  testing_support::Stage stage;
  engine::World& world = stage.World();
  for (const char* name : {"First", "Second", "Third"}) {
    // The builder captures the name by value, because it runs when the scene is loaded, after this
    // loop has ended and its variable is gone.
    world.RegisterScene(
        name, {.Build = [name](engine::Scene& scene, const void*) {
          engine::World& in = scene.GetWorld();
          in.CreateObject(std::string("Input of ") + name, nullptr, &scene).AddComponent<InputSystemKeeper>();
        }});
  }
  for (const char* name : {"First", "Second", "Third"}) {
    world.LoadScene(name);
    stage.Player().Frame();
  }
  // Three scenes were built, each with a keeper of its own, yet one is left: the first, which has
  // outlived the scene it was created in.
  const std::vector<InputSystemKeeper*> kept = world.FindComponents<InputSystemKeeper>();
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(kept[0]->GetObject().Name(), "Input of First");
  EXPECT_EQ(InputSystemKeeper::singletonish(world), kept[0]);
}

}  // namespace
}  // namespace input::testing

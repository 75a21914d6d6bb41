#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/navigation_fixture.h"

namespace input::testing {
namespace {

// The open context never loses the selection: it follows the player's moves and clicks, and takes the selection
// back, to the same control or the nearest one that can have it, whenever it strays.
class SelectionTest : public NavigationTest {
 protected:
  SelectionTest() {
    column = Column("List", {0, 1, 2, 3, 4});
    manager->ActivateContext("List", 0);
    Frame();
  }
  std::vector<TirelControlItem*> column;
};

TEST_F(SelectionTest, TheCurrentItemIsTheOneThatHoldsTheSelection) {
  ASSERT_TRUE(player.Click(*ObjectOf(column[3])));
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("List"), 3);
  ASSERT_TRUE(player.PressKey("Up"));
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("List"), 2);
  EXPECT_EQ(manager->FindContext("List")->CurrentItem(), column[2]);
}

TEST_F(SelectionTest, ASelectionThatStraysComesBackToTheCurrentItem) {
  ASSERT_TRUE(player.PressKey("Down"));
  // A press on nothing takes the selection away, as does code that clears it.
  ASSERT_TRUE(player.ClickAt({1200, 100}));
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[1]));
  engine::UiSystem::Of(world).SetSelected(nullptr);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[1]));
}

TEST_F(SelectionTest, AHiddenOrSwitchedOffCurrentItemHandsTheSelectionOnToTheNextThatCanTakeIt) {
  ASSERT_TRUE(player.PressKey("Down"));
  ObjectOf(column[1])->SetActive(false);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[2]));
  column[2]->GetObject().GetComponent<engine::Button>()->Interactable = false;
  // Still selected, the control cannot be pressed; the context moves on from it as soon as it strays.
  engine::UiSystem::Of(world).SetSelected(nullptr);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[3]));
}

TEST_F(SelectionTest, WhenTheLastItemsGoTheNearestOneBeforeThemTakesTheSelection) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(Selected(), ObjectOf(column[4]));
  world.Destroy(*ObjectOf(column[4]));
  world.Destroy(*ObjectOf(column[3]));
  Frame(2);
  EXPECT_EQ(Selected(), ObjectOf(column[2]));
  EXPECT_EQ(manager->FindContext("List")->Items().size(), 3U);
}

TEST_F(SelectionTest, RemovingTheCurrentItemCanSelectTheOneBeforeIt) {
  ASSERT_TRUE(player.PressKey("Down"));
  ASSERT_TRUE(player.PressKey("Down"));
  manager->RemoveItemFromContext(column[2], /*selectNewOnRemove=*/true);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[1]));
  // The control stays; only its item goes.
  Frame();
  EXPECT_EQ(ObjectOf(column[0])->Parent()->ChildCount(), 5U);

  // At once, without a new selection: the context then takes the next item in its place.
  manager->RemoveItemFromContext(column[1], false, /*removeImmediately=*/true);
  Frame(2);
  EXPECT_EQ(manager->FindContext("List")->Items().size(), 3U);
  EXPECT_EQ(Selected(), ObjectOf(column[3]));
}

TEST_F(SelectionTest, ForcingAnOrderIndexMovesTheCurrentItemWithoutSelectingAndSubmittingClicksIt) {
  int clicks = 0;
  const engine::Connection counting =
      column[4]->GetObject().GetComponent<engine::Button>()->OnClick.AddListener([&clicks] { ++clicks; });
  manager->DeactivateSubContext("List");
  manager->ForceSetNewSelectedOrderIndex("List", 4);
  EXPECT_EQ(Selected(), ObjectOf(column[0]));
  EXPECT_EQ(manager->FindContext("List")->CurrentItem(), column[4]);
  manager->FindContext("List")->SelectCurrentIndex();
  EXPECT_EQ(clicks, 1);
  // Back with the item it had.
  manager->ActivateContext("List", SelectOnSwitch::Last);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[4]));
}

}  // namespace
}  // namespace input::testing

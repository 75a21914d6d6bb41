/*
 * Checks the links that the manager's chain and grid builders set between controls, and then how
 * keys and gamepad buttons travel along them. The builder tests start from unlinked items, call a
 * builder, run a frame and compare the links of an item with an expected map from direction to
 * order index. The later tests use columns that are already linked and follow the selection as
 * contexts open and close.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "input/input_action_ids.h"
#include "input/navigation_fixture.h"

namespace input::testing {
namespace {

using ::testing::ElementsAre;

// What a control's links lead to, by the order indexes of their items: "up", "down", "left", "right".
std::map<std::string, int> LinksOf(const TirelControlItem& item, const std::vector<TirelControlItem*>& items) {
  // A direction that leads nowhere, or to a control not in `items`, gets no entry. Comparing whole
  // maps therefore also proves that no unexpected link exists.
  std::map<std::string, int> links;
  const auto* control = item.GetObject().GetComponent<engine::Selectable>();
  const std::pair<const char*, const engine::Handle<engine::Selectable>*> named[] = {
      {"up", &control->SelectOnUp},
      {"down", &control->SelectOnDown},
      {"left", &control->SelectOnLeft},
      {"right", &control->SelectOnRight}};
  for (const auto& [name, link] : named) {
    for (const TirelControlItem* other : items) {
      if (link->TryGet() == other->GetObject().GetComponent<engine::Selectable>()) links[name] = other->orderIndex;
    }
  }
  return links;
}

using Links = std::map<std::string, int>;

class LinksTest : public NavigationTest {
 protected:
  // Items of context "L" at order indexes 0 up to count - 1, unlinked.
  std::vector<TirelControlItem*> Items(int count) {
    // The item at position i has order index i, so the numbers in the expected maps are also
    // positions in the returned vector.
    std::vector<TirelControlItem*> items;
    for (int i = 0; i < count; ++i) items.push_back(&ItemButton("Item" + std::to_string(i), "L", i));
    Frame();
    return items;
  }
};

TEST_F(LinksTest, AChainLinksTheItemsOfARangeToTheirNeighboursInTheList) {
  const auto items = Items(4);
  // Both ends belong to the range: items 0, 1 and 2 are chained, and item 3 stays without links.
  manager->BuildVerticalNavigationForContext("L", 0, 2);
  Frame();
  EXPECT_EQ(LinksOf(*items[0], items), (Links{{"down", 1}}));
  EXPECT_EQ(LinksOf(*items[1], items), (Links{{"up", 0}, {"down", 2}}));
  EXPECT_EQ(LinksOf(*items[2], items), (Links{{"up", 1}}));
  EXPECT_EQ(LinksOf(*items[3], items), Links{});

  // One way only, and the other axis is left as it was.
  manager->BuildHorizontalNavigationFromTo("L", 1, 3, TirelNavigationConnection::FromTo);
  // An item paired with itself gains no link, so item 2 keeps just its upward one. The next call
  // names index 9, which no item has. The one-way call before these gives item 1 a right link to 3
  // and gives item 3 nothing back.
  manager->BuildHorizontalNavigationFromTo("L", 2, 2, TirelNavigationConnection::Both);
  manager->BuildHorizontalNavigationFromTo("L", 0, 9, TirelNavigationConnection::Both);
  Frame();
  EXPECT_EQ(LinksOf(*items[1], items), (Links{{"up", 0}, {"down", 2}, {"right", 3}}));
  EXPECT_EQ(LinksOf(*items[3], items), Links{});
  EXPECT_EQ(LinksOf(*items[2], items), (Links{{"up", 1}}));
}

TEST_F(LinksTest, EqualOrderIndexesAreChainedInTheOrderTheyCame) {
  // As buttons that all join at 0 in a row: each leads right to the next, none leads left.
  std::vector<TirelControlItem*> row;
  for (int i = 0; i < 3; ++i) row.push_back(&ItemButton("Same" + std::to_string(i), "R", 0));
  Frame();
  manager->BuildHorizontalNavigationForContext("R", 0, 10);
  Frame();
  // Compares the controls themselves, because LinksOf reports order indexes and these items all
  // have 0, so it could not tell them apart.
  const auto control = [&](int i) {
    return row[static_cast<std::size_t>(i)]->GetObject().GetComponent<engine::Button>();
  };
  EXPECT_EQ(control(0)->SelectOnRight.TryGet(), control(1));
  EXPECT_EQ(control(1)->SelectOnRight.TryGet(), control(2));
  EXPECT_EQ(control(2)->SelectOnRight.TryGet(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(control(i)->SelectOnLeft.TryGet(), nullptr);
}

TEST_F(LinksTest, AGridLinksRowsAcrossAndColumnsDown) {
  const auto items = Items(9);
  manager->BuildGridNavigation("L", 3, 99, 0, 8);
  Frame();
  // With three to a row, item i sits in row i / 3 and column i % 3. Item 4 is therefore in the
  // middle: up is 4 - 3 = 1, down is 4 + 3 = 7, left is 3 and right is 5. Items at an edge lack
  // the link that would leave the grid, so row ends do not wrap to the next row.
  const std::vector<Links> expected{
      {{"right", 1}, {"down", 3}},
      {{"left", 0}, {"right", 2}, {"down", 4}},
      {{"left", 1}, {"down", 5}},
      {{"up", 0}, {"right", 4}, {"down", 6}},
      {{"up", 1}, {"left", 3}, {"right", 5}, {"down", 7}},
      {{"up", 2}, {"left", 4}, {"down", 8}},
      {{"up", 3}, {"right", 7}},
      {{"up", 4}, {"left", 6}, {"right", 8}},
      {{"up", 5}, {"left", 7}},
  };
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(LinksOf(*items[i], items), expected[i]) << "item " << i;
}

TEST_F(LinksTest, AGridThatEndsInsideARowStillLinksOnAcrossButNotDown) {
  const auto items = Items(9);
  manager->BuildGridNavigation("L", 3, 0, 0, 7);
  Frame();
  // Down from item 5 would be 5 + 3 = 8, outside the range 0 to 7, so that link is missing. Item 7
  // still gets its right link to 8, although 8 lies past the end of the range.
  EXPECT_EQ(LinksOf(*items[5], items), (Links{{"up", 2}, {"left", 4}}));
  EXPECT_EQ(LinksOf(*items[7], items), (Links{{"up", 4}, {"left", 6}, {"right", 8}}));
}

TEST_F(LinksTest, KeysAndTheGamepadFollowTheLinksOfTheOpenContextOnly) {
  // The two columns stand side by side, so a search by position on the screen would find the page
  // to the left of the popup.
  const auto page = Column("Page", {0, 1, 2}, 100);
  const auto popup = Column("Popup", {0, 1}, 600);
  manager->ActivateContext("Page", 0);
  Frame();
  ASSERT_TRUE(player.PressKey("Down"));
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(Selected(), ObjectOf(page[2]));
  // The end of a chain leads nowhere.
  ASSERT_TRUE(player.PressKey("Down"));
  EXPECT_EQ(Selected(), ObjectOf(page[2]));

  manager->ActivateContext("Popup", SelectOnSwitch::Default);
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(popup[0]));
  player.PlugInGamepad();
  ASSERT_TRUE(player.PressButton("dpdown"));
  EXPECT_EQ(Selected(), ObjectOf(popup[1]));
  // Nothing leads out of the popup to the page under it, not even the interface's own search of the screen.
  for (const char* direction : {"dpdown", "dpleft", "dpright"}) ASSERT_TRUE(player.PressButton(direction));
  EXPECT_EQ(Selected(), ObjectOf(popup[1]));
  // While the popup is open, the controls of the page beneath it have their navigation switched
  // off.
  for (const TirelControlItem* item : page) {
    EXPECT_EQ(item->GetObject().GetComponent<engine::Selectable>()->Navigation, engine::NavigationMode::None);
  }

  // Cancelling closes the popup and gives the page back the item it had, index 2. The step up to
  // index 1 shows that its controls can be navigated again.
  manager->PressedCancelButton();
  Frame();
  EXPECT_EQ(Selected(), ObjectOf(page[2]));
  ASSERT_TRUE(player.PressButton("dpup"));
  EXPECT_EQ(Selected(), ObjectOf(page[1]));
  EXPECT_EQ(manager->GetSelectedOrderIndexInContext("Page"), 1);
}

TEST_F(LinksTest, AHeldDirectionRepeats) {
  // Eight items leave room for the repeats. The first frame moves to index 1, and a further second
  // must bring at least three more steps; the bound is a minimum, so the exact repeat rate is left
  // open.
  const auto column = Column("Long", {0, 1, 2, 3, 4, 5, 6, 7});
  manager->ActivateContext("Long", 0);
  Frame();
  ASSERT_TRUE(player.KeyDown("Down"));
  player.Frame();
  EXPECT_EQ(Selected(), ObjectOf(column[1]));
  // After the repeat's delay it goes on by itself.
  player.Wait(1);
  ASSERT_TRUE(player.KeyUp("Down"));
  player.Frame();
  EXPECT_GE(manager->GetSelectedOrderIndexInContext("Long"), 4);
}

}  // namespace
}  // namespace input::testing

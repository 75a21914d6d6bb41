/*
 * Checks how the cursor helper sorts registered places into columns, picks the active one and
 * moves its marker there. The fixture builds a canvas with a marker image and a helper pointing at
 * it; Place adds places that stay unregistered until a test or a digit key registers them.
 * Registration changes both the columns and the active place, while the marker's position and size
 * are read after a further frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "input/cursor_selection.h"
#include "support/player.h"

namespace input {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CursorSelectionTest : public ::testing::Test {
 protected:
  CursorSelectionTest() {
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Object& marker = world.CreateObject("Cursor", canvas);
    auto* rect = marker.AddComponent<engine::RectTransform>();
    marker.AddComponent<engine::Image>();
    // The cursor is assigned while the hold is in force, so the helper has its marker by the time
    // the hold ends with the constructor.
    const engine::World::HookHold hold(world);
    helper = world.CreateObject("Helper").AddComponent<CursorSelectionHelper>();
    helper->cursor = rect;
  }

  // Lays places out on a grid, 200 apart across and 100 apart downward, each 100 by 40. Column 1,
  // row 2 lies at (200, -200). The grid numbers are also stored on the component, and the helper
  // sorts by those.
  CursorPosition& Place(const std::string& name, int column, int row, int priority = 0) {
    engine::Object& object = world.CreateObject(name, canvas);
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->AnchoredPosition = {static_cast<float>(column) * 200, static_cast<float>(row) * -100};
    rect->SizeDelta = {100, 40};
    auto* place = object.AddComponent<CursorPosition>();
    place->column = column;
    place->row = row;
    place->priority = priority;
    return *place;
  }

  // The columns as the helper keeps them: each the names of its places, in order.
  std::vector<std::vector<std::string>> Columns() const {
    // The outer index is a position in the helper's list, not a column number: when column 0
    // empties, column 1 moves to index 0.
    std::vector<std::vector<std::string>> columns;
    for (const auto& column : helper->positions) {
      std::vector<std::string>& names = columns.emplace_back();
      for (const auto& place : column) names.push_back(place->GetObject().Name());
    }
    return columns;
  }
  engine::Object& Marker() const { return helper->cursor->GetObject(); }

  testing_support::Stage stage;
  engine::World& world = stage.World();
  testing_support::Player& player = stage.Player();
  engine::Object* canvas = nullptr;
  CursorSelectionHelper* helper = nullptr;
};

TEST_F(CursorSelectionTest, PlacesOfOneColumnShareItInOrderOfTheirRowsAndCanLeaveIt) {
  CursorPosition& low = Place("Low", 1, 2);
  CursorPosition& high = Place("High", 1, 0);
  CursorPosition& left = Place("Left", 0, 5);
  CursorPosition& middle = Place("Middle", 1, 1);
  for (CursorPosition* place : {&low, &high, &left, &middle}) helper->RegistedCursorPosition(place);
  // Left comes first for its column 0, although its row 5 is the highest. Within column 1, the
  // rows 0, 1, 2 decide, not the order of registration.
  EXPECT_EQ(Columns(), (std::vector<std::vector<std::string>>{{"Left"}, {"High", "Middle", "Low"}}));
  // Registering again changes nothing.
  helper->RegistedCursorPosition(&middle);
  EXPECT_EQ(Columns()[1].size(), 3U);

  helper->UnregisterCursorPosition(&middle);
  // Left was alone in its column, so the whole column goes with it and no empty one remains.
  helper->UnregisterCursorPosition(&left);
  EXPECT_EQ(Columns(), (std::vector<std::vector<std::string>>{{"High", "Low"}}));
  // A place that was never registered leaves everything as it is.
  helper->UnregisterCursorPosition(&Place("Stranger", 7, 0));
  EXPECT_EQ(Columns(), (std::vector<std::vector<std::string>>{{"High", "Low"}}));
}

TEST_F(CursorSelectionTest, TheCursorGoesToAPlaceOfHigherPriorityAndOnWhenItsPlaceLeaves) {
  CursorPosition& first = Place("First", 0, 0);
  CursorPosition& second = Place("Second", 0, 1);
  CursorPosition& third = Place("Third", 0, 2);
  helper->RegistedCursorPosition(&first);
  helper->RegistedCursorPosition(&second);
  // Second has the same priority 0 as First, and an equal priority does not take the cursor away.
  EXPECT_EQ(helper->ActivePosition(), &first);
  CursorPosition& urgent = Place("Urgent", 3, 0, 2);
  helper->RegistedCursorPosition(&urgent);
  EXPECT_EQ(helper->ActivePosition(), &urgent);
  // The places with priority 0 are not kept in this list.
  EXPECT_THAT(helper->priorityPositions, ElementsAre(&urgent));
  helper->RegistedCursorPosition(&third);
  EXPECT_EQ(helper->ActivePosition(), &urgent);

  // Alone in its column, its place gone, the cursor is hidden.
  helper->UnregisterCursorPosition(&urgent);
  EXPECT_EQ(helper->ActivePosition(), nullptr);
  EXPECT_FALSE(Marker().IsActiveSelf());
  EXPECT_THAT(helper->priorityPositions, IsEmpty());

  // Choosing a place by hand brings the hidden marker back.
  helper->SetActivePosition(&second);
  EXPECT_TRUE(Marker().IsActiveSelf());
  // The cursor goes on to the next row, Third. When Third leaves as the last row, it goes back to
  // First, the one place still in the column.
  helper->UnregisterCursorPosition(&second);
  EXPECT_EQ(helper->ActivePosition(), &third);
  helper->UnregisterCursorPosition(&third);
  EXPECT_EQ(helper->ActivePosition(), &first);
}

TEST_F(CursorSelectionTest, TheCursorStandsJustUnderItsPlaceAtItsSizeTimesTheMultiplier) {
  CursorPosition& place = Place("Place", 2, 1);
  place.sizeMultiplier = {1.5F, 2};
  player.Frame();
  helper->RegistedCursorPosition(&place);
  player.Frame();
  EXPECT_EQ(Marker().Parent(), place.GetObject().Parent());
  // The marker moves under the place's own parent, directly before it among the siblings. Later
  // siblings are drawn over earlier ones, so the marker appears behind the place.
  EXPECT_EQ(Marker().SiblingIndex() + 1, place.GetObject().SiblingIndex());
  const auto* rect = helper->cursor.TryGet();
  // The place is 100 by 40, and the multiplier 1.5 by 2 makes that 150 by 80.
  EXPECT_EQ(rect->Size(), (engine::Vec2{150, 80}));
  // Centred on the place.
  const engine::Vec2 centre = rect->CanvasCorners()[0] + rect->Size() * 0.5F;
  // Corner 0 plus half the size gives the centre; {50, 20} is half of the size set in Place.
  const engine::Vec2 placeCentre =
      place.GetObject().GetComponent<engine::RectTransform>()->CanvasCorners()[0] + engine::Vec2{50, 20};
  EXPECT_EQ(centre, placeCentre);
}

TEST_F(CursorSelectionTest, TheDigitKeysRegisterAndUnregisterTheFirstPlacesFound) {
  Place("A", 0, 0);
  Place("B", 0, 1);
  Place("C", 1, 0);
  player.Frame();
  // Three places: the keys leave alone the fourth that is not there.
  ASSERT_TRUE(player.PressKey("1"));
  EXPECT_EQ(Columns(), (std::vector<std::vector<std::string>>{{"A", "B"}, {"C"}}));
  // Key 2 takes away A and C, and with C its column. Key 3 then removes B, the last one left.
  ASSERT_TRUE(player.PressKey("2"));
  EXPECT_EQ(Columns(), (std::vector<std::vector<std::string>>{{"B"}}));
  ASSERT_TRUE(player.PressKey("3"));
  EXPECT_THAT(Columns(), IsEmpty());
  // Pressed once with nothing registered, and again after key 1 has brought the three places back.
  // The second time it takes away C alone.
  ASSERT_TRUE(player.PressKey("4"));
  ASSERT_TRUE(player.PressKey("1"));
  ASSERT_TRUE(player.PressKey("4"));
  EXPECT_EQ(Columns(), (std::vector<std::vector<std::string>>{{"A", "B"}}));
  EXPECT_TRUE(player.NoErrors());
}

}  // namespace
}  // namespace input

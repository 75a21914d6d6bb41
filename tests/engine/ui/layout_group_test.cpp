/*
 * Checks where layout groups put their children, and that a nested, fitted layout settles and then
 * stays still. The placement cases are data: a setup function adds one group, specs become child
 * boxes with layout elements, and frames run before the canvas rectangles are compared. Canvas Y
 * grows upwards, so a column filled from the top has falling Y values. The fitter test builds a
 * scrolled column by hand and counts drawn frames as well as sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_fixture.h"

namespace engine::testing {
namespace {

// What a child asks for: its own size, as a group that does not control it keeps it, and the sizes of a layout
// element (-1 for none).
struct ChildSpec {
  Vec2 Size{100, 100};
  Vec2 Min{-1, -1};
  Vec2 Preferred{-1, -1};
  Vec2 Flexible{-1, -1};
  bool Ignored = false;
};

struct LayoutCase {
  // Becomes part of the test's name, so GoogleTest needs it unique in the suite and made of
  // letters, digits and underscores.
  std::string Name;
  std::function<void(Object& group)> Setup;
  std::vector<ChildSpec> Children;
  // Where each child ends up on the canvas; the group covers (100, 100) to (700, 400).
  std::vector<Rect> Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase.
void PrintTo(const LayoutCase& test, std::ostream* out) { *out << test.Name; }

class LayoutGroupTest : public WidgetTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutGroupTest, PlacesTheChildren) {
  const LayoutCase& test = GetParam();
  Object& group = Box("Group", nullptr, {{100, 100}, {700, 400}}, false);
  test.Setup(group);
  std::vector<Object*> children;
  for (const ChildSpec& wanted : test.Children) {
    // Each child starts at the group's lower left corner. Only a child the group passes over stays
    // there, as the ignored one does at (100, 100) to (110, 110).
    Object& child = Box("Child", &group, {{0, 0}, wanted.Size});
    auto* element = child.AddComponent<LayoutElement>();
    element->MinWidth = wanted.Min.X;
    element->MinHeight = wanted.Min.Y;
    element->PreferredWidth = wanted.Preferred.X;
    element->PreferredHeight = wanted.Preferred.Y;
    element->FlexibleWidth = wanted.Flexible.X;
    element->FlexibleHeight = wanted.Flexible.Y;
    element->IgnoreLayout = wanted.Ignored;
    children.push_back(&child);
  }
  player.Frames();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Rect placed = CanvasRect(*children[i]);
    // at() throws when a case lists fewer rectangles than children, so the case fails instead of
    // reading past the end.
    const Rect& expected = test.Expected.at(i);
    EXPECT_FLOAT_EQ(placed.Min.X, expected.Min.X) << "child " << i;
    EXPECT_FLOAT_EQ(placed.Min.Y, expected.Min.Y) << "child " << i;
    EXPECT_FLOAT_EQ(placed.Max.X, expected.Max.X) << "child " << i;
    EXPECT_FLOAT_EQ(placed.Max.Y, expected.Max.Y) << "child " << i;
  }
}

// The group is 600 x 300. Forced expansion splits the 300 left by widths 100 and 200 evenly,
// giving 250 and 350. In the column short of room, the least heights take 150 and the other 150 is
// shared over the 450 between least and preferred, so each child gets 50 + 50 = 100. In the
// flexible column, the spare 200 goes to the last child alone, which becomes 250 high.
INSTANTIATE_TEST_SUITE_P(
    Groups, LayoutGroupTest,
    ::testing::Values(
        LayoutCase{"RowWithPaddingAndSpacing",
                   [](Object& group) {
                     auto* row = group.AddComponent<HorizontalLayoutGroup>();
                     // The row starts at X 100 + 10 = 110 with its top at Y 400 - 20 = 380; the
                     // second child starts at 110 + 100 + 5 = 215.
                     row->Padding = {.Left = 10, .Top = 20, .Right = 30, .Bottom = 40};
                     row->Spacing = 5;
                   },
                   {{.Preferred = {100, 50}}, {.Preferred = {150, 80}}},
                   {{{110, 330}, {210, 380}}, {{215, 300}, {365, 380}}}},
        LayoutCase{"RowThatForcesExpansionSharesTheSpareWidth",
                   [](Object& group) { group.AddComponent<HorizontalLayoutGroup>()->ChildForceExpandWidth = true; },
                   {{.Preferred = {100, 50}}, {.Preferred = {200, 50}}},
                   {{{100, 350}, {350, 400}}, {{350, 350}, {700, 400}}}},
        LayoutCase{"RowThatKeepsTheSizesOfItsChildrenAndCentresThem",
                   [](Object& group) {
                     auto* row = group.AddComponent<HorizontalLayoutGroup>();
                     // With both off the group only moves its children. Their widths add up to
                     // 300, so the row starts at 100 + (600 - 300) / 2 = 250, and each child is
                     // centred on Y 250 by itself.
                     row->ChildControlWidth = row->ChildControlHeight = false;
                     row->ChildAlignment = BoxAlignment::MiddleCenter;
                   },
                   {{.Size = {100, 50}}, {.Size = {200, 100}}},
                   {{{250, 225}, {350, 275}}, {{350, 200}, {550, 300}}}},
        LayoutCase{"ColumnShortOfRoomShrinksEachTowardsItsLeast",
                   [](Object& group) { group.AddComponent<VerticalLayoutGroup>(); },
                   {{.Min = {-1, 50}, .Preferred = {-1, 200}, .Flexible = {1, -1}},
                    {.Min = {-1, 50}, .Preferred = {-1, 200}, .Flexible = {1, -1}},
                    {.Min = {-1, 50}, .Preferred = {-1, 200}, .Flexible = {1, -1}}},
                   {{{100, 300}, {700, 400}}, {{100, 200}, {700, 300}}, {{100, 100}, {700, 200}}}},
        LayoutCase{"ColumnGivesTheSpareHeightToTheFlexibleAndPassesOverTheIgnored",
                   [](Object& group) { group.AddComponent<VerticalLayoutGroup>(); },
                   {{.Preferred = {600, 50}},
                    {.Size = {10, 10}, .Ignored = true},
                    {.Preferred = {300, 50}, .Flexible = {-1, 1}}},
                   {{{100, 350}, {700, 400}}, {{100, 100}, {110, 110}}, {{100, 100}, {400, 350}}}},
        LayoutCase{"GridOfTwoColumns",
                   [](Object& group) {
                     auto* grid = group.AddComponent<GridLayoutGroup>();
                     grid->CellSize = {100, 50};
                     grid->Spacing = {10, 20};
                     grid->Padding = {.Left = 5, .Top = 5};
                     // Five cells would fit across the group, so the third one wrapping shows the
                     // constraint at work. Its top is 395 - 50 - 20 = 325.
                     grid->Constraint = GridConstraint::FixedColumnCount;
                   },
                   {{}, {}, {}},
                   {{{105, 345}, {205, 395}}, {{215, 345}, {315, 395}}, {{105, 275}, {205, 325}}}},
        LayoutCase{"GridFilledFromTheLowerRight",
                   [](Object& group) {
                     auto* grid = group.AddComponent<GridLayoutGroup>();
                     grid->CellSize = {200, 100};
                     // The corner sets the filling order, not where the block of cells sits. Three
                     // cells fit in a row, so four make a block 200 high that stays at the top of
                     // the group, Y 200 to 400; the fourth cell starts the row above the first.
                     grid->StartCorner = GridCorner::LowerRight;
                   },
                   {{}, {}, {}, {}},
                   {{{500, 200}, {700, 300}},
                    {{300, 200}, {500, 300}},
                    {{100, 200}, {300, 300}},
                    {{500, 300}, {700, 400}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.Name; });

class FitterTest : public WidgetTest {};

TEST_F(FitterTest, AFittedColumnGrowsWithItsRowsAndAStillLayoutDrawsNothing) {
  // A column, fitted to its rows, inside a scroll view; each row a fitted row of two boxes.
  Object& view = Box("View", nullptr, {{100, 100}, {700, 400}});
  view.AddComponent<RectMask>();
  Object& column = Box("Column", &view, {{0, 0}, {600, 0}}, false);
  auto* columnRect = column.GetComponent<RectTransform>();
  // Spans the view's width and hangs from its top edge, so the column grows downwards as rows are
  // added.
  columnRect->AnchorMin = {0, 1};
  columnRect->AnchorMax = {1, 1};
  columnRect->Pivot = {0, 1};
  // Between spread anchors the size is an addition to the parent's, so the 600 set by Box has to
  // go or the column would be 1200 wide. The fitter supplies the height.
  columnRect->SizeDelta = {0, 0};
  auto* group = column.AddComponent<VerticalLayoutGroup>();
  group->Spacing = 10;
  group->Padding = {.Top = 5, .Bottom = 5};
  column.AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;
  auto* scroll = view.AddComponent<ScrollView>();
  scroll->Content = columnRect;
  const auto addRow = [&] {
    Object& row = Box("Row", &column, {});
    row.AddComponent<HorizontalLayoutGroup>()->Spacing = 20;
    row.AddComponent<ContentSizeFitter>()->VerticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 2; ++i) {
      auto* element = Box("Cell", &row, {}).AddComponent<LayoutElement>();
      element->PreferredWidth = 100;
      element->PreferredHeight = 60;
    }
  };
  addRow();
  addRow();
  Object& slider = Box("Slider", &column, {});
  auto* sliderSize = slider.AddComponent<LayoutElement>();
  sliderSize->PreferredHeight = 64;
  sliderSize->FlexibleWidth = 1;
  Object& fill = Box("Fill", &slider, {});
  fill.GetComponent<RectTransform>()->Stretch();
  slider.AddComponent<Slider>()->FillRect = fill.GetComponent<RectTransform>();
  slider.GetComponent<Slider>()->Value = 0.3F;

  player.Frames();
  // 5 + 60 + 10 + 60 + 10 + 64 + 5.
  EXPECT_FLOAT_EQ(column.GetComponent<RectTransform>()->Size().Y, 214);
  // The second cell of the second row starts at 100 + 100 + 20 = 220.
  EXPECT_FLOAT_EQ(CanvasRect(column.Child(1).Child(1)).Min.X, 220);
  // The slider is stretched to the column's 600, so a value of 0.3 fills 180 of it, from 100 to
  // 280.
  EXPECT_FLOAT_EQ(CanvasRect(fill).Max.X, 280);

  const int drawn = player.GetHost().DrawnFrames();
  player.Frames(10);
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn);

  addRow();
  player.Frames();
  EXPECT_FLOAT_EQ(column.GetComponent<RectTransform>()->Size().Y, 284);
  // The new row adds 10 + 60 to the height, and the change passes from cell to row to column
  // within one drawn frame. A layout that needed a second pass on screen would count two.
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn + 1);
  player.Frames(10);
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn + 1);
}

}  // namespace
}  // namespace engine::testing

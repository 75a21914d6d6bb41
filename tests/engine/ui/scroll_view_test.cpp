#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/widget_fixture.h"

namespace engine::testing {
namespace {

// A masked viewport of 400 x 400 at (100, 100) over a content of ten rows of buttons, each 100 high, with a
// vertical scrollbar beside it.
class ScrollViewTest : public WidgetTest {
 protected:
  ScrollViewTest() {
    Object& view = Box("View", nullptr, {{100, 100}, {500, 500}});
    view.AddComponent<RectMask>();
    scroll = view.AddComponent<ScrollView>();
    scroll->Horizontal = false;
    Object& content = Box("Content", &view, {}, false);
    auto* rect = content.GetComponent<RectTransform>();
    rect->AnchorMin = {0, 1};
    rect->AnchorMax = {1, 1};
    rect->Pivot = {0, 1};
    rect->SizeDelta = {0, 1000};
    scroll->Content = rect;
    for (int i = 0; i < 10; ++i) {
      Object& row = Box("Row " + std::to_string(i), &content, {}, true);
      auto* place = row.GetComponent<RectTransform>();
      place->AnchorMin = place->AnchorMax = {0, 1};
      place->Pivot = {0, 1};
      place->AnchoredPosition = {0, -100.0F * static_cast<float>(i)};
      place->SizeDelta = {400, 100};
      rows.push_back(row.AddComponent<Button>());
    }
    Object& bar = Box("Bar", nullptr, {{500, 100}, {540, 500}});
    scrollbar = bar.AddComponent<Scrollbar>();
    Object& handle = Box("Handle", &bar, {});
    handle.GetComponent<RectTransform>()->Stretch();
    scrollbar->HandleRect = handle.GetComponent<RectTransform>();
    scroll->VerticalScrollbar = scrollbar;
    player.Frames();
  }

  // How far the content has moved up from the top.
  float Offset() const { return scroll->Content->AnchoredPosition.Y; }

  ScrollView* scroll = nullptr;
  Scrollbar* scrollbar = nullptr;
  std::vector<Button*> rows;
};

TEST_F(ScrollViewTest, TheWheelAndTheScrollbarMoveTheContentWithinItsEnds) {
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1);
  player.Wheel({300, 300}, {0, -2});
  EXPECT_FLOAT_EQ(Offset(), 2 * scroll->ScrollSensitivity);
  player.Wheel({300, 300}, {0, -50});
  EXPECT_FLOAT_EQ(Offset(), 600);
  EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 0);
  player.Frames();
  EXPECT_FLOAT_EQ(scrollbar->Value, 0);
  EXPECT_FLOAT_EQ(scrollbar->Size, 0.4F);

  scrollbar->SetValue(0.5F);
  EXPECT_FLOAT_EQ(Offset(), 300);
  // A press on the track above the handle pages up.
  player.Click({520, 480});
  EXPECT_FLOAT_EQ(scrollbar->Value, 0.9F);
  EXPECT_FLOAT_EQ(Offset(), 60);
}

TEST_F(ScrollViewTest, ADragCarriesTheContentUnderThePointerAndAFlickGlidesOnToRest) {
  scroll->Inertia = false;
  player.Drag({300, 150}, {300, 350});
  EXPECT_NEAR(Offset(), 200, 0.01);
  player.Frames(10);
  EXPECT_NEAR(Offset(), 200, 0.01);
  // A click on a row (the fifth, 200 up) that ends no drag still presses it.
  int clicks = 0;
  Listen(rows[4]->OnClick, [&clicks] { ++clicks; });
  player.Click({300, 250});
  EXPECT_EQ(clicks, 1);
  // Pressed on a row and dragged, the content moves and the row is not clicked.
  player.Drag({300, 250}, {300, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Offset(), 250, 0.01);

  scroll->Inertia = true;
  player.Drag({300, 150}, {300, 250}, 2);
  const float released = Offset();
  player.Frames();
  EXPECT_GT(Offset(), released);
  player.Frames(300);
  EXPECT_FLOAT_EQ(scroll->Velocity().Y, 0);
  EXPECT_LE(Offset(), 600);
  const int drawn = player.GetHost().DrawnFrames();
  player.Frames(5);
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn);
}

TEST_F(ScrollViewTest, AnElasticContentPulledPastItsEndGivesLessThanThePullAndSpringsBackExactly) {
  player.Press({300, 450});
  for (int i = 1; i <= 6; ++i) player.MoveTo({300, 450 - 50.0F * static_cast<float>(i)});
  EXPECT_LT(Offset(), -50);
  EXPECT_GT(Offset(), -300);
  player.Release({300, 150});
  player.Frames(60);
  EXPECT_NEAR(Offset(), 0, 0.001);
  const int drawn = player.GetHost().DrawnFrames();
  player.Frames(5);
  EXPECT_EQ(player.GetHost().DrawnFrames(), drawn);

  // Clamped, it does not go past at all.
  scroll->Movement = ScrollMovement::Clamped;
  player.Drag({300, 450}, {300, 150});
  EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, NavigationBringsTheSelectedRowIntoViewWhileAPointerSelectsInPlace) {
  rows[0]->Select();
  for (int i = 0; i < 4; ++i) player.Key(SDLK_DOWN);
  EXPECT_EQ(Ui().Selected(), &rows[4]->GetObject());
  // No more than needed: the row's bottom meets the viewport's.
  EXPECT_FLOAT_EQ(Offset(), 100);
  player.Key(SDLK_DOWN);
  EXPECT_FLOAT_EQ(Offset(), 200);
  for (int i = 0; i < 5; ++i) player.Key(SDLK_UP);
  EXPECT_EQ(Ui().Selected(), &rows[0]->GetObject());
  EXPECT_FLOAT_EQ(Offset(), 0);

  scroll->SetVerticalPosition(1 - 50.0F / 600);
  player.Frames();
  player.Click({300, 125});
  EXPECT_EQ(Ui().Selected(), &rows[4]->GetObject());
  EXPECT_FLOAT_EQ(Offset(), 50);
  // What the mask hides cannot be pressed.
  player.Click({300, 75});
  EXPECT_EQ(Ui().Selected(), nullptr);
}

}  // namespace
}  // namespace engine::testing

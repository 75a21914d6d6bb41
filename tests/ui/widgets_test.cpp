/*
 * Tests the UI widgets on two levels: the bar and autoscale arithmetic as plain function calls,
 * and the components on a canvas whose frames the test runs itself. WidgetTest owns the stage, and
 * Panel builds the objects that a test then gives its components. Settings go in before the frames
 * or the direct call that should use them, and sizes, active flags and alpha are read back
 * afterwards. Components update as the player runs frames, so the frame counts are part of what is
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/slider.h"
#include "support/player.h"
#include "ui/layout_widgets.h"

namespace ui {
namespace {

TEST(TwoWayBarTest, GrowsFromZeroToTheRightAndTurnsRoundForValuesNotAboveIt) {
  const struct {
    // Value lies on a scale from -5 to 5, and Width follows its distance from zero at 20.5 a unit:
    // 3 gives 61.5, -2 gives 41, and the top value 5 gives 102.5, half of a 205 wide track. Zero
    // has no width and still counts as flipped, since the turn covers values not above zero.
    float Value;
    float Width;
    bool Flipped;
  } kCases[] = {{3, 61.5F, false}, {-2, 41, true}, {0, 0, true}, {5, 102.5F, false}};
  for (const auto& c : kCases) {
    const TwoWayBar bar = TwoWayBarOf(-5, 5, c.Value);
    EXPECT_FLOAT_EQ(bar.Width, c.Width) << c.Value;
    EXPECT_EQ(bar.Flipped, c.Flipped) << c.Value;
  }
}

TEST(AutoscaleTest, KeepsTheRatioFromTheSideItIsToldToKeep) {
  // The kept side times the ratio replaces the other side: height 100 x 1.5 gives width 150, and
  // in the next line width 100 x 0.5 gives height 50. The old 10 plays no part.
  EXPECT_EQ(AutoscaledSize({10, 100}, /*scaleOnHeight=*/true, 1.5F), (engine::Vec2{150, 100}));
  EXPECT_EQ(AutoscaledSize({100, 10}, /*scaleOnHeight=*/false, 0.5F), (engine::Vec2{100, 50}));
}

// A canvas to lay widgets on, with a player to run its frames.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() {
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  engine::Object& Panel(std::string name, engine::Object* parent = nullptr, engine::Vec2 size = {100, 100}) {
    // A null parent means the canvas, so the canvas must exist before the first call; the
    // constructor sees to that.
    engine::Object& made = world.CreateObject(std::move(name), parent != nullptr ? parent : canvas);
    made.AddComponent<engine::RectTransform>()->SizeDelta = size;
    return made;
  }

  // The stage has to stay declared above the two references, since members are initialised in
  // declaration order and both are bound from it.
  testing_support::Stage stage;
  engine::World& world = stage.World();
  testing_support::Player& player = stage.Player();
  engine::Object* canvas = nullptr;
};

TEST_F(WidgetTest, TheSliderSwitcherDrawsTheBarTurnedEveryFrameWithoutAddingUpTheTurn) {
  // The track is 205 wide over a range of 10, so a unit is 20.5 and the value -2 comes out at 41.
  engine::Object& track = Panel("Slider", nullptr, {205, 20});
  engine::Object& area = Panel("FillArea", &track);
  area.GetComponent<engine::RectTransform>()->Stretch();
  engine::Object& fill = Panel("Fill", &area);
  auto* slider = track.AddComponent<engine::Slider>();
  slider->FillRect = fill.GetComponent<engine::RectTransform>();
  slider->MinValue = -5;
  slider->MaxValue = 5;
  slider->Value = -2;
  auto* switcher = track.AddComponent<SliderSwitcher>();
  *engine::DescriptionOf<SliderSwitcher>().FindField("_slider")->In<engine::Handle<engine::Slider>>(switcher) = slider;
  // Several frames run on one value: a turn added anew each frame would not rest at 180.
  player.Frame(3);
  const auto& bar = *fill.GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(bar.Size().X, 41);
  EXPECT_EQ(bar.Rotation, 180);
  slider->Value = 3;
  player.Frame(2);
  EXPECT_FLOAT_EQ(bar.Size().X, 61.5F);
  EXPECT_EQ(bar.Rotation, 0);
}

TEST_F(WidgetTest, AnAutoscaledPanelRescalesItsChildrenDepthFirst) {
  engine::Object& outer = Panel("Outer", nullptr, {10, 100});
  engine::Object& inner = Panel("Inner", &outer, {40, 10});
  player.Frame();
  auto* outerScale = outer.AddComponent<AutoscaleSizeUI>();
  outerScale->scaleOnHeight = true;
  outerScale->scaleXonY = 1.5F;
  outerScale->rescaleChildren = true;
  inner.AddComponent<AutoscaleSizeUI>()->scaleXonY = 0.5F;
  // The outer panel keeps its height and becomes 100 x 1.5 = 150 wide. The inner one, whose side
  // is left at the default, keeps its width and becomes 40 x 0.5 = 20 high.
  outerScale->Recalculate();
  player.Frame();
  EXPECT_EQ(outer.GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{150, 100}));
  EXPECT_EQ(inner.GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{40, 20}));
}

TEST_F(WidgetTest, ASizeRepeaterFollowsItsTargetOrKeepsItsOwnSize) {
  engine::Object& target = Panel("Target", nullptr, {300, 40});
  engine::Object& copy = Panel("Copy", nullptr, {10, 10});
  copy.AddComponent<SizeRepeater>()->target = target.GetComponent<engine::RectTransform>();
  engine::Object& alone = Panel("Alone", nullptr, {70, 30});
  // No target is set here, and the size given to Panel must survive the frames.
  alone.AddComponent<SizeRepeater>();
  player.Frame(3);
  EXPECT_EQ(copy.GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{300, 40}));
  EXPECT_EQ(alone.GetComponent<engine::RectTransform>()->Size(), (engine::Vec2{70, 30}));
}

TEST_F(WidgetTest, AnObjectiveContainerStaysOnlyWhenItHasARow) {
  engine::Object& empty = Panel("Empty");
  // EmptyRows has no child of its own, so the container counts as empty even though the panel
  // holding it has a child.
  empty.AddComponent<ObjectiveContainerBehaviour>()->Container =
      Panel("EmptyRows", &empty).GetComponent<engine::RectTransform>();
  engine::Object& full = Panel("Full");
  engine::Object& rows = Panel("Rows", &full);
  Panel("Row", &rows);
  full.AddComponent<ObjectiveContainerBehaviour>()->Container = rows.GetComponent<engine::RectTransform>();
  player.Frame();
  EXPECT_FALSE(empty.IsActiveSelf());
  EXPECT_TRUE(full.IsActiveSelf());
}

TEST_F(WidgetTest, TheRecalculatorLaysOutAFilledPanelAtOnce) {
  engine::Object& owner = Panel("Owner", nullptr, {400, 400});
  engine::Object& list = Panel("List", &owner, {400, 0});
  auto* column = list.AddComponent<engine::VerticalLayoutGroup>();
  column->ChildControlHeight = false;
  list.AddComponent<engine::ContentSizeFitter>()->VerticalFit = engine::FitMode::PreferredSize;
  auto* recalculator = owner.AddComponent<LayoutRecalculator>();
  player.Frame();
  for (int i = 0; i < 3; ++i) {
    engine::Object& row = Panel("Row" + std::to_string(i), &list, {400, 50});
    row.AddComponent<engine::LayoutElement>()->PreferredHeight = 50;
  }
  // No frame runs between adding the rows and the check, so this call has to place them. With rows
  // 50 high, Row2 stands two rows below Row0, which is 100 less in Y, as Y grows upwards.
  recalculator->RecalculateLayout<engine::RectTransform, engine::VerticalLayoutGroup>(owner);
  EXPECT_FLOAT_EQ(list.Find("Row2")->GetComponent<engine::RectTransform>()->ToCanvas().Apply({0, 0}).Y,
                  list.Find("Row0")->GetComponent<engine::RectTransform>()->ToCanvas().Apply({0, 0}).Y - 100)
      << "the rows stand in their column before the next frame";
}

TEST_F(WidgetTest, ATapBesideARelationPopupClosesItItsBackgroundAndItsParent) {
  engine::Object& holder = Panel("Holder", nullptr, {1920, 1080});
  engine::Object& parent = Panel("Parent", &holder, {10, 10});
  engine::Object& popup = Panel("Popup", &holder, {300, 200});
  popup.AddComponent<engine::Image>();
  auto* relation = popup.AddComponent<RelationPopup>();
  *engine::DescriptionOf<RelationPopup>().FindField("_shouldStartVisible")->In<bool>(relation) = true;
  relation->Parent = &parent;
  // The start flag and the parent are both set before the popup's first frame, so it is already
  // open when the tap comes.
  player.Frame(2);
  engine::Object* background = relation->InvisibleBackground();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->SiblingIndex() + 1, popup.SiblingIndex()) << "it lies directly behind the popup";
  // The point is near a corner of the 1920 by 1080 holder and outside the 300 by 200 popup, so the
  // background takes the tap.
  ASSERT_TRUE(player.ClickAt({20, 20}));
  EXPECT_FALSE(popup.IsActiveSelf());
  EXPECT_FALSE(background->IsActiveSelf());
  EXPECT_FALSE(parent.IsActiveSelf());
  // Show brings back the popup and its background, while the parent that the tap closed stays
  // closed.
  relation->Show();
  EXPECT_TRUE(popup.IsActiveSelf());
  EXPECT_TRUE(background->IsActiveSelf());
  EXPECT_FALSE(parent.IsActiveSelf());
}

TEST_F(WidgetTest, APanelHiderFadesByAFixedStepAFrameAndHoldsItAtNothing) {
  engine::Object& panel = Panel("Panel");
  auto* group = panel.AddComponent<engine::CanvasGroup>();
  auto* hider = panel.AddComponent<PanelHideAnimator>();
  hider->AlphaSpeed = 0.25F;
  player.Frame();
  hider->HidePanel();
  player.Frame(2);
  // Counted from a full alpha of 1, this is three steps of 0.25 down, one more than the two frames
  // run since HidePanel.
  EXPECT_FLOAT_EQ(group->Alpha, 0.25F);
  player.Frame(5);
  EXPECT_EQ(group->Alpha, 0.0F);
  // Setting the alpha back by hand shows that the hide is still running: one frame later it is a
  // step down, 1 - 0.25 = 0.75.
  group->Alpha = 1;
  player.Frame();
  EXPECT_FLOAT_EQ(group->Alpha, 0.75F) << "it keeps the panel fading until the panel goes";
}

}  // namespace
}  // namespace ui

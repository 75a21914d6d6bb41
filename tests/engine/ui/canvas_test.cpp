/*
 * Drives a headless host over a world that holds one canvas and one panel, and checks the results
 * through pixels, drawn frame counts and click counts. A test changes a component or injects
 * pointer input, steps frames on a manual clock, then reads the outcome. Canvas positions run
 * upwards in reference units, while pointer and pixel positions run downwards in window pixels,
 * hence the many 540 - y terms. The window is half the reference size, so canvas lengths halve on
 * the way to the screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class Counter : public Component, public IPointerClickHandler, public IPointerEnterHandler {
 public:
  int Clicks = 0;
  int Enters = 0;
  static void Describe(TypeBuilder<Counter>& /*type*/) {}
  void OnPointerClick(const PointerEvent& /*event*/) override { ++Clicks; }
  void OnPointerEnter(const PointerEvent& /*event*/) override { ++Enters; }
};

// A canvas with one panel that counts the presses on it, at 100..300 across and 100..200 up in reference units.
struct Panel {
  explicit Panel(World& world) {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    Object& top = world.CreateObject("Canvas");
    top.AddComponent<Canvas>();
    Object& panel = world.CreateObject("Panel", &top);
    auto* rect = panel.AddComponent<RectTransform>();
    // With anchors and pivot all at the lower left corner, AnchoredPosition is the panel's own
    // lower left corner, measured from the canvas corner.
    rect->AnchorMin = rect->AnchorMax = {0, 0};
    rect->Pivot = {0, 0};
    rect->AnchoredPosition = {100, 100};
    rect->SizeDelta = {200, 100};
    image = panel.AddComponent<Image>();
    // As 8-bit channels this is 0xC24000: 0.76 * 255 = 193.8 rounds to 0xC2, and 0.25 * 255 =
    // 63.75 rounds to 0x40.
    image->Tint = {0.76F, 0.25F, 0, 1};
    counter = panel.AddComponent<Counter>();
  }
  Image* image = nullptr;
  Counter* counter = nullptr;
};

class CanvasTest : public ::testing::Test {
 protected:
  // The Panel is a local that ends with this constructor. Its pointers stay usable because the
  // components belong to objects in the world, not to the Panel.
  CanvasTest() {
    const Panel panel(world);
    image = panel.image;
    counter = panel.counter;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      host.Step();
    }
  }

  // Row 0 is the top of the picture and rows are shot.Width long. The mask keeps the low 24 bits,
  // so the tests compare colour without the top byte.
  std::uint32_t PixelAt(int x, int y) const {
    const Pixels shot = host.Screenshot();
    return shot.Data.at(static_cast<std::size_t>(y * shot.Width + x)) & 0xFFFFFFU;
  }

  void Click(Vec2 at) {
    host.Inject({.Kind = InputKind::PointerMove, .Position = at});
    host.Inject({.Kind = InputKind::PointerDown, .Position = at, .Button = 1});
    host.Inject({.Kind = InputKind::PointerUp, .Position = at, .Button = 1});
  }

  // Declaration order matters: the world is built from the clock and the host from the world, so
  // each must come after what it uses.
  ManualClock clock;
  World world{clock};
  Host host{world, {.Width = 960, .Height = 540, .Headless = true}};
  Image* image = nullptr;
  Counter* counter = nullptr;
};

TEST_F(CanvasTest, TheReferenceCanvasScalesToTheWindowWithYUpwards) {
  Frames();
  // At half the reference size the panel spans 50..150 across and, from the bottom, 50..100.
  EXPECT_EQ(PixelAt(60, 540 - 60), 0xC24000U);
  // Both points lie just outside the panel, 10 pixels left of its edge and 10 above its top, and
  // show the empty background.
  EXPECT_EQ(PixelAt(40, 540 - 60), 0U);
  EXPECT_EQ(PixelAt(60, 540 - 110), 0U);
}

TEST_F(CanvasTest, AStillScreenDrawsNoFramesAndSettingAValueToItselfCostsNothing) {
  Frames(3);
  // The count is taken after a few frames, so the first drawing is already included. Later, three
  // frames after a real change add only one.
  const int drawn = host.DrawnFrames();
  image->Tint = image->Tint;
  Frames(10);
  EXPECT_EQ(host.DrawnFrames(), drawn);
  image->Tint = kWhite;
  Frames(3);
  EXPECT_EQ(host.DrawnFrames(), drawn + 1);
}

// A reader that plays many more frames than anyone looks at draws only the frames it keeps as pictures, and still
// presses what it is over.
TEST(CanvasPictures, AHostThatDrawsOnlyForPicturesDrawsNoFrameUntilAPictureIsAskedForAndStillTakesPresses) {
  ManualClock clock;
  World world{clock};
  Host host{world, {.Width = 960, .Height = 540, .Headless = true, .DrawOnlyForPictures = true}};
  const Panel panel(world);
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      host.Step();
    }
  };
  frames(3);
  // Window point (100, 465) is 75 pixels above the bottom, which is (200, 150) in reference units,
  // the middle of the panel.
  host.Inject({.Kind = InputKind::PointerMove, .Position = {100, 540 - 75}});
  host.Inject({.Kind = InputKind::PointerDown, .Position = {100, 540 - 75}, .Button = 1});
  host.Inject({.Kind = InputKind::PointerUp, .Position = {100, 540 - 75}, .Button = 1});
  frames(3);
  EXPECT_EQ(panel.counter->Clicks, 1);
  EXPECT_EQ(host.DrawnFrames(), 0);

  panel.image->Tint = kWhite;
  frames(1);
  const Pixels shot = host.Screenshot();
  EXPECT_EQ(host.DrawnFrames(), 1);
  EXPECT_EQ(shot.Data.at(static_cast<std::size_t>((540 - 60) * shot.Width + 60)) & 0xFFFFFFU, 0xFFFFFFU);
}

TEST_F(CanvasTest, APointerPressesWhatItIsOverAndAGroupThatBlocksNothingLetsItThrough) {
  Frames();
  Click({100, 540 - 75});
  // This one lands near the top left of the window, far from the panel, and must not add to the
  // count.
  Click({10, 10});
  Frames();
  EXPECT_EQ(counter->Clicks, 1);
  EXPECT_EQ(counter->Enters, 1);
  auto* group = image->GetObject().AddComponent<CanvasGroup>();
  group->BlocksRaycasts = false;
  Frames();
  Click({100, 540 - 75});
  Frames();
  EXPECT_EQ(counter->Clicks, 1);
}

TEST_F(CanvasTest, TheWholeReferenceStaysInViewFromFourByThreeToTwentyOneByNine) {
  // The canvas grows along one axis to fit the window's shape: 2048 by 1536 gives 1920 by 1440
  // units, and 2560 by 1080 gives 2560 by 1080. The last check keeps the other axis at its
  // reference length, so the view is no larger than needed.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{2048, 1536}, {1280, 720}, {2560, 1080}}) {
    host.SetWindowMode(WindowMode::Windowed, width, height);
    Frames();
    Canvas* canvas = world.FindComponent<Canvas>();
    EXPECT_GE(canvas->Size().X, 1919.9F);
    EXPECT_GE(canvas->Size().Y, 1079.9F);
    EXPECT_TRUE(canvas->Size().X < 1920.1F || canvas->Size().Y < 1080.1F);
  }
}

// A size set on a piece that was never laid out (it lies under a hidden page) is the size it gets once it is shown,
// whether its anchors meet at a point or span its parent.
TEST_F(CanvasTest, ASizeSetWhileHiddenIsTheSizeShown) {
  Object& page = world.CreateObject("Page", world.FindObject("Canvas"));
  // Hidden before its children exist, so neither child has been laid out when the size below is
  // set.
  page.SetActive(false);
  auto* point = world.CreateObject("Point", &page).AddComponent<RectTransform>();
  point->SizeDelta = {700, 700};
  auto* stretched = world.CreateObject("Stretched", &page).AddComponent<RectTransform>();
  stretched->Stretch();
  page.AddComponent<RectTransform>()->SizeDelta = {800, 900};
  point->SetSizeAlong(1, 550);
  page.SetActive(true);
  Frames();
  EXPECT_EQ(point->Size(), (Vec2{700, 550}));
  // Axis 1 is the height. The width still comes from the 800 wide page.
  stretched->SetSizeAlong(1, 600);
  Frames();
  EXPECT_EQ(stretched->Size(), (Vec2{800, 600}));
}

}  // namespace
}  // namespace engine

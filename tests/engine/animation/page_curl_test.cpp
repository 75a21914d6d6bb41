/*
 * Checks the turning page at two levels: the mesh that BuildPageCurl makes for a given progress,
 * and the PageCurlBook component drawn by a headless host. In the mesh the spine is at x = 0, the
 * left page runs from -1 to 0 and the right one from 0 to 1, with y from 0 at the bottom to 1 at
 * the top. The book tests step a manual clock, count finished turns and read pixels from
 * screenshots, so the window size and the book's rectangle fix the coordinates they use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/page_curl.h"
#include "engine/animation/page_curl_book.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace engine {
namespace {

// Whether a point lies in one of the triangles of a mesh (edges included).
template <class V>
bool Covers(const std::vector<V>& vertices, const std::vector<int>& indices, Vec2 point) {
  // The cross product of the edge and the way to the point: positive on one side of the edge,
  // negative on the other, zero on it. For an edge from (0, 0) to (1, 0) and the point (0.5, 0.5)
  // it is 0.5.
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X); };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices.at(static_cast<std::size_t>(indices[i])).Position;
    const Vec2 b = vertices.at(static_cast<std::size_t>(indices[i + 1])).Position;
    const Vec2 c = vertices.at(static_cast<std::size_t>(indices[i + 2])).Position;
    const float ab = side(a, b, point);
    const float bc = side(b, c, point);
    const float ca = side(c, a, point);
    const float slack = 1e-5F;
    // Inside means on the same side of all three edges. Both signs are accepted, so the order in
    // which a triangle lists its corners does not matter.
    if ((ab >= -slack && bc >= -slack && ca >= -slack) || (ab <= slack && bc <= slack && ca <= slack)) return true;
  }
  return false;
}

TEST(PageCurl, EveryPartOfTheTurnStaysInsideTheBook) {
  for (const float progress : {0.0F, 0.02F, 0.1F, 0.25F, 0.4F, 0.5F, 0.6F, 0.75F, 0.9F, 0.98F, 1.0F}) {
    const CurlMesh mesh = BuildPageCurl(progress, {.Radius = 0.3F, .Tilt = 1.0F});
    const auto inside = [&](Vec2 p) {
      // X has a little room for rounding, while Y must keep to 0 and 1 exactly.
      EXPECT_TRUE(p.X >= -1 - 1e-5F && p.X <= 1 + 1e-5F && p.Y >= 0 && p.Y <= 1)
          << "at " << progress << ": " << p.X << ", " << p.Y;
    };
    for (const auto& vertex : mesh.Front) inside(vertex.Position);
    for (const auto& vertex : mesh.Back) inside(vertex.Position);
    for (const auto& vertex : mesh.RollShadow) inside(vertex.Position);
    for (const auto& vertex : mesh.EdgeShadow) inside(vertex.Position);
  }
}

TEST(PageCurl, ThePageCoversTheRightPageAtTheStartAndLandsExactlyOnTheLeftAtTheEnd) {
  const CurlMesh start = BuildPageCurl(0);
  const CurlMesh end = BuildPageCurl(1);
  for (float x = 0; x <= 1; x += 0.05F) {
    for (float y = 0; y <= 1; y += 0.05F) {
      EXPECT_TRUE(Covers(start.Front, start.FrontIndices, {x, y})) << x << ", " << y;
      // The landed page is the start mirrored at the spine, so the same grid is tried with x
      // negated.
      EXPECT_TRUE(Covers(end.Back, end.BackIndices, {-x, y})) << -x << ", " << y;
    }
  }
  // Landed, each point of the back shows the next left picture where that page has it, unshaded, with no shadow.
  for (const CurlVertex& vertex : end.Back) {
    if (vertex.Position.X == 0 && vertex.Uv.X == 1) continue;
    // The picture's left edge, u = 0, lies at x = -1 and its right edge, u = 1, at the spine. Its
    // v runs downwards, so v = 0 is the top of the page.
    EXPECT_NEAR(vertex.Uv.X, vertex.Position.X + 1, 1e-5F);
    EXPECT_NEAR(vertex.Uv.Y, 1 - vertex.Position.Y, 1e-5F);
    EXPECT_NEAR(vertex.Shade, 1, 1e-5F);
  }
  EXPECT_FLOAT_EQ(end.Lift, 0);
  for (const auto& vertex : start.RollShadow) EXPECT_EQ(vertex.Darkness, 0);
}

TEST(PageCurl, MidwayTheBottomLeadsAndThePageIsSplitBetweenBothSides) {
  const CurlMesh mesh = BuildPageCurl(0.6F);
  // The turned-over part reaches further left at the bottom than at the top.
  float leftmostBottom = 1;
  // Both searches start from the right edge of the book, so any vertex further left replaces the
  // value. They compare Y exactly, which relies on the mesh having vertices right on the bottom
  // and top edges.
  float leftmostTop = 1;
  for (const CurlVertex& vertex : mesh.Back) {
    if (vertex.Position.Y == 0) leftmostBottom = std::min(leftmostBottom, vertex.Position.X);
    if (vertex.Position.Y == 1) leftmostTop = std::min(leftmostTop, vertex.Position.X);
  }
  EXPECT_LT(leftmostBottom, leftmostTop);
  EXPECT_LT(leftmostBottom, 0);
  // Some of the front still lies flat on the right, and the roll between them is shaded.
  EXPECT_TRUE(Covers(mesh.Front, mesh.FrontIndices, {0.05F, 0.9F}));
  EXPECT_TRUE(std::ranges::any_of(mesh.Front, [](const CurlVertex& vertex) { return vertex.Shade < 0.8F; }));
  EXPECT_TRUE(std::ranges::any_of(mesh.RollShadow, [](const ShadowVertex& vertex) { return vertex.Darkness > 0; }));
}

// A page drawn in code, so that each of the four is told apart in a still: lines of text, and a mark of its own.
std::shared_ptr<const Pixels> MakePage(int mark) {
  auto pixels = std::make_shared<Pixels>();
  pixels->Width = 200;
  pixels->Height = 250;
  pixels->Data.assign(static_cast<std::size_t>(pixels->Width * pixels->Height), 0xFFF0E2C4U);
  // Pixels lie row by row: the point (100, 70) is at 70 * 200 + 100 = 14100. An index beyond the
  // data throws.
  const auto set = [&](int x, int y, std::uint32_t colour) {
    pixels->Data.at(static_cast<std::size_t>(y * pixels->Width + x)) = colour;
  };
  for (int y = 0; y < pixels->Height; ++y) {
    for (int x = 0; x < pixels->Width; ++x) {
      const bool border = x < 3 || y < 3 || x >= pixels->Width - 3 || y >= pixels->Height - 3;
      // Four rows of every twelve, between the margins, broken up by the last condition so that
      // they look like words.
      const bool line = y > 130 && y < 230 && y % 12 < 4 && x > 20 && x < 180 && (x / 7 + y) % 9 != 0;
      const int dx = x - 100;
      const int dy = y - 70;
      // A disc around (100, 70) that ends above the first line of text, so a mark never covers the
      // lines.
      const bool inside = dx * dx + dy * dy < 45 * 45;
      if (border) set(x, y, 0xFF6B4E2EU);
      if (line) set(x, y, 0xFF2A2118U);
      if (!inside) continue;
      if (mark == 0) set(x, y, 0xFF2A2118U);
      if (mark == 1) set(x, y, 0xFFC24000U);
      // Diagonal stripes, three pixels in every eight, tell this disc from the solid one of the
      // same colour.
      if (mark == 2 && (x + y) % 8 < 3) set(x, y, 0xFF2A2118U);
      if (mark == 3) set(x, y, 0xFFCD985DU);
    }
  }
  return pixels;
}

class PageCurlBookTest : public ::testing::Test {
 protected:
  PageCurlBookTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    UiSystem::Of(world).Background = {0.16F, 0.11F, 0.08F, 1};
    Object& top = world.CreateObject("Canvas");
    top.AddComponent<Canvas>();
    Object& object = world.CreateObject("Book", &top);
    auto* rect = object.AddComponent<RectTransform>();
    // Drawn at half size in the 960 by 540 window: 800 by 500 pixels, centred.
    rect->SizeDelta = {1600, 1000};
    book = object.AddComponent<PageCurlBook>();
    book->Tint = {1, 0.98F, 0.95F, 1};
    // Pages 0 and 1 are the open spread, 2 and 3 the one that a turn brings up.
    book->SetSpreadPixels(MakePage(0), MakePage(1));
    book->SetNextSpreadPixels(MakePage(2), MakePage(3));
    finishedListener = book->OnTurnFinished.AddListener([this] { ++finished; });
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, so the step that follows sees a sixtieth of a second pass.
      clock.Advance(1.0 / 60);
      host.Step();
    }
  }

  // Members are built in this order and destroyed in reverse: the world needs the clock, the host
  // needs the world, and the listener's connection goes before the counter it adds to.
  ManualClock clock;
  World world{clock};
  Host host{world, {.Width = 960, .Height = 540, .Headless = true}};
  PageCurlBook* book = nullptr;
  int finished = 0;
  Connection finishedListener;
};

TEST_F(PageCurlBookTest, ATurnTakesItsTimeThenTheNextSpreadLiesStillAndNothingRedraws) {
  Frames();
  const Pixels before = host.Screenshot();
  book->Duration = 1;
  book->TurnRightPage();
  Frames(30);
  EXPECT_TRUE(book->IsTurning());
  // Half of the one-second turn has passed; the wide range leaves room for easing.
  EXPECT_GT(book->Progress(), 0.3F);
  EXPECT_LT(book->Progress(), 0.7F);
  book->TurnRightPage();  // ignored while the page is turning
  // 61 frames in all, just over a second. A second turn started or queued by the ignored call
  // would still be running here.
  Frames(31);
  EXPECT_FALSE(book->IsTurning());
  EXPECT_EQ(finished, 1);

  // One more frame lets the landed spread be drawn before the count is taken.
  Frames();
  const int drawn = host.DrawnFrames();
  const DrawList still = UiSystem::Of(world).BuildDrawList(world);
  Frames(20);
  EXPECT_EQ(host.DrawnFrames(), drawn);
  EXPECT_EQ(UiSystem::Of(world).BuildDrawList(world), still);
  // The book now shows the next spread: the hatched left page and the gold mark on the right.
  const Pixels after = host.Screenshot();
  // Drops the top byte and compares colour alone.
  const auto at = [](const Pixels& shot, int x, int y) {
    return shot.Data.at(static_cast<std::size_t>(y * shot.Width + x)) & 0xFFFFFFU;
  };
  // The middle of the right page's mark, in window pixels: the book spans 80..880 across and 20..520 down.
  EXPECT_NE(at(before, 680, 160), at(after, 680, 160));
  // The right page starts at x = 480 and shows its picture at twice its size, so the mark's centre
  // is at 480 + 200 and 20 + 140. The old mark has C2 here, 11 below CD, so a tolerance of 8 still
  // tells them apart.
  EXPECT_NEAR(static_cast<double>((at(after, 680, 160) >> 16) & 0xFF), 0xCD, 8);
}

TEST_F(PageCurlBookTest, AHiddenBookHoldsItsTurnAndADestroyedOneNeverFinishes) {
  Frames();
  book->TurnRightPage();
  Frames(10);
  const float progress = book->Progress();
  book->GetObject().SetActive(false);
  // More than three seconds go by while the book is hidden, and the progress must not change at
  // all.
  Frames(200);
  EXPECT_EQ(book->Progress(), progress);
  book->GetObject().SetActive(true);
  Frames(200);
  EXPECT_EQ(finished, 1);

  book->TurnRightPage();
  Frames(5);
  // The book pointer must not be used after this; only the counter is read.
  world.Destroy(book->GetObject());
  Frames(200);
  EXPECT_EQ(finished, 1);
}

TEST_F(PageCurlBookTest, TheLandedPageLeavesNoSeamThroughWhichTheOldPageShows) {
  auto green = std::make_shared<Pixels>();
  green->Width = green->Height = 4;
  green->Data.assign(16, 0xFF00FF00U);
  // A white tint leaves the green as it is, so the exact comparison below can find it.
  book->Tint = kWhite;
  book->SetSpreadPixels(green, MakePage(1));
  book->ShowTurnAt(1);
  Frames();
  const Pixels shot = host.Screenshot();
  int seen = 0;
  // Goes over each pixel of the left page, 400 by 500, where a single green one would be the old
  // page showing through.
  for (int y = 20; y < 520; ++y) {
    for (int x = 80; x < 480; ++x)
      seen += (shot.Data.at(static_cast<std::size_t>(y * shot.Width + x)) & 0xFFFFFFU) == 0xFF00U;
  }
  EXPECT_EQ(seen, 0);
}

// Saves stills of a turn beside the build, for anyone who changes the look to see what it has become.
TEST_F(PageCurlBookTest, StillsOfATurn) {
  const std::filesystem::path folder = testing_support::BuildFolder() / "stills";
  std::filesystem::create_directories(folder);
  for (const float progress : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
    book->ShowTurnAt(progress);
    Frames();
    // The progress becomes a three-digit percentage, so 0.25 is saved as page_curl_025.png and the
    // files sort in the order of the turn.
    EXPECT_TRUE(host.SaveScreenshot(folder / fmt::format("page_curl_{:03}.png", static_cast<int>(progress * 100))));
  }
}

}  // namespace
}  // namespace engine

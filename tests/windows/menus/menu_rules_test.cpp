/*
 * Checks the menus' small rules on plain values, and then the recycled list on a bare stage
 * without the game. The rules are tried against short tables of input and expected result. The
 * list test spreads three views over five rows, moves the content by hand and records each
 * ItemShowed call to see which view took which row. Its positions follow from rows 126 high, gaps
 * of 10 and margins of 20 and 30.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "support/player.h"
#include "windows/menus/infinity_scroll_bar.h"
#include "windows/menus/menu_rules.h"

namespace windows {
namespace {

TEST(MenuRules, TheSettingsListsAndArrowsMapEveryValueToAnEntry) {
  const struct {
    int Index, Step, Count, Expected;
  } wraps[] = {{0, -1, 6, 5}, {5, 1, 6, 0}, {2, 1, 3, 0}, {0, -1, 3, 2}, {3, 1, 6, 4}};
  // Stepping past either end comes round to the other: 0 - 1 of 6 gives 5, and 5 + 1 of 6 gives 0.
  for (const auto& [index, step, count, expected] : wraps) EXPECT_EQ(Wrapped(index, step, count), expected) << index;

  // A stored entry outside 0 to 6 falls back to 4, so 7 and -1 end up the same.
  for (const auto& [stored, entry] : std::vector<std::pair<int, int>>{{0, 0}, {6, 6}, {7, 4}, {-1, 4}}) {
    EXPECT_EQ(ResolutionEntry(stored), entry) << stored;
  }
  // The height is 600 throughout, so the width alone finds the entry; 1024 is not in the list and
  // gives the fallback 4.
  for (const auto& [width, entry] : std::vector<std::pair<int, int>>{{960, 0}, {1366, 2}, {3840, 6}, {1024, 4}}) {
    EXPECT_EQ(ResolutionEntry(core::ScreenSize{width, 600}), entry) << width;
  }
  EXPECT_EQ(WindowModeAt(1), core::WindowMode::MODE_BORDERLESS);
  EXPECT_EQ(WindowModeAt(2), core::WindowMode::MODE_WINDOW);
  EXPECT_EQ(WindowModeAt(3), core::WindowMode::MODE_FULLSCREEN);
}

TEST(MenuRules, ASliderSoundStartsAtMostOncePerClipLength) {
  SliderSoundGate gate;
  std::vector<double> started;
  // Tries come every 0.1 seconds with a clip of 0.3. After the start at 0.1, the try at 0.4 is
  // still refused, so exactly one clip length is not enough; 0.5 starts, 0.8 is refused and 0.9
  // starts.
  for (double now = 0.1; now < 1.05; now += 0.1) {
    if (gate.TryStart(now, 0.3)) started.push_back(now);
  }
  EXPECT_THAT(started, ::testing::ElementsAre(::testing::DoubleNear(0.1, 1e-9), ::testing::DoubleNear(0.5, 1e-9),
                                              ::testing::DoubleNear(0.9, 1e-9)));
}

TEST(MenuRules, ASlotSaysWhoWhereAndWhenWithoutTheSwordParticleMark) {
  // The mark "<el>" is cut out of the scene's title, so "The <el>Mill" reads "The Mill".
  EXPECT_EQ(SlotDescription("Mira", "Youth", "Year", 1131, "The <el>Mill"), "Mira. Youth. \nYear 1131. The Mill");
  EXPECT_EQ(SavesCount(2, 3), "2 / 3");
}

// The recycled list over three views of five rows, scrolled by hand.
TEST(InfinityScrollBar, MovesTheViewThatLeftTheTopToTheBottomAndBack) {
  testing_support::Stage stage;
  engine::World& world = stage.World();
  auto* list = world.CreateObject("List").AddComponent<InfinityScrollBar>();
  engine::Object& content = world.CreateObject("Content", &list->GetObject());
  auto* contentRect = content.AddComponent<engine::RectTransform>();
  list->_content = contentRect;
  list->Spacing = 10;
  list->Top = 20;
  list->Bottom = 30;
  std::vector<SaveSlot*> views;
  for (int i = 0; i < 3; ++i) {
    engine::Object& view = world.CreateObject(fmt::format("View{}", i), &content);
    view.AddComponent<engine::RectTransform>();
    views.push_back(view.AddComponent<SaveSlot>());
    list->_views.emplace_back(views.back());
  }
  std::vector<std::pair<int, int>> shown;
  engine::Connection listening =
      list->ItemShowed.AddListener([&](const int& row, const engine::Handle<SaveSlot>& view) {
        // A view is recorded by its place in views, so a pair reads as row, then view.
        shown.emplace_back(row, static_cast<int>(std::ranges::find(views, view.TryGet()) - views.begin()));
      });
  const auto y = [&](int view) {
    return views[static_cast<std::size_t>(view)]->GetObject().GetComponent<engine::RectTransform>()->AnchoredPosition.Y;
  };

  list->SetData(5);
  // 20 + 630 + 30 + 40 = 720: five rows have only four gaps between them.
  EXPECT_EQ(contentRect->SizeDelta.Y, 20 + 5 * 126 + 30 + 10 * 4);
  EXPECT_THAT(shown, ::testing::ElementsAre(std::pair(0, 0), std::pair(1, 1), std::pair(2, 2)));
  // Positions run downwards from the top and are negative. One row with its gap takes 136, so row
  // 1 lies at -156.
  EXPECT_EQ(y(1), -(20 + 136));
  shown.clear();

  // Row 0 ends at 20 + 126 = 146, which is exactly this offset, so its view has just left the top
  // and is free for row 3.
  contentRect->AnchoredPosition.Y = 10 + 136;
  stage.Player().Frame();
  EXPECT_THAT(shown, ::testing::ElementsAre(std::pair(3, 0))) << "the top view takes the row that comes in below";
  // Row 3 lies below three rows and three gaps: -(20 + 30 + 378) = -428.
  EXPECT_EQ(y(0), -(20 + 10 * 3 + 126 * 3));
  shown.clear();

  contentRect->AnchoredPosition.Y = 10;
  stage.Player().Frame();
  EXPECT_THAT(shown, ::testing::ElementsAre(std::pair(0, 0))) << "and gives it back going up";
  EXPECT_EQ(y(0), -20);

  // Two rows need two views; the third is switched off but kept. The height becomes 20 + 252 + 30
  // + 10 = 312, with a single gap.
  list->SetData(2);
  EXPECT_FALSE(views[2]->GetObject().IsActiveSelf());
  EXPECT_EQ(contentRect->SizeDelta.Y, 20 + 2 * 126 + 30 + 10);
}

}  // namespace
}  // namespace windows

/*
 * Drives the selection around a grid of buttons with arrow keys and checks which object ends up
 * selected. The fixture places nine buttons and runs a frame, so that each test starts from a
 * finished layout. A test then sets navigation modes, links or availability, selects a starting
 * button and sends keys.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/widget_fixture.h"

namespace engine::testing {
namespace {

// A grid of three by three buttons, 200 wide and 100 high with 50 between them; row 0 is the top one.
class NavigationTest : public WidgetTest {
 protected:
  NavigationTest() {
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Y grows upwards, so rows count down from 700: row 1 starts at 550 and row 2 at 400.
        const Vec2 at{100.0F + 250 * static_cast<float>(column), 700.0F - 150 * static_cast<float>(row)};
        Object& object = Box("Button", nullptr, {at, at + Vec2{200, 100}});
        buttons.at(static_cast<std::size_t>(row * 3 + column)) = object.AddComponent<Button>();
      }
    }
    player.Frames();
  }

  // Takes the column first, although the array is stored row by row: At(2, 1) is entry 1 * 3 + 2 =
  // 5.
  Button* At(int column, int row) const { return buttons.at(static_cast<std::size_t>(row * 3 + column)); }
  Object* Selected() { return Ui().Selected(); }
  Object* ObjectAt(int column, int row) const { return &At(column, row)->GetObject(); }

  std::array<Button*, 9> buttons{};
};

TEST_F(NavigationTest, AutomaticNavigationGoesToTheNearestControlInLine) {
  At(0, 0)->Select();
  player.Key(SDLK_RIGHT);
  EXPECT_EQ(Selected(), ObjectAt(1, 0));
  player.Key(SDLK_DOWN);
  EXPECT_EQ(Selected(), ObjectAt(1, 1));
  player.Key(SDLK_LEFT);
  EXPECT_EQ(Selected(), ObjectAt(0, 1));
  player.Key(SDLK_UP);
  EXPECT_EQ(Selected(), ObjectAt(0, 0));
  // There is nothing further that way.
  player.Key(SDLK_LEFT);
  player.Key(SDLK_UP);
  EXPECT_EQ(Selected(), ObjectAt(0, 0));
}

TEST_F(NavigationTest, AutomaticNavigationPassesOverControlsThatCannotBeSelected) {
  // The whole middle column is ruled out, each button for a different reason, so the move right
  // has to land in the last column.
  At(1, 0)->Interactable = false;
  At(1, 1)->GetObject().SetActive(false);
  At(1, 2)->Navigation = NavigationMode::None;
  At(0, 0)->Select();
  player.Key(SDLK_RIGHT);
  EXPECT_EQ(Selected(), ObjectAt(2, 0));
}

TEST_F(NavigationTest, ExplicitLinksLeadWhereTheySayAndOnThroughOnesThatCannotBeSelected) {
  At(0, 0)->Navigation = NavigationMode::Explicit;
  At(0, 0)->SelectOnDown = At(2, 2);
  At(0, 0)->SelectOnRight = At(1, 0);
  At(1, 0)->Navigation = NavigationMode::Explicit;
  // From (0, 0), right leads to (1, 0), which cannot be selected; its own link to the right is
  // then followed, and the selection lands on (0, 2).
  At(1, 0)->SelectOnRight = At(0, 2);
  At(1, 0)->Interactable = false;
  At(0, 0)->Select();
  // No link: no move, though a control lies that way.
  player.Key(SDLK_UP);
  player.Key(SDLK_LEFT);
  EXPECT_EQ(Selected(), ObjectAt(0, 0));
  player.Key(SDLK_RIGHT);
  EXPECT_EQ(Selected(), ObjectAt(0, 2));
  // The move before ended on (0, 2), so the start is selected again to try the link down.
  At(0, 0)->Select();
  player.Key(SDLK_DOWN);
  EXPECT_EQ(Selected(), ObjectAt(2, 2));
  // A control that does not navigate keeps the selection.
  At(2, 2)->Navigation = NavigationMode::None;
  player.Key(SDLK_LEFT);
  EXPECT_EQ(Selected(), ObjectAt(2, 2));
}

}  // namespace
}  // namespace engine::testing

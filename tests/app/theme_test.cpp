#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/base/clock.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace app {
namespace {

using ::testing::IsEmpty;

// The theme's pieces laid out as a story page lays them, over the first screen, in the game as it runs: at every
// shape of window that the book keeps whole, each picture is found, no text overflows its box and every control
// lies inside the window, at least a finger's width across. When VOSTEL_SCREENSHOTS names a folder, what the window
// shows is saved there for a person to look at.
TEST(Theme, EveryPieceShowsWholeFromFourThirdsToTwentyOneNinths) {
  testing_support::TempFolder store;
  engine::ManualClock clock;
  Game game({.Content = testing_support::SourceFolder() / "content",
             .Store = store.Path() / "prefs.sqlite",
             .Host = {.Width = 1920, .Height = 1080, .Headless = true}},
            clock);
  game.Begin();
  const auto step = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      clock.Advance(1.0 / 60);
      game.Host().Step();
    }
  };
  // The preparation scene hands over to the main menu and goes; the gallery is laid over the menu, which stays.
  for (int frame = 0; frame < 600 && game.World().ActiveScene()->Name() != "MainMenu"; ++frame) step(1);
  ASSERT_EQ(game.World().ActiveScene()->Name(), "MainMenu");
  step(2);
  // What the start-up logs on its way is its own business; the theme's pieces are what is looked at here.
  testing_support::LogCapture errors;
  engine::Object& gallery = game.Trees().Instantiate(game.World(), "screens/gallery/theme_gallery");
  // The first screen goes on to the main menu; the gallery stays through that.
  game.World().DontDestroyOnLoad(gallery);
  const char* screenshots = std::getenv("VOSTEL_SCREENSHOTS");

  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    game.Host().SetWindowMode(engine::WindowMode::Windowed, width, height);
    gallery.SetActive(true);
    step(2);
    for (engine::Label* label : gallery.GetComponentsInChildren<engine::Label>()) {
      EXPECT_FALSE(label->Overflows()) << label->GetObject().Name() << ": " << label->Text;
    }
    const engine::UiSystem& ui = engine::UiSystem::Of(game.World());
    // The layout is 1920 units wide or 1080 high, whichever keeps it whole.
    const float pixelsPerUnit = std::min(static_cast<float>(width) / 1920, static_cast<float>(height) / 1080);
    for (engine::Button* button : gallery.GetComponentsInChildren<engine::Button>()) {
      SCOPED_TRACE(button->GetObject().Name());
      const engine::Rect where = ui.WindowRect(button->GetObject());
      EXPECT_GE(where.Min.X, 0);
      EXPECT_GE(where.Min.Y, 0);
      EXPECT_LE(where.Max.X, static_cast<float>(width));
      EXPECT_LE(where.Max.Y, static_cast<float>(height));
      EXPECT_GE(std::min(where.Size().X, where.Size().Y) / pixelsPerUnit, 63.5F);
    }
    if (screenshots != nullptr) {
      const std::filesystem::path folder(screenshots);
      EXPECT_TRUE(game.Host().SaveScreenshot(folder / fmt::format("theme_{}x{}.png", width, height)));
      gallery.SetActive(false);
      step(2);
      EXPECT_TRUE(game.Host().SaveScreenshot(folder / fmt::format("splash_{}x{}.png", width, height)));
    }
  }
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

}  // namespace
}  // namespace app

/*
 * Drives the showcase's gallery and desk screens through a simulated player and checks what the
 * screens then show. Each test gets a fresh stage with the showcase built into its world, acts by
 * clicking, typing or setting components directly, and runs frames so that the changes take
 * effect. The tests cover the gallery's controls, the paging of long texts, the book and the
 * video, and the layout at several window sizes. Each ends by checking that the player met no
 * errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/ui/ui_system.h"
#include "support/folders.h"
#include "support/player.h"
#include "support/showcase.h"

namespace testing_support {
namespace {

// The engine's screens driven as a person would drive them, in the six languages.
class ShowcaseTest : public ::testing::Test {
 protected:
  ShowcaseTest() {
    files.Mount(Fixture(""));
    showcase = BuildShowcase(stage.World(), files);
  }

  Player& player() { return stage.Player(); }

  // Presses through every page of the text and gives what each page showed.
  std::vector<std::string> ReadAllPages() {
    std::vector<std::string> pages;
    engine::Label& text = *showcase.Text;
    // The previous language leaves the label on its last page, so reading has to start over from
    // the first.
    text.Page = 1;
    player().Frame();
    for (int page = 1; page <= text.PageCount(); ++page) {
      pages.push_back(text.ShownText());
      EXPECT_TRUE(player().Sees(pages.back().substr(0, 12)));
      // The last page is read but not clicked past: three pages take two clicks.
      if (page < text.PageCount()) {
        EXPECT_TRUE(player().Click(showcase.NextPage->GetObject()));
      }
    }
    return pages;
  }

  // Members are destroyed in reverse order, so the showcase goes before the stage whose world it
  // was built in, and the files outlast both.
  engine::ContentFiles files;
  Stage stage{1920, 1080};
  Showcase showcase;
};

TEST_F(ShowcaseTest, EveryControlOfTheGalleryAnswersThePlayer) {
  int clicks = 0;
  const engine::Connection connection = showcase.Gallery.Buttons.front()->OnClick.AddListener([&] { ++clicks; });
  player().Frame();
  ASSERT_TRUE(player().Click(showcase.Gallery.Buttons.front()->GetObject()));
  ASSERT_TRUE(player().Click(showcase.Gallery.Toggles.back()->GetObject()));
  // The click comes before the typing so that the field is the one to receive the text.
  ASSERT_TRUE(player().Click(showcase.Gallery.Name->GetObject()));
  player().Type("Ивар");
  // Exactly one: the later clicks on the toggle and the field must not reach the first button's
  // listener.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(showcase.Gallery.Toggles.back()->IsOn);
  EXPECT_EQ(showcase.Gallery.Name->Text, "Ивар");
  EXPECT_TRUE(player().NoErrors());
}

TEST_F(ShowcaseTest, ALongTextIsPagedInEachLanguageWithNoCharacterLostOrShownTwice) {
  player().Frame();
  ASSERT_TRUE(player().Click(showcase.ShowDesk->GetObject()));
  ASSERT_TRUE(showcase.Desk->IsActiveSelf()) << "the desk did not open";
  for (const auto& [code, language] : ShowcaseLanguages()) {
    SCOPED_TRACE(code);
    showcase.Text->Text = ShowcaseText(code);
    showcase.Text->Font = language;
    const std::vector<std::string> pages = ReadAllPages();
    // A text that fitted on one page would pass the comparison below without testing any page
    // break.
    EXPECT_GE(pages.size(), 2U);
    std::string joined;
    for (const std::string& page : pages) joined += page;
    // The pages hold text without its markup, so the source is parsed before comparing. Pages
    // "abc" and "cd" would join to "abccd" and fail against "abcd", as would a lost character or
    // pages out of order.
    EXPECT_EQ(joined, engine::ParseMarkup(showcase.Text->Text).ShownText());
    EXPECT_FALSE(showcase.Text->Overflows());
  }
  EXPECT_TRUE(player().NoErrors());
}

TEST_F(ShowcaseTest, TheBookTurnsItsPageAndTheVideoPlaysToItsEndThenAStillScreenDrawsNothing) {
  player().Frame();
  ASSERT_TRUE(player().Click(showcase.ShowDesk->GetObject()));
  int ended = 0;
  // The listener is attached before Play so that the end of the video cannot be missed.
  const engine::Connection connection = showcase.Video->LoopPointReached.AddListener([&] { ++ended; });
  showcase.Video->Play();
  showcase.Book->TurnRightPage();
  // Waiting for the start comes first: if the turn has not begun yet, the wait for its end would
  // succeed at once.
  ASSERT_TRUE(player().WaitUntil([&] { return showcase.Book->IsTurning(); }, 5, "the turn to begin"));
  ASSERT_TRUE(player().WaitUntil([&] { return !showcase.Book->IsTurning(); }, 600, "the turn to end"));
  ASSERT_TRUE(player().WaitUntil([&] { return ended == 1; }, 600, "the video to end"));
  // Two more frames let the last changes be drawn before the count is taken; the 120 that follow
  // must then add nothing to it.
  player().Frame(2);
  const int drawn = player().Host().DrawnFrames();
  player().Frame(120);
  EXPECT_EQ(player().Host().DrawnFrames(), drawn);
  EXPECT_TRUE(player().NoErrors());
}

TEST_F(ShowcaseTest, BothScreensAreWholeAtEveryShapeOfWindow) {
  const std::filesystem::path folder = BuildFolder() / "stills";
  std::filesystem::create_directories(folder);
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1920, 1080}, {1280, 720}, {2048, 1536}}) {
    player().Host().SetWindowMode(engine::WindowMode::Windowed, width, height);
    // The previous size left the desk open, so both screens are set explicitly on each pass.
    showcase.Gallery.Canvas->SetActive(true);
    showcase.Desk->SetActive(false);
    player().Frame(2);
    // Only the saving is checked here; the picture is not compared with anything.
    EXPECT_TRUE(player().SaveScreenshot(folder / fmt::format("showcase_gallery_{}x{}.png", width, height)));
    showcase.Gallery.Canvas->SetActive(false);
    showcase.Desk->SetActive(true);
    showcase.Text->Text = ShowcaseText("ru");
    showcase.Text->Font = "Russian";
    showcase.Book->ShowTurnAt(0.4F);
    player().Frame(2);
    EXPECT_TRUE(player().SaveScreenshot(folder / fmt::format("showcase_desk_{}x{}.png", width, height)));
    // Every control stays in the window.
    for (engine::Button* button : {showcase.NextPage, showcase.PreviousPage, showcase.ShowGallery}) {
      // Measured after the desk has run two frames at this size. Touching the border is allowed:
      // in a 1280 wide window a right edge at 1280 passes.
      const engine::Rect where = engine::UiSystem::Of(stage.World()).WindowRect(button->GetObject());
      EXPECT_GE(where.Min.X, 0);
      EXPECT_GE(where.Min.Y, 0);
      EXPECT_LE(where.Max.X, static_cast<float>(width));
      EXPECT_LE(where.Max.Y, static_cast<float>(height));
    }
  }
  EXPECT_TRUE(player().NoErrors());
}

}  // namespace
}  // namespace testing_support

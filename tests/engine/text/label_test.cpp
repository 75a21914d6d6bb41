/*
 * Draws labels in a headless window and judges them by their pixels and by the counters of their
 * text layout. The fixture builds a world with one canvas and one label. A test changes the
 * label's fields, and Frames then moves the clock and steps the host so that the changes are
 * drawn. Screenshots show where ink lies, while the layout tells how often the text was laid out
 * and rasterised.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/host/host.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/text/utf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "support/folders.h"

namespace engine {
namespace {

std::string ReadFixture(std::string_view name) {
  std::ifstream file(testing_support::Fixture(std::string("text/") + std::string(name)), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class LabelTest : public ::testing::Test {
 protected:
  // The members are ready when this body runs: clock, world and host are built in the order of
  // their declaration, and the later ones need the earlier. Against the white background, dark
  // pixels come from the text.
  LabelTest() {
    world.RegisterScene("Main", {});
    world.LoadScene("Main");
    UiSystem::Of(world).Background = kWhite;
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    label = MakeLabel("Label", {100, 100}, {800, 200});
  }

  // A label whose rectangle has its bottom-left corner at a canvas point.
  Label* MakeLabel(std::string name, Vec2 at, Vec2 size) {
    Object& object = world.CreateObject(std::move(name), canvas);
    auto* rect = object.AddComponent<RectTransform>();
    // With anchors and pivot at zero, AnchoredPosition is the corner itself and SizeDelta the
    // whole size, so the first label covers 100 to 900 across and 100 to 300 up.
    rect->AnchorMin = rect->AnchorMax = {0, 0};
    rect->Pivot = {0, 0};
    rect->AnchoredPosition = at;
    rect->SizeDelta = size;
    auto* made = object.AddComponent<Label>();
    made->Text = "Vostel";
    made->FontSize = 80;
    return made;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(1.0 / 60);
      host.Step();
    }
  }

  // Pixels darker than mid-grey within a rectangle of the window, given in canvas units.
  int DarkPixels(const Rect& canvasRect) const {
    const Pixels shot = host.Screenshot();
    const float ppu = world.FindComponent<Canvas>()->PixelsPerUnit();
    int dark = 0;
    for (int y = 0; y < shot.Height; ++y) {
      for (int x = 0; x < shot.Width; ++x) {
        // Rows of the screenshot run downwards and canvas units upwards, so y is turned over, and
        // dividing by the pixels per unit leads back to the canvas. At half a pixel a unit, pixel
        // (100, 400) of a window 540 high is the point (200, 280).
        const Vec2 point{static_cast<float>(x) / ppu, static_cast<float>(shot.Height - y) / ppu};
        if (!canvasRect.Contains(point)) continue;
        const std::uint32_t pixel = shot.Data[static_cast<std::size_t>(y * shot.Width + x)];
        // The green byte alone decides: rust, c24000, has 0x40 there and counts as dark, while
        // gold, cd985d, has 0x98 and does not.
        if (((pixel >> 8U) & 0xFFU) < 0x80) ++dark;
      }
    }
    return dark;
  }

  ManualClock clock;
  World world{clock};
  Host host{world, {.Width = 960, .Height = 540, .Headless = true}};
  Object* canvas = nullptr;
  Label* label = nullptr;
};

TEST_F(LabelTest, ALabelInksItsRectangleAndNothingElse) {
  Frames();
  EXPECT_GT(DarkPixels({{100, 100}, {450, 300}}), 200);
  const Rect window{{0, 0}, {1920, 1080}};
  // Equal counts mean that no ink lies outside the label's rectangle.
  EXPECT_EQ(DarkPixels(window), DarkPixels({{100, 100}, {900, 300}}));
  label->Tint = kWhite.WithAlpha(0);
  Frames();
  EXPECT_EQ(DarkPixels(window), 0);
}

TEST_F(LabelTest, ItIsRasterisedForTheWindowSoThatItStaysSharp) {
  Frames();
  const float natural = label->Layout().NaturalWidth();
  const auto width = [&] { return static_cast<float>(label->Layout().Raster().Image->Width); };
  // 960 x 540 shows the 1920 x 1080 canvas at half a pixel a unit.
  EXPECT_NEAR(width(), natural * 0.5F, 6);
  host.SetWindowMode(WindowMode::Windowed, 1920, 1080);
  Frames();
  EXPECT_NEAR(width(), natural, 6);
  label->Transform().Scale = {2, 2};
  Frames();
  EXPECT_NEAR(width(), natural * 2, 8);
}

TEST_F(LabelTest, SettingWhatIsAlreadyThereCostsNothingAndAFadeOnlyDraws) {
  Frames(3);
  const TextLayout& layout = label->Layout();
  const int drawn = host.DrawnFrames();
  const int layouts = layout.Layouts();
  const int rasterisations = layout.Rasterisations();
  // Writing an equal value must not mark the label as changed, so five more frames draw nothing.
  // Black is already the tint.
  label->Text = std::string("Vostel");
  label->FontSize = 80;
  label->Tint = kBlack;
  Frames(5);
  EXPECT_EQ(host.DrawnFrames(), drawn);
  EXPECT_EQ(layout.Layouts(), layouts);
  EXPECT_EQ(layout.Rasterisations(), rasterisations);

  // Alpha is applied when the finished image is drawn, so a fade needs a new frame but no new
  // raster. The change of hue below does need one.
  label->Tint = kBlack.WithAlpha(0.5F);
  Frames();
  EXPECT_EQ(host.DrawnFrames(), drawn + 1);
  EXPECT_EQ(layout.Rasterisations(), rasterisations);

  label->Tint = {0.76F, 0.25F, 0, 0.5F};
  Frames();
  EXPECT_EQ(layout.Layouts(), layouts);
  EXPECT_EQ(layout.Rasterisations(), rasterisations + 1);
}

TEST_F(LabelTest, PagesAreTurnedByThePageField) {
  label->Text = ReadFixture("en.txt");
  label->FontSize = 30;
  label->Transform().SizeDelta = {600, 400};
  label->PageMode = true;
  Frames();
  const TypeDescription& description = label->Description();
  const int count = static_cast<int>(description.Call(description.Owner(label), "PageCount", {}).AsInteger());
  EXPECT_GE(count, 2);
  const auto firstPage = label->Layout().Raster().Image;
  label->Page = 2;
  Frames();
  EXPECT_EQ(label->Layout().ShownPage(), 2);
  EXPECT_NE(label->Layout().Raster().Image, firstPage);
  EXPECT_FALSE(label->Overflows());
  // No frame runs between this line and the check, so Overflows must take the changed field into
  // account by itself.
  label->PageMode = false;
  EXPECT_TRUE(label->Overflows());
}

TEST_F(LabelTest, ItAsksTheLayoutForItsTextsSizeAndCanFitItsFontToTheRectangle) {
  label->Text = ReadFixture("en.txt");
  label->FontSize = 30;
  Frames();
  // Axis 0 is the width and axis 1 the height. At size 30 the story is higher than the 200 units
  // of the rectangle, so the automatic size below has to end under 30.
  EXPECT_FLOAT_EQ(label->PreferredSize(0), label->Layout().NaturalWidth());
  EXPECT_FLOAT_EQ(label->PreferredSize(1), label->Layout().Extent().Y);
  EXPECT_GT(label->PreferredSize(1), 200);
  EXPECT_TRUE(label->Overflows());

  label->AutoSize = true;
  label->MinFontSize = 8;
  label->MaxFontSize = 40;
  Frames();
  EXPECT_FALSE(label->Overflows());
  EXPECT_LT(label->Layout().UsedSize(), 30);
  EXPECT_LE(label->PreferredSize(1), 200);
}

TEST_F(LabelTest, ColouredCharactersLastAsLongAsTheirText) {
  label->ColorCharacters(0, 3, {1, 0, 0, 1});
  Frames();
  const int layouts = label->Layout().Layouts();
  Frames(2);
  EXPECT_EQ(label->Layout().Layouts(), layouts);
  label->Text = "Another";
  Frames();
  label->Text = "Vostel";
  Frames();
  // Back to the first text, but without its colours: no red is left.
  const Pixels& pixels = *label->Layout().Raster().Image;
  // The top byte is alpha and the next is red, so this looks for pixels that are more than half
  // covered and more than half red.
  EXPECT_TRUE(std::ranges::none_of(
      pixels.Data, [](std::uint32_t pixel) { return (pixel >> 24U) > 0x80 && ((pixel >> 16U) & 0xFFU) > 0x80; }));
}

// Labels in every language, in bold, italic and colour: each must ink its own rectangle. With the environment
// variable VOSTEL_SCREENSHOTS naming a folder, the sheet is also saved there to be looked at.
TEST_F(LabelTest, ASheetOfLabelsInEveryLanguage) {
  host.SetWindowMode(WindowMode::Windowed, 1920, 1080);
  label->Text =
      "<b>Chronicle of Vostel</b> \u2014 <i>the mill in winter</i>, <#c24000>rust</color> and "
      "<#cd985d>gold</color>; <u>under</u>, <s>struck</s>, <upper>upper</upper>.";
  label->FontSize = 40;
  label->Transform().AnchoredPosition = {80, 880};
  label->Transform().SizeDelta = {1760, 140};
  // The first characters of a story text.
  const auto opening = [](std::string_view file, std::size_t characters) {
    const std::string text = ReadFixture(file);
    // substr counts bytes, so the number of characters is first turned into a byte offset; a plain
    // byte count could split a character of several bytes.
    return text.substr(0, TextPositions(text).ByteOfCodePoint(characters));
  };
  const std::pair<std::string_view, std::string> pages[] = {
      {"Russian",
       "\u041C\u0435\u043B\u044C\u043D\u0438\u0446\u0430 \u0441\u0442\u043E\u044F\u043B\u0430 "
       "<b>\u043D\u0430 \u043A\u0440\u0430\u044E</b> <i>\u0412\u043E\u0441\u0442\u0435\u043B\u044F</i>, "
       "\u00AB<#c24000>\u0451\u0436</color>\u00BB \u2014 \u0437\u0438\u043C\u043E\u0439."},
      {"Japanese", opening("ja.txt", 90)},
      {"Korean", opening("ko.txt", 100)},
      {"Simplified Chinese", opening("zh-Hans.txt", 90)},
  };
  std::vector<Label*> labels{label};
  // Each label is 180 high with 20 free below it, so the four take 680 to 860, 480 to 660, 280 to
  // 460 and 80 to 260, clear of the first label, which starts at 880.
  float top = 860;
  for (const auto& [language, text] : pages) {
    Label* made = MakeLabel(std::string(language), {80, top - 180}, {1760, 180});
    made->Text = text;
    made->Font = language;
    made->FontSize = 36;
    made->Alignment = TextAlignment::TopJustified;
    labels.push_back(made);
    top -= 200;
  }
  Frames();
  for (Label* shown : labels) {
    const RectTransform& rect = shown->Transform();
    const Rect area{rect.AnchoredPosition, rect.AnchoredPosition + rect.SizeDelta};
    EXPECT_GT(DarkPixels(area), 1000) << shown->GetObject().Name();
    EXPECT_FALSE(shown->Overflows()) << shown->GetObject().Name();
    EXPECT_TRUE(Fonts::Instance().HasGlyphs(shown->Font, shown->Layout().Styled().ShownText()))
        << shown->GetObject().Name();
  }
  if (const char* folder = std::getenv("VOSTEL_SCREENSHOTS"); folder != nullptr && *folder != '\0') {
    EXPECT_TRUE(host.SaveScreenshot(std::filesystem::path(folder) / "labels.png"));
  }
}

}  // namespace
}  // namespace engine

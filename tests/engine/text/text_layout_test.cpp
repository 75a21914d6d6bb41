/*
 * Lays texts out in boxes and checks the lines, pages, images and sizes that result. SetUpPage
 * gives a layout its language, size, box and text, and a test then changes single settings. Pages
 * carry ranges in the source and in the shown characters, the raster carries an image and the area
 * it covers in the box, and two counters tell how much work was redone. Story texts in six
 * languages serve as long input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/text/fonts.h"
#include "engine/text/page_breaks.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf.h"
#include "support/folders.h"

namespace engine {
namespace {

std::string ReadFixture(std::string_view name) {
  // Binary mode leaves the bytes as they are. A file that cannot be opened reads as an empty
  // string, which the first page test rules out before it goes on.
  std::ifstream file(testing_support::Fixture(std::string("text/") + std::string(name)), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct LanguageText {
  std::string_view File;
  std::string_view Language;
};
constexpr LanguageText kLanguages[] = {{"en.txt", "English"},  {"ru.txt", "Russian"},
                                       {"ko.txt", "Korean"},   {"pt-BR.txt", "Portuguese - Brazil"},
                                       {"ja.txt", "Japanese"}, {"zh-Hans.txt", "Simplified Chinese"}};

// A width of 0 means that lines are not wrapped, and a height of 0 that they do not run out of
// room. The checks on spacing and relative sizes count with the size of 30 set here.
void SetUpPage(TextLayout& layout, std::string_view language, std::string_view text, float width, float height) {
  layout.SetFont(language);
  layout.SetSize(30);
  layout.SetBox(width, height);
  layout.SetText(text);
}

// The shown characters of a layout, one 16-bit unit each in the texts tested here.
std::u16string Shown(TextLayout& layout) { return ToUtf16(layout.Styled().ShownText()); }

TEST(TextPagesTest, PagesShowEveryCharacterOnceInEveryLanguage) {
  for (const auto& [file, language] : kLanguages) {
    SCOPED_TRACE(language);
    const std::string text = ReadFixture(file);
    ASSERT_FALSE(text.empty());
    TextLayout layout;
    SetUpPage(layout, language, text, 600, 400);
    layout.SetPageMode(true);
    const int count = layout.PageCount();
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 4);
    EXPECT_FALSE(layout.Overflows());
    std::string joined;
    // These two run along with the pages. Each page must begin where the one before ended, in the
    // source and in the shown characters, so nothing is left out or shown twice.
    std::size_t source = 0;
    std::size_t shown = 0;
    for (int number = 1; number <= count; ++number) {
      const TextPage page = layout.PageAt(number);
      EXPECT_EQ(page.SourceBegin, source);
      EXPECT_EQ(page.ShownBegin, shown);
      EXPECT_GT(page.LineCount, 0);
      EXPECT_LE(page.Height, 400);
      joined += text.substr(page.SourceBegin, page.SourceEnd - page.SourceBegin);
      source = page.SourceEnd;
      shown = page.ShownEnd;
      // What a page's range holds, laid out on its own, takes the lines that the page shows; the line feed that
      // ends a page's last paragraph would begin another line there.
      std::string own = text.substr(page.SourceBegin, page.SourceEnd - page.SourceBegin);
      if (own.ends_with('\n')) own.pop_back();
      TextLayout alone;
      SetUpPage(alone, language, own, 600, 0);
      EXPECT_EQ(alone.LineCount(), page.LineCount) << "page " << number;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(shown, Shown(layout).size());
    // Each text is set wholly in its language's own face.
    EXPECT_TRUE(Fonts::Instance().HasGlyphs(language, layout.Styled().ShownText()));
  }
}

TEST(TextPagesTest, APageTagBeginsAPageAndKeepsTheTagsAroundIt) {
  TextLayout layout;
  const std::string text = "<b>One.</b><page>\n<i>Two.</i>";
  SetUpPage(layout, "English", text, 600, 0);
  EXPECT_EQ(layout.PageCount(), 1);
  layout.SetPageMode(true);
  ASSERT_EQ(layout.PageCount(), 2);
  // The tag and the line feed after it belong to the range of the page they end, so the second
  // page begins at its own first tag. Its ShownBegin is 4, for the four characters of "One."; the
  // tag adds none.
  EXPECT_EQ(text.substr(0, layout.PageAt(1).SourceEnd), "<b>One.</b><page>\n");
  EXPECT_EQ(text.substr(layout.PageAt(2).SourceBegin), "<i>Two.</i>");
  EXPECT_EQ(layout.PageAt(2).ShownBegin, 4U);
}

// In page mode with room for one line, each page is a line, so the pages tell where the lines begin.
std::vector<std::size_t> LineStarts(TextLayout& layout, std::string_view language, std::string_view text, float width) {
  TextLayout one;
  SetUpPage(one, language, "X", 0, 0);
  // The box is one and a half lines high: with a line of 40 units it measures 60, enough for one
  // line and short of the 80 that two need. The line is measured in the same language, since faces
  // differ. The caller's layout stays set up, so its shown text can be read afterwards.
  SetUpPage(layout, language, text, width, one.Extent().Y * 1.5F);
  layout.SetPageMode(true);
  std::vector<std::size_t> starts;
  for (int page = 1; page <= layout.PageCount(); ++page) starts.push_back(layout.PageAt(page).ShownBegin);
  return starts;
}

TEST(TextLinesTest, KoreanBreaksOnlyBetweenWords) {
  TextLayout layout;
  const std::vector<std::size_t> starts = LineStarts(layout, "Korean", ReadFixture("ko.txt"), 300);
  const std::u16string shown = Shown(layout);
  EXPECT_GT(starts.size(), 10U);
  // The first line is skipped, as no character stands before it. For the others, the character
  // just before the start ends the line above, and in a text broken between words it is a space or
  // a line feed.
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const char16_t before = shown[starts[i] - 1];
    EXPECT_TRUE(before == u' ' || before == u'\n') << "line " << i << " begins inside a word";
  }
}

TEST(TextLinesTest, JapaneseAndChineseLinesNeitherBeginWithClosingMarksNorEndWithOpeningOnes) {
  const std::pair<std::string_view, std::string_view> texts[] = {{"ja.txt", "Japanese"},
                                                                 {"zh-Hans.txt", "Simplified Chinese"}};
  const std::u16string closing = u"\u3001\u3002\u300D\uFF09\uFF1F\uFF01\uFF0C\uFF1A\uFF1B\u201D";
  const std::u16string opening = u"\u300C\uFF08\u201C";
  for (const auto& [file, language] : texts) {
    TextLayout layout;
    const std::vector<std::size_t> starts = LineStarts(layout, language, ReadFixture(file), 300);
    const std::u16string shown = Shown(layout);
    EXPECT_GT(starts.size(), 10U) << language;
    for (std::size_t i = 1; i < starts.size(); ++i) {
      // The character at a start opens line i, and the one before it closes the line above, so one
      // start checks both rules.
      EXPECT_EQ(closing.find(shown[starts[i]]), std::u16string::npos) << language << " line " << i;
      EXPECT_EQ(opening.find(shown[starts[i] - 1]), std::u16string::npos) << language << " line " << i;
    }
  }
}

TEST(TextLayoutTest, OverflowIsReportedWhenTheTextDoesNotFitItsBox) {
  const std::string story = ReadFixture("en.txt");
  struct Case {
    std::string_view Name;
    std::string_view Text;
    float Width;
    float Height;
    bool PageMode;
    bool Overflows;
  };
  // Too small a height stops mattering in page mode, as the rest goes to further pages, except
  // where not even one line fits. Width counts on its own: a word that cannot be broken overflows
  // 50 units although the height has no bound.
  const Case cases[] = {
      {"short text in a large box", "Short.", 600, 100, false, false},
      {"long text in a short box", story, 600, 100, false, true},
      {"the same in pages", story, 600, 100, true, false},
      {"a word wider than the box", "Unbreakable", 50, 0, false, true},
      {"a line taller than the page", "Tall", 600, 10, true, true},
      {"no text in a tiny box", "", 1, 1, false, false},
      {"no bounds", story, 0, 0, false, false},
  };
  for (const Case& example : cases) {
    TextLayout layout;
    SetUpPage(layout, "English", example.Text, example.Width, example.Height);
    layout.SetPageMode(example.PageMode);
    EXPECT_EQ(layout.Overflows(), example.Overflows) << example.Name;
  }
}

TEST(TextLayoutTest, MalformedTextIsShownWithReplacementMarks) {
  for (const bool markup : {true, false}) {
    TextLayout layout;
    layout.SetMarkup(markup);
    // The literal is split because c and d are hexadecimal digits and would otherwise be read as
    // part of the escape. Each of the two bad bytes gives a replacement mark of its own.
    layout.SetText(
        "ab\xFF\xFE"
        "cd");
    EXPECT_EQ(layout.Styled().ShownText(), "ab\uFFFD\uFFFDcd");
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_TRUE(layout.Raster().Image);
  }
}

struct Ink {
  int Opaque = 0;
  int Partial = 0;
  // Of the partly covered pixels, those whose colour is not the text's, as premultiplied pixels would be.
  int OffColour = 0;
  // Left and Right begin beyond the opposite ends, so the first inked pixel replaces both.
  int Left = 1 << 30;
  int Right = -1;
};

Ink InkOf(const Pixels& pixels, std::uint32_t colour) {
  Ink ink;
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) {
      const std::uint32_t pixel = pixels.Data[static_cast<std::size_t>(y * pixels.Width + x)];
      const std::uint32_t alpha = pixel >> 24U;
      if (alpha == 0) continue;
      ink.Left = std::min(ink.Left, x);
      ink.Right = std::max(ink.Right, x);
      if (alpha == 0xFF) ++ink.Opaque;
      if (alpha == 0xFF) continue;
      ++ink.Partial;
      for (const unsigned shift : {16U, 8U, 0U}) {
        const int got = static_cast<int>((pixel >> shift) & 0xFFU);
        const int wanted = static_cast<int>((colour >> shift) & 0xFFU);
        // With straight alpha a partly covered pixel keeps the full colour. Red 0xC2 is 194;
        // premultiplied at alpha 128 it would be about 97, far over the tolerance of 8. Pixels of
        // alpha 16 or less are passed over, and the break counts a pixel once even if several
        // channels differ.
        if (std::abs(got - wanted) > 8 && alpha > 16) {
          ++ink.OffColour;
          break;
        }
      }
    }
  }
  return ink;
}

TEST(TextRasterTest, TextIsInkedInItsColourWithStraightAlpha) {
  TextLayout layout;
  SetUpPage(layout, "English", "Vostel", 400, 100);
  layout.SetColor({0.76F, 0.25F, 0, 1});
  const TextRaster& raster = layout.Raster();
  ASSERT_TRUE(raster.Image);
  // 0.76 and 0.25 of 255 round to 194 and 64, which are C2 and 40 in this colour.
  const Ink ink = InkOf(*raster.Image, 0xC24000U);
  EXPECT_GT(ink.Opaque, 100);
  EXPECT_GT(ink.Partial, 50);
  EXPECT_EQ(ink.OffColour, 0);
  // Left-aligned in its box, no wider than the word.
  EXPECT_NEAR(raster.Area.Min.X + static_cast<float>(ink.Left), 0, 3);
  EXPECT_LT(raster.Area.Size().X, layout.NaturalWidth() + 6);
}

TEST(TextRasterTest, AlignmentPlacesTheInkInTheBox) {
  TextLayout layout;
  SetUpPage(layout, "English", "Vostel", 400, 100);
  const float width = layout.NaturalWidth();
  layout.SetAlignment(TextAlignment::BottomRight);
  const Rect right = layout.Raster().Area;
  EXPECT_NEAR(right.Max.X, 400, 3);
  EXPECT_NEAR(right.Min.X, 400 - width, 3);
  EXPECT_NEAR(right.Max.Y, 100, 12);
  layout.SetAlignment(TextAlignment::MiddleCentre);
  const Rect centre = layout.Raster().Area;
  EXPECT_NEAR(centre.Centre().X, 200, 3);
  EXPECT_NEAR(centre.Centre().Y, 50, 6);
}

TEST(TextRasterTest, MorePixelsPerUnitMakeASharperImageOfTheSameArea) {
  TextLayout layout;
  SetUpPage(layout, "English", "Vostel", 400, 100);
  const TextRaster one = layout.Raster();
  layout.SetPixelsPerUnit(2.5F);
  const TextRaster more = layout.Raster();
  // Only the image grows: 100 pixels become 250, while Area stays in units of the box and so keeps
  // its edges.
  EXPECT_NEAR(static_cast<float>(more.Image->Width), static_cast<float>(one.Image->Width) * 2.5F, 8);
  EXPECT_NEAR(more.Area.Min.X, one.Area.Min.X, 1);
  EXPECT_NEAR(more.Area.Max.Y, one.Area.Max.Y, 1);
}

TEST(TextRasterTest, CharacterColoursLieOverTheMarkupsColours) {
  TextLayout layout;
  SetUpPage(layout, "English", "<#00ff00>green</color> plain", 600, 100);
  // The range counts shown characters. Counted in the source, 0 to 3 would fall inside the opening
  // tag; as it is, the first letters of the green word turn red and the rest stay green, so red
  // must end to the left of green.
  layout.SetCharacterColors({{0, 3, {1, 0, 0, 1}}});
  const Pixels& pixels = *layout.Raster().Image;
  int redRight = -1;
  int greenLeft = 1 << 30;
  int black = 0;
  for (int y = 0; y < pixels.Height; ++y) {
    for (int x = 0; x < pixels.Width; ++x) {
      const std::uint32_t pixel = pixels.Data[static_cast<std::size_t>(y * pixels.Width + x)];
      if ((pixel >> 24U) < 0x80) continue;
      const std::uint32_t rgb = pixel & 0xFFFFFFU;
      if (rgb == 0xFF0000U) redRight = std::max(redRight, x);
      if (rgb == 0x00FF00U) greenLeft = std::min(greenLeft, x);
      if (rgb == 0) ++black;
    }
  }
  EXPECT_GE(redRight, 0);
  EXPECT_LT(redRight, greenLeft);
  EXPECT_GT(black, 0);
}

TEST(TextLayoutTest, EachChangeRedoesOnlyWhatItMakesStale) {
  TextLayout layout;
  SetUpPage(layout, "English", ReadFixture("en.txt"), 600, 300);
  layout.SetPageMode(true);
  layout.Raster();
  struct Case {
    std::string_view Name;
    std::function<void()> Change;
    int Layouts;
    int Rasterisations;
  };
  // The cases run in order on one layout, and each starts from the state that the last one left,
  // so moving or adding a row can change the counts below it. The text needs at least three pages:
  // going from page 2 to 99 must show another page, while 99 and 100 both show the last, and the
  // second costs nothing. Justifying needs a new layout, unlike the change to centred text.
  const Case cases[] = {
      {"nothing", [] {}, 0, 0},
      {"the same text", [&] { layout.SetText(ReadFixture("en.txt")); }, 0, 0},
      {"the same size", [&] { layout.SetSize(30); }, 0, 0},
      {"a colour",
       [&] {
         layout.SetColor({0.2F, 0.1F, 0, 1});
       },
       0, 1},
      {"the pixels per unit", [&] { layout.SetPixelsPerUnit(1.5F); }, 0, 1},
      {"the page", [&] { layout.SetPage(2); }, 0, 1},
      {"a page beyond the last, which shows the last", [&] { layout.SetPage(99); }, 0, 1},
      {"another page beyond the last", [&] { layout.SetPage(100); }, 0, 0},
      {"the alignment", [&] { layout.SetAlignment(TextAlignment::MiddleCentre); }, 0, 1},
      {"the height", [&] { layout.SetBox(600, 500); }, 0, 1},
      {"the line spacing", [&] { layout.SetLineSpacing(1.2F); }, 0, 1},
      {"the width", [&] { layout.SetBox(500, 500); }, 1, 1},
      {"justifying", [&] { layout.SetAlignment(TextAlignment::MiddleJustified); }, 1, 1},
      {"the font", [&] { layout.SetFont("Russian"); }, 1, 1},
      {"character colours",
       [&] {
         // Unlike the colour of the whole text, which needs only a new image, colours of single
         // characters go into the layout.
         layout.SetCharacterColors({{0, 4, {1, 0, 0, 1}}});
       },
       1, 1},
      {"the text", [&] { layout.SetText("Another text."); }, 1, 1},
  };
  for (const Case& example : cases) {
    const int layouts = layout.Layouts();
    const int rasterisations = layout.Rasterisations();
    example.Change();
    // Asking for the image makes the layout finish whatever the change has left to do before the
    // counters are read.
    layout.Raster();
    EXPECT_EQ(layout.Layouts() - layouts, example.Layouts) << example.Name;
    EXPECT_EQ(layout.Rasterisations() - rasterisations, example.Rasterisations) << example.Name;
  }
}

TEST(TextLayoutTest, AutoSizeTakesTheLargestWholeSizeThatFits) {
  const std::string story = ReadFixture("en.txt");
  TextLayout layout;
  SetUpPage(layout, "English", story, 600, 300);
  layout.SetAutoSize(true, 10, 60);
  const float size = layout.UsedSize();
  // The strict bounds make sure that the text decided the size and not a limit. If 21 is used, the
  // same story at 22 must overflow. A short text stops at the upper limit of 60, and a box too
  // small even for 10 keeps 10 and reports the overflow.
  EXPECT_GT(size, 10);
  EXPECT_LT(size, 60);
  EXPECT_FALSE(layout.Overflows());
  TextLayout larger;
  SetUpPage(larger, "English", story, 600, 300);
  larger.SetSize(size + 1);
  EXPECT_TRUE(larger.Overflows());

  layout.SetText("Short");
  EXPECT_EQ(layout.UsedSize(), 60);
  layout.SetBox(5, 5);
  EXPECT_EQ(layout.UsedSize(), 10);
  EXPECT_TRUE(layout.Overflows());
}

TEST(TextLayoutTest, SpacingStylesAndCaseChangeTheSizes) {
  const auto extent = [](std::string_view text, const std::function<void(TextLayout&)>& set = {}) {
    TextLayout layout;
    SetUpPage(layout, "English", text, 0, 0);
    if (set) set(layout);
    return Vec2{layout.NaturalWidth(), layout.Extent().Y};
  };
  const Vec2 two = extent("A\nB");
  const float line = extent("A").Y;
  EXPECT_NEAR(two.Y, 2 * line, 0.1);
  // A paragraph spacing of 1 adds one font size, 30 units, between the two paragraphs.
  EXPECT_NEAR(extent("A\nB", [](TextLayout& layout) { layout.SetParagraphSpacing(1); }).Y, two.Y + 30, 0.1);
  // A line break within a paragraph gets no paragraph's spacing.
  EXPECT_NEAR(extent("A<br>B", [](TextLayout& layout) { layout.SetParagraphSpacing(1); }).Y, two.Y, 0.1);
  // Doubled line spacing adds one line for two lines of text, since only the step between them
  // grows: with lines of 40, the height goes from 80 to 120.
  EXPECT_NEAR(extent("A\nB", [](TextLayout& layout) { layout.SetLineSpacing(2); }).Y, two.Y + line, 0.1);

  // The book face has a bold and an italic of its own, which are set wider than the regular.
  const float regular = extent("Vostel").X;
  EXPECT_GT(extent("<b>Vostel</b>").X, regular + 1);
  EXPECT_NE(extent("<i>Vostel</i>").X, regular);
  EXPECT_GT(extent("<size=60>Vostel</size>").X, regular * 1.9F);
  const float upper = extent("Vostel", [](TextLayout& layout) { layout.SetUpperCase(true); }).X;
  EXPECT_GT(upper, regular + 10);
  EXPECT_NEAR(extent("<upper>Vostel</upper>").X, upper, 0.01);
}

TEST(TextPagesTest, BreakingAtSentenceEndsKeepsEveryCharacter) {
  // The game's texts are broken this way once their pages are known: the breaks move to sentence ends and the
  // pages still cover the text.
  for (const auto& [file, language] : kLanguages) {
    SCOPED_TRACE(language);
    const std::string text = ReadFixture(file);
    // A text that has page tags of its own comes back unchanged, so the check that something moved
    // would fail for it.
    if (text.find("<page>") != std::string::npos) continue;
    TextLayout layout;
    SetUpPage(layout, language, text, 600, 400);
    layout.SetPageMode(true);
    // The page count of the unbroken text decides how many breaks are tried, one fewer than its
    // pages. The result is then paged again, and the loop below asks for the new count.
    const std::string broken = BreakAtSentenceEnds(text, layout.PageCount(), PageEndMarks(language));
    EXPECT_NE(broken, text);
    layout.SetText(broken);
    std::string joined;
    for (int page = 1; page <= layout.PageCount(); ++page) {
      const TextPage range = layout.PageAt(page);
      joined += broken.substr(range.SourceBegin, range.SourceEnd - range.SourceBegin);
    }
    EXPECT_EQ(joined, broken);
    // Only the spaces that would have begun a page are gone.
    const auto letters = [](std::string shown) {
      std::erase_if(shown, [](char c) { return c == ' ' || c == '\n'; });
      return shown;
    };
    EXPECT_EQ(letters(layout.Styled().ShownText()), letters(ParseMarkup(text).ShownText()));
  }
}

}  // namespace
}  // namespace engine

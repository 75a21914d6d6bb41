#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/text/page_breaks.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// A text of so many 16-bit units of filler, with marks at some of them.
std::u16string Filler(std::size_t length, std::initializer_list<std::pair<std::size_t, char16_t>> marks) {
  std::u16string units(length, u'x');
  for (const auto& [at, mark] : marks) units[at] = mark;
  return units;
}

std::u16string Broken(const std::u16string& text, int pages, std::u16string_view marks = {}) {
  return ToUtf16(BreakAtSentenceEnds(FromUtf16(text), pages, marks));
}

// The text with <page> put in at a unit and so many units after it dropped.
std::u16string With(std::u16string text, std::size_t at, std::size_t dropped = 0) {
  text.erase(at, dropped);
  text.insert(at, u"<page>");
  return text;
}

TEST(PageBreaksTest, ABreakGoesToTheNearestSentenceEndWithinFiftyUnits) {
  struct Case {
    const char* Name;
    std::u16string Text;
    std::u16string Expected;
  };
  const std::u16string nearer = Filler(1000, {{480, u'.'}, {481, u' '}, {482, u' '}, {530, u'!'}});
  const std::u16string tie = Filler(1000, {{490, u'.'}, {510, u'?'}});
  const std::u16string run = Filler(1000, {{495, u'?'}, {496, u'!'}, {497, u'\u00BB'}, {498, u' '}});
  std::u16string lineBreak = Filler(1000, {{500, u'.'}});
  lineBreak.replace(501, 9, u" <br>word");
  const std::u16string atEdge = Filler(1000, {{450, u'.'}});
  const std::u16string pastEdge = Filler(1000, {{550, u'.'}, {440, u'.'}});
  const Case cases[] = {
      {"the nearer of two", nearer, With(nearer, 481, 2)},
      {"the first of two as near", tie, With(tie, 491)},
      {"a run of marks takes its closing quote along", run, With(run, 498, 1)},
      {"spaces and one <br> after the break are dropped", lineBreak, With(lineBreak, 501, 5)},
      {"fifty before the target is near enough", atEdge, With(atEdge, 451)},
      {"fifty after, or sixty before, is not", pastEdge, pastEdge},
  };
  for (const Case& example : cases) EXPECT_EQ(Broken(example.Text, 2), example.Expected) << example.Name;
}

TEST(PageBreaksTest, TextsOfOnePageOrWithTheirOwnBreaksAreLeftAlone) {
  const std::string text = FromUtf16(Filler(1000, {{500, u'.'}}));
  EXPECT_EQ(BreakAtSentenceEnds(text, 1, {}), text);
  const std::string authored = "First.<page>" + text;
  EXPECT_EQ(BreakAtSentenceEnds(authored, 3, {}), authored);
}

TEST(PageBreaksTest, EachBoundaryGetsItsOwnBreakAndLaterOnesAllowForTheEarlier) {
  const std::u16string text = Filler(900, {{300, u'.'}, {301, u' '}, {600, u'.'}, {601, u' '}});
  // The second tag lands after the first one's six units, less the space that went with it.
  EXPECT_EQ(Broken(text, 3), With(With(text, 301, 1), 601 + 6 - 1, 1));
}

TEST(PageBreaksTest, LanguagesAddTheirOwnMarks) {
  const std::u16string korean = Filler(1000, {{470, u'.'}, {495, u','}});
  EXPECT_EQ(Broken(korean, 2, PageEndMarks("Korean")), With(korean, 496));
  EXPECT_EQ(Broken(korean, 2, PageEndMarks("English")), With(korean, 471));
  const std::u16string japanese = Filler(1000, {{505, u' '}, {530, u'\u3002'}});
  EXPECT_EQ(Broken(japanese, 2, PageEndMarks("Japanese")), With(japanese, 506));
  EXPECT_EQ(PageEndMarks("Simplified Chinese"), PageEndMarks("Japanese"));
}

TEST(PageBreaksTest, PositionsCountSixteenBitUnits) {
  // Ten characters beyond the first plane come first, each two units: counted in characters instead, the target
  // would move to 495 and the later mark would be the nearer.
  std::u16string text = Filler(1000, {{490, u'.'}, {515, u'.'}});
  for (std::size_t i = 0; i < 20; i += 2) {
    text[i] = 0xD840;
    text[i + 1] = 0xDC00;
  }
  EXPECT_EQ(Broken(text, 2), With(text, 491));
}

}  // namespace
}  // namespace engine

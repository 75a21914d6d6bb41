/*
 * Feeds markup to the parser and compares the result in a short written form. Sketch turns the
 * parser's runs, shown offsets and page breaks into one string; Check compares that string with
 * the expected one and then tests the map back to the source. Further tests cover the way through
 * EscapeMarkup and back, and the count of shown characters.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/markup.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// Writes a read text compactly: styled runs as {b,i:text}, a word joiner as +, <br> as |, the line feed of a page
// break as /, and each page break as ^.
std::string Sketch(const StyledText& styled) {
  std::string sketch;
  // Page breaks are byte offsets in rising order, so one index kept across the runs is enough to
  // write each of them once, before the character at its offset.
  std::size_t nextBreak = 0;
  for (const StyleRun& run : styled.Runs) {
    std::string keys;
    const auto key = [&](bool on, std::string_view name) {
      if (!on) return;
      if (!keys.empty()) keys += ",";
      keys += name;
    };
    const TextStyle& style = run.Style;
    key(style.Bold, "b");
    key(style.Italic, "i");
    key(style.Strike, "s");
    key(style.Underline, "u");
    key(style.Upper, "upper");
    if (style.Tint) {
      // Channels run from 0 to 1, and rounding brings back the byte, so 128/255 gives 80. Alpha is
      // written too, which is why #c24000 is expected as #c24000ff.
      const auto hex = [](float channel) { return fmt::format("{:02x}", std::lround(channel * 255)); };
      key(true, "#" + hex(style.Tint->R) + hex(style.Tint->G) + hex(style.Tint->B) + hex(style.Tint->A));
    }
    key(style.Size > 0, fmt::format("size{}", style.Size));
    key(style.Scale != 1, fmt::format("x{}", style.Scale));
    std::string text;
    for (std::size_t at = run.Begin; at < run.End;) {
      while (nextBreak < styled.PageBreaks.size() && styled.PageBreaks[nextBreak] == at) {
        text += "^";
        ++nextBreak;
      }
      const std::size_t start = at;
      const char32_t code = NextCodePoint(styled.Text, at);
      // Shown holds the byte offsets of the characters that come from the source, in rising order,
      // as the binary search needs. It tells a line feed of the text from one that a page break
      // put in.
      const bool shown = std::ranges::binary_search(styled.Shown, start);
      if (code == kWordJoiner) {
        text += "+";
      } else if (code == kLineSeparator) {
        text += "|";
      } else if (code == '\n' && !shown) {
        text += "/";
      } else {
        text.append(styled.Text, start, at - start);
      }
    }
    sketch += keys.empty() ? text : "{" + keys + ":" + text + "}";
  }
  return sketch;
}

struct MarkupCase {
  std::string_view Source;
  std::string_view Expected;
  bool Markup = true;
};

void Check(const MarkupCase& example) {
  SCOPED_TRACE(::testing::Message() << "source: " << example.Source);
  const StyledText styled = ParseMarkup(example.Source, example.Markup);
  EXPECT_EQ(Sketch(styled), example.Expected);
  EXPECT_TRUE(IsValidUtf8(styled.Text));
  // SourceAt has an entry for each byte of the text and one for its end, which must lead to the
  // end of the source. If the sizes differ, the assertion leaves the function before the last
  // entry is read.
  ASSERT_EQ(styled.SourceAt.size(), styled.Text.size() + 1);
  EXPECT_EQ(styled.SourceAt.back(), example.Source.size());
}

TEST(MarkupTest, ReadsOurTagsAndShowsWhatItDoesNotKnowAsText) {
  // A percentage inside a size multiplies it, so 50% within 40 gives 20; with no size around it,
  // 150% stays a scale of 1.5. A closing tag ends its own style even when another was opened
  // later. Page breaks at the start or the end, or with nothing between them, make no empty page.
  const MarkupCase cases[] = {
      {"plain words", "plain words"},
      {"<b>bold</b> rest", "{b:bold} rest"},
      {"<B>any case</B>", "{b:any case}"},
      {"<i>a<b>b</i>c</b>", "{i:a}{b,i:b}{b:c}"},
      {"<s>gone</s><u>under</u><upper>up</upper>", "{s:gone}{u:under}{upper:up}"},
      {"<#c24000>rust</color>", "{#c24000ff:rust}"},
      {"<#cd985d80>faint gold</color>", "{#cd985d80:faint gold}"},
      {"<color=#00ff00>g<#0000ff>b</color>g</color>", "{#00ff00ff:g}{#0000ffff:b}{#00ff00ff:g}"},
      {"<color=\"#00ff00\">quoted</color>", "{#00ff00ff:quoted}"},
      {"<size=40>big<size=50%>half</size></size>", "{size40:big}{size20:half}"},
      {"<size=150%>more</size>", "{x1.5:more}"},
      {"one<br>two", "one|two"},
      {"One.<page>Two.", "One./^Two."},
      {"One.\n<page>\nTwo.", "One.\n^Two."},
      {"<page>Start<page><page>middle<page>", "Start/^middle"},
      {"&lt;b&gt; &amp;lt; Tom & Jerry", "<b> &lt; Tom & Jerry"},
      // Broken markup falls back to text.
      {"<b>left open", "{b:left open}"},
      {"stray</b> and </color> and </size>", "stray</b> and </color> and </size>"},
      {"<blink>old</blink>", "<blink>old</blink>"},
      {"<b", "<b"},
      {"a < b > c", "a < b > c"},
      {"<#ff00>short hex</color>", "<#ff00>short hex</color>"},
      {"<color=red>named</color>", "<color=red>named</color>"},
      {"<size=-3>x</size><size=abc>y", "<size=-3>x</size><size=abc>y"},
      {"<br", "<br"},
      {"<b\n>split</b>", "<b\n>split</b>"},
      {"<<b>x</b>", "<{b:x}"},
      // Korean words hold together; other scripts are left alone.
      {"한국어 문장", "한+국+어 문+장"},
      {"<b>한</b>국", "{b:한}+국"},
      {"日本語", "日本語"},
      // Malformed UTF-8: a stray byte, a sequence cut short, an overlong form, an encoded surrogate.
      {"a\xFF"
       "b",
       "a\uFFFDb"},
      {"cut \xE2\x82", "cut \uFFFD"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      // Without markup everything is text.
      {"<b>x</b> &lt;", "<b>x</b> &lt;", false},
  };
  for (const MarkupCase& example : cases) Check(example);
}

TEST(MarkupTest, TheTableCanFail) {
  // Each line passes only when Check records exactly one failure whose message holds the last
  // argument, which shows that a wrong sketch is noticed.
  EXPECT_NONFATAL_FAILURE(Check({"<b>x</b>", "{i:x}"}), "{b:x}");
  EXPECT_NONFATAL_FAILURE(Check({"<blink>", "blink"}), "<blink>");
}

TEST(MarkupTest, EscapedTextShowsExactlyAsItIs) {
  for (const std::string_view text : {"<b>bold?</b>", "&lt;", "<page>", "a & b", "<#ff0000>", "<br>", "x\xFFy"}) {
    const StyledText styled = ParseMarkup(EscapeMarkup(text));
    EXPECT_EQ(styled.ShownText(), ValidUtf8(text)) << text;
    EXPECT_EQ(styled.Runs.size(), 1U) << text;
    EXPECT_TRUE(styled.PageBreaks.empty()) << text;
  }
}

TEST(MarkupTest, ShownCharactersLeaveOutTheMarkupAndWhatWasInserted) {
  const StyledText styled = ParseMarkup("<b>가나</b> &amp;<br>x");
  EXPECT_EQ(styled.ShownText(), "가나 &x");
  // Five characters are shown: two syllables, a space, the ampersand and x. The sixth entry is not
  // counted before the end of the text, as the last check shows.
  ASSERT_EQ(styled.Shown.size(), 6U);
  // The word joiner between the syllables is no shown character.
  EXPECT_EQ(styled.ShownBefore(styled.Shown[1]), 1U);
  EXPECT_EQ(styled.ShownBefore(styled.Text.size()), 5U);
}

}  // namespace
}  // namespace engine

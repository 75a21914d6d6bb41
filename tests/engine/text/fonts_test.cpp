/*
 * Asks the shared font registry which families it knows, which face a name leads to and whether a
 * face holds the glyphs of a text. Language names and family names go through the same lookup, and
 * a misspelt name gives the book face and a log line. The registry is set up once in a process, so
 * the test that adds a folder of fonts does its work in a child process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/text/fonts.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {
namespace {

TEST(FontsTest, OnlyTheGamesOwnFacesAreKnown) {
  // The machine has other fonts (DejaVu at least, and the sans-serif CJK faces beside ours); none may show.
  EXPECT_THAT(Fonts::Instance().Families(),
              ::testing::ElementsAre("Gentium Book Plus", "Noto Serif CJK HK", "Noto Serif CJK JP", "Noto Serif CJK KR",
                                     "Noto Serif CJK SC", "Noto Serif CJK TC"));
}

TEST(FontsTest, EachLanguageHasItsFaceAndFamiliesResolveToThemselves) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"English", "Gentium Book Plus"},
      {"Russian", "Gentium Book Plus"},
      {"Portuguese - Brazil", "Gentium Book Plus"},
      {"Korean", "Noto Serif CJK KR"},
      {"Japanese", "Noto Serif CJK JP"},
      {"Simplified Chinese", "Noto Serif CJK SC"},
      {"Noto Serif CJK JP", "Noto Serif CJK JP"},
      {"", "Gentium Book Plus"},
  };
  const testing_support::LogCapture errors;
  for (const auto& [name, family] : cases) EXPECT_EQ(Fonts::Instance().Resolve(name), family) << name;
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
}

TEST(FontsTest, AMisspeltFamilyIsReportedOnceAndGivesTheBookFace) {
  testing_support::LogCapture errors;
  EXPECT_EQ(Fonts::Instance().Resolve("Gentium Bok Plus"), "Gentium Book Plus");
  // Take also empties the capture, so the later check of Lines sees only what the second lookup
  // logs, which must be nothing.
  EXPECT_THAT(errors.Take(), ::testing::ElementsAre(::testing::HasSubstr("\"Gentium Bok Plus\"")));
  EXPECT_EQ(Fonts::Instance().Resolve("Gentium Bok Plus"), "Gentium Book Plus");
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
  // Fontconfig would have answered with some face all the same.
  EXPECT_FALSE(Fonts::Instance().IsInstalled("Noto Sans CJK JP"));
}

TEST(FontsTest, TheGlyphTestLooksAtTheFaceAloneWithoutFallingBack) {
  struct Case {
    std::string_view Font;
    std::string_view Text;
    bool Has;
  };
  // Line feeds and tabs need no glyph, while a malformed byte makes the answer false even though
  // the other characters are there. The East Asian texts asked of the English face must fail,
  // although other installed faces could draw them.
  const Case cases[] = {
      {"English", "Lidia of Vostel", true},
      {"Russian", "\u041B\u0438\u0434\u0438\u044F \u0451\u0436", true},
      {"Portuguese - Brazil", "A\u00E7\u00E3o, cora\u00E7\u00E3o", true},
      {"English", "two\nlines\ttabbed", true},
      {"English", "\u6C34\u8ECA", false},
      {"English", "\uD55C", false},
      {"Japanese", "\u6C34\u8ECA\u5C0F\u5C4B\u3002", true},
      {"Korean", "\uBB3C\uB808\uBC29\uC557\uAC04", true},
      {"Simplified Chinese", "\u78E8\u574A\uFF0C", true},
      {"English", "bad \xFF byte", false},
  };
  for (const Case& example : cases) {
    EXPECT_EQ(Fonts::Instance().HasGlyphs(example.Font, example.Text), example.Has) << example.Text;
  }
}

TEST(FontsTest, FontsOfTheContentAreAddedToOurs) {
  // The set-up happens once a process, so it is tried in a fresh one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style runs the test program again for this statement, so Fonts is untouched
  // when Configure is called. std::exit does not destroy local variables, so the temporary folder
  // sits in an inner block that ends first, and the result is carried out in a variable: exit code
  // 0 means that both families were there.
  EXPECT_EXIT(
      {
        bool found = false;
        {
          const testing_support::TempFolder folder;
          std::filesystem::create_directories(folder.Path() / "fonts");
          // The other cut of Gentium, which the packaged folder holds but the game does not take from there.
          std::filesystem::copy_file("/usr/share/fonts/truetype/gentiumplus/GentiumPlus-Regular.ttf",
                                     folder.Path() / "fonts" / "GentiumPlus-Regular.ttf");
          Fonts::Configure({.CacheFolder = folder.Path() / "cache", .Folders = {folder.Path() / "fonts"}});
          found = Fonts::Instance().IsInstalled("Gentium Plus") && Fonts::Instance().IsInstalled("Gentium Book Plus");
        }
        std::exit(found ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine

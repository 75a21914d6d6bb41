/*
 * Checks offset conversion between three text measures, the round trip through UTF-16, and the
 * marks that stand in for malformed input. Most strings use escapes, which fix each character's
 * encoded width.
 */
#include <gtest/gtest.h>

#include "engine/text/utf.h"

namespace engine {
namespace {

TEST(UtfTest, PositionsConvertBetweenBytesCodePointsAndSixteenBitUnits) {
  // One, two, three and four bytes; the last is two 16-bit units.
  const TextPositions positions("a\u0436\u65E5\U00020000z");
  EXPECT_EQ(positions.Bytes(), 11U);
  EXPECT_EQ(positions.CodePoints(), 5U);
  EXPECT_EQ(positions.Utf16Units(), 6U);
  // Entry i of both tables is where code point i starts, and the last entry is the end of the
  // text. The z, at index 4, lies at byte 10 but unit 5, because the character before it takes
  // four bytes and two units.
  const std::size_t bytes[] = {0, 1, 3, 6, 10, 11};
  const std::size_t units[] = {0, 1, 2, 3, 5, 6};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(positions.ByteOfCodePoint(i), bytes[i]);
    EXPECT_EQ(positions.CodePointOfByte(bytes[i]), i);
    EXPECT_EQ(positions.Utf16OfByte(bytes[i]), units[i]);
    EXPECT_EQ(positions.ByteOfUtf16(units[i]), bytes[i]);
  }
  // Inside a character counts as its start; beyond the end as the end.
  EXPECT_EQ(positions.CodePointOfByte(2), 1U);
  // Units 3 and 4 are the two halves of one character, so unit 4 still answers 3.
  EXPECT_EQ(positions.CodePointOfUtf16(4), 3U);
  EXPECT_EQ(positions.ByteOfCodePoint(99), 11U);
  EXPECT_EQ(positions.CodePointOfByte(99), 5U);
}

TEST(UtfTest, SixteenBitTextRoundTripsAndLoneSurrogatesBecomeReplacementMarks) {
  const std::string text = "Vostel \u0412\u043E\u0441\u0442\u0435\u043B\u044C \u6C34\u8ECA \U0001F56F";
  EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
  EXPECT_EQ(ToUtf16("\U0001F56F"), std::u16string(u"\xD83D\xDD6F"));
  EXPECT_EQ(FromUtf16(std::u16string{u'a', char16_t{0xD800}, u'b', char16_t{0xDC00}}), "a\uFFFDb\uFFFD");
}

TEST(UtfTest, MalformedBytesAreReplacedWithoutSwallowingTheCharactersAfterThem) {
  // A cut-off sequence collapses into one mark and the space after it survives. In the next two
  // cases the second byte already rules the lead byte out, so every byte gets its own mark.
  EXPECT_EQ(ValidUtf8("ok \xF0\x9F\x95 x"), "ok \uFFFD x");
  EXPECT_EQ(ValidUtf8("\xF4\x90\x80\x80"), "\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(ValidUtf8("\xE0\x80\x80"), "\uFFFD\uFFFD\uFFFD");
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_TRUE(IsValidUtf8("a real \uFFFD is fine"));
}

}  // namespace
}  // namespace engine

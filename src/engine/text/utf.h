#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text is held as UTF-8 everywhere in the game. Positions are counted three ways: bytes (what Pango and the
// strings use), code points (what a reader calls characters), and 16-bit units (how the game's older rules count,
// as the strings of the platform it was first written for did). Every conversion between them lives here.

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `at` and moves `at` past it. A malformed sequence gives U+FFFD and moves
// past its longest start that could have been valid (at least one byte), so that no byte is read twice.
char32_t NextCodePoint(std::string_view text, std::size_t& at);
void AppendUtf8(std::string& text, char32_t codePoint);
// The text with every malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

// Lone surrogates in UTF-16 become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

// The three ways of counting positions in one UTF-8 text, both ways. A byte offset inside a character counts as
// that character's start.
class TextPositions {
 public:
  explicit TextPositions(std::string_view text);

  std::size_t Bytes() const { return _byteOfCodePoint.back(); }
  std::size_t CodePoints() const { return _byteOfCodePoint.size() - 1; }
  std::size_t Utf16Units() const { return _utf16OfCodePoint.back(); }

  // Each accepts the end (the count itself) and clamps beyond it.
  std::size_t CodePointOfByte(std::size_t byte) const;
  std::size_t ByteOfCodePoint(std::size_t codePoint) const;
  std::size_t Utf16OfCodePoint(std::size_t codePoint) const;
  // A unit inside a surrogate pair counts as its character.
  std::size_t CodePointOfUtf16(std::size_t unit) const;
  std::size_t Utf16OfByte(std::size_t byte) const { return Utf16OfCodePoint(CodePointOfByte(byte)); }
  std::size_t ByteOfUtf16(std::size_t unit) const { return ByteOfCodePoint(CodePointOfUtf16(unit)); }

 private:
  // One entry per code point, and one for the end.
  std::vector<std::size_t> _byteOfCodePoint;
  std::vector<std::size_t> _utf16OfCodePoint;
};

}  // namespace engine

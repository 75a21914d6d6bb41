/*
 * Converts text between UTF-8, code points and UTF-16, and maps positions among the three. The
 * UTF-8 readers here all step through NextCodePoint, so they agree on where a malformed sequence
 * ends. AppendUtf8 is the single writer of UTF-8, used both for cleaning text and for coming back
 * from UTF-16. TextPositions walks the text once and afterwards answers by index or binary search.
 */
#include "engine/text/utf.h"

#include <algorithm>

namespace engine {

// `at` must be below text.size(), because the lead byte is read unchecked; callers loop on that
// condition.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // The range the second byte must fall in depends on the lead, which rules out overlong forms and surrogates.
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms of code points below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // E0 followed by less than A0 would encode a value below 0x800, which fits in two bytes.
    if (lead == 0xE0) low = 0xA0;
    // ED followed by A0 or more would land in the surrogates, from 0xD800.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // F4 followed by 90 or more would pass 0x10FFFF.
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++at;
    return kReplacementCharacter;
  }
  // Keeps the lead's payload bits. For E2 82 AC the length is 3, the mask 0x0F and the start 2;
  // the loop then makes 0x82 and 0x20AC.
  char32_t code = lead & (0xFFU >> (length + 1));
  std::size_t next = at + 1;
  for (int i = 1; i < length; ++i, ++next) {
    if (next >= text.size()) {
      at = next;
      return kReplacementCharacter;
    }
    const unsigned char continuation = byte(next);
    const unsigned char least = i == 1 ? low : 0x80;
    const unsigned char most = i == 1 ? high : 0xBF;
    if (continuation < least || continuation > most) {
      // Stops on the offending byte, not after it, since it may start a character: E2 82 41 gives
      // U+FFFD and then 'A'.
      at = next;
      return kReplacementCharacter;
    }
    code = (code << 6U) | (continuation & 0x3FU);
  }
  at = next;
  return code;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  const auto put = [&](unsigned value) { text.push_back(static_cast<char>(value)); };
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacementCharacter;
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0U | (codePoint >> 6U));
    put(0x80U | (codePoint & 0x3FU));
  } else if (codePoint < 0x10000) {
    put(0xE0U | (codePoint >> 12U));
    put(0x80U | ((codePoint >> 6U) & 0x3FU));
    put(0x80U | (codePoint & 0x3FU));
  } else {
    put(0xF0U | (codePoint >> 18U));
    put(0x80U | ((codePoint >> 12U) & 0x3FU));
    put(0x80U | ((codePoint >> 6U) & 0x3FU));
    put(0x80U | (codePoint & 0x3FU));
  }
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  // Exact for well-formed text; a single bad byte grows to the three bytes of U+FFFD.
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) AppendUtf8(valid, NextCodePoint(text, at));
  return valid;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    // A real U+FFFD in the text is three bytes long; a replaced fault is shorter or differs.
    if (NextCodePoint(text, at) == kReplacementCharacter && text.substr(start, at - start) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    if (code < 0x10000) {
      units.push_back(static_cast<char16_t>(code));
    } else {
      // U+1F600 leaves 0xF600 after the subtraction, giving the pair D83D DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10U)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FFU)));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(bytes, 0x10000 + ((unit - 0xD800) << 10U) + (text[i + 1] - 0xDC00U));
      ++i;
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

// For "a", U+00E9 and U+1F600 the byte table is 0, 1, 3, 7 and the UTF-16 table 0, 1, 2, 4.
TextPositions::TextPositions(std::string_view text) {
  _byteOfCodePoint.reserve(text.size() + 1);
  _utf16OfCodePoint.reserve(text.size() + 1);
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    _byteOfCodePoint.push_back(at);
    _utf16OfCodePoint.push_back(units);
    units += NextCodePoint(text, at) >= 0x10000 ? 2 : 1;
  }
  _byteOfCodePoint.push_back(text.size());
  _utf16OfCodePoint.push_back(units);
}

std::size_t TextPositions::CodePointOfByte(std::size_t byte) const {
  // Finds the first start beyond the offset and steps back one. With starts 0, 1, 3, 7, byte 2
  // gives code point 1. The first entry is 0, so the step back cannot underflow.
  const auto after = std::upper_bound(_byteOfCodePoint.begin(), _byteOfCodePoint.end(), byte);
  return static_cast<std::size_t>(after - _byteOfCodePoint.begin()) - 1;
}

std::size_t TextPositions::ByteOfCodePoint(std::size_t codePoint) const {
  return _byteOfCodePoint[std::min(codePoint, CodePoints())];
}

std::size_t TextPositions::Utf16OfCodePoint(std::size_t codePoint) const {
  return _utf16OfCodePoint[std::min(codePoint, CodePoints())];
}

std::size_t TextPositions::CodePointOfUtf16(std::size_t unit) const {
  const auto after = std::upper_bound(_utf16OfCodePoint.begin(), _utf16OfCodePoint.end(), unit);
  return static_cast<std::size_t>(after - _utf16OfCodePoint.begin()) - 1;
}

}  // namespace engine

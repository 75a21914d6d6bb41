#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// How a run of text differs from the layout's own look.
struct TextStyle {
  bool Bold = false;
  bool Italic = false;
  bool Strike = false;
  bool Underline = false;
  bool Upper = false;
  // None: the layout's colour.
  std::optional<Color> Tint;
  // An absolute size in canvas units, or 0 for the layout's size times Scale.
  float Size = 0;
  float Scale = 1;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A byte range of the laid-out text and its style.
struct StyleRun {
  std::size_t Begin = 0;
  std::size_t End = 0;
  TextStyle Style;
};

// A text as the layout takes it: the markup read, with the positions that lead back to the source.
//
// The markup is small and forgiving, since authors and translators write it by hand:
//   <b> <i> <u> <s> (strike-through) <upper>, each closed by its </...>, in any order of nesting;
//   <#rrggbb> <#rrggbbaa> <color=#rrggbb> closed by </color>; <size=N> (canvas units) or <size=N%>, closed by
//   </size>; <br> breaks the line; <page> begins a new page; &lt; &gt; &amp; stand for < > &.
// Anything else that looks like a tag, a closing tag with nothing open, or a tag left unfinished, is shown as the
// text it is. Tags left open end with the text. Malformed UTF-8 shows as U+FFFD.
struct StyledText {
  // Valid UTF-8 for Pango. Besides the shown characters it holds U+2060 WORD JOINER between the Hangul syllables of
  // a word (Korean is written with spaces between words, while the general line-breaking rules would break between
  // any two syllables), U+2028 for <br>, and a line feed for a <page> that is not already at the start of a line.
  std::string Text;
  // Cover the whole text, in order; neighbours differ.
  std::vector<StyleRun> Runs;
  // Byte offsets of Text where a page must begin, in order.
  std::vector<std::size_t> PageBreaks;
  // For each byte offset of Text and for its end: where in the source a page that begins there begins. Tags that
  // open a style go with the text after them, tags that close one with the text before.
  std::vector<std::size_t> SourceAt;
  // The byte offset in Text of each shown character (the source's characters less its markup), and of the end.
  std::vector<std::size_t> Shown;

  // How many shown characters lie before a byte offset of Text.
  std::size_t ShownBefore(std::size_t byte) const;
  // The shown characters alone, all of them or those from the first to before the end.
  std::string ShownText() const;
  std::string ShownText(std::size_t first, std::size_t end) const;
};

// With `markup` off the text is taken as it is, only made valid and joined for Korean.
StyledText ParseMarkup(std::string_view source, bool markup = true);

// A text that the markup shows exactly as it is, such as a name that the player typed.
std::string EscapeMarkup(std::string_view text);

// The Hangul syllables, between which a word joiner keeps a word together.
bool IsHangulSyllable(char32_t codePoint);
inline constexpr char32_t kWordJoiner = 0x2060;
inline constexpr char32_t kLineSeparator = 0x2028;

}  // namespace engine

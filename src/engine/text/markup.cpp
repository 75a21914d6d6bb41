/*
 * Turns marked-up source into plain text for the layout, with style runs, page breaks and maps
 * back to the source. ParseMarkup runs a MarkupReader over it in one pass: with markup on, a '<'
 * is tried as a tag and a '&' as an entity, and whatever they refuse is shown as text. Tags change
 * counters and stacks, from which Restyle works out the current style, and Emit writes in that
 * style. Finish then fills in the run ends and closes the maps.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/utf.h"

namespace engine {
namespace {

// A tag longer than this is taken for text that happens to hold a '<'.
constexpr std::size_t kLongestTag = 64;

bool IsLineEnd(char32_t c) { return c == '\n' || c == '\r' || c == kLineSeparator || c == 0x2029; }

std::optional<Color> ParseHexColor(std::string_view hex) {
  // The length is checked first so that the value fits 32 bits. The check of the end below refuses
  // a text such as "12g456", of which only a part would be read.
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  unsigned value = 0;
  const auto [end, fault] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (fault != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
  if (hex.size() == 6) value = (value << 8U) | 0xFFU;
  const auto channel = [value](unsigned shift) { return static_cast<float>((value >> shift) & 0xFFU) / 255.0F; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Reads the source once, from left to right, writing the laid-out text and its maps as it goes.
class MarkupReader {
 public:
  MarkupReader(std::string_view source, bool markup) : _source(source), _markup(markup) {}

  StyledText Read() {
    _out.Text.reserve(_source.size());
    _out.SourceAt.reserve(_source.size() + 1);
    for (std::size_t at = 0; at < _source.size();) {
      // Both readers move the position on only when they return true. On false no state has
      // changed, and the character is shown like any other.
      if (_markup && _source[at] == '<' && ReadTag(at)) continue;
      if (_markup && _source[at] == '&' && ReadEntity(at)) continue;
      const char32_t code = NextCodePoint(_source, at);
      EmitShown(code, at);
    }
    Finish();
    return std::move(_out);
  }

 private:
  void Emit(char32_t code, std::size_t boundary) {
    // A run opens only when text is written in a new style, so a tag closed at once leaves none.
    // Its end stays 0 until Finish.
    if (_out.Runs.empty() || _out.Runs.back().Style != _style) _out.Runs.push_back({_out.Text.size(), 0, _style});
    const std::size_t before = _out.Text.size();
    AppendUtf8(_out.Text, code);
    // One entry for each byte written keeps SourceAt in step with Text.
    _out.SourceAt.insert(_out.SourceAt.end(), _out.Text.size() - before, boundary);
    _last = code;
  }

  void EmitShown(char32_t code, std::size_t sourceEnd) {
    // Two Hangul syllables of three bytes each give a Text of 9 bytes, with the joiner at byte 3
    // and Shown holding 0, 6, 9. The joiner is written before Shown is noted, so it counts as no
    // character, and it shares the source position of the syllable after it.
    if (IsHangulSyllable(code) && IsHangulSyllable(_last)) Emit(kWordJoiner, _pending);
    _out.Shown.push_back(_out.Text.size());
    Emit(code, _pending);
    _pending = sourceEnd;
  }

  bool AtLineStart() const { return _out.Text.empty() || IsLineEnd(_last); }

  // At a '<': reads a tag that it knows and returns true, or returns false to have the '<' shown as text.
  bool ReadTag(std::size_t& at) {
    // The limit counts the brackets too. Another '<' also ends the search, so in "a < b <i>c" the
    // first '<' is shown and the tag after it is still read.
    const std::size_t limit = std::min(_source.size(), at + kLongestTag);
    std::size_t close = at + 1;
    while (close < limit && _source[close] != '>' && _source[close] != '<' && _source[close] != '\n') ++close;
    if (close >= limit || _source[close] != '>') return false;
    std::string name(_source.substr(at + 1, close - at - 1));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t end = close + 1;
    if (!Apply(name, end)) return false;
    at = _next.value_or(end);
    _next.reset();
    return true;
  }

  // Counters instead of one common stack let tags close in any order; a tag opened twice has to be
  // closed twice.
  int* Counter(std::string_view name) {
    if (name == "b") return &_bold;
    if (name == "i") return &_italic;
    if (name == "s") return &_strike;
    if (name == "u") return &_underline;
    if (name == "upper") return &_upper;
    return nullptr;
  }

  bool Apply(std::string_view name, std::size_t end) {
    const bool closing = name.starts_with('/');
    const std::string_view bare = closing ? name.substr(1) : name;
    if (int* counter = Counter(bare)) {
      if (closing && *counter == 0) return false;
      *counter += closing ? -1 : 1;
      return Restyle(closing, end);
    }
    if (!closing && name == "br") {
      // Emit is used rather than EmitShown, so the break is in Text but is not counted as a shown
      // character.
      Emit(kLineSeparator, _pending);
      _pending = end;
      return true;
    }
    if (!closing && name == "page") return PageBreak(end);
    if (!closing && (name.starts_with('#') || name.starts_with("color="))) {
      const std::string_view value = name.starts_with('#') ? name : Unquoted(name.substr(6));
      const std::optional<Color> color = value.starts_with('#') ? ParseHexColor(value.substr(1)) : std::nullopt;
      if (!color) return false;
      _colors.push_back(*color);
      return Restyle(false, end);
    }
    if (closing && bare == "color") {
      if (_colors.empty()) return false;
      _colors.pop_back();
      return Restyle(true, end);
    }
    if (!closing && name.starts_with("size=")) return OpenSize(Unquoted(name.substr(5)), end);
    if (closing && bare == "size") {
      if (_sizes.empty()) return false;
      _sizes.pop_back();
      return Restyle(true, end);
    }
    return false;
  }

  bool OpenSize(std::string_view value, std::size_t end) {
    const bool relative = value.ends_with('%');
    if (relative) value.remove_suffix(1);
    float number = 0;
    const auto [stop, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The check for a finite number is needed because from_chars also reads "inf" and "nan".
    if (fault != std::errc{} || stop != value.data() + value.size() || !std::isfinite(number) || number <= 0) {
      return false;
    }
    // Each entry holds the combined result, so closing a size takes only a pop. Inside size=40,
    // 50% gives Size 20; two nested 50% give Scale 0.25; an absolute size drops any scale around
    // it.
    TextStyle sized = _sizes.empty() ? TextStyle{} : _sizes.back();
    if (!relative) {
      sized.Size = number;
      sized.Scale = 1;
    } else if (sized.Size > 0) {
      sized.Size *= number / 100;
    } else {
      sized.Scale *= number / 100;
    }
    _sizes.push_back(sized);
    return Restyle(false, end);
  }

  bool Restyle(bool closing, std::size_t end) {
    _style.Bold = _bold > 0;
    _style.Italic = _italic > 0;
    _style.Strike = _strike > 0;
    _style.Underline = _underline > 0;
    _style.Upper = _upper > 0;
    _style.Tint = _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back());
    _style.Size = _sizes.empty() ? 0 : _sizes.back().Size;
    _style.Scale = _sizes.empty() ? 1 : _sizes.back().Scale;
    // A closing tag stays with the text before it; an opening one waits for the text it styles.
    if (closing) _pending = end;
    return true;
  }

  bool PageBreak(std::size_t end) {
    // A line break written right after the tag would leave the next page starting with an empty line.
    if (end < _source.size() && _source[end] == '\r') ++end;
    if (end < _source.size() && _source[end] == '\n') ++end;
    // For "a<page>\nb" the source's line feed is skipped and this one written instead: Text is
    // "a\nb", the page begins at byte 2, and SourceAt gives 8 for it.
    if (!AtLineStart()) {
      Emit('\n', _pending);
      _pageNewline = _out.Text.size();
    }
    // There is no break at the very start and no second one at the same place, so repeated page
    // tags make no empty pages.
    if (!_out.Text.empty() && (_out.PageBreaks.empty() || _out.PageBreaks.back() != _out.Text.size())) {
      _out.PageBreaks.push_back(_out.Text.size());
    }
    _pending = end;
    _next = end;
    return true;
  }

  bool ReadEntity(std::size_t& at) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& [entity, character] : kEntities) {
      if (_source.substr(at).starts_with(entity)) {
        at += entity.size();
        EmitShown(static_cast<char32_t>(character), at);
        return true;
      }
    }
    return false;
  }

  void Finish() {
    // A break at the very end would only add an empty page.
    if (!_out.PageBreaks.empty() && _out.PageBreaks.back() == _out.Text.size()) {
      _out.PageBreaks.pop_back();
      // Only a line feed that the page tag added is taken back; one from the source stays. A run
      // that began at it would now be empty, so it goes too.
      if (_pageNewline == _out.Text.size()) {
        _out.Text.pop_back();
        _out.SourceAt.pop_back();
        if (!_out.Runs.empty() && _out.Runs.back().Begin == _out.Text.size()) _out.Runs.pop_back();
      }
    }
    for (std::size_t i = 0; i < _out.Runs.size(); ++i) {
      _out.Runs[i].End = i + 1 < _out.Runs.size() ? _out.Runs[i + 1].Begin : _out.Text.size();
    }
    // Both maps get an entry for the end, so even an empty source leaves one in each; ShownBefore
    // relies on it when it steps back from the end of Shown.
    _out.SourceAt.push_back(_source.size());
    _out.Shown.push_back(_out.Text.size());
  }

  std::string_view _source;
  bool _markup;
  StyledText _out;
  TextStyle _style;
  // Where in the source the piece that the next shown character begins starts.
  std::size_t _pending = 0;
  char32_t _last = 0;
  std::size_t _pageNewline = std::string::npos;
  // Where reading goes on when a tag took more than itself.
  std::optional<std::size_t> _next;
  int _bold = 0;
  int _italic = 0;
  int _strike = 0;
  int _underline = 0;
  int _upper = 0;
  std::vector<Color> _colors;
  std::vector<TextStyle> _sizes;
};

}  // namespace

bool IsHangulSyllable(char32_t codePoint) { return codePoint >= 0xAC00 && codePoint <= 0xD7A3; }

// The end entry is left out of the search, so the result is at most the number of characters. With
// Shown holding 0, 6, 9, byte 3 gives 1 and byte 9 gives 2.
std::size_t StyledText::ShownBefore(std::size_t byte) const {
  return static_cast<std::size_t>(std::lower_bound(Shown.begin(), Shown.end() - 1, byte) - Shown.begin());
}

std::string StyledText::ShownText() const { return ShownText(0, Shown.empty() ? 0 : Shown.size() - 1); }

std::string StyledText::ShownText(std::size_t first, std::size_t end) const {
  std::string shown;
  end = std::min(end, Shown.empty() ? 0 : Shown.size() - 1);
  for (std::size_t i = first; i < end; ++i) {
    std::size_t at = Shown[i];
    const std::size_t start = at;
    // The character's own length is decoded rather than taken from the next offset, which would
    // bring joiners and added breaks along.
    NextCodePoint(Text, at);
    shown.append(Text, start, at - start);
  }
  return shown;
}

StyledText ParseMarkup(std::string_view source, bool markup) { return MarkupReader(source, markup).Read(); }

// A '>' can stay, since only '<' and '&' begin anything. Escaping '&' keeps a typed "&lt;" from
// turning into '<'.
std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '<') {
      escaped += "&lt;";
    } else if (c == '&') {
      escaped += "&amp;";
    } else {
      escaped.push_back(c);
    }
  }
  return escaped;
}

}  // namespace engine

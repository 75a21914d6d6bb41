/*
 * Works a text out in stages and keeps each stage's result until a setter marks it stale. Read
 * parses the markup, Shape has Pango break the lines and records their boxes, Place gives them
 * positions and groups them into pages, and Rasterise draws one page with Cairo. The setters
 * record a value and what it makes stale; the result methods call Update first, which runs the
 * stages from the stalest one down. Each stage reads what earlier ones left in _styled,
 * _pango->Lines and _pages, so their order is fixed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/text/fonts.h"
#include "engine/text/pango_state.h"

namespace engine {
namespace {

// Sizes within this of each other, in canvas units, count as equal: Pango measures in 1/1024ths.
constexpr double kTolerance = 0.01;
// The largest side of a texture the renderer can be relied on to take.
constexpr int kLargestTexture = 8192;

double Units(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }
int PangoUnits(double units) { return static_cast<int>(std::lround(units * PANGO_SCALE)); }
// Pango's channels have 16 bits: 0.5 becomes 32768, and values outside 0 to 1 are clamped first so
// that the cast cannot wrap.
guint16 Channel(float value) { return static_cast<guint16>(std::lround(std::clamp(value, 0.0F, 1.0F) * 65535)); }

// The CJK faces hold the forms of several languages; telling Pango the language picks the right ones.
const char* LanguageOf(std::string_view family) {
  if (family == kJapaneseFamily) return "ja";
  if (family == kKoreanFamily) return "ko";
  if (family == kChineseFamily) return "zh-cn";
  return nullptr;
}

// Begin and end are byte offsets into the UTF-8 text, end exclusive. The list takes ownership of
// the attribute, so callers must not free it.
void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

void InsertStyle(PangoAttrList* list, const TextStyle& style, std::size_t begin, std::size_t end) {
  if (style.Bold) Insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), begin, end);
  if (style.Italic) Insert(list, pango_attr_style_new(PANGO_STYLE_ITALIC), begin, end);
  if (style.Strike) Insert(list, pango_attr_strikethrough_new(TRUE), begin, end);
  if (style.Underline) Insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), begin, end);
  if (style.Upper) Insert(list, pango_attr_text_transform_new(PANGO_TEXT_TRANSFORM_UPPERCASE), begin, end);
  if (style.Tint) {
    const Color& tint = *style.Tint;
    Insert(list, pango_attr_foreground_new(Channel(tint.R), Channel(tint.G), Channel(tint.B)), begin, end);
    if (tint.A < 1) Insert(list, pango_attr_foreground_alpha_new(Channel(tint.A)), begin, end);
  }
  // An absolute size wins over a scale. The scale multiplies the layout's base size, so scaled
  // runs follow each size that the fitting tries, while absolute ones do not.
  if (style.Size > 0) {
    Insert(list, pango_attr_size_new_absolute(PangoUnits(style.Size)), begin, end);
  } else if (style.Scale != 1) {
    Insert(list, pango_attr_scale_new(style.Scale), begin, end);
  }
}

// The markup's runs, with the characters coloured in code laid over them. Pango lets the attribute that starts
// last win, so the runs are cut where a colouring begins or ends rather than layered.
PangoAttrList* MakeAttributes(const StyledText& styled, const std::vector<CharacterColor>& colors, bool upper,
                              std::string_view family) {
  // The caller owns the list returned and drops its reference once Configure has handed it to a
  // layout, which holds its own.
  PangoAttrList* list = pango_attr_list_new();
  const std::size_t length = styled.Text.size();
  if (upper) Insert(list, pango_attr_text_transform_new(PANGO_TEXT_TRANSFORM_UPPERCASE), 0, length);
  if (const char* language = LanguageOf(family)) {
    Insert(list, pango_attr_language_new(pango_language_from_string(language)), 0, length);
  }
  struct Span {
    std::size_t Begin;
    std::size_t End;
    Color Tint;
  };
  std::vector<Span> spans;
  // Shown has one entry more than there are shown characters, the closing position, so Shown[end]
  // is valid even for a colouring that reaches the last character. Shown must therefore hold at
  // least that entry.
  const std::size_t shownCount = styled.Shown.size() - 1;
  for (const CharacterColor& color : colors) {
    const std::size_t first = std::min(color.First, shownCount);
    const std::size_t end = std::min(color.End, shownCount);
    if (first < end) spans.push_back({styled.Shown[first], styled.Shown[end], color.Tint});
  }
  for (const StyleRun& run : styled.Runs) {
    // Collects the run's own ends and each span edge strictly inside it. A run of bytes 0 to 10
    // with a span from 4 to 7 is cut at 0, 4, 7 and 10 and gives three pieces, of which the middle
    // one takes the tint.
    std::vector<std::size_t> cuts{run.Begin, run.End};
    for (const Span& span : spans) {
      if (span.Begin > run.Begin && span.Begin < run.End) cuts.push_back(span.Begin);
      if (span.End > run.Begin && span.End < run.End) cuts.push_back(span.End);
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
      TextStyle style = run.Style;
      // The latest colouring given wins where several cover a character.
      for (const Span& span : spans) {
        if (span.Begin <= cuts[i] && cuts[i] < span.End) style.Tint = span.Tint;
      }
      InsertStyle(list, style, cuts[i], cuts[i + 1]);
    }
  }
  return list;
}

// Applies what the wrapped layout and the measuring one have in common, so that both shape the
// text alike; width and justification are left to the caller. Pango copies the text and the font
// description and takes its own reference to the attributes.
void Configure(PangoLayout* layout, const StyledText& styled, const std::string& family, float size,
               PangoAttrList* attributes) {
  pango_layout_set_text(layout, styled.Text.data(), static_cast<int>(styled.Text.size()));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family.c_str());
  pango_font_description_set_absolute_size(font, PangoUnits(size));
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_attributes(layout, attributes);
  pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
  // Lines break between words only, so a word wider than the box makes a line that overflows,
  // which Place reports and the fitting of the size relies on.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
}

// Cairo stores colours already multiplied by alpha, while Pixels holds them straight. The surface
// must be flushed before its data is read, as Rasterise does.
Pixels Unpremultiplied(cairo_surface_t* surface) {
  Pixels pixels;
  pixels.Width = cairo_image_surface_get_width(surface);
  pixels.Height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  pixels.Data.resize(static_cast<std::size_t>(pixels.Width) * static_cast<std::size_t>(pixels.Height));
  for (int y = 0; y < pixels.Height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < pixels.Width; ++x) {
      const std::uint32_t premultiplied = row[x];
      const std::uint32_t alpha = premultiplied >> 24U;
      std::uint32_t straight = 0;
      if (alpha == 0xFF) {
        straight = premultiplied;
      } else if (alpha != 0) {
        // Divides by alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 =
        // 128. The cap keeps a result above 255 from spilling into the next channel.
        const auto channel = [&](unsigned shift) {
          const std::uint32_t value = (premultiplied >> shift) & 0xFFU;
          return std::min<std::uint32_t>(0xFF, (value * 0xFF + alpha / 2) / alpha) << shift;
        };
        straight = (alpha << 24U) | channel(16) | channel(8) | channel(0);
      }
      pixels.Data[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.Width) + static_cast<std::size_t>(x)] =
          straight;
    }
  }
  return pixels;
}

}  // namespace

struct TextLayout::Pango {
  struct Line {
    // Byte offset in the styled text, the same measure that PageBreaks holds and SourceAt is
    // indexed by.
    int Start = 0;
    // Where the line's origin stands from the box's left edge.
    double X = 0;
    // From the top of the whole text, as if it were one long page.
    double Top = 0;
    double Height = 0;
    double Ascent = 0;
    double Width = 0;
    double LogicalX = 0;
    // Still in Pango units and measured from the line's origin on the baseline, unlike the fields
    // above.
    PangoRectangle Ink{};
    // Stays false for the last line, which has no line after it to read this from.
    bool EndsParagraph = false;
  };

  PangoLayout* Layout = nullptr;
  PangoLayout* Measure = nullptr;
  std::string Family;
  // One entry for each line of Layout and in the same order; Rasterise walks the two side by side.
  std::vector<Line> Lines;

  ~Pango() {
    if (Layout != nullptr) g_object_unref(Layout);
    if (Measure != nullptr) g_object_unref(Measure);
  }
};

TextLayout::TextLayout() : _pango(std::make_unique<Pango>()) {}
TextLayout::~TextLayout() = default;

// Only ever raises the level, so a small change does not hide a larger one before it: after
// SetText, a new height leaves the level at Reading. Update alone lowers it.
void TextLayout::MarkStale(Stale level) {
  _stale = std::max(_stale, level);
  _pixelsStale = true;
}

void TextLayout::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  MarkStale(Stale::Reading);
  _measureStale = true;
}

void TextLayout::SetMarkup(bool markup) {
  if (markup == _markup) return;
  _markup = markup;
  MarkStale(Stale::Reading);
  _measureStale = true;
}

void TextLayout::SetFont(std::string_view familyOrLanguage) {
  if (familyOrLanguage == _font) return;
  _font = familyOrLanguage;
  MarkStale(Stale::Shaping);
  _measureStale = true;
}

void TextLayout::SetSize(float units) {
  if (units == _size || !(units > 0)) return;
  _size = units;
  MarkStale(Stale::Shaping);
  _measureStale = true;
}

void TextLayout::SetBox(float width, float height) {
  width = std::max(width, 0.0F);
  height = std::max(height, 0.0F);
  if (width == _width && height == _height) return;
  // The width moves the line breaks; the height only where pages end, unless the size is fitted to it.
  const bool shaping = width != _width || _autoSize;
  _width = width;
  _height = height;
  MarkStale(shaping ? Stale::Shaping : Stale::Placing);
}

void TextLayout::SetWrap(bool wrap) {
  if (wrap == _wrap) return;
  _wrap = wrap;
  MarkStale(Stale::Shaping);
}

void TextLayout::SetAlignment(TextAlignment alignment) {
  if (alignment == _alignment) return;
  // Pango widens the spaces of justified lines itself, so turning justification on or off needs
  // new shaping; other alignments only shift lines that are already shaped.
  const bool justified = HorizontalPart(alignment) == 3 || HorizontalPart(_alignment) == 3;
  _alignment = alignment;
  MarkStale(justified ? Stale::Shaping : Stale::Placing);
}

void TextLayout::SetLineSpacing(float factor) {
  if (factor == _lineSpacing) return;
  _lineSpacing = factor;
  // Spacing alters the height of the text, so under auto-size another size may now be the largest
  // that fits, and the search must run again.
  MarkStale(_autoSize ? Stale::Shaping : Stale::Placing);
}

void TextLayout::SetParagraphSpacing(float ems) {
  if (ems == _paragraphSpacing) return;
  _paragraphSpacing = ems;
  MarkStale(_autoSize ? Stale::Shaping : Stale::Placing);
}

void TextLayout::SetUpperCase(bool upper) {
  if (upper == _upper) return;
  _upper = upper;
  MarkStale(Stale::Shaping);
  _measureStale = true;
}

void TextLayout::SetPageMode(bool pageMode) {
  if (pageMode == _pageMode) return;
  _pageMode = pageMode;
  MarkStale(Stale::Placing);
}

void TextLayout::SetAutoSize(bool autoSize, float least, float most) {
  if (autoSize == _autoSize && least == _leastSize && most == _mostSize) return;
  _autoSize = autoSize;
  _leastSize = least;
  _mostSize = most;
  MarkStale(Stale::Shaping);
  _measureStale = true;
}

void TextLayout::SetCharacterColors(std::vector<CharacterColor> colors) {
  if (colors == _characterColors) return;
  _characterColors = std::move(colors);
  // Pango takes colours as attributes of the text, which it shapes again when they change.
  MarkStale(Stale::Shaping);
}

void TextLayout::SetColor(Color color) {
  if (color == _color) return;
  _color = color;
  _pixelsStale = true;
}

void TextLayout::SetPixelsPerUnit(float pixels) {
  if (pixels == _pixelsPerUnit || !(pixels > 0)) return;
  _pixelsPerUnit = pixels;
  _pixelsStale = true;
}

void TextLayout::SetPage(int page) {
  if (page == _page) return;
  // Turning to a page beyond the last still shows the last, and costs nothing.
  const int count = static_cast<int>(_pages.size());
  // The page count can be trusted only while nothing is stale. With 3 pages and page 3 shown,
  // asking for page 5 clamps to 3 both times and keeps the pixels.
  const bool same = _stale == Stale::None && count > 0 && std::clamp(page, 1, count) == std::clamp(_page, 1, count);
  _page = page;
  if (!same) _pixelsStale = true;
}

// ---- Working out

void TextLayout::Update() {
  if (_stale == Stale::None) return;
  if (_stale >= Stale::Reading) Read();
  if (_stale >= Stale::Shaping) {
    _pango->Family = Fonts::Instance().Resolve(_font);
    bool probed = false;
    if (!_autoSize) {
      _usedSize = _size;
    } else {
      // Fitting grows with the size as a rule, so the largest whole size that fits is found by halving.
      float low = std::ceil(_leastSize);
      float high = std::floor(_mostSize);
      float best = std::max(_leastSize, 1.0F);
      // Tries whole sizes only: between 10 and 72 the first is 41, then 57 if that fits or 25 if
      // it does not.
      while (low <= high) {
        const float middle = std::floor((low + high) / 2);
        // FitsBox reads the overflow flag that Place sets from the lines Shape has just made, so
        // all three run in this order for each size tried.
        Shape(middle);
        Place();
        probed = true;
        if (FitsBox()) {
          best = middle;
          low = middle + 1;
        } else {
          high = middle - 1;
        }
      }
      _usedSize = best;
    }
    // The last size tried may already be the one chosen.
    if (!probed || _layoutSize != _usedSize) Shape(_usedSize);
  }
  Place();
  _stale = Stale::None;
}

void TextLayout::Read() { _styled = ParseMarkup(_text, _markup); }

void TextLayout::Shape(float size) {
  Pango& pango = *_pango;
  if (pango.Layout == nullptr) pango.Layout = pango_layout_new(Fonts::Instance().Shared().Context);
  PangoAttrList* attributes = MakeAttributes(_styled, _characterColors, _upper, pango.Family);
  Configure(pango.Layout, _styled, pango.Family, size, attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_width(pango.Layout, _wrap && _width > 0 ? PangoUnits(_width) : -1);
  pango_layout_set_justify(pango.Layout, HorizontalPart(_alignment) == 3 ? TRUE : FALSE);
  ++_layouts;

  pango.Lines.clear();
  for (GSList* item = pango_layout_get_lines_readonly(pango.Layout); item != nullptr; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    PangoRectangle logical{};
    Pango::Line box;
    // Extents are relative to the baseline with y downwards, so logical.y is negative above it and
    // its negation is the ascent.
    pango_layout_line_get_extents(line, &box.Ink, &logical);
    box.Start = line->start_index;
    box.Height = Units(logical.height);
    box.Ascent = Units(-logical.y);
    box.Width = Units(logical.width);
    box.LogicalX = Units(logical.x);
    if (item->next != nullptr) box.EndsParagraph = static_cast<PangoLayoutLine*>(item->next->data)->is_paragraph_start;
    pango.Lines.push_back(box);
  }
  _layoutSize = size;
}

void TextLayout::Place() {
  std::vector<Pango::Line>& lines = _pango->Lines;
  const bool empty = _styled.Text.empty();
  double widest = 0;
  for (const Pango::Line& line : lines) widest = std::max(widest, line.Width);
  const double across = _width > 0 ? _width : widest;
  const int horizontal = HorizontalPart(_alignment);
  const double share = horizontal == 1 ? 0.5 : horizontal == 2 ? 1.0 : 0.0;
  double top = 0;
  for (Pango::Line& line : lines) {
    line.X = (across - line.Width) * share - line.LogicalX;
    line.Top = top;
    // The factor sets the distance between line tops and adds nothing below the last line: two
    // lines of 20 at a factor of 1.5 stand at 0 and 30 and end at 50.
    top += line.Height * _lineSpacing + (line.EndsParagraph ? _paragraphSpacing * _layoutSize : 0);
  }
  const double bottom = lines.empty() ? 0 : lines.back().Top + lines.back().Height;
  _extent = empty ? Vec2{} : Vec2{static_cast<float>(widest), static_cast<float>(bottom)};

  // Pages: a forced break begins a page wherever it falls; otherwise a page takes lines while they fit.
  _pages.clear();
  const auto pageHeight = [&](std::size_t first, std::size_t end) {
    return end > first ? lines[end - 1].Top + lines[end - 1].Height - lines[first].Top : 0.0;
  };
  std::size_t first = 0;
  const auto close = [&](std::size_t end) {
    TextPage page;
    page.FirstLine = static_cast<int>(first);
    page.LineCount = static_cast<int>(end - first);
    page.Height = static_cast<float>(pageHeight(first, end));
    _pages.push_back(page);
    first = end;
  };
  for (std::size_t i = 1; i < lines.size() && _pageMode; ++i) {
    const auto start = static_cast<std::size_t>(lines[i].Start);
    // PageBreaks must be sorted for this search, and a break counts only if a line starts exactly
    // at its offset.
    const bool forced = std::ranges::binary_search(_styled.PageBreaks, start);
    // Measures the page as if line i were added. With lines of 20 and a box of 50, the third would
    // reach 60, so the page closes after two. As i is always past first, a closed page holds at
    // least one line, even one taller than the box.
    const bool full = _height > 0 && pageHeight(first, i + 1) > _height + kTolerance;
    if (forced || full) close(i);
  }
  // Runs even when there are no lines, so _pages is never empty after Place; PageAt, ShownPage and
  // the calls to back() below rely on that.
  close(lines.size());
  for (std::size_t i = 0; i < _pages.size(); ++i) {
    TextPage& page = _pages[i];
    const auto startByte =
        page.LineCount > 0 ? static_cast<std::size_t>(lines[static_cast<std::size_t>(page.FirstLine)].Start) : 0;
    // The first page starts at 0 rather than at its first shown byte, so markup ahead of the text
    // belongs to it.
    page.SourceBegin = i == 0 ? 0 : _styled.SourceAt[startByte];
    page.ShownBegin = i == 0 ? 0 : _styled.ShownBefore(startByte);
    if (i > 0) {
      _pages[i - 1].SourceEnd = page.SourceBegin;
      _pages[i - 1].ShownEnd = page.ShownBegin;
    }
  }
  _pages.back().SourceEnd = _text.size();
  _pages.back().ShownEnd = _styled.Shown.size() - 1;

  _overflows = false;
  if (!empty) {
    for (const Pango::Line& line : lines) {
      if (_width > 0 && line.Width > _width + kTolerance) _overflows = true;
    }
    for (const TextPage& page : _pages) {
      if (_height > 0 && page.Height > _height + kTolerance) _overflows = true;
    }
  }
}

bool TextLayout::FitsBox() const { return !_overflows; }

// ---- Results

float TextLayout::UsedSize() {
  Update();
  return _usedSize;
}

Vec2 TextLayout::Extent() {
  Update();
  return _extent;
}

float TextLayout::NaturalWidth() {
  Update();
  // Under auto-size a change of the box can alter the used size without setting _measureStale, so
  // the size is compared as well.
  if (_measureStale || _measuredSize != _usedSize) {
    Pango& pango = *_pango;
    if (pango.Measure == nullptr) pango.Measure = pango_layout_new(Fonts::Instance().Shared().Context);
    PangoAttrList* attributes = MakeAttributes(_styled, _characterColors, _upper, pango.Family);
    Configure(pango.Measure, _styled, pango.Family, _usedSize, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_width(pango.Measure, -1);
    PangoRectangle logical{};
    pango_layout_get_extents(pango.Measure, nullptr, &logical);
    _naturalWidth = _styled.Text.empty() ? 0 : static_cast<float>(Units(logical.width));
    _measuredSize = _usedSize;
    _measureStale = false;
  }
  return _naturalWidth;
}

int TextLayout::LineCount() {
  Update();
  return _styled.Text.empty() ? 0 : static_cast<int>(_pango->Lines.size());
}

bool TextLayout::Overflows() {
  Update();
  return _overflows;
}

int TextLayout::PageCount() {
  Update();
  return static_cast<int>(_pages.size());
}

TextPage TextLayout::PageAt(int page) {
  Update();
  return _pages[static_cast<std::size_t>(std::clamp(page, 1, static_cast<int>(_pages.size())) - 1)];
}

int TextLayout::ShownPage() {
  Update();
  return std::clamp(_page, 1, static_cast<int>(_pages.size()));
}

const StyledText& TextLayout::Styled() {
  Update();
  return _styled;
}

const TextRaster& TextLayout::Raster() {
  Update();
  if (_pixelsStale) Rasterise();
  return _raster;
}

void TextLayout::Rasterise() {
  // Cleared before the drawing, so a surface that fails is not tried again until something
  // changes; until then the raster stays empty.
  _pixelsStale = false;
  _raster = {};
  if (_styled.Text.empty()) return;
  const TextPage& page = _pages[static_cast<std::size_t>(ShownPage() - 1)];
  const std::vector<Pango::Line>& lines = _pango->Lines;
  const auto first = static_cast<std::size_t>(page.FirstLine);
  const auto end = first + static_cast<std::size_t>(page.LineCount);
  if (first >= end) return;
  const int vertical = VerticalPart(_alignment);
  // Tops count from the start of the whole text, so the first line's Top is taken off to bring the
  // page to the top of the box. A page 40 high in a box of 100 then moves down 30 for middle and
  // 60 for bottom.
  const double shift = _height > 0 ? (_height - page.Height) * (vertical == 1   ? 0.5
                                                                : vertical == 2 ? 1.0
                                                                                : 0.0) -
                                         lines[first].Top
                                   : -lines[first].Top;

  // Everything the page's lines may touch: their boxes and their ink, which reaches past them in italics.
  double left = HUGE_VAL;
  double right = -HUGE_VAL;
  double top = HUGE_VAL;
  double bottom = -HUGE_VAL;
  for (std::size_t i = first; i < end; ++i) {
    const Pango::Line& line = lines[i];
    const double baseline = line.Top + shift + line.Ascent;
    left = std::min({left, line.X + line.LogicalX, line.X + Units(line.Ink.x)});
    right = std::max({right, line.X + line.LogicalX + line.Width, line.X + Units(line.Ink.x + line.Ink.width)});
    top = std::min({top, line.Top + shift, baseline + Units(line.Ink.y)});
    bottom = std::max({bottom, line.Top + shift + line.Height, baseline + Units(line.Ink.y + line.Ink.height)});
  }
  double scale = _pixelsPerUnit;
  const double largest = std::max(right - left, bottom - top);
  // Rounding outwards and the one-pixel margins below add at most 4 pixels to a side, hence the 4
  // kept back. A side of 10000 units at scale 1 is drawn at 0.8188 instead.
  if (largest * scale > kLargestTexture - 4) scale = (kLargestTexture - 4) / largest;
  const int x0 = static_cast<int>(std::floor(left * scale)) - 1;
  const int y0 = static_cast<int>(std::floor(top * scale)) - 1;
  const int x1 = static_cast<int>(std::ceil(right * scale)) + 1;
  const int y1 = static_cast<int>(std::ceil(bottom * scale)) + 1;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
  cairo_t* cairo = cairo_create(surface);
  // Cairo applies the scale to points first and this shift, in pixels, after it, so the corner at
  // x0, y0 lands on the surface's first pixel.
  cairo_translate(cairo, -x0, -y0);
  cairo_scale(cairo, scale, scale);
  // A faded text fades as a whole, its coloured runs with it.
  const bool faded = _color.A < 1;
  if (faded) cairo_push_group(cairo);
  cairo_set_source_rgb(cairo, _color.R, _color.G, _color.B);
  GSList* item = g_slist_nth(pango_layout_get_lines_readonly(_pango->Layout), static_cast<guint>(first));
  for (std::size_t i = first; i < end && item != nullptr; ++i, item = item->next) {
    const Pango::Line& line = lines[i];
    cairo_move_to(cairo, line.X, line.Top + shift + line.Ascent);
    pango_cairo_show_layout_line(cairo, static_cast<PangoLayoutLine*>(item->data));
  }
  if (faded) {
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, std::clamp(_color.A, 0.0F, 1.0F));
  }
  cairo_destroy(cairo);
  cairo_surface_flush(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    LogError("A text of {} x {} pixels cannot be drawn", x1 - x0, y1 - y0);
  } else {
    _raster.Image = std::make_shared<const Pixels>(Unpremultiplied(surface));
    // Divides by the scale really used, which may be below _pixelsPerUnit, so the area stays right
    // in canvas units.
    _raster.Area = {{static_cast<float>(x0 / scale), static_cast<float>(y0 / scale)},
                    {static_cast<float>(x1 / scale), static_cast<float>(y1 / scale)}};
  }
  cairo_surface_destroy(surface);
  ++_rasterisations;
}

}  // namespace engine

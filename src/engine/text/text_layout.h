#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/pixels.h"
#include "engine/content/description.h"
#include "engine/text/markup.h"

namespace engine {

// Where lines stand across the box and where the text stands in its height.
VOSTEL_ENUM(TextAlignment, TopLeft, TopCentre, TopRight, TopJustified, MiddleLeft, MiddleCentre, MiddleRight,
            MiddleJustified, BottomLeft, BottomCentre, BottomRight, BottomJustified)

// 0 left, 1 centre, 2 right, 3 justified.
inline int HorizontalPart(TextAlignment alignment) { return static_cast<int>(alignment) % 4; }
// 0 top, 1 middle, 2 bottom.
inline int VerticalPart(TextAlignment alignment) { return static_cast<int>(alignment) / 4; }

// One page of a text in page mode; a text out of page mode is one page.
struct TextPage {
  // Bytes of the source text, markup included. The pages' ranges follow one another and cover the whole source, so
  // no character is lost between pages or shown on two.
  std::size_t SourceBegin = 0;
  std::size_t SourceEnd = 0;
  // Indices of shown characters (see StyledText::Shown).
  std::size_t ShownBegin = 0;
  std::size_t ShownEnd = 0;
  int FirstLine = 0;
  int LineCount = 0;
  // In canvas units, from the top of its first line to the bottom of its last.
  float Height = 0;
};

// A text rasterised: the pixels, not premultiplied, and where they lie in canvas units, measured from the box's
// top-left corner with y downwards. No pixels when nothing is shown.
struct TextRaster {
  std::shared_ptr<const Pixels> Image;
  Rect Area;
};

// Colours shown characters first..end-1 (indices of StyledText::Shown), over the markup's own colours.
struct CharacterColor {
  std::size_t First = 0;
  std::size_t End = 0;
  Color Tint;

  friend bool operator==(const CharacterColor&, const CharacterColor&) = default;
};

// The one owner of Pango. It lays a text out in canvas units, so that the lines, the pages and the sizes are the
// same at any size of the window, and rasterises it with Cairo at whatever number of pixels a unit takes at the
// moment. It keeps what it worked out and redoes only what a change makes stale: the reading of the markup, the
// shaping and breaking of lines, the placing of lines on pages, and the pixels are each redone only when something
// they depend on changed, so that a new colour or a new page only rasterises again, and setting anything to what
// it already is costs nothing. It tells the laid-out size, the lines and pages, and whether the text overflows its
// box, which is a fault of the content that a screen should never show.
class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // ---- What shapes the lines
  void SetText(std::string_view text);
  // Whether the text is read as markup (the default) or shown as it is.
  void SetMarkup(bool markup);
  // A family, or the name of a language for its font; empty for the book face.
  void SetFont(std::string_view familyOrLanguage);
  // The font size in canvas units.
  void SetSize(float units);
  // The box in canvas units; 0 leaves that side unbounded. Lines wrap at the width, pages end at the height.
  void SetBox(float width, float height);
  void SetWrap(bool wrap);
  void SetAlignment(TextAlignment alignment);
  // A factor of each line's natural height (1 keeps it).
  void SetLineSpacing(float factor);
  // Room after each paragraph, in multiples of the font size.
  void SetParagraphSpacing(float ems);
  void SetUpperCase(bool upper);
  // Splits the text into pages of the box's height; <page> forces a break.
  void SetPageMode(bool pageMode);
  // The largest whole size between least and most at which the text fits its box, instead of the set size;
  // the least when none fits.
  void SetAutoSize(bool autoSize, float least, float most);
  void SetCharacterColors(std::vector<CharacterColor> colors);

  // ---- What only changes the pixels
  // The colour of text that the markup does not colour; its alpha fades the whole text.
  void SetColor(Color color);
  void SetPixelsPerUnit(float pixels);
  // 1-based; out-of-range pages show the nearest one.
  void SetPage(int page);

  const std::string& Text() const { return _text; }
  bool Markup() const { return _markup; }
  float Size() const { return _size; }
  Color TextColor() const { return _color; }
  int Page() const { return _page; }

  // ---- Results, worked out when stale
  // The size used: the set one, or the fitted one.
  float UsedSize();
  // The widest line and the height of all lines one after another, in canvas units; nothing for an empty text.
  Vec2 Extent();
  // The width the text would take without wrapping.
  float NaturalWidth();
  int LineCount();
  // Whether any line is wider than the box, or the text (in page mode, a page) taller.
  bool Overflows();
  int PageCount();
  // 1-based, clamped.
  TextPage PageAt(int page);
  // The page shown, clamped.
  int ShownPage();
  const StyledText& Styled();
  // The pixels of the page shown (of all of the text out of page mode).
  const TextRaster& Raster();

  // How often the lines were shaped and the pixels made, so that tests can see what a change cost.
  int Layouts() const { return _layouts; }
  int Rasterisations() const { return _rasterisations; }

 private:
  // What a change makes stale, each level including those below it; the pixels go stale with any of them.
  enum class Stale { None, Placing, Shaping, Reading };
  void MarkStale(Stale level);
  void Update();
  void Read();
  void Shape(float size);
  void Place();
  bool FitsBox() const;
  void Rasterise();

  struct Pango;
  std::unique_ptr<Pango> _pango;

  std::string _text;
  bool _markup = true;
  std::string _font;
  float _size = 30;
  float _width = 0;
  float _height = 0;
  bool _wrap = true;
  TextAlignment _alignment = TextAlignment::TopLeft;
  float _lineSpacing = 1;
  float _paragraphSpacing = 0;
  bool _upper = false;
  bool _pageMode = false;
  bool _autoSize = false;
  float _leastSize = 10;
  float _mostSize = 72;
  std::vector<CharacterColor> _characterColors;
  Color _color = kBlack;
  float _pixelsPerUnit = 1;
  int _page = 1;

  Stale _stale = Stale::Reading;
  bool _pixelsStale = true;
  bool _measureStale = true;
  StyledText _styled;
  float _usedSize = 30;
  // The size the lines were last shaped at, and the one the natural width was measured at.
  float _layoutSize = 30;
  float _measuredSize = -1;
  float _naturalWidth = 0;
  Vec2 _extent;
  bool _overflows = false;
  std::vector<TextPage> _pages;
  TextRaster _raster;
  int _layouts = 0;
  int _rasterisations = 0;
};

}  // namespace engine

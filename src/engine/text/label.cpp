/*
 * Copies a label's plain fields into its TextLayout and draws the raster that the layout makes of
 * them. The fields have no setters, so Apply runs before each question to the layout and before
 * drawing. Character colours are kept beside the layout with the text they were given for, and the
 * first Apply that finds another text drops them.
 */
#include "engine/text/label.h"

#include <cmath>

namespace engine {
namespace {

// A rectangle that scales in an animation would otherwise be rasterised again in every frame of it; a step of a
// sixteenth of an octave leaves it within about two per cent of sharp.
float QuantisedPixelsPerUnit(float pixels) {
  // Written as a negation so that NaN is caught along with zero and negative values.
  if (!(pixels > 0)) return 1;
  // For 1.5 pixels, log2 is about 0.585; times 16 that is 9.36, rounded to 9, and 2 to the power
  // 9/16 is about 1.477.
  return std::exp2(std::round(std::log2(pixels) * 16) / 16);
}

}  // namespace

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>()
      .Field("Text", &Label::Text)
      .Field("Markup", &Label::Markup)
      .Field("Font", &Label::Font)
      .Field("FontSize", &Label::FontSize)
      .Field("Alignment", &Label::Alignment)
      .Field("LineSpacing", &Label::LineSpacing)
      .Field("ParagraphSpacing", &Label::ParagraphSpacing)
      .Field("UpperCase", &Label::UpperCase)
      .Field("AutoSize", &Label::AutoSize)
      .Field("MinFontSize", &Label::MinFontSize)
      .Field("MaxFontSize", &Label::MaxFontSize)
      .Field("Wrap", &Label::Wrap)
      .Field("PageMode", &Label::PageMode)
      .Field("Page", &Label::Page)
      .Method("PageCount", &Label::PageCount)
      .Method("Overflows", &Label::Overflows)
      .Method("ColorCharacters", &Label::ColorCharacters)
      .Method("ClearCharacterColors", &Label::ClearCharacterColors);
}

void Label::Apply() const {
  _layout.SetText(Text);
  _layout.SetMarkup(Markup);
  _layout.SetFont(Font);
  _layout.SetSize(FontSize);
  _layout.SetAlignment(Alignment);
  _layout.SetLineSpacing(LineSpacing);
  _layout.SetParagraphSpacing(ParagraphSpacing);
  _layout.SetUpperCase(UpperCase);
  _layout.SetAutoSize(AutoSize, MinFontSize, MaxFontSize);
  _layout.SetWrap(Wrap);
  _layout.SetPageMode(PageMode);
  _layout.SetPage(Page);
  const Vec2 size = Transform().Size();
  _layout.SetBox(size.X, size.Y);
  _layout.SetColor(Tint.WithAlpha(1));
  // Colours given to characters belong to the text they were given for.
  if (_coloredText != Text) {
    _coloredText = Text;
    _colors.clear();
    _layout.SetCharacterColors({});
  }
}

TextLayout& Label::Layout() {
  Apply();
  return _layout;
}

int Label::PageCount() { return Layout().PageCount(); }

bool Label::Overflows() { return Layout().Overflows(); }

void Label::ColorCharacters(int first, int end, Color color) {
  // This comes first because the first Apply after a change of text clears the colours, and would
  // take the new range with them.
  Apply();
  if (first < 0 || end <= first) return;
  _colors.push_back({static_cast<std::size_t>(first), static_cast<std::size_t>(end), color});
  _layout.SetCharacterColors(_colors);
}

void Label::ClearCharacterColors() {
  _colors.clear();
  _layout.SetCharacterColors({});
}

float Label::PreferredSize(int axis) const {
  Apply();
  return axis == 0 ? _layout.NaturalWidth() : _layout.Extent().Y;
}

void Label::Draw(DrawContext& context) {
  Apply();
  const RectTransform& rect = Transform();
  const Vec2 across = rect.ToCanvas().XAxis;
  // The length of the transformed axis is used rather than its X alone, so that a rotation does
  // not alter the scale.
  const float scale = std::sqrt(across.X * across.X + across.Y * across.Y);
  _layout.SetPixelsPerUnit(QuantisedPixelsPerUnit(context.PixelsPerUnit * scale));
  const TextRaster& raster = _layout.Raster();
  if (!raster.Image) return;
  // The raster's area runs downwards from the box's top-left corner; the rectangle's space runs upwards.
  const Rect& box = rect.LocalRect();
  // With a box from (-100, -50) to (100, 50), an area from (10, 5) to (60, 25) becomes (-90, 25)
  // to (-40, 45).
  const Rect local{{box.Min.X + raster.Area.Min.X, box.Max.Y - raster.Area.Max.Y},
                   {box.Min.X + raster.Area.Max.X, box.Max.Y - raster.Area.Min.Y}};
  // White, because the ink already has its colour; only the alpha that Apply held back is added
  // here.
  context.AddQuad(rect, local, raster.Image, {{0, 0}, {1, 1}}, kWhite.WithAlpha(Tint.A));
}

std::string Label::ShownText() {
  const StyledText styled = ParseMarkup(Text, Markup);
  if (!PageMode) return styled.ShownText();
  // The page's range counts shown characters, which is also how StyledText numbers them.
  const TextPage page = Layout().PageAt(Page);
  return styled.ShownText(page.ShownBegin, page.ShownEnd);
}

}  // namespace engine

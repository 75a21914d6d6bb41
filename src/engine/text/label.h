#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

// A text of the interface: the words on a button, a title, or a whole page of the story. It shows its text in its
// rectangle, which gives the width lines wrap at and the height pages fill, and tells the layout how large it would
// like to be. The text's colour is the graphic's tint: its red, green and blue colour the ink where the markup does
// not, and its alpha fades the text as it is drawn, so that a fade costs nothing. The pixels are made for the
// number of window pixels a unit of its rectangle takes, so that the text is sharp at every size of the window,
// and kept until something changes; setting a field to what it already is costs nothing.
class Label : public Graphic, public ILayoutElement {
 public:
  std::string Text;
  // Whether Text is read as markup (see StyledText) or shown as it is.
  bool Markup = true;
  // A family, or a language's name for its font; empty for the book face.
  std::string Font;
  // In canvas units.
  float FontSize = 30;
  TextAlignment Alignment = TextAlignment::TopLeft;
  // A factor of the lines' natural height.
  float LineSpacing = 1;
  // Room after each paragraph, in multiples of the font size.
  float ParagraphSpacing = 0;
  bool UpperCase = false;
  // The largest whole font size from MinFontSize to MaxFontSize at which the text fits the rectangle.
  bool AutoSize = false;
  float MinFontSize = 18;
  float MaxFontSize = 72;
  bool Wrap = true;
  // Shows the text one page at a time, a page being what fits the rectangle's height.
  bool PageMode = false;
  // The page shown, from 1.
  int Page = 1;

  Label() { Tint = kBlack; }
  static void Describe(TypeBuilder<Label>& type);

  int PageCount();
  bool Overflows();
  // What a reader sees of it now: the shown characters, of the shown page in page mode, without the markup.
  std::string ShownText();
  // Colours shown characters first..end-1 over the markup's colours, as a highlight does; cleared with the text's
  // next change or by ClearCharacterColors.
  void ColorCharacters(int first, int end, Color color);
  void ClearCharacterColors();
  // The layout with this label's fields applied, for what the fields do not tell (page ranges, line counts).
  TextLayout& Layout();

  void Draw(DrawContext& context) override;
  float PreferredSize(int axis) const override;

 private:
  void Apply() const;

  mutable TextLayout _layout;
  mutable std::string _coloredText;
  mutable std::vector<CharacterColor> _colors;
};

}  // namespace engine

/*
 * Draws and measures text without fonts by giving every character the same advance. StartX decides
 * where the line begins, and both Draw and CaretRect count advances from there, so carets fall
 * exactly between the bars.
 */
#include "support/stand_in_label.h"

#include "engine/ui/text_field.h"

namespace testing_support {

using engine::Rect;
using engine::Vec2;

void StandInLabel::Describe(engine::TypeBuilder<StandInLabel>& type) {
  type.Base<engine::Graphic>()
      .Field("Text", &StandInLabel::Text)
      .Field("FontSize", &StandInLabel::FontSize)
      .Field("Centred", &StandInLabel::Centred);
}

// At font size 30 the advance is 15, so four centred characters are 60 wide and start 30 left of
// the centre. Text wider than the rect starts left of its edge.
float StandInLabel::StartX() const {
  const Rect& rect = Transform().LocalRect();
  const auto width = static_cast<float>(engine::detail::CharacterCount(Text)) * Advance();
  return Centred ? rect.Centre().X - width / 2 : rect.Min.X;
}

// The offset counts bytes of Text, not characters; one past the end gives the caret after the last
// character. The rect has no width.
Rect StandInLabel::CaretRect(std::size_t offset) {
  const Rect& rect = Transform().LocalRect();
  const auto before = static_cast<float>(engine::detail::CharacterCount(Text.substr(0, offset)));
  const float x = StartX() + before * Advance();
  const float middle = rect.Centre().Y;
  return {{x, middle - FontSize * 0.6F}, {x, middle + FontSize * 0.6F}};
}

void StandInLabel::Draw(engine::DrawContext& context) {
  const Rect& rect = Transform().LocalRect();
  const float middle = rect.Centre().Y;
  const Rect whole{{0, 0}, {1, 1}};
  float x = StartX();
  for (std::size_t at = 0; at < Text.size(); at = engine::detail::NextCharacter(Text, at)) {
    // Capitals and other tall letters stand higher than the rest, so that words keep a shape.
    const char c = Text[at];
    const bool tall = (c >= 'A' && c <= 'Z') || c == 'b' || c == 'd' || c == 'f' || c == 'h' || c == 'k' || c == 'l' ||
                      c == 't' || (c >= '0' && c <= '9');
    // A space draws nothing but still moves x on, which keeps the gaps between words.
    if (c != ' ') {
      const float top = middle + FontSize * (tall ? 0.35F : 0.15F);
      const float bottom = middle - FontSize * 0.25F;
      context.AddQuad(Transform(), {{x + Advance() * 0.15F, bottom}, {x + Advance() * 0.85F, top}}, nullptr, whole,
                      Tint);
    }
    x += Advance();
  }
}

float StandInLabel::PreferredSize(int axis) const {
  // Axis 1 is the height, which does not depend on the text; the other axis is the width of the
  // whole line.
  if (axis == 1) return FontSize * 1.3F;
  return static_cast<float>(engine::detail::CharacterCount(Text)) * Advance();
}

}  // namespace testing_support

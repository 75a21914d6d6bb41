#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_view.h"

namespace testing_support {

// Shows text as bars of ink, one for each character, with a fixed advance: enough to see where words, carets and
// compositions fall in a screenshot and to measure them exactly in a test, without fonts.
class StandInLabel : public engine::Graphic, public engine::ITextView, public engine::ILayoutElement {
 public:
  std::string Text;
  float FontSize = 30;
  bool Centred = false;

  static void Describe(engine::TypeBuilder<StandInLabel>& type);

  // Each character's advance: half the font size.
  float Advance() const { return FontSize / 2; }

  void ShowText(const std::string& text) override { Text = text; }
  const std::string& ShownText() const override { return Text; }
  engine::Rect CaretRect(std::size_t offset) override;
  void Draw(engine::DrawContext& context) override;
  float PreferredSize(int axis) const override;
  float MinSize(int axis) const override { return PreferredSize(axis); }
  int LayoutPriority() const override { return 0; }

 private:
  float StartX() const;
};

}  // namespace testing_support

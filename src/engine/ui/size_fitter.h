#pragma once

#include "engine/ui/layout.h"
#include "engine/world/component.h"

namespace engine {

VOSTEL_ENUM(FitMode, Unconstrained, MinSize, PreferredSize)

// Sizes its own rectangle to what its content needs along each axis it is told to fit, as given by the layout
// group or the text on the same object: a list that grows with its rows, a label that grows with its words.
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  FitMode HorizontalFit = FitMode::Unconstrained;
  FitMode VerticalFit = FitMode::Unconstrained;

  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  void SetLayout(int axis) override;
  bool SizesItself() const override { return true; }
};

}  // namespace engine

#pragma once

#include "engine/ui/layout.h"
#include "engine/world/component.h"

namespace engine {

class Object;
class RectTransform;

// Gives an object the sizes that content wants it to have in a layout group, over those its other components give,
// or takes it out of its group's layout altogether. A size below 0 is not given.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool IgnoreLayout = false;
  float MinWidth = -1;
  float MinHeight = -1;
  float PreferredWidth = -1;
  float PreferredHeight = -1;
  float FlexibleWidth = -1;
  float FlexibleHeight = -1;
  int Priority = 1;

  static void Describe(TypeBuilder<LayoutElement>& type);

  float MinSize(int axis) const override { return axis == 0 ? MinWidth : MinHeight; }
  float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth : PreferredHeight; }
  float FlexibleSize(int axis) const override { return axis == 0 ? FlexibleWidth : FlexibleHeight; }
  int LayoutPriority() const override { return Priority; }
};

// Whether a layout group passes over the object: it is hidden, has no rectangle, or ignores layout.
bool IgnoresLayout(const Object& object);

// Sets a rectangle's size along an axis by its SizeDelta, from its parent's size and its anchors alone, so that
// setting the same size again changes nothing.
void SetLaidOutSize(RectTransform& rect, int axis, float size);

}  // namespace engine

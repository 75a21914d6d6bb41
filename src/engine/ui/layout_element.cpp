/*
 * Decides which children a layout group leaves out, and turns a wanted size into the SizeDelta
 * that yields it under the rectangle's present anchors.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/rect_transform.h"
#include "engine/world/object.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Field("IgnoreLayout", &LayoutElement::IgnoreLayout)
      .Field("MinWidth", &LayoutElement::MinWidth)
      .Field("MinHeight", &LayoutElement::MinHeight)
      .Field("PreferredWidth", &LayoutElement::PreferredWidth)
      .Field("PreferredHeight", &LayoutElement::PreferredHeight)
      .Field("FlexibleWidth", &LayoutElement::FlexibleWidth)
      .Field("FlexibleHeight", &LayoutElement::FlexibleHeight)
      .Field("Priority", &LayoutElement::Priority);
}

bool IgnoresLayout(const Object& object) {
  if (!object.IsActiveSelf() || object.GetComponent<RectTransform>() == nullptr) return true;
  for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
    // One enabled element that asks for it is enough; a disabled one has no say.
    if (element->IsEnabled() && element->IgnoreLayout) return true;
  }
  return false;
}

void SetLaidOutSize(RectTransform& rect, int axis, float size) {
  float span = 0;
  if (const Object* parent = rect.GetObject().Parent()) {
    if (const auto* parentRect = parent->GetComponent<RectTransform>()) {
      // The anchors already span this much: in a parent 200 wide, anchors 0 and 0.5 give 100, so a
      // wanted size of 150 leaves a SizeDelta of 50.
      span = parentRect->LocalRect().Size()[axis] * (rect.AnchorMax[axis] - rect.AnchorMin[axis]);
    }
  }
  rect.SizeDelta[axis] = size - span;
}

}  // namespace engine

#include "engine/ui/size_fitter.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/object.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Field("HorizontalFit", &ContentSizeFitter::HorizontalFit).Field("VerticalFit", &ContentSizeFitter::VerticalFit);
}

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? HorizontalFit : VerticalFit;
  auto* rect = GetObject().GetComponent<RectTransform>();
  if (fit == FitMode::Unconstrained || rect == nullptr) return;
  const LayoutSizes sizes = SizesOf(*rect, axis);
  SetLaidOutSize(*rect, axis, fit == FitMode::MinSize ? sizes.Min : sizes.Preferred);
  // Placed again at once, so that the controllers after it and the children placed next see the new size.
  const Object* parent = GetObject().Parent();
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect != nullptr) rect->Place(parentRect->LocalRect(), parentRect->ToCanvas());
}

}  // namespace engine

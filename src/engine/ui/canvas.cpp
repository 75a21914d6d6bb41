/*
 * Works out how a canvas scales to the window, and whether it draws on its own. Fit must run again
 * when the window or the scaling fields change, since PixelsPerUnit and Size return what it last
 * stored.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/world/object.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("SortOrder", &Canvas::SortOrder)
      .Field("ReferenceResolution", &Canvas::ReferenceResolution)
      .Field("ScaleMode", &Canvas::ScaleMode)
      .Field("Match", &Canvas::Match)
      .Field("OverrideSorting", &Canvas::OverrideSorting);
}

void Canvas::Fit(Vec2 window) {
  const Vec2 reference{std::max(ReferenceResolution.X, 1.0F), std::max(ReferenceResolution.Y, 1.0F)};
  switch (ScaleMode) {
    case CanvasScaleMode::Expand:
      // The smaller ratio wins: a 1440 x 1080 window against 1920 x 1080 gives 0.75 and a canvas
      // of 1920 x 1440 units.
      _pixelsPerUnit = std::min(window.X / reference.X, window.Y / reference.Y);
      break;
    case CanvasScaleMode::MatchWidthOrHeight: {
      // Between the two sides on a logarithmic scale, so that halfway treats doubling and halving alike.
      const float wide = std::log2(window.X / reference.X);
      const float tall = std::log2(window.Y / reference.Y);
      // At twice the reference width and the same height, a Match of 0.5 gives 2 to the power 0.5,
      // about 1.41.
      _pixelsPerUnit = std::exp2(wide + (tall - wide) * std::clamp(Match, 0.0F, 1.0F));
      break;
    }
    case CanvasScaleMode::ConstantPixelSize:
      _pixelsPerUnit = 1;
      break;
  }
  // With Expand, a window of zero width gives 0, raised here before the divisions.
  _pixelsPerUnit = std::max(_pixelsPerUnit, 1e-4F);
  _size = {window.X / _pixelsPerUnit, window.Y / _pixelsPerUnit};
}

bool Canvas::IsRoot() const {
  if (OverrideSorting) return true;
  for (const Object* object = GetObject().Parent(); object != nullptr; object = object->Parent()) {
    if (object->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Field("Alpha", &CanvasGroup::Alpha)
      .Field("Interactable", &CanvasGroup::Interactable)
      .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts)
      .Field("IgnoreParentGroups", &CanvasGroup::IgnoreParentGroups);
}

}  // namespace engine

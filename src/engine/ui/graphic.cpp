/*
 * Carries a graphic's quad from its rectangle's own space to the frame's draw list, and gives each
 * graphic the rectangle it is placed by.
 */
#include "engine/ui/graphic.h"

#include "engine/world/object.h"

namespace engine {

void DrawContext::AddQuad(const RectTransform& rect, const Rect& local, const std::shared_ptr<const Pixels>& texture,
                          const Rect& uv, Color tint) {
  // State tint and group alpha are applied here, so graphics pass their plain Tint. A result with
  // no alpha is dropped by the list.
  tint = tint * StateTint;
  tint.A *= Alpha;
  // Window pixels grow downwards and texture rows too, so the rectangle's top (greatest y) meets the texture's top.
  const std::array<Vec2, 4> corners{ToWindow(rect, {local.Min.X, local.Max.Y}), ToWindow(rect, local.Max),
                                    ToWindow(rect, {local.Max.X, local.Min.Y}), ToWindow(rect, local.Min)};
  const std::array<Vec2, 4> uvs{uv.Min, Vec2{uv.Max.X, uv.Min.Y}, uv.Max, Vec2{uv.Min.X, uv.Max.Y}};
  List.AddQuad(texture, corners, uvs, tint, Clip);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Field("Tint", &Graphic::Tint).Field("RaycastTarget", &Graphic::RaycastTarget);
}

void Graphic::OnCreate() { Transform(); }

RectTransform& Graphic::Transform() const {
  // The pointer is looked up again once its component is destroyed, and a missing rectangle is
  // added.
  if (_rect == nullptr || _rect->IsDestroyed()) {
    _rect = GetObject().GetComponent<RectTransform>();
    if (_rect == nullptr) _rect = GetObject().AddComponent<RectTransform>();
  }
  return *_rect;
}

}  // namespace engine

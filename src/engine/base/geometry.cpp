/*
 * Places, combines and undoes affine maps and finds the upright bounds of what they map; one
 * determinant decides both whether a map can be undone and how its inverse is scaled.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Determinant(const Affine& map) { return map.XAxis.X * map.YAxis.Y - map.XAxis.Y * map.YAxis.X; }

}  // namespace

// Rectangles that do not meet give a Min beyond Max: x from 0 to 2 and from 5 to 6 gives 5 to 2,
// which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
          {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
}

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.X, 0}, {0, scale.Y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.X, Vec2{-sin, cos} * scale.Y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  Rect bounds{Apply(rect.Min), Apply(rect.Min)};
  for (const Vec2 corner : {rect.Max, Vec2{rect.Min.X, rect.Max.Y}, Vec2{rect.Max.X, rect.Min.Y}}) {
    const Vec2 p = Apply(corner);
    bounds.Min = {std::min(bounds.Min.X, p.X), std::min(bounds.Min.Y, p.Y)};
    bounds.Max = {std::max(bounds.Max.X, p.X), std::max(bounds.Max.Y, p.Y)};
  }
  return bounds;
}

bool Affine::IsInvertible() const { return std::abs(Determinant(*this)) > 1e-12F; }

Affine Affine::Inverse() const {
  // The identity is returned here, so a caller that must tell has to ask IsInvertible first.
  if (!IsInvertible()) return {};
  const float factor = 1 / Determinant(*this);
  Affine inverse{Vec2{YAxis.Y, -XAxis.Y} * factor, Vec2{-YAxis.X, XAxis.X} * factor, {}};
  // Origin is still zero here, so Apply just scales and turns: scale 2 with origin (6, 0) gives
  // (-3, 0).
  inverse.Origin = inverse.Apply(Origin) * -1;
  return inverse;
}

Affine operator*(const Affine& outer, const Affine& inner) {
  // The axes are directions, so outer.Origin must not shift them.
  const Affine turn{outer.XAxis, outer.YAxis, {}};
  return {turn.Apply(inner.XAxis), turn.Apply(inner.YAxis), outer.Apply(inner.Origin)};
}

}  // namespace engine

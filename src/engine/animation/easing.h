#pragma once

#include "engine/base/geometry.h"
#include "engine/content/description.h"

namespace engine {

// How a value travels between two points in time. Quad and Cubic start slowly (In), end slowly (Out) or both
// (InOut); Step holds the first value until the end and then jumps; Curve follows the tangents of its keys.
VOSTEL_ENUM(Easing, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, Step, Curve)

// The eased fraction of a way, for a fraction from 0 to 1 (clamped). Curve eases as Linear here: its shape comes
// from the tangents that only keyframes carry.
float Ease(Easing easing, float fraction);

// A cubic Hermite segment from a to b over a span of time, with the slopes (value per second) at both ends.
float Hermite(float a, float b, float slopeA, float slopeB, float span, float fraction);

// Part of the way from a to b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.X, b.X, t), Lerp(a.Y, b.Y, t)}; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

}  // namespace engine

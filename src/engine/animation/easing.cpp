/*
 * Computes eased fractions and curve values from the clamped fraction alone, keeping no state, so
 * calls may come in any order.
 */
#include "engine/animation/easing.h"

#include <algorithm>

namespace engine {

float Ease(Easing easing, float fraction) {
  const float t = std::clamp(fraction, 0.0F, 1.0F);
  switch (easing) {
    case Easing::Linear:
    case Easing::Curve:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return t * (2 - t);
    case Easing::InOutQuad:
      // The halves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::InCubic:
      return t * t * t;
    case Easing::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Easing::InOutCubic: {
      if (t < 0.5F) return 4 * t * t * t;
      const float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Easing::Step:
      return t < 1 ? 0.0F : 1.0F;
  }
  return t;
}

float Hermite(float a, float b, float slopeA, float slopeB, float span, float fraction) {
  const float t = std::clamp(fraction, 0.0F, 1.0F);
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Slopes are per second, so span scales them to the segment; the result is a at 0 and b at 1.
  return (2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * span * slopeA + (-2 * t3 + 3 * t2) * b +
         (t3 - t2) * span * slopeB;
}

}  // namespace engine

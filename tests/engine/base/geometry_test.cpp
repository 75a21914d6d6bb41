#include "engine/base/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Affine, ScalesThenTurnsThenMovesAndCanBeUndone) {
  const Affine map = Affine::Place({100, 0}, 0, {1, 1}) * Affine::Place({0, 10}, 90, {2, 3});
  const Vec2 mapped = map.Apply({1, 1});
  EXPECT_NEAR(mapped.X, 97, 1e-4);
  EXPECT_NEAR(mapped.Y, 12, 1e-4);

  const Vec2 back = map.Inverse().Apply(mapped);
  EXPECT_NEAR(back.X, 1, 1e-4);
  EXPECT_NEAR(back.Y, 1, 1e-4);
  EXPECT_FALSE(Affine::Place({}, 0, {0, 1}).IsInvertible());
}

}  // namespace
}  // namespace engine

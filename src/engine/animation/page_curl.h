#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// How a turning page bends; the book's fields set it.
struct PageCurlStyle {
  // Horizontal strips of the mesh, and columns in each of its four parts.
  int Rows = 16;
  int Columns = 10;
  // The radius of the roll at its widest, in page widths.
  float Radius = 0.16F;
  // How far the bottom of the fold runs ahead of the top at the middle of the turn, in page widths. Above 2/pi
  // the fold would cross the spine before the turn ends, so it is held there.
  float Tilt = 0.35F;
  // How dark the shadows are at the height of the turn, from 0 to 1.
  float Shadow = 0.45F;
};

// A corner of the turning page, in the book's space: x from -1 (the left page's outer edge) through 0 (the spine)
// to 1 (the right page's outer edge), y from 0 at the bottom to 1 at the top. Uv is the place on the picture that
// the side shows, and Shade the light that falls on it (1 for flat and facing up).
struct CurlVertex {
  Vec2 Position;
  Vec2 Uv;
  float Shade = 1;
};

// A soft shadow, as triangles whose corners carry its darkness.
struct ShadowVertex {
  Vec2 Position;
  float Darkness = 0;
};

struct CurlMesh {
  // The page's front, showing the right page's picture, and its back, showing the next left page's picture; the
  // back is drawn over the front.
  std::vector<CurlVertex> Front;
  std::vector<int> FrontIndices;
  std::vector<CurlVertex> Back;
  std::vector<int> BackIndices;
  // Under the roll, on the page it uncovers; drawn before the front.
  std::vector<ShadowVertex> RollShadow;
  std::vector<int> RollShadowIndices;
  // Along the outer edge of the part already turned over, on what lies beneath it; drawn between front and back.
  std::vector<ShadowVertex> EdgeShadow;
  std::vector<int> EdgeShadowIndices;
  // How high the page stands, from 0 when it lies flat to 1 at the height of the turn.
  float Lift = 0;
};

// The right page, turned by a fraction from 0 (lying on the right) to 1 (lying on the left, back up). Each row of
// the page is rolled about a cone whose axis leans, so that the bottom corner lifts first and the roll is tighter
// there: the part beyond the fold is wrapped round the roll and the rest lies over it, turned face down. The fold
// runs from the outer edge to the spine as the roll shrinks to nothing, so the page lands exactly on the left page;
// no row ever leaves the book's bounds, because each point only moves along its row and the fold never crosses the
// spine.
CurlMesh BuildPageCurl(float progress, const PageCurlStyle& style = {});

}  // namespace engine

#include "engine/animation/page_curl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The part of the turn in which the fold reaches the spine.
constexpr float kFoldTravel = 0.8F;
// How much darker the roll is where it turns edge-on to the light.
constexpr float kRollDarkening = 0.45F;

// One row of the page at a moment of the turn: where the fold stands and how wide the roll is there.
struct Row {
  float Y = 0;
  float Fold = 1;
  float Radius = 0;
  // The length of page beyond the fold, and where its quarter and half turns round the roll end.
  float Beyond = 0;
  float Quarter = 0;
  float Half = 0;

  // Where a point at a distance beyond the fold comes to lie, seen from above.
  float Project(float s) const {
    if (s <= Half && Radius > 0) return Fold + Radius * std::sin(s / Radius);
    return Fold - (s - Half);
  }
  float Angle(float s) const { return Radius > 0 ? std::min(s / Radius, kPi) : kPi; }
};

// Two triangles for each cell of a grid of rows of vertices. Each cell is cut along the diagonal that runs from its
// lower left to its upper right as the page is seen: where cells lie square, a software renderer draws a pair cut
// the other way as a rectangle, rounded to whole pixels, and leaves seams between them.
void AddGridIndices(std::vector<int>& indices, int rows, int columns, bool mirrored) {
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i + 1 < columns; ++i) {
      const int a = j * columns + i;
      const int b = a + 1;
      const int c = (j + 1) * columns + i + 1;
      const int d = (j + 1) * columns + i;
      if (mirrored) {
        indices.insert(indices.end(), {a, b, d, b, c, d});
      } else {
        indices.insert(indices.end(), {a, b, c, a, c, d});
      }
    }
  }
}

// A band across a row whose darkness fades linearly from `from` to nothing over `width`, cut at the book's edge.
void AddBandRow(std::vector<ShadowVertex>& band, float y, float from, float width, float darkness) {
  const float to = std::clamp(from + width, -1.0F, 1.0F);
  const float reach = width != 0 ? (to - from) / width : 1;
  band.push_back({{from, y}, darkness});
  band.push_back({{to, y}, darkness * (1 - reach)});
}

}  // namespace

CurlMesh BuildPageCurl(float progress, const PageCurlStyle& style) {
  const float p = std::clamp(progress, 0.0F, 1.0F);
  const int rows = std::max(1, style.Rows);
  const int n = std::max(1, style.Columns);
  CurlMesh mesh;
  mesh.Lift = std::max(0.0F, std::sin(kPi * p));
  // The fold's middle travels from the outer edge to the spine in the first part of the turn; in the rest the page
  // settles onto the left as its roll at the spine unwinds. The fold's lean is greatest halfway along its way and
  // held below 2/pi, which keeps the bottom of the fold from crossing the spine: sin(pi q) <= pi (1 - q).
  const float q = std::min(1.0F, p / kFoldTravel);
  const float centre = 1 - q;
  const float lean = std::clamp(style.Tilt, 0.0F, 2 / kPi) * std::sin(kPi * q);
  const float roll = std::max(0.0F, style.Radius) * std::sqrt(mesh.Lift);
  const float shadow = std::clamp(style.Shadow, 0.0F, 1.0F) * mesh.Lift;

  for (int j = 0; j <= rows; ++j) {
    Row row;
    row.Y = static_cast<float>(j) / static_cast<float>(rows);
    row.Fold = std::max(0.0F, centre + lean * (row.Y - 0.5F));
    // The roll is tighter at the bottom, where the corner leads, and unwinds as the page lands.
    row.Radius = roll * (0.55F + 0.9F * row.Y);
    row.Beyond = std::max(0.0F, 1 - row.Fold);
    row.Quarter = std::min(row.Beyond, kPi * row.Radius / 2);
    row.Half = std::min(row.Beyond, kPi * row.Radius);
    const float flat = std::min(row.Fold, 1.0F);
    const float v = 1 - row.Y;

    // The front: flat up to the fold, then a quarter turn up the roll.
    for (int i = 0; i <= n; ++i) {
      const float x = flat * static_cast<float>(i) / static_cast<float>(n);
      mesh.Front.push_back({{x, row.Y}, {x, v}, 1});
    }
    for (int i = 1; i <= n; ++i) {
      const float s = row.Quarter * static_cast<float>(i) / static_cast<float>(n);
      const float shade = 1 - kRollDarkening * (1 - std::cos(row.Angle(s)));
      mesh.Front.push_back({{row.Project(s), row.Y}, {flat + s, v}, shade});
    }
    // The back: over the top of the roll, then lying face down towards the spine. Its picture is the next left
    // page's, which it covers exactly once it has landed.
    for (int i = 0; i <= n; ++i) {
      const float s = row.Quarter + (row.Half - row.Quarter) * static_cast<float>(i) / static_cast<float>(n);
      const float shade = 1 - kRollDarkening * (1 + std::cos(row.Angle(s)));
      mesh.Back.push_back({{row.Project(s), row.Y}, {1 - (flat + s), v}, shade});
    }
    for (int i = 1; i <= n; ++i) {
      const float s = row.Half + (row.Beyond - row.Half) * static_cast<float>(i) / static_cast<float>(n);
      mesh.Back.push_back({{row.Project(s), row.Y}, {1 - std::min(flat + s, 1.0F), v}, 1 - 0.08F * mesh.Lift});
    }

    // The roll's shadow falls on the uncovered page beyond its outer side, wider and softer the higher it stands.
    const bool curled = row.Beyond > 0;
    const float outer = curled ? row.Project(row.Quarter) : 1;
    const float rollWidth = 0.05F + 0.9F * row.Radius;
    AddBandRow(mesh.RollShadow, row.Y, std::min(outer - 0.3F * rollWidth, 1.0F), rollWidth * 1.3F, curled ? shadow : 0);
    // The turned-over part's outer edge casts a narrower shadow on whatever lies under it, as it comes into being.
    const float laidOver = row.Beyond - row.Half;
    const float edge = row.Project(row.Beyond);
    const float edgeWidth = 0.03F + 0.5F * row.Radius;
    AddBandRow(mesh.EdgeShadow, row.Y, edge, -edgeWidth, shadow * 0.8F * std::clamp(laidOver / 0.05F, 0.0F, 1.0F));
  }
  // The front's columns run towards the outer edge, the back's towards the spine, and the edge shadow's too.
  AddGridIndices(mesh.FrontIndices, rows, 2 * n + 1, false);
  AddGridIndices(mesh.BackIndices, rows, 2 * n + 1, true);
  AddGridIndices(mesh.RollShadowIndices, rows, 2, false);
  AddGridIndices(mesh.EdgeShadowIndices, rows, 2, true);
  return mesh;
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/pixels.h"

namespace engine {

// One corner of a triangle, in window pixels (y down), with its place on the texture and its colour.
struct DrawVertex {
  Vec2 Position;
  Vec2 Uv;
  Color Tint;

  friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

// Triangles that share a texture and a clipping rectangle. A texture is decoded pixels that stay alive while the
// batch holds them; none means a plain colour.
struct DrawBatch {
  std::shared_ptr<const Pixels> Texture;
  // In window pixels; an empty rectangle clips nothing.
  Rect Clip;
  bool Clipped = false;
  std::vector<DrawVertex> Vertices;
  std::vector<int> Indices;

  friend bool operator==(const DrawBatch& a, const DrawBatch& b) {
    return a.Texture == b.Texture && a.Clipped == b.Clipped && (!a.Clipped || a.Clip == b.Clip) &&
           a.Vertices == b.Vertices && a.Indices == b.Indices;
  }
};

// What one frame shows, in drawing order. The engine compares it with the last frame's and draws only when they
// differ, so that a still screen costs no drawing at all.
struct DrawList {
  Color Background = kBlack;
  std::vector<DrawBatch> Batches;

  // Adds a quad given by its four corners in the order top-left, top-right, bottom-right, bottom-left.
  void AddQuad(const std::shared_ptr<const Pixels>& texture, const std::array<Vec2, 4>& corners,
               const std::array<Vec2, 4>& uvs, Color tint, const Rect* clip);
  // Adds triangles as they are, joining the last batch when it shares the texture and the clip.
  DrawBatch& BatchFor(const std::shared_ptr<const Pixels>& texture, const Rect* clip);

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine

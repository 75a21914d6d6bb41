/*
 * Gathers quads into batches, opening a new one when the texture or clip changes.
 */
#include "engine/ui/draw_list.h"

namespace engine {

DrawBatch& DrawList::BatchFor(const std::shared_ptr<const Pixels>& texture, const Rect* clip) {
  if (!Batches.empty()) {
    // Only the last batch may be joined; adding to an earlier one would change the drawing order.
    // The returned reference lasts until Batches next grows.
    DrawBatch& last = Batches.back();
    const bool sameClip = clip == nullptr ? !last.Clipped : last.Clipped && last.Clip == *clip;
    if (last.Texture == texture && sameClip) return last;
  }
  DrawBatch& batch = Batches.emplace_back();
  batch.Texture = texture;
  if (clip != nullptr) {
    batch.Clipped = true;
    batch.Clip = *clip;
  }
  return batch;
}

void DrawList::AddQuad(const std::shared_ptr<const Pixels>& texture, const std::array<Vec2, 4>& corners,
                       const std::array<Vec2, 4>& uvs, Color tint, const Rect* clip) {
  if (tint.A <= 0) return;
  DrawBatch& batch = BatchFor(texture, clip);
  const int first = static_cast<int>(batch.Vertices.size());
  for (std::size_t i = 0; i < 4; ++i) batch.Vertices.push_back({corners.at(i), uvs.at(i), tint});
  // Indices count from the batch's start: after four vertices, the next quad uses 4, 5, 6 and 4,
  // 6, 7.
  for (const int index : {0, 1, 2, 0, 2, 3}) batch.Indices.push_back(first + index);
}

}  // namespace engine

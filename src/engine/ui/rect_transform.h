#pragma once

#include "engine/base/geometry.h"
#include "engine/world/component.h"

namespace engine {

// Where a piece of the interface stands, as a rectangle within its parent's: anchors as fractions of the parent's
// rectangle, a pivot as a fraction of its own, an offset of the pivot from the anchors, and a size beyond the
// anchors' span; then scaled and turned about the pivot. Units are those of the canvas (1920 x 1080 on a 16:9
// screen), x to the right and y upwards. The layout step works out each rectangle every frame from the fields, so
// that content, code and animation may all simply set them.
class RectTransform : public Component {
 public:
  Vec2 AnchorMin{0.5F, 0.5F};
  Vec2 AnchorMax{0.5F, 0.5F};
  Vec2 Pivot{0.5F, 0.5F};
  Vec2 AnchoredPosition;
  Vec2 SizeDelta{100, 100};
  Vec2 Scale{1, 1};
  float Rotation = 0;

  static void Describe(TypeBuilder<RectTransform>& type);

  // Anchored at every corner of the parent, with no margin.
  void Stretch();
  // The size along each axis, as the last layout found it (before the first, what the fields alone make of it);
  // setting it changes SizeDelta so that it becomes so.
  Vec2 Size() const { return _placed ? _rect.Size() : SizeDelta; }
  void SetSize(Vec2 size);
  void SetSizeAlong(int axis, float size);

  // Its own rectangle, relative to its pivot, as the last layout found it.
  const Rect& LocalRect() const { return _rect; }
  // From its own space to the canvas's.
  const Affine& ToCanvas() const { return _toCanvas; }
  // Its rectangle's corners on the canvas: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> CanvasCorners() const;
  // Whether a point on the canvas falls inside its rectangle.
  bool Contains(Vec2 canvasPoint) const;
  Vec2 CanvasToLocal(Vec2 canvasPoint) const;

  // Works out this rectangle within the parent's and its place on the canvas; the layout step calls it from the
  // top of each canvas down.
  void Place(const Rect& parentRect, const Affine& parentToCanvas);

 private:
  Rect _rect{{-50, -50}, {50, 50}};
  Vec2 _parentSize;
  bool _placed = false;
  Affine _toCanvas;
};

}  // namespace engine

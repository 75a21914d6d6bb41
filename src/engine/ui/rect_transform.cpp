/*
 * Turns anchors, pivot, offset and size into a rectangle about the pivot and a transform to the
 * canvas. Place derives both from the parent's results, so a parent has to be placed before its
 * children. The corner, hit and conversion queries read what is stored, not the fields as they
 * stand now.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Field("AnchorMin", &RectTransform::AnchorMin)
      .Field("AnchorMax", &RectTransform::AnchorMax)
      .Field("Pivot", &RectTransform::Pivot)
      .Field("AnchoredPosition", &RectTransform::AnchoredPosition)
      .Field("SizeDelta", &RectTransform::SizeDelta)
      .Field("Scale", &RectTransform::Scale)
      .Field("Rotation", &RectTransform::Rotation);
}

void RectTransform::Stretch() {
  AnchorMin = {0, 0};
  AnchorMax = {1, 1};
  SizeDelta = {0, 0};
  AnchoredPosition = {0, 0};
}

void RectTransform::SetSizeAlong(int axis, float size) {
  // The span of the anchors is what the size adds to, as the parent was last laid out; a rectangle that was never
  // laid out (an object still hidden) has no span between anchors that coincide.
  const float span = (AnchorMax[axis] - AnchorMin[axis]) * _parentSize[axis];
  SizeDelta[axis] = size - span;
  // The stored rectangle follows at once, so that Size() is right before the next layout: size 200
  // with pivot 0.25 gives -50 to 150.
  _rect.Min[axis] = -size * Pivot[axis];
  _rect.Max[axis] = _rect.Min[axis] + size;
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeAlong(0, size.X);
  SetSizeAlong(1, size.Y);
}

void RectTransform::Place(const Rect& parentRect, const Affine& parentToCanvas) {
  const Vec2 parentSize = parentRect.Size();
  _parentSize = parentSize;
  _placed = true;
  const Vec2 anchorLow = parentRect.Min + parentSize * AnchorMin;
  const Vec2 anchorHigh = parentRect.Min + parentSize * AnchorMax;
  const Vec2 size = anchorHigh - anchorLow + SizeDelta;
  // The pivot's fraction is taken of the anchors' span, not of the size; where the anchors
  // coincide it has no effect here.
  const Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * Pivot + AnchoredPosition;
  _rect = {size * Pivot * -1, size * (Vec2{1, 1} - Pivot)};
  _toCanvas = parentToCanvas * Affine::Place(pivotAt, Rotation, Scale);
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
  return {_toCanvas.Apply(_rect.Min), _toCanvas.Apply({_rect.Min.X, _rect.Max.Y}), _toCanvas.Apply(_rect.Max),
          _toCanvas.Apply({_rect.Max.X, _rect.Min.Y})};
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const { return _toCanvas.Inverse().Apply(canvasPoint); }

bool RectTransform::Contains(Vec2 canvasPoint) const {
  // A scale of 0 flattens the transform and leaves no inverse; such a rectangle contains no point.
  if (!_toCanvas.IsInvertible()) return false;
  return _rect.Contains(CanvasToLocal(canvasPoint));
}

}  // namespace engine

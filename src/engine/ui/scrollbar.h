#pragma once

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/world/event.h"

namespace engine {

// A bar whose handle shows which part of something longer is in view and moves it: its size is the part in view,
// its value from 0 to 1 where that part lies. The handle's parent is the track; the scrollbar sets the handle's
// anchors within it each layout.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public ILayoutController {
 public:
  Handle<RectTransform> HandleRect;
  SlideDirection Direction = SlideDirection::BottomToTop;
  float Value = 0;
  // The handle's length as a fraction of the track.
  float Size = 0.2F;
  // With 2 or more, the value keeps to that many evenly spaced places.
  int NumberOfSteps = 0;
  Event<float> OnValueChanged;

  static void Describe(TypeBuilder<Scrollbar>& type);

  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  void SetSize(float size) { Size = std::clamp(size, 0.0F, 1.0F); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;
  void SetLayout(int axis) override;

 private:
  void Set(float value, bool notify);
  float Limit(float value) const;
  const RectTransform* Track() const;
  // Where the handle's middle stands along the track, from 0 to 1.
  float HandleCentre() const;
  float ValueAtPointer(Vec2 canvasPoint) const;

  float _grab = 0;
};

}  // namespace engine

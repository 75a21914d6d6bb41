#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/event.h"

namespace engine {

// The way a slider's or a scrollbar's value grows along its track.
VOSTEL_ENUM(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

namespace detail {
// Where a canvas point falls along a track, from 0 at its start to 1 at its end, in the direction given.
float AlongTrack(const RectTransform& track, Vec2 canvasPoint, SlideDirection direction);
int TrackAxis(SlideDirection direction);
bool IsReversed(SlideDirection direction);
}  // namespace detail

// A value between a least and a greatest that the player drags, taps or steps with keys and a gamepad. Its fill
// grows from the start of the track to the value and its handle stands at the value; both are rectangles whose
// anchors the slider sets each layout, within their parents, which make the track.
class Slider : public Selectable, public IDragHandler, public ILayoutController {
 public:
  Handle<RectTransform> FillRect;
  Handle<RectTransform> HandleRect;
  SlideDirection Direction = SlideDirection::LeftToRight;
  float MinValue = 0;
  float MaxValue = 1;
  bool WholeNumbers = false;
  float Value = 0;
  // How far a key or a gamepad moves it; 0 moves it a tenth of the range, or by one with whole numbers.
  float KeyStep = 0;
  Event<float> OnValueChanged;

  static void Describe(TypeBuilder<Slider>& type);

  // Sets the value, kept within the range and whole where asked, telling the listeners when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as a fraction of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnMove(MoveDirection direction) override;
  void SetLayout(int axis) override;

 private:
  void Set(float value, bool notify);
  float Limit(float value) const;
  const RectTransform* Track() const;
  void FollowPointer(Vec2 canvasPoint);

  // Where on the handle it was pressed, so that the handle does not jump to the pointer.
  float _grab = 0;
};

}  // namespace engine

/*
 * Turns presses, drags and navigation keys into a value, and the value back into anchors for the
 * fill and the handle. Pointer input is measured as a fraction of the track and goes through
 * SetNormalizedValue, while keys step the value itself; both end in Set, which limits it and tells
 * the listeners. Nothing moves on the screen at that moment: the next SetLayout reads the value
 * and places both parts.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/world/object.h"

namespace engine {

namespace detail {

int TrackAxis(SlideDirection direction) {
  return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool IsReversed(SlideDirection direction) {
  return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

// The result is not clamped: a pointer past an end gives less than 0 or more than 1, and Limit
// cuts the value later. On a track from -50 to 50, a point at 25 gives 0.75, or 0.25 when
// reversed.
float AlongTrack(const RectTransform& track, Vec2 canvasPoint, SlideDirection direction) {
  const int axis = TrackAxis(direction);
  const Rect& rect = track.LocalRect();
  const float length = rect.Size()[axis];
  if (length <= 0) return 0;
  const float along = (track.CanvasToLocal(canvasPoint)[axis] - rect.Min[axis]) / length;
  return IsReversed(direction) ? 1 - along : along;
}

}  // namespace detail

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Selectable>()
      .Field("FillRect", &Slider::FillRect)
      .Field("HandleRect", &Slider::HandleRect)
      .Field("Direction", &Slider::Direction)
      .Field("MinValue", &Slider::MinValue)
      .Field("MaxValue", &Slider::MaxValue)
      .Field("WholeNumbers", &Slider::WholeNumbers)
      .Field("Value", &Slider::Value)
      .Field("KeyStep", &Slider::KeyStep)
      .Field("OnValueChanged", &Slider::OnValueChanged)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
      .Method("NormalizedValue", &Slider::NormalizedValue)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

float Slider::Limit(float value) const {
  // The bounds are sorted first because MinValue may be the greater one, and std::clamp needs them
  // in order.
  value = std::clamp(value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
  return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  value = Limit(value);
  // Compared after limiting, so a drag from 3.1 to 3.3 with whole numbers stays at 3 and tells
  // nobody.
  if (value == Value) return;
  Value = value;
  if (notify) OnValueChanged.Invoke(Value);
}

float Slider::NormalizedValue() const {
  if (MaxValue == MinValue) return 0;
  // Value is a public field and may lie outside the range, so it is limited again here. A range
  // from 10 down to 0 works too: 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((Limit(Value) - MinValue) / (MaxValue - MinValue), 0.0F, 1.0F);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(MinValue + (MaxValue - MinValue) * fraction); }

// The parent of the handle comes first, then that of the fill; a slider with neither is measured
// on its own rectangle.
const RectTransform* Slider::Track() const {
  for (const Handle<RectTransform>* part : {&HandleRect, &FillRect}) {
    if (const RectTransform* rect = part->TryGet()) {
      if (const Object* parent = rect->GetObject().Parent()) {
        if (const auto* track = parent->GetComponent<RectTransform>()) return track;
      }
    }
  }
  return GetObject().GetComponent<RectTransform>();
}

void Slider::FollowPointer(Vec2 canvasPoint) {
  const RectTransform* track = Track();
  if (track == nullptr) return;
  SetNormalizedValue(detail::AlongTrack(*track, canvasPoint, Direction) - _grab);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (event.Button != 1 || !IsInteractable()) return;
  _grab = 0;
  const RectTransform* track = Track();
  const RectTransform* handle = HandleRect.TryGet();
  if (track != nullptr && handle != nullptr && handle->Contains(event.CanvasPosition)) {
    // Pressed on the handle: the value moves with the pointer from here on, not to it.
    const Vec2 centre = handle->ToCanvas().Apply(handle->LocalRect().Centre());
    // Pressed at 0.55 with the handle's centre at 0.5, this keeps 0.05, and a drag to 0.75 then
    // sets 0.7.
    _grab = detail::AlongTrack(*track, event.CanvasPosition, Direction) - detail::AlongTrack(*track, centre, Direction);
    return;
  }
  FollowPointer(event.CanvasPosition);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (event.Button == 1 && IsInteractable()) FollowPointer(event.CanvasPosition);
}

void Slider::OnMove(MoveDirection direction) {
  const int axis = detail::TrackAxis(Direction);
  const bool along = axis == 0 ? direction == MoveDirection::Left || direction == MoveDirection::Right
                               : direction == MoveDirection::Up || direction == MoveDirection::Down;
  if (!along || !IsInteractable()) {
    Selectable::OnMove(direction);
    return;
  }
  // Right and up make it grow on a track that runs that way.
  const bool forward = direction == MoveDirection::Right || direction == MoveDirection::Up;
  // On a reversed track, left or down is what adds to the fraction.
  const float sign = forward != detail::IsReversed(Direction) ? 1.0F : -1.0F;
  const float step = KeyStep > 0 ? KeyStep : WholeNumbers ? 1.0F : std::abs(MaxValue - MinValue) * 0.1F;
  // The last factor turns the step round when MaxValue is the smaller bound, so that the handle
  // still moves the way the key points.
  SetValue(Limit(Value) + sign * step * (MaxValue >= MinValue ? 1.0F : -1.0F));
}

void Slider::SetLayout(int axis) {
  // Both parts are set on the first pass, before the track and its children are placed.
  if (axis != 0) return;
  const int along = detail::TrackAxis(Direction);
  const bool reversed = detail::IsReversed(Direction);
  const float at = NormalizedValue();
  if (RectTransform* fill = FillRect.TryGet()) {
    // At a fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    fill->AnchorMin[along] = reversed ? 1 - at : 0;
    fill->AnchorMax[along] = reversed ? 1 : at;
  }
  if (RectTransform* handle = HandleRect.TryGet()) {
    handle->AnchorMin[along] = handle->AnchorMax[along] = reversed ? 1 - at : at;
  }
}

}  // namespace engine

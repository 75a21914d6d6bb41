/*
 * Keeps a handle on a track in step with a value and a size, and turns presses, drags and
 * direction keys into new values. Input goes through SetValue, which limits and rounds the value
 * and notifies only of a real change. The handle itself moves later, when SetLayout writes its
 * anchors from the current value and size.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/world/object.h"

namespace engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Base<Selectable>()
      .Field("HandleRect", &Scrollbar::HandleRect)
      .Field("Direction", &Scrollbar::Direction)
      .Field("Value", &Scrollbar::Value)
      .Field("Size", &Scrollbar::Size)
      .Field("NumberOfSteps", &Scrollbar::NumberOfSteps)
      .Field("OnValueChanged", &Scrollbar::OnValueChanged)
      .Method("SetValue", &Scrollbar::SetValue)
      .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify);
}

float Scrollbar::Limit(float value) const {
  value = std::clamp(value, 0.0F, 1.0F);
  if (NumberOfSteps > 1) {
    const auto steps = static_cast<float>(NumberOfSteps - 1);
    // Five places have four gaps: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
    value = std::round(value * steps) / steps;
  }
  return value;
}

void Scrollbar::SetValue(float value) { Set(value, true); }

void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
  value = Limit(value);
  // Compared after rounding, so dragging within one step notifies nobody.
  if (value == Value) return;
  Value = value;
  if (notify) OnValueChanged.Invoke(Value);
}

// The track is reached through the handle, so a caller that gets one may use the handle without
// testing it.
const RectTransform* Scrollbar::Track() const {
  if (const RectTransform* handle = HandleRect.TryGet()) {
    if (const Object* parent = handle->GetObject().Parent()) {
      if (const auto* track = parent->GetComponent<RectTransform>()) return track;
    }
  }
  return nullptr;
}

float Scrollbar::HandleCentre() const {
  const float size = std::clamp(Size, 0.0F, 1.0F);
  // The centre keeps half a handle from both ends: with size 0.2, value 0 puts it at 0.1 and value
  // 1 at 0.9.
  return Limit(Value) * (1 - size) + size / 2;
}

float Scrollbar::ValueAtPointer(Vec2 canvasPoint) const {
  const RectTransform* track = Track();
  const float size = std::clamp(Size, 0.0F, 1.0F);
  // A handle as long as the track has nowhere to go, and the division below would be by 0.
  if (track == nullptr || size >= 1) return Value;
  const float centre = detail::AlongTrack(*track, canvasPoint, Direction) - _grab;
  // HandleCentre the other way round: with size 0.2, a centre at 0.7 gives 0.75. Past the ends the
  // result leaves 0 to 1, and SetValue limits it.
  return (centre - size / 2) / (1 - size);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  const RectTransform* track = Track();
  if (event.Button != 1 || !IsInteractable() || track == nullptr) return;
  const RectTransform* handle = HandleRect.TryGet();
  if (handle->Contains(event.CanvasPosition)) return;
  // A press on the track beside the handle moves it a page towards the pointer.
  const float at = detail::AlongTrack(*track, event.CanvasPosition, Direction);
  // Even a very short handle moves a noticeable distance.
  const float page = std::max(Size, 0.05F);
  SetValue(Value + (at < HandleCentre() ? -page : page));
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
  const RectTransform* track = Track();
  const RectTransform* handle = HandleRect.TryGet();
  // A drag begun beside the handle centres it on the pointer; one begun on it keeps the distance
  // from its middle, so that it does not jump.
  _grab = 0;
  if (track == nullptr || !handle->Contains(event.PressCanvasPosition)) return;
  _grab = detail::AlongTrack(*track, event.PressCanvasPosition, Direction) - HandleCentre();
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (event.Button == 1 && IsInteractable()) SetValue(ValueAtPointer(event.CanvasPosition));
}

void Scrollbar::OnMove(MoveDirection direction) {
  const int axis = detail::TrackAxis(Direction);
  const bool along = axis == 0 ? direction == MoveDirection::Left || direction == MoveDirection::Right
                               : direction == MoveDirection::Up || direction == MoveDirection::Down;
  if (!along || !IsInteractable()) {
    Selectable::OnMove(direction);
    return;
  }
  const bool forward = direction == MoveDirection::Right || direction == MoveDirection::Up;
  // On a reversed bar, right or up lowers the value.
  const float sign = forward != detail::IsReversed(Direction) ? 1.0F : -1.0F;
  const float step = NumberOfSteps > 1 ? 1.0F / static_cast<float>(NumberOfSteps - 1) : 0.1F;
  SetValue(Value + sign * step);
}

void Scrollbar::SetLayout(int axis) {
  // The pass for axis 0 does the work whichever way the bar runs.
  if (axis != 0) return;
  RectTransform* handle = HandleRect.TryGet();
  if (handle == nullptr) return;
  const int along = detail::TrackAxis(Direction);
  const float size = std::clamp(Size, 0.0F, 1.0F);
  float start = Limit(Value) * (1 - size);
  // Measured from the other end: value 0 with size 0.2 starts at 0.8.
  if (detail::IsReversed(Direction)) start = 1 - size - start;
  handle->AnchorMin[along] = start;
  handle->AnchorMax[along] = start + size;
}

}  // namespace engine

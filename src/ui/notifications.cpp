/*
 * Turns pointer events into messages that open and close tooltips. HoverNotification times them:
 * entering cancels what is pending and shows now or later, and leaving hides now or later,
 * depending on the button's state and on enterTime. Notification keeps a flag instead and
 * alternates between opening and closing with each click. Both send through the world's messenger,
 * with the kind of message, the object concerned and a position on the canvas.
 */
#include "ui/notifications.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/events.h"
#include "ui/pointer_relay.h"

namespace ui {

namespace {

void LogPointerEvent(const engine::PointerEvent& event) {
  const engine::Object* pressed = event.Pressed.TryGet();
  engine::LogDebug("{}: pointer: {} pressed: {} dragging: {}", pressed != nullptr ? pressed->Name() : "none",
                   event.Pointer, pressed != nullptr, event.Dragging);
}

// A mouse that passes over without a button held asks for nothing; a finger only ever enters while it touches.
bool IsBareHover(const engine::PointerEvent& event) { return event.Pointer == 0 && !event.Pressed; }

}  // namespace

engine::Vec2 CanvasPositionOf(const engine::Object& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  // The pivot is the origin of the rectangle's own space, so mapping (0, 0) gives its place on the
  // canvas.
  return rect != nullptr ? rect->ToCanvas().Apply({0, 0}) : engine::Vec2{};
}

// ---- HoverNotification

void HoverNotification::Describe(engine::TypeBuilder<HoverNotification>& type) {
  type.Field("Parent", &HoverNotification::Parent)
      .Field("Offset", &HoverNotification::Offset)
      .Field("Position", &HoverNotification::Position)
      .Field("enterTime", &HoverNotification::enterTime)
      .Field("holdDuration", &HoverNotification::holdDuration)
      .Field("remainDuration", &HoverNotification::remainDuration)
      .Field("EnterNotification", &HoverNotification::EnterNotification)
      .Field("ExitNotification", &HoverNotification::ExitNotification)
      .Method("Show", &HoverNotification::Show)
      .Method("Hide", &HoverNotification::Hide);
}

bool HoverNotification::IsButtonInteractable() const {
  const auto* button = GetObject().GetComponent<engine::Button>();
  return button != nullptr && button->IsInteractable();
}

// A set Position wins and Offset is then ignored. Otherwise an object at (100, 50) with an Offset
// of (0, 20) gives (100, 70).
engine::Vec2 HoverNotification::TooltipPosition() const {
  if (const engine::Object* position = Position.TryGet()) return CanvasPositionOf(*position);
  return CanvasPositionOf(GetObject()) + Offset;
}

// The position is worked out when the message is sent, so a delayed Show uses the place the object
// has by then.
void HoverNotification::Show() {
  SendTooltip(GetWorld().GetMessenger(), EnterNotification, Parent.TryGet(), TooltipPosition());
}

void HoverNotification::Hide() {
  SendTooltip(GetWorld().GetMessenger(), ExitNotification, Parent.TryGet(), TooltipPosition());
}

void HoverNotification::OnPointerEnter(const engine::PointerEvent& event) {
  engine::LogDebug("Enter {}", GetObject().Name());
  LogPointerEvent(event);
  if (IsBareHover(event)) {
    engine::LogDebug("Nope");
    return;
  }
  CancelInvoke("Show");
  // A Hide still waiting from an earlier touch would otherwise close the tooltip this touch opens.
  CancelInvoke("Hide");
  enterTime = static_cast<float>(GetWorld().RealTime());
  if (IsButtonInteractable()) {
    Invoke("Show", holdDuration);
  } else {
    Show();
  }
}

void HoverNotification::OnPointerExit(const engine::PointerEvent& event) {
  engine::LogDebug("Exit {}", GetObject().Name());
  LogPointerEvent(event);
  // A touch that ends before holdDuration has passed drops its waiting Show, so a quick tap opens
  // no tooltip.
  CancelInvoke("Show");
  CancelInvoke("Hide");
  const double held = GetWorld().RealTime() - enterTime;
  // With the defaults, a button that cannot be pressed and was held for 0.3 seconds keeps its
  // tooltip for 2 more, while one held for 1 second loses it at once. A button that can be pressed
  // never waits.
  if (held > holdDuration || IsButtonInteractable()) {
    engine::LogDebug("Hide now {}", GetObject().Name());
    Hide();
  } else {
    Invoke("Hide", remainDuration);
  }
}

// ---- Notification

void Notification::Describe(engine::TypeBuilder<Notification>& type) {
  type.Field("Parent", &Notification::Parent)
      .Field("Offset", &Notification::Offset)
      .Field("Position", &Notification::Position)
      .Field("isShowingNotification", &Notification::isShowingNotification)
      .Field("EnterNotification", &Notification::EnterNotification)
      .Field("ExitNotification", &Notification::ExitNotification)
      .Method("OnNotificationClosed", &Notification::OnNotificationClosed);
}

void Notification::OnPointerClick(const engine::PointerEvent& event) {
  const bool wasShowing = isShowingNotification;
  // Flipped before the message goes out, so a receiver that calls OnNotificationClosed while
  // handling it has the last word. The old state is kept apart because it decides which message to
  // send.
  isShowingNotification = !wasShowing;
  const engine::Object* position = Position.TryGet();
  SendTooltip(GetWorld().GetMessenger(), wasShowing ? ExitNotification : EnterNotification, Parent.TryGet(),
              CanvasPositionOf(position != nullptr ? *position : GetObject()));
  HandOnToOthers<engine::IPointerClickHandler>(*this, [&](auto& other) { other.OnPointerClick(event); });
}

}  // namespace ui

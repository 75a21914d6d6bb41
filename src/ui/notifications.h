#pragma once

#include "engine/base/geometry.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "ui/tooltip_notifications.h"

namespace ui {

// The source of a tooltip that shows while a finger holds a button: held for a moment on a button that can be
// pressed, so that a quick tap still presses it without a tooltip in the way; at once on one that cannot, and then
// kept for a while after the finger lifts, so that the player can read why. A mouse passing over it asks for nothing.
// It answers no press, release or click, which all belong to the button.
class HoverNotification : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
 public:
  // Sent as the object the tooltip is about.
  engine::Handle<engine::Object> Parent;
  // Added to this object's place when no Position is set.
  engine::Vec2 Offset;
  // Where the tooltip stands, when set.
  engine::Handle<engine::Object> Position;
  // NOLINTBEGIN(readability-identifier-naming): the fields as the scenes name them
  // Real time of the last press that entered.
  float enterTime = 0;
  float holdDuration = 0.75F;
  float remainDuration = 2;
  // NOLINTEND(readability-identifier-naming)
  TooltipNotifications EnterNotification = TooltipNotifications::SimpleNotificationEnter;
  TooltipNotifications ExitNotification = TooltipNotifications::SimpleNotificationExit;

  static void Describe(engine::TypeBuilder<HoverNotification>& type);

  void Show();
  void Hide();

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 private:
  // Whether the button on this object can be pressed now; an object without one counts as one that cannot.
  bool IsButtonInteractable() const;
  engine::Vec2 TooltipPosition() const;
};

// The source of a tooltip that a click opens and the next click closes. The tooltip handler tells it when the
// tooltip was closed some other way, so that the next click opens it again. Beside a control it stands before it and
// hands the click on.
class Notification : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Handle<engine::Object> Parent;
  // Authored for the scenes; a click sends the place without it.
  engine::Vec2 Offset;
  engine::Handle<engine::Object> Position;
  bool isShowingNotification = false;  // NOLINT(readability-identifier-naming): as the scenes name it
  TooltipNotifications EnterNotification = TooltipNotifications::SimpleNotificationEnter;
  TooltipNotifications ExitNotification = TooltipNotifications::SimpleNotificationExit;

  static void Describe(engine::TypeBuilder<Notification>& type);

  void OnPointerClick(const engine::PointerEvent& event) override;
  virtual void OnNotificationClosed() { isShowingNotification = false; }
};

// Where an object stands on its canvas: the pivot of its rectangle, or the origin when it has none.
engine::Vec2 CanvasPositionOf(const engine::Object& object);

}  // namespace ui

#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/references.h"

namespace engine {

class Scrollbar;

// Unrestricted lets the content go anywhere; Elastic lets a drag pull it past its ends and springs it back;
// Clamped keeps it within them.
VOSTEL_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

// Shows part of a content larger than its viewport and moves it by drag, wheel, scrollbars and code, and brings
// a selected control into view. The content is a child of the viewport, which usually carries a RectMask, and is
// neither scaled nor turned. Positions run from 0 to 1: 0 is the left or the bottom, 1 the right or the top.
class ScrollView : public Component,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Handle<RectTransform> Content;
  // Its own rectangle when none is given.
  Handle<RectTransform> Viewport;
  bool Horizontal = true;
  bool Vertical = true;
  ScrollMovement Movement = ScrollMovement::Elastic;
  // Seconds an elastic content takes to spring back.
  float Elasticity = 0.1F;
  // Whether the content glides on after a drag, and what part of its speed is left after a second.
  bool Inertia = true;
  float DecelerationRate = 0.135F;
  // Canvas units per step of the wheel.
  float ScrollSensitivity = 60;
  Handle<Scrollbar> HorizontalScrollbar;
  Handle<Scrollbar> VerticalScrollbar;
  // Hides a scrollbar while the content fits along its axis.
  bool HideFittingScrollbars = false;
  // Room left between a control brought into view and the edge of the viewport.
  float RevealPadding = 0;
  // The position, whenever it changes.
  Event<Vec2> OnValueChanged;

  static void Describe(TypeBuilder<ScrollView>& type);

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return NormalizedPosition().X; }
  float VerticalPosition() const { return NormalizedPosition().Y; }
  void SetHorizontalPosition(float position);
  void SetVerticalPosition(float position);
  void StopMovement() { _velocity = {}; }
  Vec2 Velocity() const { return _velocity; }

  // Moves the content, no more than needed, so that a rectangle inside it lies in view.
  void BringIntoView(const RectTransform& child);
  // Brings an object into view in every scroll view whose content holds it.
  static void Reveal(const Object& object);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const RectTransform* ViewRect() const;
  // The content's rectangle in the viewport's space, from its fields as they are now, so that several moves in
  // one frame add up before the next layout places it.
  Rect ContentBounds() const;
  // How far the content must move to fill the viewport as far as it can.
  Vec2 OffsetIntoBounds(const Rect& content) const;
  void MoveContent(Vec2 delta);
  void SetAlong(int axis, float position);
  bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
  void UpdateScrollbars();

  bool _dragging = false;
  Vec2 _pointerStart;
  Vec2 _contentStart;
  Vec2 _velocity;
  Vec2 _lastPosition;
  Vec2 _lastNormalized{-1, -1};
  Connection _horizontalListener;
  Connection _verticalListener;
  Handle<Scrollbar> _listenedHorizontal;
  Handle<Scrollbar> _listenedVertical;
};

}  // namespace engine

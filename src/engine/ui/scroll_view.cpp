/*
 * Scrolls a content by writing its AnchoredPosition; the layout step then places it. Drag, wheel,
 * scrollbars and code all measure the content afresh from its fields with ContentBounds, and
 * OffsetIntoBounds gives the correction that brings it back within its ends. Update springs or
 * glides the content while no drag is on, or measures the drag's speed while one is, then brings
 * the scrollbars up to date and reports a changed position. The velocity is shared between these:
 * a drag leaves it behind, the glide uses it up, and setting a position clears it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/scrollbar.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Moves a value towards a target like a critically damped spring that takes about `smoothTime` to arrive.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below finite when Elasticity is 0; the content then arrives practically at
  // once.
  smoothTime = std::max(smoothTime, 0.0001F);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float push = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  return target + (change + push) * decay;
}

// How far past its end a content dragged by `beyond` shows: less and less the further it is pulled.
float Stretch(float beyond, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result nears viewSize but does not reach it: pulled 100 beyond in a view of 200, the
  // content shows about 43 past its end.
  const float shown = (1 - 1 / (std::abs(beyond) * 0.55F / viewSize + 1)) * viewSize;
  return beyond < 0 ? -shown : shown;
}

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Field("Content", &ScrollView::Content)
      .Field("Viewport", &ScrollView::Viewport)
      .Field("Horizontal", &ScrollView::Horizontal)
      .Field("Vertical", &ScrollView::Vertical)
      .Field("Movement", &ScrollView::Movement)
      .Field("Elasticity", &ScrollView::Elasticity)
      .Field("Inertia", &ScrollView::Inertia)
      .Field("DecelerationRate", &ScrollView::DecelerationRate)
      .Field("ScrollSensitivity", &ScrollView::ScrollSensitivity)
      .Field("HorizontalScrollbar", &ScrollView::HorizontalScrollbar)
      .Field("VerticalScrollbar", &ScrollView::VerticalScrollbar)
      .Field("HideFittingScrollbars", &ScrollView::HideFittingScrollbars)
      .Field("RevealPadding", &ScrollView::RevealPadding)
      .Field("OnValueChanged", &ScrollView::OnValueChanged)
      .Method("SetHorizontalPosition", &ScrollView::SetHorizontalPosition)
      .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition)
      .Method("HorizontalPosition", &ScrollView::HorizontalPosition)
      .Method("VerticalPosition", &ScrollView::VerticalPosition)
      .Method("StopMovement", &ScrollView::StopMovement);
}

const RectTransform* ScrollView::ViewRect() const {
  if (const RectTransform* view = Viewport.TryGet()) return view;
  return GetObject().GetComponent<RectTransform>();
}

Rect ScrollView::ContentBounds() const {
  const RectTransform* content = Content.TryGet();
  const RectTransform* view = ViewRect();
  if (content == nullptr || view == nullptr) return {};
  // As RectTransform::Place works it out, within the viewport.
  const Rect& parent = view->LocalRect();
  const Vec2 span = parent.Size();
  const Vec2 low = parent.Min + span * content->AnchorMin;
  const Vec2 high = parent.Min + span * content->AnchorMax;
  // Place leaves the scale to the transform and out of its rectangle; these bounds are in the
  // viewport's space, so the scale is multiplied in here. Rotation is not counted.
  const Vec2 size = (high - low + content->SizeDelta) * content->Scale;
  const Vec2 pivot = low + (high - low) * content->Pivot + content->AnchoredPosition;
  return {pivot - size * content->Pivot, pivot + size * (Vec2{1, 1} - content->Pivot)};
}

Vec2 ScrollView::OffsetIntoBounds(const Rect& content) const {
  Vec2 offset;
  const RectTransform* view = ViewRect();
  if (view == nullptr || !Content) return offset;
  const Rect& shown = view->LocalRect();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float low = content.Min[axis];
    float high = content.Max[axis];
    // A content smaller than the viewport counts as grown to it about its pivot, so that it rests at its start.
    const float missing = shown.Size()[axis] - (high - low);
    // In a view from -100 to 100, a content from -20 to 100 with pivot 1 lacks 80; all of it goes
    // below, giving -100 to 100 and no offset, so the content rests at the top.
    if (missing > 0) {
      low -= missing * Content->Pivot[axis];
      high += missing * (1 - Content->Pivot[axis]);
    }
    // What rounding leaves after a move into bounds counts as in them, so that the content comes to rest.
    constexpr float kSlack = 0.001F;
    // After the growth above the content is at least as long as the view, so no more than one end
    // can leave a gap worth closing.
    if (low > shown.Min[axis] + kSlack) {
      offset[axis] = shown.Min[axis] - low;
    } else if (high < shown.Max[axis] - kSlack) {
      offset[axis] = shown.Max[axis] - high;
    }
  }
  return offset;
}

Vec2 ScrollView::NormalizedPosition() const {
  const RectTransform* view = ViewRect();
  if (view == nullptr || !Content) return {0, 1};
  const Rect content = ContentBounds();
  const Rect& shown = view->LocalRect();
  // An axis along which the content fits keeps these values, the left and the top.
  Vec2 position{0, 1};
  for (int axis = 0; axis < 2; ++axis) {
    const float room = content.Size()[axis] - shown.Size()[axis];
    // A content from -300 to 100 in a view from -100 to 100 has 200 of room and stands at (-100 +
    // 300) / 200 = 1, the top. The result is not clamped, so an elastic pull shows as a value
    // below 0 or above 1.
    if (room > 0) position[axis] = (shown.Min[axis] - content.Min[axis]) / room;
  }
  return position;
}

void ScrollView::SetAlong(int axis, float position) {
  const RectTransform* view = ViewRect();
  if (view == nullptr || !Content) return;
  const Rect content = ContentBounds();
  const Rect& shown = view->LocalRect();
  const float room = content.Size()[axis] - shown.Size()[axis];
  if (room <= 0) return;
  // The formula of NormalizedPosition solved for the content's low edge: with 200 of room and a
  // view starting at -100, position 0.5 wants that edge at -200. AnchoredPosition then changes by
  // the difference, as it shifts the bounds one for one.
  const float wanted = shown.Min[axis] - std::clamp(position, 0.0F, 1.0F) * room;
  Content->AnchoredPosition[axis] += wanted - content.Min[axis];
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetAlong(0, position.X);
  SetAlong(1, position.Y);
  StopMovement();
}

void ScrollView::SetHorizontalPosition(float position) {
  SetAlong(0, position);
  // Only this axis stops; a glide along the other goes on.
  _velocity.X = 0;
}

void ScrollView::SetVerticalPosition(float position) {
  SetAlong(1, position);
  _velocity.Y = 0;
}

void ScrollView::MoveContent(Vec2 delta) {
  RectTransform* content = Content.TryGet();
  if (content == nullptr) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) content->AnchoredPosition[axis] += delta[axis];
  }
}

void ScrollView::BringIntoView(const RectTransform& child) {
  const RectTransform* content = Content.TryGet();
  const RectTransform* view = ViewRect();
  if (content == nullptr || view == nullptr || !view->ToCanvas().IsInvertible()) return;
  // The child as the last layout placed it, carried along by whatever has moved the content since.
  const Affine fromCanvas = view->ToCanvas().Inverse();
  const Rect placedChild = Affine(fromCanvas * child.ToCanvas()).Bounds(child.LocalRect());
  const Rect placedContent = Affine(fromCanvas * content->ToCanvas()).Bounds(content->LocalRect());
  // How far the content has moved since the last layout. Adding it to the child's old place lets
  // several calls in one frame build on each other instead of repeating the same move.
  const Vec2 moved = ContentBounds().Min - placedContent.Min;
  const Rect& shown = view->LocalRect();
  Vec2 delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    const float low = shown.Min[axis] + RevealPadding;
    const float high = shown.Max[axis] - RevealPadding;
    const float childLow = placedChild.Min[axis] + moved[axis];
    const float childHigh = placedChild.Max[axis] + moved[axis];
    if (childHigh - childLow > high - low) {
      // Too big to show whole: its start (the left, or the top) is shown.
      delta[axis] = axis == 0 ? low - childLow : high - childHigh;
    } else if (childLow < low) {
      delta[axis] = low - childLow;
    } else if (childHigh > high) {
      delta[axis] = high - childHigh;
    }
  }
  MoveContent(delta);
  // The padding, or a child close to an end, can ask for more than the content has; this takes
  // back the excess.
  if (Movement != ScrollMovement::Unrestricted) MoveContent(OffsetIntoBounds(ContentBounds()));
  StopMovement();
}

void ScrollView::Reveal(const Object& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return;
  // Goes from the innermost scroll view outwards, so that nested views each bring the object into
  // their own viewport.
  for (const Object* each = object.Parent(); each != nullptr; each = each->Parent()) {
    for (ScrollView* view : each->GetComponents<ScrollView>()) {
      const RectTransform* content = view->Content.TryGet();
      if (!view->IsActiveAndEnabled() || content == nullptr) continue;
      // Controls that sit under the scroll view but outside its content, such as its scrollbars,
      // must not move it.
      if (&content->GetObject() == &object || object.IsChildOf(content->GetObject())) view->BringIntoView(*rect);
    }
  }
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
  if (event.Button == 1) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const RectTransform* view = ViewRect();
  if (event.Button != 1 || view == nullptr || !Content) return;
  _dragging = true;
  StopMovement();
  // From where it was pressed, so that the content keeps under the finger once the drag is under way.
  _pointerStart = view->CanvasToLocal(event.PressCanvasPosition);
  _contentStart = Content->AnchoredPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const RectTransform* view = ViewRect();
  RectTransform* content = Content.TryGet();
  if (!_dragging || view == nullptr || content == nullptr) return;
  // Measured from the start of the drag, not from the previous event. Otherwise the resistance
  // added below would be applied again to a position that already includes it.
  const Vec2 moved = view->CanvasToLocal(event.CanvasPosition) - _pointerStart;
  Vec2 position = content->AnchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    if (Scrolls(axis)) position[axis] = _contentStart[axis] + moved[axis];
  }
  content->AnchoredPosition = position;
  const Vec2 offset = OffsetIntoBounds(ContentBounds());
  if (Movement == ScrollMovement::Clamped) {
    MoveContent(offset);
  } else if (Movement == ScrollMovement::Elastic) {
    const Vec2 size = view->LocalRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
      // The offset undoes the whole pull and Stretch gives part of it back. Pulled 100 too far in
      // a view of 200, the offset is -100 and about 43 is returned, so the position changes by
      // -57.
      if (offset[axis] != 0) position[axis] += offset[axis] + Stretch(-offset[axis], size[axis]);
    }
    content->AnchoredPosition = position;
  }
}

// The velocity measured by Update stays, and the glide or the spring starts from it.
void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { _dragging = false; }

void ScrollView::OnScroll(const PointerEvent& event) {
  Vec2 steps = event.Delta;
  // A list that runs only across takes the usual wheel as going across: down the page is to the right.
  if (Horizontal && !Vertical && steps.X == 0) steps.X = -steps.Y;
  if (!Horizontal) steps.X = 0;
  if (!Vertical) steps.Y = 0;
  // Turning the wheel away shows what is above, so the content goes down.
  MoveContent({-steps.X * ScrollSensitivity, -steps.Y * ScrollSensitivity});
  // The wheel stops at the ends even when the movement is Elastic; only a drag stretches the
  // content.
  if (Movement != ScrollMovement::Unrestricted) MoveContent(OffsetIntoBounds(ContentBounds()));
  StopMovement();
}

void ScrollView::OnEnable() {
  _dragging = false;
  // No position reported yet: the first Update after enabling records where the content stands
  // without invoking OnValueChanged.
  _lastNormalized = {-1, -1};
  StopMovement();
}

void ScrollView::Update() {
  RectTransform* content = Content.TryGet();
  const RectTransform* view = ViewRect();
  if (content == nullptr || view == nullptr) return;
  const auto deltaTime = static_cast<float>(GetWorld().RealDeltaTime());
  if (!_dragging && deltaTime > 0) {
    const Vec2 offset = OffsetIntoBounds(ContentBounds());
    Vec2 position = content->AnchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = _velocity[axis];
      // The spring comes before the glide. It takes over the same speed, so a content flung past
      // its end slows down and turns back smoothly.
      if (Scrolls(axis) && Movement == ScrollMovement::Elastic && offset[axis] != 0) {
        const float target = position[axis] + offset[axis];
        position[axis] = SpringTowards(position[axis], target, speed, Elasticity, deltaTime);
        // It comes to rest exactly, so that a still view draws nothing new.
        if (std::abs(position[axis] - target) < 0.01F) {
          position[axis] = target;
          speed = 0;
        }
      } else if (Scrolls(axis) && Inertia && speed != 0) {
        // Raising to the power of the time makes the slowing independent of the frame rate: with
        // 0.135, two half seconds leave 0.367 each, which together is 0.135 again.
        speed *= std::pow(DecelerationRate, deltaTime);
        // The decay alone would not reach 0 for a long time, and the content would creep on.
        if (std::abs(speed) < 1) speed = 0;
        position[axis] += speed * deltaTime;
      } else {
        speed = 0;
      }
    }
    content->AnchoredPosition = position;
    if (Movement == ScrollMovement::Clamped) {
      const Vec2 back = OffsetIntoBounds(ContentBounds());
      MoveContent(back);
      for (int axis = 0; axis < 2; ++axis) {
        // Drops the speed at the end that was hit, so that the content does not keep pushing
        // against it.
        if (back[axis] != 0) _velocity[axis] = 0;
      }
    }
  }
  if (_dragging && Inertia && deltaTime > 0) {
    const Vec2 speed = (content->AnchoredPosition - _lastPosition) * (1 / deltaTime);
    // Smooths the speed over several frames so that one uneven frame does not decide the glide. A
    // frame of 0.02 s takes over 20 % of the new speed, one of 0.1 s or more all of it. Holding
    // still before letting go brings the speed down again.
    const float follow = std::min(deltaTime * 10, 1.0F);
    _velocity = _velocity + (speed - _velocity) * follow;
  }
  // Recorded outside a drag as well, so that the first frame of the next drag does not measure a
  // jump from an old position.
  _lastPosition = content->AnchoredPosition;
  UpdateScrollbars();
  const Vec2 now = NormalizedPosition();
  if (now != _lastNormalized) {
    const bool first = _lastNormalized == Vec2{-1, -1};
    _lastNormalized = now;
    if (!first) OnValueChanged.Invoke(now);
  }
}

void ScrollView::UpdateScrollbars() {
  // The scrollbars move the content and the content moves them; each listens to the other's changes only.
  if (_listenedHorizontal != HorizontalScrollbar) {
    // Remembering the bar that is listened to adds the listener once, not each frame, and moves it
    // over when the field is set to another bar.
    _listenedHorizontal = HorizontalScrollbar;
    _horizontalListener.Disconnect();
    if (Scrollbar* bar = HorizontalScrollbar.TryGet())
      _horizontalListener =
          bar->OnValueChanged.AddListener([this](const float& value) { SetHorizontalPosition(value); });
  }
  if (_listenedVertical != VerticalScrollbar) {
    _listenedVertical = VerticalScrollbar;
    _verticalListener.Disconnect();
    if (Scrollbar* bar = VerticalScrollbar.TryGet())
      _verticalListener = bar->OnValueChanged.AddListener([this](const float& value) { SetVerticalPosition(value); });
  }
  // Update, the only caller, returns early without a viewport, so the view is used below without a
  // test.
  const RectTransform* view = ViewRect();
  const Rect content = ContentBounds();
  const Vec2 offset = OffsetIntoBounds(content);
  const Vec2 position = NormalizedPosition();
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = (axis == 0 ? HorizontalScrollbar : VerticalScrollbar).TryGet();
    if (bar == nullptr) continue;
    const float length = content.Size()[axis];
    const float shown = view->LocalRect().Size()[axis];
    if (HideFittingScrollbars) bar->GetObject().SetActive(length > shown + 0.5F);
    // The part in view, made smaller by any pull past an end: 200 of 400 gives 0.5, but pulled 40
    // too far it gives 0.4. A content without length fills the bar.
    bar->SetSize(length > 0 ? std::clamp((shown - std::abs(offset[axis])) / length, 0.0F, 1.0F) : 1.0F);
    // A notification would come back through the listener, stop the glide, and snap the content to
    // the rounded value of a bar with steps.
    bar->SetValueWithoutNotify(position[axis]);
  }
}

}  // namespace engine

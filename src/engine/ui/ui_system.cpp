/*
 * Lays out the canvases, draws them and routes input to their objects. Layout sizes and places the
 * rectangles; BuildDrawList then reads those placements, and while drawing it records the raycast
 * targets and each canvas's mapping to the window. Hits, ToCanvas and WindowRect answer from these
 * records, so pointer input works against the draw list built last. HandleInput turns events into
 * calls on the nearest handler up the tree, keeping for each pointer what it pressed, drags and
 * hovers over, while text and keys go to the selected object.
 */
#include "engine/ui/ui_system.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The first component up the tree from an object that answers I, and its object.
template <class I>
I* FindHandler(Object* from, Object** where = nullptr) {
  // The search begins with the object itself, so the nearest handler wins. A null start gives
  // nullptr, which lets callers pass an empty hit or selection. Where nothing is found, where is
  // left as it was, so callers set it to nullptr first.
  for (Object* object = from; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<I*>(component.get())) {
        if (where != nullptr) *where = object;
        return handler;
      }
    }
  }
  return nullptr;
}

// Gives the object and not the component, so that the handlers of a press and of its release can
// be compared.
template <class I>
Object* HandlerObject(Object* from) {
  Object* where = nullptr;
  FindHandler<I>(from, &where);
  return where;
}

Affine CanvasToWindow(const Canvas& canvas, Vec2 window) {
  const float ppu = canvas.PixelsPerUnit();
  // Canvas y runs up and window y runs down, hence the negative scale and the offset by the
  // window's height. With 2 pixels per unit and a window 600 high, canvas (10, 20) lands at (20,
  // 560).
  return {{ppu, 0}, {0, -ppu}, {0, window.Y}};
}

// Calls the visitor on each object under a canvas, with the rectangle and placement of the nearest rectangle above.
void Place(Object& object, const Rect& parentRect, const Affine& parentToCanvas,
           const std::function<void(Object&, RectTransform*)>& visitor) {
  if (!object.IsActiveSelf()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  // Placed before the visitor is called, and the children only after it, so what a visitor changes
  // on the children takes effect in the same walk.
  if (rect != nullptr) rect->Place(parentRect, parentToCanvas);
  visitor(object, rect);
  // An object without a RectTransform is passed through: its children are placed in the rectangle
  // above it.
  const Rect& childRect = rect != nullptr ? rect->LocalRect() : parentRect;
  const Affine& childToCanvas = rect != nullptr ? rect->ToCanvas() : parentToCanvas;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Place(object.Child(i), childRect, childToCanvas, visitor);
}

void CalculateBottomUp(Object& object, int axis) {
  if (!object.IsActiveSelf()) return;
  // Children first, so that an element which sums up its children finds their sizes for this axis
  // already calculated.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CalculateBottomUp(object.Child(i), axis);
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(component.get())) element->CalculateLayout(axis);
  }
}

}  // namespace

LayoutSizes SizesOf(const RectTransform& rect, int axis) {
  // Each size is decided on its own: the components of the highest priority that give it (0 or more) count.
  std::array<float, 3> sizes{0, 0, 0};
  // Any priority of 0 or more beats this start. If a component of priority 0 gives a minimum of
  // 50, and one of priority 1 gives -1 for the minimum and 80 preferred, the result is 50 from the
  // first and 80 from the second.
  std::array<int, 3> priorities{-1, -1, -1};
  for (const auto& component : rect.GetObject().Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element == nullptr) continue;
    const int priority = element->LayoutPriority();
    const std::array<float, 3> given{element->MinSize(axis), element->PreferredSize(axis), element->FlexibleSize(axis)};
    for (std::size_t i = 0; i < 3; ++i) {
      if (given.at(i) < 0 || priority < priorities.at(i)) continue;
      if (priority > priorities.at(i)) {
        priorities.at(i) = priority;
        sizes.at(i) = given.at(i);
      } else {
        // Equal priorities do not depend on component order: the larger size counts.
        sizes.at(i) = std::max(sizes.at(i), given.at(i));
      }
    }
  }
  // The preferred size is never below the minimum: a minimum of 50 with 30 preferred gives 50 for
  // both.
  return {sizes[0], std::max(sizes[1], sizes[0]), sizes[2]};
}

UiSystem& UiSystem::Of(World& world) { return world.Statics<UiSystem>(); }

std::vector<Canvas*> UiSystem::RootCanvases(World& world) const {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : world.FindComponents<Canvas>()) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) canvases.push_back(canvas);
  }
  // Canvases of higher order come later and so are drawn over the others; the stable sort keeps
  // equal ones in the order they were found.
  std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
  return canvases;
}

void UiSystem::Layout(World& world) {
  for (Canvas* canvas : RootCanvases(world)) {
    canvas->Fit(_window);
    Object& top = canvas->GetObject();
    RectTransform* rect = top.GetComponent<RectTransform>();
    if (rect == nullptr) rect = top.AddComponent<RectTransform>();
    // A canvas's own rectangle is the whole of its space, whatever its fields say.
    rect->Stretch();
    rect->Pivot = {0, 0};
    rect->Scale = {1, 1};
    rect->Rotation = 0;
    const Rect whole{{0, 0}, canvas->Size()};
    // One axis is calculated and applied through the whole tree before the next begins, so sizes
    // on the second axis can depend on those settled on the first.
    for (int axis = 0; axis < 2; ++axis) {
      CalculateBottomUp(top, axis);
      Place(top, whole, Affine{}, [axis](Object& object, RectTransform*) {
        // On each object the controllers that size the object itself run before the rest, so those
        // that arrange its children come after its own size is set.
        for (const bool itself : {true, false}) {
          for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            auto* controller = dynamic_cast<ILayoutController*>(component.get());
            if (controller != nullptr && controller->SizesItself() == itself) controller->SetLayout(axis);
          }
        }
      });
    }
    // A controller runs after its object was placed in that walk, so changes to its own rectangle
    // are not yet in its placement. This last walk places everything with the settled values of
    // both axes.
    Place(top, whole, Affine{}, [](Object&, RectTransform*) {});
  }
}

// Relies on the parent's stored placement, so the parent must have been placed already. Nothing
// happens when the direct parent has no RectTransform.
void UiSystem::PlaceNow(Object& object) {
  const Object* parent = object.Parent();
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect == nullptr) return;
  Place(object, parentRect->LocalRect(), parentRect->ToCanvas(), [](Object&, RectTransform*) {});
}

const DrawList& UiSystem::BuildDrawList(World& world) {
  _list.Background = Background;
  _list.Batches.clear();
  // The hits and mappings are rebuilt with the list, so input is matched to what this frame draws.
  _hits.clear();
  _canvasToWindow.clear();
  const Rect windowRect{{0, 0}, _window};
  for (Canvas* canvas : RootCanvases(world)) {
    const Affine toWindow = CanvasToWindow(*canvas, _window);
    _canvasToWindow[&canvas->GetObject()] = toWindow;
    DrawContext context{_list, toWindow, canvas->PixelsPerUnit(), 1, nullptr};
    const std::function<void(Object&, float, const Rect*, bool)> visit = [&](Object& object, float alpha,
                                                                             const Rect* clip, bool blocks) {
      if (!object.IsActiveSelf()) return;
      if (&object != &canvas->GetObject()) {
        // A nested canvas with its own sorting is left out of this walk, with everything under it.
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested->OverrideSorting) return;
      }
      if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        // Alpha multiplies down the tree: a group of 0.5 inside one of 0.5 draws at 0.25, or at
        // 0.5 if it ignores its parents. Blocking is different: once a group turns it off, no
        // group below can turn it on again.
        alpha = group->IgnoreParentGroups ? group->Alpha : alpha * group->Alpha;
        blocks = blocks && group->BlocksRaycasts;
      }
      // Lives in this call, so the pointer passed on stays valid while the children are visited.
      // The hits outlive the call and therefore copy the rectangle.
      Rect ownClip;
      if (object.GetComponent<RectMask>() != nullptr) {
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
          Rect bounds = Affine(toWindow * rect->ToCanvas()).Bounds(rect->LocalRect());
          // Nested masks only narrow the clip, and the outermost is cut to the window. The clip is
          // an upright rectangle in window space, whatever the rotation of the mask.
          bounds = bounds.Intersection(clip != nullptr ? *clip : windowRect);
          ownClip = bounds;
          clip = &ownClip;
        }
      }
      for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
        // The context is shared by the whole canvas, so these are set again before each graphic
        // draws.
        context.Alpha = alpha;
        context.Clip = clip;
        context.StateTint = graphic->StateTint();
        world.Guard(graphic->Path(), "drawing", [&] { graphic->Draw(context); });
        if (graphic->RaycastTarget && blocks)
          _hits.push_back({graphic, clip != nullptr, clip != nullptr ? *clip : Rect{}});
      }
      for (std::size_t i = 0; i < object.ChildCount(); ++i) visit(object.Child(i), alpha, clip, blocks);
    };
    visit(canvas->GetObject(), 1, nullptr, true);
  }
  Overlays.Call(_list);
  return _list;
}

std::vector<Object*> UiSystem::Hits(Vec2 windowPoint) const {
  std::vector<Object*> found;
  // Hits were recorded in drawing order, so walking them backwards puts the topmost object first.
  for (auto hit = _hits.rbegin(); hit != _hits.rend(); ++hit) {
    const Graphic* graphic = hit->Target.TryGet();
    // A graphic may have been destroyed or disabled since the list was built.
    if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
    if (hit->Clipped && !hit->Clip.Contains(windowPoint)) continue;
    if (!graphic->Transform().Contains(ToCanvas(graphic->GetObject(), windowPoint))) continue;
    found.push_back(&graphic->GetObject());
  }
  return found;
}

Vec2 UiSystem::ToCanvas(const Object& object, Vec2 windowPoint) const {
  // The nearest recorded canvas above decides. With none, as before the first draw list, the point
  // comes back unchanged.
  for (const Object* each = &object; each != nullptr; each = each->Parent()) {
    if (const auto found = _canvasToWindow.find(each); found != _canvasToWindow.end()) {
      return found->second.Inverse().Apply(windowPoint);
    }
  }
  return windowPoint;
}

Rect UiSystem::WindowRect(const Object& object) const {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect == nullptr) return {};
  for (const Object* each = &object; each != nullptr; each = each->Parent()) {
    if (const auto found = _canvasToWindow.find(each); found != _canvasToWindow.end()) {
      return Affine(found->second * rect->ToCanvas()).Bounds(rect->LocalRect());
    }
  }
  return {};
}

PointerEvent UiSystem::MakeEvent(const PointerState& pointer, const InputEvent& event, const Object* handler) const {
  PointerEvent made;
  made.Pointer = event.Pointer;
  // Events that carry no button count as button 1.
  made.Button = event.Button != 0 ? event.Button : 1;
  made.WindowPosition = pointer.Position;
  if (handler != nullptr) {
    made.CanvasPosition = ToCanvas(*handler, pointer.Position);
    made.PressCanvasPosition = ToCanvas(*handler, pointer.PressPosition);
    // The movement is the difference of two converted points, so the window offset cancels out. At
    // 2 pixels per unit, a window delta of (4, 6) becomes (2, -3).
    const Vec2 before = ToCanvas(*handler, pointer.Position - event.Delta);
    made.Delta = made.CanvasPosition - before;
  }
  made.Pressed = pointer.Pressed;
  made.Dragging = pointer.Dragging;
  return made;
}

void UiSystem::UpdateHover(PointerState& pointer, const InputEvent& event) {
  const std::vector<Object*> hits = Hits(pointer.Position);
  // The hovered objects are the hit one and those above it.
  std::vector<Handle<Object>> now;
  // When a pointer other than 0 lifts, the list stays empty and everything it hovered gets an
  // exit; pointer 0 keeps hovering where it is.
  if (!hits.empty() && (event.Kind != InputKind::PointerUp || event.Pointer == 0)) {
    for (Object* object = hits.front(); object != nullptr; object = object->Parent()) now.emplace_back(object);
  }
  // Exits are sent before enters, and objects in both lists get neither: moving from one button to
  // another in the same panel leaves the panel alone.
  for (const Handle<Object>& old : pointer.Hovered) {
    Object* object = old.TryGet();
    if (object == nullptr || std::ranges::find(now, old) != now.end()) continue;
    for (const auto& component : object->Components()) {
      if (auto* handler = dynamic_cast<IPointerExitHandler*>(component.get());
          handler != nullptr && component->IsActiveAndEnabled()) {
        handler->OnPointerExit(MakeEvent(pointer, event, object));
      }
    }
  }
  for (const Handle<Object>& fresh : now) {
    Object* object = fresh.TryGet();
    if (object == nullptr || std::ranges::find(pointer.Hovered, fresh) != pointer.Hovered.end()) continue;
    for (const auto& component : object->Components()) {
      if (auto* handler = dynamic_cast<IPointerEnterHandler*>(component.get());
          handler != nullptr && component->IsActiveAndEnabled()) {
        handler->OnPointerEnter(MakeEvent(pointer, event, object));
      }
    }
  }
  // Replaced only now, as both loops compare against the old list.
  pointer.Hovered = std::move(now);
}

bool UiSystem::HandleInput(World& world, const InputEvent& event) {
  (void)world;
  if (!InputFilters.IsEmpty()) {
    bool taken = false;
    // Filters see the event before the UI does; one that sets taken ends its handling here.
    InputFilters.Call(event, taken);
    if (taken) return true;
  }
  switch (event.Kind) {
    case InputKind::PointerMove: {
      PointerState& pointer = _pointers[event.Pointer];
      pointer.Position = event.Position;
      UpdateHover(pointer, event);
      Object* dragged = pointer.DragTarget.TryGet();
      if (pointer.Down && dragged != nullptr) {
        const Vec2 moved = pointer.Position - pointer.PressPosition;
        // Measured from the press, in window space: with a threshold of 10, a move of (6, 8)
        // starts the drag. That same event sends OnBeginDrag and then OnDrag.
        if (!pointer.Dragging && std::hypot(moved.X, moved.Y) >= DragThreshold) {
          pointer.Dragging = true;
          if (auto* begin = FindHandler<IBeginDragHandler>(dragged))
            begin->OnBeginDrag(MakeEvent(pointer, event, dragged));
        }
        if (pointer.Dragging) {
          if (auto* drag = FindHandler<IDragHandler>(dragged)) drag->OnDrag(MakeEvent(pointer, event, dragged));
        }
      }
      return !pointer.Hovered.empty();
    }
    case InputKind::PointerDown: {
      PointerState& pointer = _pointers[event.Pointer];
      pointer.Position = pointer.PressPosition = event.Position;
      UpdateHover(pointer, event);
      const std::vector<Object*> hits = Hits(event.Position);
      Object* hit = hits.empty() ? nullptr : hits.front();
      pointer.Down = true;
      pointer.Dragging = false;
      Object* pressed = HandlerObject<IPointerDownHandler>(hit);
      // Without a handler for the press itself, the object that would be clicked counts as
      // pressed.
      if (pressed == nullptr) pressed = HandlerObject<IPointerClickHandler>(hit);
      pointer.Pressed = pressed;
      pointer.ClickTarget = HandlerObject<IPointerClickHandler>(hit);
      pointer.DragTarget = HandlerObject<IDragHandler>(hit);
      Object* selecting = nullptr;
      // A press on nothing, or on something that cannot be selected, clears the selection, which
      // is how a click elsewhere deselects a control.
      if (const auto* select = FindHandler<ISelectHandler>(hit, &selecting); select != nullptr && !select->CanSelect())
        selecting = nullptr;
      SetSelected(selecting);
      if (auto* down = FindHandler<IPointerDownHandler>(hit)) down->OnPointerDown(MakeEvent(pointer, event, pressed));
      return hit != nullptr;
    }
    case InputKind::PointerUp: {
      PointerState& pointer = _pointers[event.Pointer];
      pointer.Position = event.Position;
      const std::vector<Object*> hits = Hits(event.Position);
      Object* hit = hits.empty() ? nullptr : hits.front();
      // The release goes to the object that was pressed, even if the pointer has since moved off
      // it.
      if (Object* pressed = pointer.Pressed.TryGet()) {
        if (auto* up = FindHandler<IPointerUpHandler>(pressed)) up->OnPointerUp(MakeEvent(pointer, event, pressed));
      }
      Object* clicked = pointer.ClickTarget.TryGet();
      // A click needs the release over the object pressed and no drag in between; a drag ends with
      // OnEndDrag instead.
      if (clicked != nullptr && !pointer.Dragging && HandlerObject<IPointerClickHandler>(hit) == clicked) {
        if (auto* click = FindHandler<IPointerClickHandler>(clicked))
          click->OnPointerClick(MakeEvent(pointer, event, clicked));
      }
      if (Object* dragged = pointer.DragTarget.TryGet(); dragged != nullptr && pointer.Dragging) {
        if (auto* end = FindHandler<IEndDragHandler>(dragged)) end->OnEndDrag(MakeEvent(pointer, event, dragged));
      }
      // Cleared after the handlers above, since MakeEvent reports Pressed and Dragging to them.
      pointer.Down = pointer.Dragging = false;
      pointer.Pressed.Reset();
      pointer.ClickTarget.Reset();
      pointer.DragTarget.Reset();
      // A finger that lifts is no longer over anything.
      UpdateHover(pointer, event);
      // This comes last because pointer refers to the erased entry.
      if (event.Pointer != 0) _pointers.erase(event.Pointer);
      return hit != nullptr;
    }
    case InputKind::Wheel: {
      PointerState& pointer = _pointers[0];
      const std::vector<Object*> hits = Hits(pointer.Position);
      Object* where = nullptr;
      if (auto* scroll = FindHandler<IScrollHandler>(hits.empty() ? nullptr : hits.front(), &where)) {
        PointerEvent made = MakeEvent(pointer, event, where);
        // Scroll handlers get the wheel's own delta, not one converted to canvas units.
        made.Delta = event.Delta;
        scroll->OnScroll(made);
        return true;
      }
      return false;
    }
    case InputKind::Text:
    case InputKind::Composition: {
      auto* field = FindHandler<ITextInputHandler>(Selected());
      if (field == nullptr) return false;
      if (event.Kind == InputKind::Text)
        field->OnTextInput(event.Text);
      else
        field->OnComposition(event.Text, event.CompositionCursor);
      return true;
    }
    case InputKind::KeyDown: {
      if (auto* field = FindHandler<ITextInputHandler>(Selected())) {
        field->OnKey(event.Key, event.Modifiers);
        // The text handler sees each key first and keeps it, except Escape and Tab, which go on to
        // the navigation below.
        if (event.Key != SDLK_ESCAPE && event.Key != SDLK_TAB) return true;
      }
      if (!KeyboardNavigation) return false;
      switch (event.Key) {
        case SDLK_LEFT:
          Move(MoveDirection::Left);
          return true;
        case SDLK_RIGHT:
          Move(MoveDirection::Right);
          return true;
        case SDLK_UP:
          Move(MoveDirection::Up);
          return true;
        case SDLK_DOWN:
          Move(MoveDirection::Down);
          return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          Submit();
          return Selected() != nullptr;
        case SDLK_ESCAPE:
          // Checked first so that an Escape nobody handles is reported as unused to the caller.
          if (FindHandler<ICancelHandler>(Selected()) == nullptr) return false;
          Cancel();
          return true;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

void UiSystem::SetSelected(Object* object) {
  Object* old = _selected.TryGet();
  if (old == object) return;
  // A refused object leaves the old selection in place, while nullptr passes both checks and
  // clears it.
  if (object != nullptr && !object->IsActiveInHierarchy()) return;
  if (const auto* select = FindHandler<ISelectHandler>(object); select != nullptr && !select->CanSelect()) return;
  // Changed before the callbacks, so a handler that asks for the selection gets the new one.
  _selected = object;
  if (old != nullptr) {
    if (auto* handler = FindHandler<IDeselectHandler>(old)) handler->OnDeselect();
  }
  if (object != nullptr) {
    if (auto* handler = FindHandler<ISelectHandler>(object)) handler->OnSelect();
  }
}

void UiSystem::Move(MoveDirection direction) const {
  if (auto* handler = FindHandler<IMoveHandler>(Selected())) handler->OnMove(direction);
}

void UiSystem::Submit() const {
  if (auto* handler = FindHandler<ISubmitHandler>(Selected())) handler->OnSubmit();
}

void UiSystem::Cancel() const {
  if (auto* handler = FindHandler<ICancelHandler>(Selected())) handler->OnCancel();
}

}  // namespace engine

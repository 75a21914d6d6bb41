#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/world/handle.h"

namespace engine {

class Object;

// One pointer's event, as the interface hands it to the components that handle it.
struct PointerEvent {
  // 0 for the mouse, 1 and up for fingers.
  int Pointer = 0;
  // Mouse button: 1 left, 2 middle, 3 right; fingers count as 1.
  int Button = 1;
  // In window pixels (y down), and on the canvas of the object handling it (y up).
  Vec2 WindowPosition;
  Vec2 CanvasPosition;
  Vec2 PressCanvasPosition;
  // Canvas units moved since the last event; the wheel's steps for a scroll.
  Vec2 Delta;
  // What the pointer pressed, and whether it has begun to drag.
  Handle<Object> Pressed;
  bool Dragging = false;
};

// The four directions of navigation between controls.
enum class MoveDirection { Left, Up, Right, Down };

// A component answers the events of the interfaces it implements. An event goes to the first component up the
// tree from the graphic that was hit that answers it.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};
// Selection, navigation and submitting belong to the selected object.
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
  // Whether it may take the selection now; the interface passes over one that may not, as a disabled control.
  virtual bool CanSelect() const { return true; }
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
struct IMoveHandler {
  virtual ~IMoveHandler() = default;
  virtual void OnMove(MoveDirection direction) = 0;
};
struct ISubmitHandler {
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};
struct ICancelHandler {
  virtual ~ICancelHandler() = default;
  virtual void OnCancel() = 0;
};
// Typed text and text being composed by an input method, for the selected text field.
struct ITextInputHandler {
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& text) = 0;
  virtual void OnComposition(const std::string& text, int cursor) = 0;
  virtual void OnKey(int key, int modifiers) = 0;
};

}  // namespace engine

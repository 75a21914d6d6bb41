#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/input_events.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class World;

// The interface of one World: it lays out every canvas for the window, gathers what they show into a draw list in
// order, finds what the pointer is over, and hands pointer, navigation and text events to the components that
// answer them. The host feeds it input and the window's size, and draws its list when the list has changed.
class UiSystem {
 public:
  static UiSystem& Of(World& world);

  void SetWindowSize(Vec2 pixels) { _window = pixels; }
  Vec2 WindowSize() const { return _window; }
  Color Background = kBlack;

  // Works out every rectangle; the layout step of each frame.
  void Layout(World& world);
  // Places an object's rectangle and those under it at once, within its parent's last placement, for code that
  // must know where new rectangles lie before the next layout step. Layout groups are not run.
  static void PlaceNow(Object& object);
  // What the frame shows; also notes what can be hit, for the next events.
  const DrawList& BuildDrawList(World& world);
  // The list the last frame built.
  const DrawList& DrawnList() const { return _list; }

  // Hands one event to the interface; returns whether it used it.
  bool HandleInput(World& world, const InputEvent& event);

  // Layers drawn over every canvas, in the order added, such as the developers' tools: each appends its triangles
  // to the frame's list. They catch no pointer.
  ListenerList<DrawList&> Overlays;
  // Asked about each event before the interface hears it. One that sets `taken` keeps the event from the interface,
  // as a tool window under the pointer does; the event still counts as used.
  ListenerList<const InputEvent&, bool&> InputFilters;

  // The objects under a window point whose graphics catch the pointer, the topmost first.
  std::vector<Object*> Hits(Vec2 windowPoint) const;
  // The canvas point of a window point, on the canvas of an object.
  Vec2 ToCanvas(const Object& object, Vec2 windowPoint) const;
  // Where an object's rectangle lies in the window, as the last draw list placed it.
  Rect WindowRect(const Object& object) const;

  Object* Selected() const { return _selected.TryGet(); }
  // Selects an object, or nothing; a hidden object, or one whose select handler may not take the selection, is
  // refused.
  void SetSelected(Object* object);
  void Move(MoveDirection direction) const;
  void Submit() const;
  void Cancel() const;
  // Whether the arrow keys, Enter and Escape drive navigation, submit and cancel.
  bool KeyboardNavigation = true;
  // How far a pressed pointer moves, in window pixels, before it drags.
  float DragThreshold = 10;

  // The platform's text input, which a text field asks for while it is edited: the host sets these, so that the
  // interface needs no window of its own. The rectangle is the field's, in window pixels, for the on-screen
  // keyboard and the input method's window.
  std::function<void(const Rect& where)> StartTextInput;
  std::function<void()> StopTextInput;

 private:
  struct Hit {
    Handle<Graphic> Target;
    bool Clipped = false;
    Rect Clip;
  };
  struct PointerState {
    Vec2 Position;
    Vec2 PressPosition;
    std::vector<Handle<Object>> Hovered;
    Handle<Object> Pressed;
    Handle<Object> ClickTarget;
    Handle<Object> DragTarget;
    bool Down = false;
    bool Dragging = false;
  };

  void UpdateHover(PointerState& pointer, const InputEvent& event);
  PointerEvent MakeEvent(const PointerState& pointer, const InputEvent& event, const Object* handler) const;
  std::vector<Canvas*> RootCanvases(World& world) const;

  Vec2 _window{1920, 1080};
  DrawList _list;
  std::vector<Hit> _hits;
  std::map<const Object*, Affine> _canvasToWindow;
  std::map<int, PointerState> _pointers;
  Handle<Object> _selected;
};

}  // namespace engine

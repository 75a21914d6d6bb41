#include "engine/input/input_events.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() { _events.clear(); }

void InputState::Push(const InputEvent& event) {
  _events.push_back(event);
  switch (event.Kind) {
    case InputKind::KeyDown:
      if (!IsKeyHeld(event.Key)) _held.push_back(event.Key);
      break;
    case InputKind::KeyUp:
      std::erase(_held, event.Key);
      break;
    case InputKind::PointerDown:
    case InputKind::PointerUp:
    case InputKind::PointerMove:
      _pointer = event.Position;
      break;
    default:
      break;
  }
}

bool InputState::IsKeyHeld(int key) const { return std::ranges::find(_held, key) != _held.end(); }

bool InputState::WasKeyPressed(int key) const {
  return std::ranges::any_of(
      _events, [key](const InputEvent& e) { return e.Kind == InputKind::KeyDown && e.Key == key && !e.Repeat; });
}

bool InputState::WasKeyReleased(int key) const {
  return std::ranges::any_of(_events,
                             [key](const InputEvent& e) { return e.Kind == InputKind::KeyUp && e.Key == key; });
}

}  // namespace engine

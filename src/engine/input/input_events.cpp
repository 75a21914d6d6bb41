/*
 * Turns the stream of input events into answers about the current frame. A frame starts with
 * BeginFrame, then Push stores each event and updates what is held. Questions about presses and
 * releases search the frame's events, while questions about what is held read state that lasts
 * from frame to frame.
 */
#include "engine/input/input_events.h"

#include <algorithm>

namespace engine {

// Only the events go. Held keys and buttons, gamepads and the pointer's place stay, since no new
// event arrives for a key that is simply kept down.
void InputState::BeginFrame() { _events.clear(); }

void InputState::Push(const InputEvent& event) {
  // Every event is listed, even kinds that change no state below, such as Wheel and Text, so that
  // readers of Events() find them.
  _events.push_back(event);
  switch (event.Kind) {
    case InputKind::KeyDown:
      // A held key sends further KeyDown events as it repeats; it is listed once.
      if (!IsKeyHeld(event.Key)) _held.push_back(event.Key);
      break;
    case InputKind::KeyUp:
      std::erase(_held, event.Key);
      break;
    case InputKind::PointerDown:
    case InputKind::PointerUp:
      // Fingers arrive as pointer events too, but must not press mouse buttons. The set has room
      // for buttons 0 to 7; others change no held state.
      if (event.Pointer == 0 && event.Button >= 0 && event.Button < static_cast<int>(_mouseButtons.size())) {
        _mouseButtons.set(static_cast<std::size_t>(event.Button), event.Kind == InputKind::PointerDown);
      }
      _pointer = event.Position;
      break;
    case InputKind::PointerMove:
      _pointer = event.Position;
      break;
    case InputKind::GamepadAdded:
      // A second arrival of a known gamepad keeps its buttons and axes as they are.
      if (FindGamepad(event.Device) == nullptr) _gamepads.push_back({.Device = event.Device});
      break;
    case InputKind::GamepadRemoved:
      // Its held buttons and axis values go with the entry, so a gamepad that returns starts with
      // everything released.
      std::erase_if(_gamepads, [&](const Gamepad& gamepad) { return gamepad.Device == event.Device; });
      break;
    case InputKind::GamepadButtonDown:
    case InputKind::GamepadButtonUp: {
      // Events of a gamepad whose arrival was not heard still count; it joins then.
      Gamepad* gamepad = FindGamepad(event.Device);
      if (gamepad == nullptr) gamepad = &_gamepads.emplace_back(Gamepad{.Device = event.Device});
      if (event.Button >= 0 && event.Button < static_cast<int>(gamepad->Buttons.size())) {
        gamepad->Buttons.set(static_cast<std::size_t>(event.Button), event.Kind == InputKind::GamepadButtonDown);
      }
      break;
    }
    case InputKind::GamepadAxis: {
      Gamepad* gamepad = FindGamepad(event.Device);
      if (gamepad == nullptr) gamepad = &_gamepads.emplace_back(Gamepad{.Device = event.Device});
      // For axis events Button carries the axis number, from 0 to 7 here.
      if (event.Button >= 0 && event.Button < static_cast<int>(gamepad->Axes.size())) {
        gamepad->Axes.at(static_cast<std::size_t>(event.Button)) = event.Value;
      }
      break;
    }
    default:
      break;
  }
}

bool InputState::IsKeyHeld(int key) const { return std::ranges::find(_held, key) != _held.end(); }

// Automatic repeats do not count. A key pressed and released within one frame still does, although
// IsKeyHeld already says false.
bool InputState::WasKeyPressed(int key) const {
  return std::ranges::any_of(
      _events, [key](const InputEvent& e) { return e.Kind == InputKind::KeyDown && e.Key == key && !e.Repeat; });
}

bool InputState::WasKeyReleased(int key) const {
  return std::ranges::any_of(_events,
                             [key](const InputEvent& e) { return e.Kind == InputKind::KeyUp && e.Key == key; });
}

bool InputState::IsMouseButtonHeld(int button) const {
  return button >= 0 && button < static_cast<int>(_mouseButtons.size()) &&
         _mouseButtons.test(static_cast<std::size_t>(button));
}

bool InputState::WasMouseButtonPressed(int button) const {
  return std::ranges::any_of(_events, [button](const InputEvent& e) {
    return e.Kind == InputKind::PointerDown && e.Pointer == 0 && e.Button == button;
  });
}

std::vector<int> InputState::Gamepads() const {
  std::vector<int> devices;
  devices.reserve(_gamepads.size());
  for (const Gamepad& gamepad : _gamepads) devices.push_back(gamepad.Device);
  return devices;
}

// The pointer leads into the vector, so it holds only until a gamepad is added or removed.
InputState::Gamepad* InputState::FindGamepad(int device) {
  const auto found = std::ranges::find(_gamepads, device, &Gamepad::Device);
  return found != _gamepads.end() ? &*found : nullptr;
}

const InputState::Gamepad* InputState::FindGamepad(int device) const {
  const auto found = std::ranges::find(_gamepads, device, &Gamepad::Device);
  return found != _gamepads.end() ? &*found : nullptr;
}

bool InputState::IsGamepadButtonHeld(int device, int button) const {
  const Gamepad* gamepad = FindGamepad(device);
  return gamepad != nullptr && button >= 0 && button < static_cast<int>(gamepad->Buttons.size()) &&
         gamepad->Buttons.test(static_cast<std::size_t>(button));
}

bool InputState::WasGamepadButtonPressed(int device, int button) const {
  return std::ranges::any_of(_events, [device, button](const InputEvent& e) {
    return e.Kind == InputKind::GamepadButtonDown && e.Device == device && e.Button == button;
  });
}

float InputState::GamepadAxis(int device, int axis) const {
  const Gamepad* gamepad = FindGamepad(device);
  // Checked first because at() would throw for an axis out of range.
  if (gamepad == nullptr || axis < 0 || axis >= static_cast<int>(gamepad->Axes.size())) return 0;
  return gamepad->Axes.at(static_cast<std::size_t>(axis));
}

}  // namespace engine

#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

// What the player did, as the host heard it from the platform, in one form for every kind of device.
enum class InputKind {
  PointerDown,
  PointerUp,
  PointerMove,
  Wheel,
  KeyDown,
  KeyUp,
  // Typed text, and text being composed by an input method.
  Text,
  Composition,
  GamepadButtonDown,
  GamepadButtonUp,
  GamepadAxis,
  GamepadAdded,
  GamepadRemoved,
};

struct InputEvent {
  InputKind Kind = InputKind::PointerMove;
  // Pointers: the place in window pixels (y down) and the movement since the last event; the wheel's steps.
  Vec2 Position;
  Vec2 Delta;
  // 0 for the mouse, 1 and up for fingers.
  int Pointer = 0;
  // Mouse: 1 left, 2 middle, 3 right. Gamepads: the button or axis number of SDL's game controller.
  int Button = 0;
  // Keys: SDL's key code and scan code, whether it repeats, and the modifiers held.
  int Key = 0;
  int Scancode = 0;
  bool Repeat = false;
  int Modifiers = 0;
  std::string Text;
  // Composition: where the cursor stands in the composed text.
  int CompositionCursor = 0;
  // Gamepads: which one, and an axis's value from -1 to 1.
  int Device = 0;
  float Value = 0;
};

// The input of the current frame and what is held down, for everyone who reads input: the interface, the input
// mapping and the game. The host fills it at the start of each frame.
class InputState {
 public:
  void BeginFrame();
  void Push(const InputEvent& event);

  const std::vector<InputEvent>& Events() const { return _events; }
  bool IsKeyHeld(int key) const;
  bool WasKeyPressed(int key) const;
  bool WasKeyReleased(int key) const;
  // Where the mouse or the last finger is, in window pixels.
  Vec2 PointerPosition() const { return _pointer; }

  // The mouse's buttons (1 left, 2 middle, 3 right), not fingers.
  bool IsMouseButtonHeld(int button) const;
  bool WasMouseButtonPressed(int button) const;

  // The gamepads plugged in, in the order they came, and what each holds. A gamepad that is unplugged lets go of
  // everything at once.
  std::vector<int> Gamepads() const;
  bool IsGamepadButtonHeld(int device, int button) const;
  bool WasGamepadButtonPressed(int device, int button) const;
  // From -1 to 1 for sticks, 0 to 1 for triggers; 0 for a gamepad or an axis it does not know.
  float GamepadAxis(int device, int axis) const;

 private:
  struct Gamepad {
    int Device = 0;
    std::bitset<32> Buttons;
    std::array<float, 8> Axes{};
  };
  Gamepad* FindGamepad(int device);
  const Gamepad* FindGamepad(int device) const;

  std::vector<InputEvent> _events;
  std::vector<int> _held;
  std::bitset<8> _mouseButtons;
  std::vector<Gamepad> _gamepads;
  Vec2 _pointer;
};

}  // namespace engine

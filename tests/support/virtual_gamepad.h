#pragma once

#include <string_view>

#include <SDL_joystick.h>

namespace testing_support {

// A gamepad that exists only in software, plugged into the platform as a real one would be: the host hears it
// arrive in its next frame, opens it as a game controller and hears its buttons and sticks as they change. It
// takes SDL's game-controller names for buttons ("a", "dpup", "start") and axes ("leftx", "lefttrigger"). The
// host must exist while it does.
class VirtualGamepad {
 public:
  VirtualGamepad();
  ~VirtualGamepad();
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;

  // The device number that the host's input events carry.
  int Device() const { return _device; }
  bool IsPluggedIn() const { return _joystick != nullptr; }
  // Both throw an Error for a name that SDL's game controllers do not have; each takes effect in the next frame.
  void SetButton(std::string_view button, bool held);
  // From -1 to 1 for sticks (y runs down, as SDL has it), 0 to 1 for triggers.
  void SetAxis(std::string_view axis, float value);
  // Lets go of everything and leaves; the host hears it go in its next frame.
  void Unplug();

 private:
  SDL_Joystick* _joystick = nullptr;
  int _device = -1;
};

}  // namespace testing_support

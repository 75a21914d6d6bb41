#include "support/virtual_gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/error.h"

namespace testing_support {

VirtualGamepad::VirtualGamepad() {
  // The host's own hold on the subsystem may end first; this one keeps the pad valid until it is unplugged.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    throw engine::Error("Gamepads cannot be set up: {}", SDL_GetError());
  }
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.naxes = SDL_CONTROLLER_AXIS_MAX;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  description.name = "Virtual gamepad";
  const int index = SDL_JoystickAttachVirtualEx(&description);
  if (index < 0) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    throw engine::Error("A virtual gamepad cannot be plugged in: {}", SDL_GetError());
  }
  _joystick = SDL_JoystickOpen(index);
  if (_joystick == nullptr) {
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    throw engine::Error("A virtual gamepad cannot be opened: {}", SDL_GetError());
  }
  _device = SDL_JoystickInstanceID(_joystick);
  // A trigger at rest sits at the bottom of the range, not in the middle.
  SDL_JoystickSetVirtualAxis(_joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(_joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
}

VirtualGamepad::~VirtualGamepad() {
  Unplug();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualGamepad::SetButton(std::string_view button, bool held) {
  const SDL_GameControllerButton found = SDL_GameControllerGetButtonFromString(std::string(button).c_str());
  if (found == SDL_CONTROLLER_BUTTON_INVALID) throw engine::Error("A gamepad has no button named \"{}\"", button);
  if (_joystick == nullptr) throw engine::Error("The gamepad is unplugged; its button {} cannot be pressed", button);
  SDL_JoystickSetVirtualButton(_joystick, found, held ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualGamepad::SetAxis(std::string_view axis, float value) {
  const SDL_GameControllerAxis found = SDL_GameControllerGetAxisFromString(std::string(axis).c_str());
  if (found == SDL_CONTROLLER_AXIS_INVALID) throw engine::Error("A gamepad has no axis named \"{}\"", axis);
  if (_joystick == nullptr) throw engine::Error("The gamepad is unplugged; its axis {} cannot be moved", axis);
  const bool trigger = found == SDL_CONTROLLER_AXIS_TRIGGERLEFT || found == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // Triggers span the whole range of the joystick beneath, from rest at the bottom.
  const float unit = trigger ? std::clamp(value, 0.0F, 1.0F) * 2 - 1 : std::clamp(value, -1.0F, 1.0F);
  SDL_JoystickSetVirtualAxis(_joystick, found, static_cast<Sint16>(std::clamp(unit * 32767.0F, -32768.0F, 32767.0F)));
}

void VirtualGamepad::Unplug() {
  if (_joystick == nullptr) return;
  SDL_JoystickClose(_joystick);
  _joystick = nullptr;
  // Detaching goes by the current index, which shifts as other pads come and go.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == _device) {
      SDL_JoystickDetachVirtual(index);
      break;
    }
  }
}

}  // namespace testing_support

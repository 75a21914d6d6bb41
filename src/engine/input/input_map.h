#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/content/value.h"

namespace engine {

VOSTEL_ENUM(InputActionKind, Button, Axis)
// The kinds of device that maps are made for.
VOSTEL_ENUM(ControllerKind, Keyboard, Mouse, Gamepad)
// Which half of an axis a binding reads, or which way a key or button bound to an axis pushes it.
VOSTEL_ENUM(AxisPole, Full, Positive, Negative)

// One thing the player can do, named by the game ("Submit", "NextPage") and numbered for scene data.
struct InputAction {
  int Id = 0;
  std::string Name;
  InputActionKind Kind = InputActionKind::Button;
};

// A group of maps that the game switches on and off together ("Default", "UI").
struct InputCategory {
  int Id = 0;
  std::string Name;
};

// Where an input comes from on its device.
enum class InputSource { Key, MouseButton, MouseAxis, GamepadButton, GamepadAxis };

// The mouse's axes: movement in window pixels this frame (up is positive), and the wheel's steps.
enum class MouseAxis { X, Y, WheelX, WheelY };

// One input of a device that drives one action.
struct InputBinding {
  // Position of the action in the map's list.
  int Action = 0;
  InputSource Source = InputSource::Key;
  // SDL's key code, the mouse button (1 left, 2 middle, 3 right, 4 and 5 the side ones), a MouseAxis, or SDL's
  // game-controller button or axis.
  int Code = 0;
  AxisPole Pole = AxisPole::Full;
  // An axis read as a button is down from here on; read as an axis, it counts as 0 below here.
  float Threshold = 0.5F;
  bool Invert = false;
};

// The bindings of one kind of device in one category.
struct ControllerMap {
  int Category = 0;
  ControllerKind Device = ControllerKind::Keyboard;
  bool Enabled = true;
  std::vector<InputBinding> Bindings;
};

// How a held action repeats, for moving through lists: after a delay, then at an interval; in real seconds.
struct InputRepeat {
  double Delay = 0.5;
  double Interval = 0.1;
};

// The actions that move the interface's selection, submit and cancel; positions in the map's list, -1 for none.
struct InputNavigation {
  int Horizontal = -1;
  int Vertical = -1;
  int Submit = -1;
  int Cancel = -1;

  bool IsSet() const { return Horizontal >= 0 || Vertical >= 0 || Submit >= 0 || Cancel >= 0; }
};

// The game's authored input: its actions, the categories of maps, and for each category and kind of device the
// keys, buttons and axes that drive the actions. It is content, so that controls change without a build, and it is
// read once at start-up; the players read it every frame. The category "Default" (0) is always there.
//
// As content (a Lua table, or JSON):
//   Actions = { { Id = 11, Name = "UISubmit" }, { Id = 10, Name = "UIVertical", Kind = "Axis" } },
//   Categories = { { Id = 1, Name = "UI" } },
//   Repeat = { Delay = 0.5, Interval = 0.1 },
//   Navigation = { Vertical = "UIVertical", Submit = "UISubmit" },
//   Maps = {
//     { Category = "UI", Device = "Keyboard", Bindings = {
//         { Action = "UISubmit", Key = "Return" },
//         { Action = "UIVertical", Key = "Up", Pole = "Positive" },
//         { Action = "UIVertical", Key = "Down", Pole = "Negative" } } },
//     { Category = "UI", Device = "Gamepad", Enabled = false, Bindings = {
//         { Action = "UISubmit", Button = "a" },
//         { Action = "UIVertical", Axis = "lefty", Invert = true, Threshold = 0.2 } } },
//   }
// Keys go by SDL's key names ("Space", "Return", "A", "Left"), gamepad buttons and axes by SDL's game-controller
// names ("a", "dpup", "leftshoulder", "leftx", "righttrigger"), mouse buttons as "Left", "Middle", "Right", "X1",
// "X2" and mouse axes as "X", "Y", "WheelX", "WheelY".
class InputMap {
 public:
  // Reads a map; each fault (an unknown key or action, a repeated name) is reported through the context with its
  // entry, and the entry is left out.
  static InputMap Read(const Value& content, ReadContext& context);

  const std::vector<InputAction>& Actions() const { return _actions; }
  // Positions in Actions(), or -1.
  int FindAction(std::string_view name) const;
  int FindAction(int id) const;

  const std::vector<InputCategory>& Categories() const { return _categories; }
  // Position in Categories(), or -1.
  int FindCategory(std::string_view name) const;

  const std::vector<ControllerMap>& Maps() const { return _maps; }
  const InputRepeat& Repeat() const { return _repeat; }
  const InputNavigation& Navigation() const { return _navigation; }

 private:
  std::vector<InputAction> _actions;
  std::vector<InputCategory> _categories{{0, "Default"}};
  std::vector<ControllerMap> _maps;
  InputRepeat _repeat;
  InputNavigation _navigation;
};

}  // namespace engine

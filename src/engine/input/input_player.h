#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_events.h"
#include "engine/input/input_map.h"
#include "engine/world/messenger.h"

namespace engine {

class World;

// What a per-frame input callback is told about.
enum class InputEventKind {
  // Every action, every frame, whatever it does.
  Update,
  ButtonJustPressed,
  ButtonPressed,
  ButtonJustReleased,
  // The frame it went down, then after the repeat's delay at its interval while it stays down.
  ButtonRepeating,
  // An axis away from 0.
  AxisActive,
};

class InputPlayer;

// One action's state in one frame, as a per-frame callback gets it.
struct InputActionEvent {
  const InputPlayer* Player = nullptr;
  InputEventKind Kind = InputEventKind::Update;
  int ActionId = 0;
  std::string_view ActionName;
  bool Down = false;
  bool Held = false;
  bool Up = false;
  bool Repeating = false;
  float Axis = 0;
};

// Someone who plays: the actions of the map as that person's devices drive them this frame. The game asks it by
// action name or id whether a button went down, is held or went up, and how far an axis is pushed; it switches
// categories of maps on and off (the interface's maps while a menu is open, say); and it can be called back each
// frame for actions as they change. It also knows which kind of device was used last, so that the game can show
// the right prompts. The one player of this game owns the keyboard, the mouse and every gamepad plugged in.
class InputPlayer {
 public:
  using Callback = std::function<void(const InputActionEvent&)>;

  explicit InputPlayer(int id) : _id(id) {}
  InputPlayer(const InputPlayer&) = delete;
  InputPlayer& operator=(const InputPlayer&) = delete;

  int Id() const { return _id; }

  // An action that the map does not have reads as never pressed, with one error logged for it.
  bool GetButtonDown(std::string_view action) const { return Query(action).Down; }
  bool GetButtonDown(int actionId) const { return Query(actionId).Down; }
  bool GetButton(std::string_view action) const { return Query(action).Held; }
  bool GetButton(int actionId) const { return Query(actionId).Held; }
  bool GetButtonUp(std::string_view action) const { return Query(action).Up; }
  bool GetButtonUp(int actionId) const { return Query(actionId).Up; }
  bool GetButtonRepeating(std::string_view action) const { return Query(action).Repeating; }
  bool GetButtonRepeating(int actionId) const { return Query(actionId).Repeating; }
  // From -1 to 1; 1 or 0 for a button; the mouse's axes in pixels and wheel steps.
  float GetAxis(std::string_view action) const { return Query(action).Value; }
  float GetAxis(int actionId) const { return Query(actionId).Value; }

  // Switches the maps of a category, for every kind of device or for one. An action held through a map that is
  // switched off goes up in the next frame.
  void SetMapsEnabled(bool enabled, std::string_view category);
  void SetMapsEnabled(bool enabled, std::string_view category, ControllerKind device);
  bool AreMapsEnabled(std::string_view category, ControllerKind device) const;

  // Calls back in the input step of each frame, after every action's state is known: for every action, or for one
  // by name or id (an unknown one throws an Error). Callbacks run in the order of the map's actions, and for one
  // action in the order they were added.
  Connection AddInputEventDelegate(Callback callback, InputEventKind kind = InputEventKind::Update);
  Connection AddInputEventDelegate(Callback callback, InputEventKind kind, std::string_view action);
  Connection AddInputEventDelegate(Callback callback, InputEventKind kind, int actionId);

  // The kind of device that was pressed, moved or tilted last; the mouse until anything is.
  ControllerKind LastActiveController() const { return _lastActive; }
  ListenerList<ControllerKind> ActiveControllerChanged;
  // The gamepads plugged in, by device, in the order they came.
  const std::vector<int>& Gamepads() const { return _gamepads; }
  ListenerList<int> GamepadConnected;
  ListenerList<int> GamepadDisconnected;

 private:
  friend class InputMapping;

  struct ActionState {
    bool Down = false;
    bool Held = false;
    bool Up = false;
    bool Repeating = false;
    float Value = 0;
    // Which way an axis is held, so that turning it over goes up and down again.
    int Direction = 0;
    ControllerKind Source = ControllerKind::Keyboard;
    double HeldFor = 0;
    double NextRepeat = 0;
  };

  void Reset(std::shared_ptr<const InputMap> map);
  void Update(World& world, const InputState& input, double realDeltaTime);
  void Dispatch(World& world);
  const ActionState& Query(std::string_view action) const;
  const ActionState& Query(int actionId) const;
  void Unknown(std::string what) const;
  void NoteDevices(World& world, const InputState& input);
  float Read(const InputBinding& binding, InputActionKind kind, const InputState& input) const;

  int _id;
  std::shared_ptr<const InputMap> _map = std::make_shared<InputMap>();
  std::vector<ActionState> _actions;
  std::vector<bool> _mapEnabled;
  ControllerKind _lastActive = ControllerKind::Mouse;
  std::vector<int> _gamepads;
  // Callbacks for every action, and for one by its id (which outlives a change of map).
  std::map<InputEventKind, ListenerList<const InputActionEvent&>> _everyAction;
  std::map<std::pair<int, InputEventKind>, ListenerList<const InputActionEvent&>> _oneAction;
  mutable std::set<std::string, std::less<>> _reported;
};

// The input mapping of one World: the map and its players, brought up to date in the input step of each frame,
// after the host has heard the platform's events. When the map names navigation actions, they move the interface's
// selection (repeating while held), submit and cancel, in place of the interface's own arrow keys.
class InputMapping {
 public:
  // Steps of the input phase that come after the platform's events run at this order or above.
  static constexpr int kStepOrder = 10;

  static InputMapping& Of(World& world);

  // Takes a map in place of the last one; every action starts released and the categories as the map sets them.
  void SetMap(InputMap map);
  const InputMap& Map() const { return *_map; }
  // The game's one player is 0; another id throws an Error.
  InputPlayer& Player(int id = 0);

 private:
  void Attach(World& world);
  void Update();
  void Navigate();

  World* _world = nullptr;
  std::shared_ptr<const InputMap> _map = std::make_shared<InputMap>();
  InputPlayer _player{0};
};

}  // namespace engine

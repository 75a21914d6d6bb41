/*
 * Turns a frame's input events and held states into the state of each action in the map, tells
 * callbacks about it, and lets navigation actions drive the interface. InputMapping::Of hooks the
 * mapping into the World's input phase, where its Update runs three stages in a fixed order: the
 * player derives the states, Dispatch hands them to callbacks, and Navigate reads them for the
 * interface. SetMap gives the mapping and its player one shared map, because states and switches
 * are stored by position in that map's lists. Queries read what the last Update left, until the
 * next Update or SetMap.
 */
#include "engine/input/input_player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// An axis counts as held one way or the other from half way.
constexpr float kAxisHeld = 0.5F;
// Sums of sixtieths of a second fall a hair short of the delay they add up to.
constexpr double kTimeSlack = 1e-6;

// Dispatch tests the kinds in this order, so for one action its Update callbacks run first and its
// AxisActive callbacks last.
constexpr std::array kKinds{InputEventKind::Update,          InputEventKind::ButtonJustPressed,
                            InputEventKind::ButtonPressed,   InputEventKind::ButtonJustReleased,
                            InputEventKind::ButtonRepeating, InputEventKind::AxisActive};

// One event can match several kinds. In the frame of a press Down, Held and Repeating are set
// together, so three button kinds match besides Update. An axis at 0.2 matches AxisActive although
// it is short of kAxisHeld and so not held.
bool Matches(InputEventKind kind, const InputActionEvent& event) {
  switch (kind) {
    case InputEventKind::Update:
      return true;
    case InputEventKind::ButtonJustPressed:
      return event.Down;
    case InputEventKind::ButtonPressed:
      return event.Held;
    case InputEventKind::ButtonJustReleased:
      return event.Up;
    case InputEventKind::ButtonRepeating:
      return event.Repeating;
    case InputEventKind::AxisActive:
      return event.Axis != 0;
  }
  return false;
}

ControllerKind DeviceOf(InputSource source) {
  switch (source) {
    case InputSource::Key:
      return ControllerKind::Keyboard;
    case InputSource::MouseButton:
    case InputSource::MouseAxis:
      return ControllerKind::Mouse;
    case InputSource::GamepadButton:
    case InputSource::GamepadAxis:
      return ControllerKind::Gamepad;
  }
  return ControllerKind::Keyboard;
}

float ApplyPole(float value, AxisPole pole) {
  switch (pole) {
    case AxisPole::Full:
      return value;
    case AxisPole::Positive:
      return std::max(value, 0.0F);
    case AxisPole::Negative:
      return std::min(value, 0.0F);
  }
  return value;
}

// Adds up the frame's events instead of taking the last, so that no movement is lost when several
// arrive in one frame. The sum is in the events' own units and has no limit of 1: two moves with a
// Delta.Y of 3 and -1 give -2.
float MouseAxisValue(const InputState& input, MouseAxis axis) {
  float sum = 0;
  for (const InputEvent& event : input.Events()) {
    // Pointers other than 0 do not move the mouse's axes.
    if (event.Pointer != 0) continue;
    if (event.Kind == InputKind::PointerMove && axis == MouseAxis::X) sum += event.Delta.X;
    // Window pixels run downwards; the axis runs up.
    if (event.Kind == InputKind::PointerMove && axis == MouseAxis::Y) sum -= event.Delta.Y;
    if (event.Kind == InputKind::Wheel && axis == MouseAxis::WheelX) sum += event.Delta.X;
    if (event.Kind == InputKind::Wheel && axis == MouseAxis::WheelY) sum += event.Delta.Y;
  }
  return sum;
}

// Climbs from the selected object through its parents, so a text handler on an enclosing object
// counts too. A handler that is not active and enabled is passed over, and with nothing selected
// the answer is false.
bool TakesText(Object* selected) {
  for (Object* object = selected; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<ITextInputHandler*>(component.get()) != nullptr) return true;
    }
  }
  return false;
}

}  // namespace

// ---- InputPlayer

void InputPlayer::Reset(std::shared_ptr<const InputMap> map) {
  // The map is replaced first, since both lists below are sized from it: _actions runs parallel to
  // Actions() and _mapEnabled to Maps(). The fresh states are released without an Up, even for an
  // action that was held under the last map.
  _map = std::move(map);
  _actions.assign(_map->Actions().size(), {});
  _mapEnabled.clear();
  for (const ControllerMap& each : _map->Maps()) _mapEnabled.push_back(each.Enabled);
}

// Hands out a reference into _actions, which the next Update changes in place and Reset replaces,
// so a caller that needs the state for longer must copy it. An unknown action gets a shared
// released state, so the getters need no check of their own.
const InputPlayer::ActionState& InputPlayer::Query(std::string_view action) const {
  static const ActionState kReleased;
  const int found = _map->FindAction(action);
  if (found < 0) {
    Unknown(fmt::format("There is no input action named {}", action));
    return kReleased;
  }
  return _actions.at(static_cast<std::size_t>(found));
}

const InputPlayer::ActionState& InputPlayer::Query(int actionId) const {
  static const ActionState kReleased;
  const int found = _map->FindAction(actionId);
  if (found < 0) {
    Unknown(fmt::format("There is no input action with the id {}", actionId));
    return kReleased;
  }
  return _actions.at(static_cast<std::size_t>(found));
}

// The whole message is the key, so an unknown name and an unknown id are reported separately, once
// each. The const queries come through here, which is why the set is mutable.
void InputPlayer::Unknown(std::string what) const {
  // Asked every frame, a misspelt name would fill the log.
  if (_reported.insert(what).second) LogError("{}", what);
}

// The switches live in the player because the map itself is shared and const. A change shows in
// the action states from the next Update on; until then they stay as they were read.
void InputPlayer::SetMapsEnabled(bool enabled, std::string_view category) {
  const int found = _map->FindCategory(category);
  if (found < 0) {
    Unknown(fmt::format("The input map has no category {}", category));
    return;
  }
  for (std::size_t i = 0; i < _mapEnabled.size(); ++i) {
    if (_map->Maps()[i].Category == found) _mapEnabled[i] = enabled;
  }
}

void InputPlayer::SetMapsEnabled(bool enabled, std::string_view category, ControllerKind device) {
  const int found = _map->FindCategory(category);
  if (found < 0) {
    Unknown(fmt::format("The input map has no category {}", category));
    return;
  }
  for (std::size_t i = 0; i < _mapEnabled.size(); ++i) {
    if (_map->Maps()[i].Category == found && _map->Maps()[i].Device == device) _mapEnabled[i] = enabled;
  }
}

// One enabled map of that category and device is enough for true. Unlike SetMapsEnabled, this logs
// nothing for an unknown category.
bool InputPlayer::AreMapsEnabled(std::string_view category, ControllerKind device) const {
  const int found = _map->FindCategory(category);
  for (std::size_t i = 0; i < _mapEnabled.size(); ++i) {
    const ControllerMap& each = _map->Maps()[i];
    if (each.Category == found && each.Device == device && _mapEnabled[i]) return true;
  }
  return false;
}

Connection InputPlayer::AddInputEventDelegate(Callback callback, InputEventKind kind) {
  // The first callback of a kind creates its list. Entries of a std::map stay where they are when
  // others are added, so a callback may register for another kind while Dispatch is calling this
  // one.
  return _everyAction[kind].Add(std::move(callback));
}

Connection InputPlayer::AddInputEventDelegate(Callback callback, InputEventKind kind, std::string_view action) {
  const int found = _map->FindAction(action);
  if (found < 0) throw Error("There is no input action named {} to call back for", action);
  // The name is turned into its id at once, so after a change of map the callback follows the id,
  // not the name or the place in the list.
  return AddInputEventDelegate(std::move(callback), kind, _map->Actions()[static_cast<std::size_t>(found)].Id);
}

Connection InputPlayer::AddInputEventDelegate(Callback callback, InputEventKind kind, int actionId) {
  if (_map->FindAction(actionId) < 0) throw Error("There is no input action with the id {} to call back for", actionId);
  return _oneAction[{actionId, kind}].Add(std::move(callback));
}

// Walks the events in the order they came, so the last one that counts decides the active device.
// A change is announced once, after the loop: if the mouse was active and a frame brings a key
// press and then a mouse move, nothing is announced.
void InputPlayer::NoteDevices(World& world, const InputState& input) {
  ControllerKind active = _lastActive;
  for (const InputEvent& event : input.Events()) {
    switch (event.Kind) {
      case InputKind::KeyDown:
        // The repeats of a key that is merely held down must not take the active device back from
        // a mouse in use.
        if (!event.Repeat) active = ControllerKind::Keyboard;
        break;
      case InputKind::PointerDown:
      case InputKind::Wheel:
        active = ControllerKind::Mouse;
        break;
      case InputKind::PointerMove:
        if (event.Delta.X != 0 || event.Delta.Y != 0) active = ControllerKind::Mouse;
        break;
      case InputKind::GamepadButtonDown:
        active = ControllerKind::Gamepad;
        break;
      case InputKind::GamepadAxis:
        // A stick that rests slightly off centre, at 0.1 say, must not make the gamepad the active
        // device.
        if (std::abs(event.Value) >= kAxisHeld) active = ControllerKind::Gamepad;
        break;
      case InputKind::GamepadAdded:
        // A device that is already listed is not announced again. It joins the list before the
        // call, so a callback that asks Gamepads() finds it there.
        if (std::ranges::find(_gamepads, event.Device) == _gamepads.end()) {
          _gamepads.push_back(event.Device);
          world.Guard("The input mapping", "a gamepad that was plugged in",
                      [&] { GamepadConnected.Call(event.Device); });
        }
        break;
      case InputKind::GamepadRemoved:
        // Erasing tells whether the device was listed at all, so a removal is announced only for a
        // gamepad that had been added.
        if (std::erase(_gamepads, event.Device) > 0) {
          world.Guard("The input mapping", "a gamepad that was unplugged",
                      [&] { GamepadDisconnected.Call(event.Device); });
        }
        break;
      default:
        break;
    }
  }
  if (active != _lastActive) {
    // Stored before the call, so that LastActiveController agrees with the value the callbacks
    // receive.
    _lastActive = active;
    world.Guard("The input mapping", "a change of device", [&] { ActiveControllerChanged.Call(active); });
  }
}

// Gives one binding's value for this frame, with 0 for no input. Keys and buttons give a full
// push; axes are inverted, cut to their pole, checked against the threshold and then scaled, in
// that order.
float InputPlayer::Read(const InputBinding& binding, InputActionKind kind, const InputState& input) const {
  // What a key or button gives an axis: full one way.
  const float push = binding.Pole == AxisPole::Negative ? -1.0F : 1.0F;
  const std::vector<int> gamepads = input.Gamepads();
  switch (binding.Source) {
    case InputSource::Key:
      // A press that was let go within the frame still counts for that frame.
      return input.IsKeyHeld(binding.Code) || input.WasKeyPressed(binding.Code) ? push : 0;
    case InputSource::MouseButton:
      return input.IsMouseButtonHeld(binding.Code) || input.WasMouseButtonPressed(binding.Code) ? push : 0;
    case InputSource::GamepadButton:
      // Any gamepad can press the button; the player does not tell them apart here.
      for (const int pad : gamepads) {
        if (input.IsGamepadButtonHeld(pad, binding.Code) || input.WasGamepadButtonPressed(pad, binding.Code))
          return push;
      }
      return 0;
    case InputSource::MouseAxis:
    case InputSource::GamepadAxis: {
      float value = 0;
      if (binding.Source == InputSource::MouseAxis) {
        value = MouseAxisValue(input, static_cast<MouseAxis>(binding.Code));
      } else {
        for (const int pad : gamepads) {
          const float each = input.GamepadAxis(pad, binding.Code);
          // The gamepad pushed furthest wins, whichever way: 0.3 and -0.8 give -0.8. Equal pushes
          // keep the earlier gamepad's value.
          if (std::abs(each) > std::abs(value)) value = each;
        }
      }
      // Inverting comes before the pole, so the pole is meant in the inverted direction: a raw
      // -0.8 becomes 0.8 and passes the positive pole, where the other order would give 0.
      if (binding.Invert) value = -value;
      value = ApplyPole(value, binding.Pole);
      const float size = std::abs(value);
      // With a threshold of 0.2, a stick at 0.1 reads 0, while one at 0.6 goes on to (0.6 - 0.2) /
      // (1 - 0.2) = 0.5. A full push still reaches 1.
      if (size < binding.Threshold) return 0;
      // For a button the size beyond the threshold is dropped: 0.3 past a threshold of 0.2 reads
      // 1, which clears kAxisHeld in Update.
      if (kind == InputActionKind::Button) return 1;
      // Pixels and wheel steps have no full push to scale against, so they pass as they are.
      if (binding.Source == InputSource::MouseAxis) return value;
      // Past the dead zone a stick reads from 0 again, so that it can move slowly.
      return std::copysign((size - binding.Threshold) / (1 - binding.Threshold), value);
    }
  }
  return 0;
}

// Works in two passes: the first finds each action's strongest value over the enabled maps, the
// second compares it with the last frame's state to find presses, releases and repeats.
void InputPlayer::Update(World& world, const InputState& input, double realDeltaTime) {
  // Device callbacks run in here, before the states are rebuilt, so a callback that asks for an
  // action still gets last frame's answer.
  NoteDevices(world, input);
  const std::vector<InputAction>& actions = _map->Actions();
  std::vector<float> values(actions.size(), 0.0F);
  std::vector<ControllerKind> sources(actions.size(), ControllerKind::Keyboard);
  for (std::size_t m = 0; m < _map->Maps().size(); ++m) {
    // A disabled map adds nothing, so an action held through it alone falls to 0 and goes up
    // below.
    if (!_mapEnabled[m]) continue;
    const ControllerMap& each = _map->Maps()[m];
    for (const InputBinding& binding : each.Bindings) {
      // A binding names its action by position in Actions(), not by id.
      const auto action = static_cast<std::size_t>(binding.Action);
      const float value = Read(binding, actions[action].Kind, input);
      // The strongest input wins; the keyboard and a stick together do not add up.
      if (std::abs(value) > std::abs(values[action])) {
        // An equal value does not replace an earlier one: with the keys for left and right both
        // held, -1 and 1, the binding that comes first in the map wins.
        values[action] = value;
        sources[action] = DeviceOf(binding.Source);
      }
    }
  }
  const InputRepeat& repeat = _map->Repeat();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    ActionState& state = _actions[i];
    const int direction = std::abs(values[i]) >= kAxisHeld ? (values[i] > 0 ? 1 : -1) : 0;
    // Down and Up compare with last frame's Direction, so it may be overwritten only after both.
    // An axis thrown from 1 to -1 between two frames gets both flags, and its repeat starts over.
    state.Down = direction != 0 && direction != state.Direction;
    state.Up = state.Direction != 0 && direction != state.Direction;
    state.Held = direction != 0;
    state.Direction = direction;
    // An axis keeps values below half way: 0.3 is reported as 0.3 although Held is false.
    state.Value = actions[i].Kind == InputActionKind::Button ? (state.Held ? 1.0F : 0.0F) : values[i];
    // Left alone on release, so that the state still tells which device held the action last.
    if (state.Held) state.Source = sources[i];
    state.Repeating = false;
    if (state.Down) {
      // With a delay of 0.5 and an interval of 0.1, the action repeats on the press, at 0.5
      // seconds, at 0.6 and so on.
      state.HeldFor = 0;
      state.NextRepeat = repeat.Delay;
      state.Repeating = true;
    } else if (state.Held) {
      state.HeldFor += realDeltaTime;
      if (state.HeldFor + kTimeSlack >= state.NextRepeat) {
        state.Repeating = true;
        // Moves on from the planned time, not from HeldFor, so that uneven frames do not stretch
        // the rhythm. One frame gives one repeat at most; after a long frame, the repeats that are
        // due follow one per frame.
        state.NextRepeat += repeat.Interval;
      }
    }
  }
}

// Runs after Update has finished every action, so a callback may ask for other actions and gets
// states of the same frame.
void InputPlayer::Dispatch(World& world) {
  if (_everyAction.empty() && _oneAction.empty()) return;
  const std::vector<InputAction>& actions = _map->Actions();
  for (std::size_t i = 0; i < actions.size() && i < _actions.size(); ++i) {
    const ActionState& state = _actions[i];
    // A copy of the state, reused for each kind with Kind changed. It lives on the stack and
    // ActionName is a view, so a callback that keeps either for later needs its own copy.
    InputActionEvent event{.Player = this,
                           .ActionId = actions[i].Id,
                           .ActionName = actions[i].Name,
                           .Down = state.Down,
                           .Held = state.Held,
                           .Up = state.Up,
                           .Repeating = state.Repeating,
                           .Axis = state.Value};
    for (const InputEventKind kind : kKinds) {
      if (!Matches(kind, event)) continue;
      event.Kind = kind;
      const auto call = [&](const ListenerList<const InputActionEvent&>& list) {
        world.Guard("The input mapping", fmt::format("a callback of the action {}", actions[i].Name),
                    [&] { list.Call(event); });
      };
      // Within one action and kind, the callbacks for every action run before those for this
      // action. Looking up with find leaves no empty lists behind.
      if (const auto every = _everyAction.find(kind); every != _everyAction.end()) call(every->second);
      if (const auto one = _oneAction.find({actions[i].Id, kind}); one != _oneAction.end()) call(one->second);
    }
  }
}

// ---- InputMapping

InputMapping& InputMapping::Of(World& world) {
  // The World holds the one mapping. Its _world is null until the first call, so the frame step is
  // added once however often this is asked.
  InputMapping& mapping = world.Statics<InputMapping>();
  if (mapping._world == nullptr) mapping.Attach(world);
  return mapping;
}

// The step captures this mapping's address, so the mapping has to stay in place for as long as the
// World runs the step.
void InputMapping::Attach(World& world) {
  _world = &world;
  world.AddFrameStep(
      FramePhase::Input, [this] { Update(); }, kStepOrder);
}

// The mapping and its player must hold the same map, since Navigate uses positions from _map to
// look into the player's states. A mapping that is not attached to a World leaves the interface's
// keyboard navigation as it is.
void InputMapping::SetMap(InputMap map) {
  _map = std::make_shared<const InputMap>(std::move(map));
  _player.Reset(_map);
  // Both would move the selection for one press of an arrow key.
  if (_world != nullptr) UiSystem::Of(*_world).KeyboardNavigation = !_map->Navigation().IsSet();
}

InputPlayer& InputMapping::Player(int id) {
  if (id != 0) throw Error("There is no input player {}; the game has one, 0", id);
  return _player;
}

void InputMapping::Update() {
  // The states must be fresh before the other two stages read them. Callbacks come before
  // navigation, so a selection changed by a callback is the one that Navigate starts from.
  _player.Update(*_world, _world->Statics<InputState>(), _world->RealDeltaTime());
  _player.Dispatch(*_world);
  Navigate();
}

void InputMapping::Navigate() {
  const InputNavigation& navigation = _map->Navigation();
  if (!navigation.IsSet()) return;
  UiSystem& ui = UiSystem::Of(*_world);
  // A text field keeps the keyboard's left and right arrows and Enter for itself. Up and down mean nothing to a line
  // of text: they lead on to the next control, or a player with only a keyboard could never leave the field.
  const bool typing = TakesText(ui.Selected());
  // Navigation holds positions in the action list, and a negative one means that no action is
  // named for it. A gamepad's actions pass even while a text field is selected, because the field
  // claims just the keyboard's.
  const auto state = [&](int action, bool forTheField = true) -> const InputPlayer::ActionState* {
    if (action < 0) return nullptr;
    const InputPlayer::ActionState& found = _player._actions.at(static_cast<std::size_t>(action));
    return forTheField && typing && found.Source == ControllerKind::Keyboard ? nullptr : &found;
  };
  _world->Guard("The input mapping", "navigating the interface", [&] {
    // Repeating is also set in the frame of the press, so the selection moves at once and then at
    // the repeat's pace.
    if (const auto* horizontal = state(navigation.Horizontal); horizontal != nullptr && horizontal->Repeating)
      ui.Move(horizontal->Value > 0 ? MoveDirection::Right : MoveDirection::Left);
    if (const auto* vertical = state(navigation.Vertical, false); vertical != nullptr && vertical->Repeating)
      ui.Move(vertical->Value > 0 ? MoveDirection::Up : MoveDirection::Down);
    // Submit and cancel go by Down, so holding the button acts once.
    if (const auto* submit = state(navigation.Submit); submit != nullptr && submit->Down) ui.Submit();
    if (const auto* cancel = state(navigation.Cancel); cancel != nullptr && cancel->Down) ui.Cancel();
  });
}

}  // namespace engine

/*
 * Passes the navigation layer's requests to player 0 of the world's input mapping, and reads the
 * authored input map from a record file. The event functions hand back a Connection that the
 * caller has to keep, and none of the functions holds state of its own.
 */
#include "input/input_package.h"

#include "engine/content/description.h"
#include "engine/world/world.h"

namespace input {

engine::InputPlayer& InputPackage::Player(engine::World& world) { return engine::InputMapping::Of(world).Player(0); }

engine::Connection InputPackage::EveryAction(engine::World& world,
                                             std::function<void(const InputActionData&)> callback) {
  // The callback is moved into a wrapper that turns the engine's event into InputActionData, so
  // callers do not depend on the engine's event type.
  return Player(world).AddInputEventDelegate(
      [callback = std::move(callback)](const engine::InputActionEvent& event) {
        callback({.ActionId = event.ActionId, .ButtonDown = event.Down, .ButtonUp = event.Up, .Axis = event.Axis});
      },
      engine::InputEventKind::Update);
}

bool InputPackage::ButtonDown(engine::World& world, std::string_view action) {
  return Player(world).GetButtonDown(action);
}

void InputPackage::SetCategoryEnabled(engine::World& world, std::string_view category, bool enabled) {
  // The engine takes the flag first and the category second, the reverse of this function.
  Player(world).SetMapsEnabled(enabled, category);
}

engine::Connection InputPackage::GamepadLost(engine::World& world, std::function<void(int)> callback) {
  return Player(world).GamepadDisconnected.Add(std::move(callback));
}

engine::Connection InputPackage::GamepadFound(engine::World& world, std::function<void(int)> callback) {
  return Player(world).GamepadConnected.Add(std::move(callback));
}

engine::Connection InputPackage::DeviceChanged(engine::World& world,
                                               std::function<void(engine::ControllerKind)> callback) {
  return Player(world).ActiveControllerChanged.Add(std::move(callback));
}

bool InputPackage::GamepadInUse(engine::World& world) {
  // This tells which kind of device was used last, not whether one is still plugged in. The
  // lost-gamepad panel therefore asks GamepadCount as well.
  return Player(world).LastActiveController() == engine::ControllerKind::Gamepad;
}

std::size_t InputPackage::GamepadCount(engine::World& world) { return Player(world).Gamepads().size(); }

void InputPackage::UseMap(engine::World& world, const engine::InputMap& map) {
  engine::InputMapping::Of(world).SetMap(map);
}

}  // namespace input

std::shared_ptr<const input::InputMapAsset> engine::AssetReader<input::InputMapAsset>::Read(Assets& assets,
                                                                                            const AssetEntry& entry) {
  const Value content = ReadRecordFile(assets.Files(), entry.Path);
  ReadContext context;
  const ReadContext::Scope scope(context, "", content.Place().IsKnown() ? content.Place() : SourcePlace{entry.Path, 0});
  auto asset = std::make_shared<input::InputMapAsset>();
  asset->Map = InputMap::Read(content, context);
  // Reading collects the faults in the context without stopping at the first. The throw has to
  // come after the whole map is read and before the asset is returned, or a faulty map would be
  // handed out.
  context.ThrowIfFaulty();
  return asset;
}

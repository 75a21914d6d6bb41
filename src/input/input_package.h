#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/content/assets.h"
#include "engine/input/input_map.h"
#include "engine/input/input_player.h"
#include "engine/world/messenger.h"

namespace engine {
class World;
}

namespace input {

// The authored input map as an asset, so that a component can name it by key: assets/input/input_map.lua.
struct InputMapAsset {
  engine::InputMap Map;
};

// What one action did in one frame, as the layer's callbacks hear of it.
struct InputActionData {
  int ActionId = 0;
  bool ButtonDown = false;
  bool ButtonUp = false;
  float Axis = 0;
};

// Every call that the navigation layer makes of the input mapping goes through here, so that what the layer needs of
// it (player 0, buttons by name, categories of maps, a callback every frame, the authored map) reads in one place.
class InputPackage {
 public:
  // The game's one player.
  static engine::InputPlayer& Player(engine::World& world);
  // Called in the input step of every frame, once for each action of the map, whatever it did.
  [[nodiscard]] static engine::Connection EveryAction(engine::World& world,
                                                      std::function<void(const InputActionData&)> callback);
  // Whether the player's action of that name went down this frame; an unknown name logs one error and answers false.
  static bool ButtonDown(engine::World& world, std::string_view action);
  // Switches on or off all the player's maps of a category, for every kind of device.
  static void SetCategoryEnabled(engine::World& world, std::string_view category, bool enabled);
  // When a gamepad is unplugged or plugged in, by its device number, and when another kind of device is used.
  [[nodiscard]] static engine::Connection GamepadLost(engine::World& world, std::function<void(int)> callback);
  [[nodiscard]] static engine::Connection GamepadFound(engine::World& world, std::function<void(int)> callback);
  [[nodiscard]] static engine::Connection DeviceChanged(engine::World& world,
                                                        std::function<void(engine::ControllerKind)> callback);
  // Whether a gamepad was the last device used, and how many are plugged in.
  static bool GamepadInUse(engine::World& world);
  static std::size_t GamepadCount(engine::World& world);
  // Hands the player an authored map in place of the one it has.
  static void UseMap(engine::World& world, const engine::InputMap& map);
};

}  // namespace input

template <>
struct engine::AssetReader<input::InputMapAsset> {
  static constexpr std::string_view kExtensions[] = {".lua", ".json"};
  // Throws an Error that lists every fault of the map, each with its file, line and entry.
  static std::shared_ptr<const input::InputMapAsset> Read(Assets& assets, const AssetEntry& entry);
};

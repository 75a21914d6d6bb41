#pragma once

#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "engine/world/content_access.h"

namespace engine {
class World;
}

namespace core {

// Every record asset of a kind under a label of the content ("Parameters", "Characters", "Objectives",
// "EventPopups"), in the order of their paths; none when the game has no content open.
template <class T>
std::vector<engine::Asset<T>> LoadLabelled(engine::World& world, std::string_view label) {
  std::vector<engine::Asset<T>> loaded;
  engine::Assets* assets = engine::ContentAccess::Of(world).AssetStore;
  if (assets == nullptr) return loaded;
  for (const engine::AssetEntry* entry : assets->WithLabel(label)) {
    if (!entry->Path.ends_with(".lua") && !entry->Path.ends_with(".json")) continue;
    if (engine::Asset<T> asset = assets->Load<T>(entry->Key)) loaded.push_back(std::move(asset));
  }
  return loaded;
}

}  // namespace core

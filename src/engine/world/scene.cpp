/*
 * Copies root pointers out without ownership, so callers may destroy roots while looping.
 */
#include "engine/world/scene.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Object*> Scene::Roots() const {
  std::vector<Object*> roots;
  roots.reserve(_roots.size());
  for (const auto& root : _roots) roots.push_back(root.get());
  return roots;
}

}  // namespace engine

#pragma once

#include "engine/world/object.h"
#include "engine/world/scene.h"

namespace narrative {

// The first component of a type in one scene, looking at its top objects in order; hidden ones only when asked.
// A scene's parts look each other up in their own scene, so that the scene that is going never answers for the one
// that is coming.
template <class T>
T* FindInScene(const engine::Scene& scene, bool includeHidden = true) {
  for (engine::Object* root : scene.Roots()) {
    if (T* found = root->GetComponentInChildren<T>(includeHidden)) return found;
  }
  return nullptr;
}

}  // namespace narrative

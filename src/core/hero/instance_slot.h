#pragma once

#include "engine/world/handle.h"
#include "engine/world/world.h"

namespace core {

// The `Initiate` of the components that every part of the game reaches directly but that, unlike the managers,
// do not destroy an older instance: the one made last is the one in use. It belongs to the World, so a test's
// fresh World starts with none.
template <class T>
class LatestInstance {
 public:
  static T* Get() { return Slot().TryGet(); }
  static void Set(T* instance) { Slot() = instance; }
  // Forgets the instance when it is the one registered.
  static void Forget(T* instance) {
    if (Get() == instance) Slot().Reset();
  }

 private:
  struct Registration {
    engine::Handle<T> Instance;
  };
  static engine::Handle<T>& Slot() { return engine::World::Current().Statics<Registration>().Instance; }
};

}  // namespace core

#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace platform {

// The base of the platform's service objects. Unlike the game's managers, where the newest instance wins, here the
// first one stays for the whole run: a later duplicate, as a scene that holds one again would make, removes itself.
// Whoever asks for the instance when there is none gets one made on the spot, on an object named after the type.
// The instance belongs to the World, so a test's fresh World starts with none.
template <class T>
class PQuorvSingleton : public engine::Component {
 public:
  static T& Instance() {
    engine::Handle<T>& slot = Slot();
    if (!slot) {
      engine::World& world = engine::World::Current();
      if (T* existing = world.FindComponent<T>()) {
        slot = existing;
      } else {
        engine::Object& object = world.CreateObject(engine::DescriptionOf<T>().Name());
        T* made = object.template AddComponent<T>();
        slot = made;
      }
    }
    return *slot;
  }
  static bool Exists() { return static_cast<bool>(Slot()); }

 protected:
  void OnCreate() override {
    engine::Handle<T>& slot = Slot();
    if (!slot || slot.TryGet() == this) {
      slot = static_cast<T*>(this);
      if (GetObject().Parent() == nullptr) GetWorld().DontDestroyOnLoad(GetObject());
      return;
    }
    engine::LogError("The duplicate of the ({0}) singleton was found! The ({1}) game object will be destroyed!",
                     engine::DescriptionOf<T>().Name(), GetObject().Name());
    GetWorld().Destroy(GetObject());
  }

  // Whether this component is the registered one, and not a duplicate on its way out.
  bool IsTheInstance() const { return Slot().TryGet() == this; }

 private:
  struct Registration {
    engine::Handle<T> Instance;
  };
  static engine::Handle<T>& Slot() { return engine::World::Current().Statics<Registration>().Instance; }
};

}  // namespace platform

#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace core {

// The base of the game's persistent managers: one instance of each, which every other part reaches directly. The
// scene that holds the managers is loaded again after a restart, so a second instance is the normal case; the
// newest one wins and the older one's object goes at the end of the frame. The instance belongs to the World, so a
// test's fresh World starts with none.
template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or nullptr.
  static T* Instance() { return Slot().TryGet(); }
  static void SetInstance(T* instance) { Slot() = instance; }
  // Whether an instance is registered and alive.
  static bool IsInitialized() { return Instance() != nullptr; }

 protected:
  void OnCreate() override {
    if (T* older = Instance(); older != nullptr && older != this) {
      engine::LogInfo("[Singleton] Попытка создать второй экземпляр класса-одиночки! Старый экземпляр удалён!");
      GetWorld().Destroy(older->GetObject());
    }
    Slot() = static_cast<T*>(this);
  }

  void OnDestroy() override {
    if (Instance() == this) Slot().Reset();
  }

 private:
  struct Registration {
    engine::Handle<T> Instance;
  };
  static engine::Handle<T>& Slot() { return engine::World::Current().Statics<Registration>().Instance; }
};

// Parses an enumeration member's name, ignoring case, or its number; throws an Error naming the enumeration for
// anything else.
struct EnumHelper {
  template <engine::DescribedEnum E>
  static E ToEnum(std::string_view value) {
    return engine::ParseEnum<E>(value);
  }
};

}  // namespace core

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"
#include "engine/world/routine.h"

namespace engine {

class Object;
class World;

// A piece of behaviour or data on an object. A component describes itself once, with a static
//   static void Describe(engine::TypeBuilder<MyComponent>& type) { type.Field("Speed", &MyComponent::Speed); }
// and overrides the hooks it needs. The engine calls them:
// - OnCreate and OnEnable, when its object is first active (after every reference of a loaded tree is set);
// - Start, once, before its first Update and never inside the call that made it;
// - Update, every frame while it is enabled and its object active;
// - OnDisable, when it is disabled or its object hidden; OnDestroy, at the end of the frame it was destroyed in.
// An exception from a hook is logged with the object's path, and the game goes on.
class Component : public Entity {
 public:
  Component() = default;
  ~Component() override;

  Object& GetObject() const { return *_object; }
  World& GetWorld() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyed; }

  // The description of this component's type.
  const TypeDescription& Description() const;
  // "Menu/Panel/Button (Image)", for messages.
  std::string Path() const;

  // Runs the first slice at once; see Routine.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
  void StopAllRoutines() const;

  // Calls one of this component's described methods by name after some seconds of game time.
  void Invoke(std::string_view method, double seconds);
  // Calls a function after some seconds of game time, unless this component is destroyed first.
  void CallLater(double seconds, std::function<void()> call, std::string name = {});
  // Cancels the delayed calls of one name, or all of them when the name is empty.
  void CancelInvoke(std::string_view method = {}) const;
  bool IsInvoking(std::string_view method = {}) const;

  // Listens to a messenger event until this component is destroyed.
  template <class... Args, class F>
  void Listen(const Message<Args...>& message, F&& callback);
  // Keeps a connection until this component is destroyed.
  void Keep(Connection connection) { _connections.push_back(std::move(connection)); }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  Object* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _enableCalled = false;
  bool _started = false;
  bool _destroyed = false;
  std::vector<Connection> _connections;
};

Messenger& TheMessenger(const Component& component);

template <class... Args, class F>
void Component::Listen(const Message<Args...>& message, F&& callback) {
  _connections.push_back(
      TheMessenger(*this).Listen(message, std::function<void(const Args&...)>(std::forward<F>(callback))));
}

}  // namespace engine

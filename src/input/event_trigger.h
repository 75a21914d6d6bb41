#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/world/handle.h"

namespace input {

// An operation bound to the object it runs on. Two callbacks are equal when they run the same operation on the same
// object, so that whoever subscribed one can take it back by making it again. A callback on a component or object
// of the World goes quiet once its target is destroyed, rather than reach into freed memory.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T>
  Callback(T* target, void (T::*operation)(Args...)) : _bound(std::make_shared<Bound<T>>(target, operation)) {}

  // Nothing bound, or its target is gone.
  bool IsEmpty() const { return _bound == nullptr || !_bound->IsAlive(); }

  void operator()(Args... arguments) const {
    if (!IsEmpty()) _bound->Call(arguments...);
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a._bound == nullptr || b._bound == nullptr) return a._bound == b._bound;
    return a._bound->Same(*b._bound);
  }

 private:
  struct Operation {
    virtual ~Operation() = default;
    virtual void Call(Args... arguments) const = 0;
    virtual bool Same(const Operation& other) const = 0;
    virtual bool IsAlive() const = 0;
  };

  template <class T>
  struct Bound final : Operation {
    Bound(T* target, void (T::*operation)(Args...)) : Target(target), Method(operation) {
      if constexpr (std::is_base_of_v<engine::Entity, T>) Alive = engine::Handle<T>(target);
    }
    void Call(Args... arguments) const override { (Target->*Method)(arguments...); }
    bool Same(const Operation& other) const override {
      const auto* bound = dynamic_cast<const Bound*>(&other);
      return bound != nullptr && bound->Target == Target && bound->Method == Method;
    }
    bool IsAlive() const override {
      if constexpr (std::is_base_of_v<engine::Entity, T>) return Alive.IsAlive();
      return Target != nullptr;
    }

    T* Target;
    void (T::*Method)(Args...);
    // Only for targets that can be destroyed under the callback.
    std::conditional_t<std::is_base_of_v<engine::Entity, T>, engine::Handle<T>, std::nullptr_t> Alive{};
  };

  std::shared_ptr<const Operation> _bound;
};

// A list of callbacks that are all called with the same arguments. The list is walked as it stands at each step, so
// a callback appended by an earlier one of the same call is reached too.
template <class... Args>
class EventTrigger {
 public:
  void Subscribe(Callback<Args...> callback) { _callbacks.push_back(std::move(callback)); }

  // Takes back the first callback equal to this one.
  void Del(const Callback<Args...>& callback) {
    if (const auto found = std::ranges::find(_callbacks, callback); found != _callbacks.end()) _callbacks.erase(found);
  }

  void Publish(Args... arguments) const {
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
      // A copy, so that a callback may change the list under its own call.
      const Callback<Args...> callback = _callbacks[i];
      if (!callback.IsEmpty()) callback(arguments...);
    }
  }

  std::size_t Count() const { return _callbacks.size(); }

 private:
  std::vector<Callback<Args...>> _callbacks;
};

}  // namespace input

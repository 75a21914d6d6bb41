#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

namespace engine {

// What a handle can point at: objects and components. Each carries a token that outlives it and reads as dead
// once it is destroyed, so that no one else ever holds a dangling pointer.
class Entity {
 public:
  Entity() = default;
  virtual ~Entity() { *_alive = false; }
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void ThrowNullReference(std::type_index type);
}

// A weak reference to an object or a component. It reads as empty once its target is destroyed, and using it
// empty throws a NullReferenceError, which the engine logs like any other error in content or code.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target)
      : _target(target), _alive(target != nullptr ? static_cast<const Entity*>(target)->_alive : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.TryGet()) {}

  bool IsAlive() const { return _alive && *_alive; }
  explicit operator bool() const { return IsAlive(); }

  T* TryGet() const { return IsAlive() ? _target : nullptr; }
  T* Get() const {
    if (!IsAlive()) detail::ThrowNullReference(typeid(T));
    return _target;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.TryGet() == b.TryGet(); }
  friend bool operator==(const Handle& a, const T* b) { return a.TryGet() == b; }

 private:
  T* _target = nullptr;
  std::shared_ptr<bool> _alive;
};

}  // namespace engine

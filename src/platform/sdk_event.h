#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/world/handle.h"

namespace platform {

// One handler of an SDK event: a method of some object. Two handlers are equal when they name the same method of
// the same object, so an equal handler made later removes one added earlier. A handler whose object is a game
// object or component that has since been destroyed is passed over.
template <class... Args>
class SdkHandler {
 public:
  template <auto Method, class T>
  static SdkHandler Of(T& target) {
    SdkHandler handler;
    handler._target = &target;
    handler._call = &Thunk<Method, T>;
    if constexpr (std::is_base_of_v<engine::Entity, T>) {
      handler._alive = engine::Handle<engine::Entity>(&target);
      handler._tracked = true;
    }
    return handler;
  }

  bool IsAlive() const { return !_tracked || _alive.IsAlive(); }
  void operator()(Args... arguments) const { _call(_target, arguments...); }

  friend bool operator==(const SdkHandler& a, const SdkHandler& b) {
    return a._target == b._target && a._call == b._call;
  }

 private:
  template <auto Method, class T>
  static void Thunk(void* target, Args... arguments) {
    (static_cast<T*>(target)->*Method)(arguments...);
  }

  void* _target = nullptr;
  void (*_call)(void*, Args...) = nullptr;
  engine::Handle<engine::Entity> _alive;
  bool _tracked = false;
};

// An event of the SDK facade: a list of handlers, called in the order added. Adding or removing replaces the list
// as one step, so a raise in progress calls the list it began with.
template <class... Args>
class SdkEvent {
 public:
  using Handler = SdkHandler<Args...>;

  void Add(const Handler& handler) {
    auto list = std::make_shared<std::vector<Handler>>(*_handlers);
    list->push_back(handler);
    _handlers = std::move(list);
  }
  // Removes the last handler equal to this one, as a multicast delegate does; nothing when there is none.
  void Remove(const Handler& handler) {
    auto list = std::make_shared<std::vector<Handler>>(*_handlers);
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      if (*it == handler) {
        list->erase(std::next(it).base());
        _handlers = std::move(list);
        return;
      }
    }
  }
  bool HasSubscribers() const { return !_handlers->empty(); }
  std::size_t Count() const { return _handlers->size(); }

  void Raise(Args... arguments) const {
    const std::shared_ptr<const std::vector<Handler>> list = _handlers;
    for (const Handler& handler : *list) {
      if (handler.IsAlive()) handler(arguments...);
    }
  }

 private:
  std::shared_ptr<const std::vector<Handler>> _handlers = std::make_shared<const std::vector<Handler>>();
};

}  // namespace platform

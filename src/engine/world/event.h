#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"
#include "engine/world/references.h"

namespace engine {

// A call that content attaches to an event object: a described method of a component on some object, with fixed
// arguments or, when none are given, the event's own.
struct Binding {
  Handle<Object> Target;
  // The component's type; when empty, the first component of the target that has the method.
  std::string Component;
  std::string Method;
  std::vector<Value> Arguments;
  bool FixedArguments = false;
};

namespace detail {
// Calls one binding. A mistake in it (a missing target, component or method, arguments that do not fit) is logged
// with the target's path and does not stop the other listeners.
void CallBinding(const Binding& binding, std::span<const Value> arguments);
// Reads a list of calls. Their targets are resolved once the tree is built; or, when `targetPaths` is given, they are
// kept there as written, one for each call, for whoever knows the object they lead from only when the call is made.
void ReadBindings(const Value& value, std::vector<Binding>& target, ReadContext& context,
                  std::vector<std::string>* targetPaths = nullptr);
void RemapBindings(std::vector<Binding>& bindings, const Remapper& remapper);
}  // namespace detail

// An event object that code and content can both listen to. Content's bindings are called first, in the order
// written, then code's listeners in the order added.
template <class... Args>
class Event {
 public:
  std::vector<Binding> Bindings;

  // The listener stays for as long as the connection is kept.
  [[nodiscard]] Connection AddListener(std::function<void(const Args&...)> listener) {
    return _listeners.Add(std::move(listener));
  }
  void RemoveAllListeners() { _listeners.Clear(); }
  std::size_t ListenerCount() const { return Bindings.size() + _listeners.Count(); }

  void Invoke(const Args&... arguments) const {
    if (!Bindings.empty()) {
      const std::vector<Value> values{FieldTypeOf<Args>().Write(&arguments)...};
      for (const Binding& binding : std::vector(Bindings)) detail::CallBinding(binding, values);
    }
    _listeners.Call(arguments...);
  }

 private:
  ListenerList<const Args&...> _listeners;
};

namespace detail {

template <class... Args>
class EventFieldType final : public FieldType {
 public:
  std::string Name() const override { return "a list of calls"; }
  std::type_index Type() const override { return typeid(Event<Args...>); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    ReadBindings(value, static_cast<Event<Args...>*>(target)->Bindings, context);
  }
  Value Write(const void* /*source*/) const override { return {}; }
  // A copy takes content's bindings; code's listeners belong to whoever added them.
  void Copy(const void* source, void* target) const override {
    static_cast<Event<Args...>*>(target)->Bindings = static_cast<const Event<Args...>*>(source)->Bindings;
  }
  void Remap(void* target, const Remapper& remapper) const override {
    RemapBindings(static_cast<Event<Args...>*>(target)->Bindings, remapper);
  }
};

}  // namespace detail

template <class... Args>
struct CustomFieldType<Event<Args...>> {
  static const FieldType& Get() {
    static const detail::EventFieldType<Args...> type;
    return type;
  }
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"
#include "engine/content/value.h"

namespace engine {

class ContentFiles;

// How far one call from C++ into scripts may go before it is stopped. A script cannot catch either stop.
struct LuaLimits {
  // Counted afresh for each call from C++; calls that scripts make back into C++ and on into scripts share it.
  std::int64_t Instructions = 50'000'000;
  // For everything the scripts hold, over all calls.
  std::size_t Memory = std::size_t{128} << 20;
};

// A C++ object that scripts can hold, pass back and call the methods of its type on, but neither look into nor
// forge. Its type must have been defined for the sandbox (LuaSandbox::DefineType) before it is handed over.
class LuaObject {
 public:
  LuaObject() = default;
  template <class T>
  LuaObject(std::shared_ptr<T> target) : _target(std::move(target)), _type(typeid(T)) {}

  bool IsEmpty() const { return _target == nullptr; }
  std::type_index Type() const { return _type; }
  const std::shared_ptr<void>& Target() const { return _target; }

  // Throws when the object is of another type.
  template <class T>
  std::shared_ptr<T> As() const {
    if (_type != typeid(T) || _target == nullptr) ThrowWrongType();
    return std::static_pointer_cast<T>(_target);
  }

 private:
  [[noreturn]] void ThrowWrongType() const;

  std::shared_ptr<void> _target;
  std::type_index _type = typeid(void);
};

struct LuaReference;
class LuaValue;

// A script's function kept from C++, to be called later: a handler of the flow, or a callback held by content. It
// is cheap to copy. Calling it once its sandbox is gone throws a null-reference error.
class LuaFunction {
 public:
  LuaFunction() = default;

  bool IsEmpty() const { return _reference == nullptr; }
  // Where the function was written.
  const SourcePlace& Place() const { return _place; }

  // Calls the function under the sandbox's limits and gives its first result.
  Value Call(std::span<const LuaValue> arguments = {}) const;
  Value Call(std::initializer_list<LuaValue> arguments) const;

 private:
  friend struct LuaCore;
  std::shared_ptr<LuaReference> _reference;
  SourcePlace _place;
};

// What a script hands to C++ or gets from it where more than a plain value may pass: a plain value, an object or a
// function.
class LuaValue {
 public:
  LuaValue() = default;
  // Never takes a LuaValue itself: a LuaValue is no plain value.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <class T>
  requires std::constructible_from<Value, T> LuaValue(T&& plain) : _data(Value(std::forward<T>(plain))) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)
  LuaValue(LuaObject object) : _data(std::move(object)) {}
  template <class T>
  LuaValue(std::shared_ptr<T> object) : _data(LuaObject(std::move(object))) {}
  LuaValue(LuaFunction function) : _data(std::move(function)) {}

  bool IsPlain() const { return _data.index() == 0; }
  bool IsObject() const { return _data.index() == 1; }
  bool IsFunction() const { return _data.index() == 2; }

  // These throw, naming what the value is, when it is something else.
  const Value& Plain() const;
  const LuaObject& Object() const;
  const LuaFunction& Function() const;
  template <class T>
  std::shared_ptr<T> As() const {
    return Object().As<T>();
  }

 private:
  std::variant<Value, LuaObject, LuaFunction> _data;
};

struct LuaCore;

// The one place where scripts run: content files that return tables, and the story's flow. It owns a Lua state that
// is fenced in, so that a fault in content stays a reported error: scripts get only text chunks, no way to reach
// files, the system or the interpreter's internals, includes only from the content, checked objects, and limits on
// instructions and memory that they cannot catch. Tables cross into C++ as Values:
// - a table with the keys 1..n is a list; a table with text keys is a record, its keys sorted (the order in which
//   Lua walks a table changes between runs); an empty table is an empty record; any other table is an error that
//   names where it is;
// - a table that refers to itself, or is nested deeper than a hundred tables, is an error;
// - a table handed to a function set with SetFunction carries the place of that call, and so do the tables within
//   it; a Value with a place keeps it through scripts and back;
// - functions and objects inside tables are refused; they pass only where LuaValue is taken.
// Scripts get the base library without the loaders, collectgarbage, warn or random numbers (the flow must work out
// the same answer each time), and string (less dump), table, math and utf8. print goes to the log, and
// include(path) runs a content file once and gives what it returned.
class LuaSandbox {
 public:
  using PlainFunction = std::function<Value(std::span<const Value>)>;
  using Function = std::function<LuaValue(std::span<const LuaValue>)>;
  using Method = std::function<LuaValue(const LuaObject& self, std::span<const LuaValue>)>;
  template <class T>
  using TypedMethod = std::function<LuaValue(T& self, std::span<const LuaValue>)>;

  // Without content files, include is refused.
  explicit LuaSandbox(const ContentFiles* files = nullptr, LuaLimits limits = {});
  ~LuaSandbox();
  LuaSandbox(const LuaSandbox&) = delete;
  LuaSandbox& operator=(const LuaSandbox&) = delete;

  const LuaLimits& Limits() const;
  void SetLimits(LuaLimits limits);
  // The bytes that the scripts' state holds now.
  std::size_t MemoryUsed() const;

  // Runs a text chunk named after where it came from, and gives its first result.
  Value Run(std::string_view source, std::string_view chunkName);
  // Runs a content file as a script's include() would, sharing its cache, and gives its first result.
  Value Include(std::string_view path);
  // Calls the function at a global path such as "flow.Click" and gives its first result.
  Value Call(std::string_view path, std::span<const LuaValue> arguments = {});
  Value Call(std::string_view path, std::initializer_list<LuaValue> arguments);
  // The function at a global path, kept.
  LuaFunction GetFunction(std::string_view path);

  // A global at a path such as "story.chapter"; setting one makes the tables on the way.
  Value GetValue(std::string_view path);
  void SetValue(std::string_view path, const LuaValue& value);

  // A C++ function that scripts call at a global path such as "story.scene". What it throws reaches the script as
  // an error with its message; uncaught, it reaches the C++ caller as an Error with "file:line: message".
  void SetFunction(std::string_view path, PlainFunction function);
  void SetFunction(std::string_view path, Function function);
  // While a function set above runs: where the script called it.
  SourcePlace CallerPlace() const;

  // Lets objects of a type reach scripts, which call its methods as object:Method(...).
  void DefineType(std::type_index type, std::string name, std::vector<std::pair<std::string, Method>> methods);
  template <class T>
  void DefineType(std::string name, std::vector<std::pair<std::string, TypedMethod<T>>> methods) {
    std::vector<std::pair<std::string, Method>> untyped;
    for (auto& [methodName, method] : methods) {
      untyped.emplace_back(methodName,
                           [method = std::move(method)](const LuaObject& self, std::span<const LuaValue> a) {
                             return method(*self.As<T>(), a);
                           });
    }
    DefineType(typeid(T), std::move(name), std::move(untyped));
  }

 private:
  std::shared_ptr<LuaCore> _core;
};

}  // namespace engine

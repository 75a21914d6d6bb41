#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace engine {
class World;
}

namespace platform {

// What one form of the bridge holds for a Java object: a reference that keeps it alive while the game holds it.
class JavaReference {
 public:
  virtual ~JavaReference() = default;
};

// A Java object as the game holds it, classes included. Copies share the reference, which the bridge lets go when
// the last copy goes. An empty one is Java's null.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaReference> reference) : _reference(std::move(reference)) {}

  bool IsNull() const { return _reference == nullptr; }
  explicit operator bool() const { return !IsNull(); }
  JavaReference* Reference() const { return _reference.get(); }
  const std::shared_ptr<JavaReference>& Shared() const { return _reference; }

  // The same reference; whether two references name one Java object is Java's to say.
  friend bool operator==(const JavaObject& a, const JavaObject& b) { return a._reference == b._reference; }

 private:
  std::shared_ptr<JavaReference> _reference;
};

// A value that crosses the bridge: null, one of Java's primitives, a text (a java.lang.String, held as UTF-8 on
// this side) or an object.
using JavaValue = std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float,
                               double, std::string, JavaObject>;

// A Java exception that a call raised, as Java writes it: "java.lang.IllegalStateException: why".
class JavaError : public engine::Error {
 public:
  explicit JavaError(std::string text) : engine::Error("{}", text) {}
};

// A method picked out once by its exact signature, for a call made many times.
struct JavaMethod {
  std::string Name;
  std::string Signature;
  std::shared_ptr<const void> Native;
};

// A message from Java to one of the game's objects: it names the object and the described method to call, with one
// text or none.
struct GameMessage {
  std::string Object;
  std::string Method;
  std::optional<std::string> Text;
};

// Java's messages wait here, posted from whichever thread Java is on, until the game's main thread takes them.
class GameMessageQueue {
 public:
  void Post(GameMessage message) {
    const std::scoped_lock lock(_mutex);
    _messages.push_back(std::move(message));
  }
  std::vector<GameMessage> TakeAll() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_messages, {});
  }

 private:
  std::mutex _mutex;
  std::vector<GameMessage> _messages;
};

// The game reaches the Java side of the device (the publisher's SDK, the device's own classes) through this small
// bridge, which has two forms: one over JNI, as a device runs it, and a desktop stand-in with no Java at all that
// acts out the few classes the game calls. Calls name classes, fields and methods as Java does; the bridge picks the
// public method or constructor whose parameters take the arguments (a primitive only as that very primitive, a text
// wherever a String fits, an object wherever it is an instance, null wherever an object fits). A Java exception
// becomes a JavaError. Java's Strings come back as texts.
//
// The bridge may be called from the game's main thread and from the platform's interface thread.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // The class of a name such as "java.util.HashMap" or "android.app.AlertDialog$Builder".
  virtual JavaObject FindClass(std::string_view name) = 0;
  virtual JavaValue GetStatic(const JavaObject& type, std::string_view field) = 0;
  virtual JavaValue Get(const JavaObject& object, std::string_view field) = 0;
  virtual JavaValue CallStatic(const JavaObject& type, std::string_view method,
                               std::span<const JavaValue> arguments) = 0;
  virtual JavaValue Call(const JavaObject& object, std::string_view method, std::span<const JavaValue> arguments) = 0;
  virtual JavaObject New(const JavaObject& type, std::span<const JavaValue> arguments) = 0;
  // A method by its JNI signature, "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;".
  virtual JavaMethod GetMethod(const JavaObject& type, std::string_view name, std::string_view signature) = 0;
  virtual JavaValue Call(const JavaObject& object, const JavaMethod& method, std::span<const JavaValue> arguments) = 0;
  // A java.lang.Runnable that runs the task once, on whichever thread Java runs it, while the bridge exists. An
  // exception that leaves the task is logged there.
  virtual JavaObject MakeRunnable(std::function<void()> task) = 0;
  // "java.lang.Long", and what the object's toString gives.
  virtual std::string ClassName(const JavaObject& object) = 0;
  virtual std::string ToText(const JavaObject& object) = 0;

  // Where Java's messages to the game's objects arrive.
  GameMessageQueue& Messages() { return _messages; }

  // Called once when the World starts to use the bridge, for a form that shows something of its own.
  virtual void Attach(engine::World& /*world*/) {}

  // Shorthands.
  JavaValue CallStatic(const JavaObject& type, std::string_view method) { return CallStatic(type, method, {}); }
  JavaValue Call(const JavaObject& object, std::string_view method) { return Call(object, method, {}); }

 private:
  GameMessageQueue _messages;
};

// A value's Java kind, for messages: "null", "boolean", ..., "String", "object".
std::string_view JavaKindName(const JavaValue& value);

// The value of the kind asked for; throws a JavaError naming both kinds when the value is of another kind.
template <class T>
const T& JavaAs(const JavaValue& value) {
  if (const T* found = std::get_if<T>(&value)) return *found;
  throw JavaError(std::string("java.lang.ClassCastException: ") + std::string(JavaKindName(value)));
}

// An object or null: a text is not one here.
JavaObject JavaObjectOf(const JavaValue& value);

}  // namespace platform

#pragma once

#include <memory>

#include "platform/java_bridge.h"

// Java's own header, kept out of this one.
struct JavaVM_;
using JavaVM = JavaVM_;

namespace platform {

// The Java bridge over JNI, as a device runs the game: calls go to the Java machine that the process already has
// (one a process), from any thread, which it attaches as needed. Methods, fields and constructors are found by
// their names through Java's reflection and called through JNI; texts cross as UTF-16, so characters beyond the
// basic plane arrive whole. Java's messages to the game and the tasks it runs come through the bridge's own small
// Java classes, org.vostel.bridge.NativeBridge and org.vostel.bridge.NativeRunnable, whose native methods it
// registers.
class JniBridge final : public JavaBridge {
 public:
  // Throws an Error when the bridge's own Java classes are not on the class path.
  explicit JniBridge(JavaVM* machine);
  ~JniBridge() override;
  JniBridge(const JniBridge&) = delete;
  JniBridge& operator=(const JniBridge&) = delete;

  JavaObject FindClass(std::string_view name) override;
  JavaValue GetStatic(const JavaObject& type, std::string_view field) override;
  JavaValue Get(const JavaObject& object, std::string_view field) override;
  JavaValue CallStatic(const JavaObject& type, std::string_view method, std::span<const JavaValue> arguments) override;
  JavaValue Call(const JavaObject& object, std::string_view method, std::span<const JavaValue> arguments) override;
  JavaObject New(const JavaObject& type, std::span<const JavaValue> arguments) override;
  JavaMethod GetMethod(const JavaObject& type, std::string_view name, std::string_view signature) override;
  JavaValue Call(const JavaObject& object, const JavaMethod& method, std::span<const JavaValue> arguments) override;
  JavaObject MakeRunnable(std::function<void()> task) override;
  std::string ClassName(const JavaObject& object) override;
  std::string ToText(const JavaObject& object) override;
  using JavaBridge::Call;
  using JavaBridge::CallStatic;

 private:
  void Release();
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace platform

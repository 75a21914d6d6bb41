/*
 * Passes messages posted from Java to the game's objects as described method calls, and holds the
 * bridge they come through. Of ties the World's one instance to its World and registers a frame
 * step; that step runs Deliver, which drains the bridge's queue and gives each message to
 * DeliverMessage.
 */
#include "platform/platform_services.h"

#include <array>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/description.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "platform/desktop_java.h"

namespace platform {

PlatformServices& PlatformServices::Of(engine::World& world) {
  PlatformServices& services = world.Statics<PlatformServices>();
  if (services._world == nullptr) {
    services._world = &world;
    // The null test above keeps this to one registration per World, however often Of is called.
    world.AddFrameStep(engine::FramePhase::Input, [&services] { services.Deliver(); });
  }
  return services;
}

JavaBridge& PlatformServices::Bridge() {
  if (!_bridge) SetBridge(std::make_shared<DesktopJavaBridge>());
  return *_bridge;
}

void PlatformServices::SetBridge(std::shared_ptr<JavaBridge> bridge) {
  _bridge = std::move(bridge);
  // Attaching here binds a replacement bridge to the same World. A null pointer only clears the
  // old one, and Bridge then makes the desktop bridge on its next use.
  if (_bridge && _world != nullptr) _bridge->Attach(*_world);
}

void PlatformServices::Deliver() {
  if (!_bridge || _world == nullptr) return;
  for (const GameMessage& message : _bridge->Messages().TakeAll()) DeliverMessage(*_world, message);
}

void DeliverMessage(engine::World& world, const GameMessage& message) {
  engine::Object* object = world.FindObject(message.Object, /*includeHidden=*/true);
  if (object == nullptr) {
    engine::LogWarning("A message from Java names no object {} (method {})", message.Object, message.Method);
    return;
  }
  // A method may add components; the ones there now are the ones called.
  std::vector<engine::Handle<engine::Component>> components;
  for (const auto& component : object->Components()) components.emplace_back(component.get());
  bool delivered = false;
  for (const engine::Handle<engine::Component>& handle : components) {
    // An earlier call in this loop may have destroyed a later component, so each handle is
    // resolved just before its use.
    engine::Component* component = handle.TryGet();
    if (component == nullptr || component->IsDestroyed()) continue;
    const engine::TypeDescription& type = component->Description();
    const engine::MethodDescription* method = type.FindMethod(message.Method);
    if (method == nullptr) continue;
    // The text is the message's one argument; it is never logged, since an answer may carry a credential.
    const std::array<engine::Value, 1> text{engine::Value(message.Text.value_or(std::string()))};
    // A method without parameters, such as OnLogout, gets an empty span even if the message has
    // text; otherwise a missing text arrives as an empty string.
    const std::span<const engine::Value> arguments =
        method->Parameters.empty() ? std::span<const engine::Value>() : std::span<const engine::Value>(text);
    world.Guard(component->Path(), message.Method,
                [&] { type.Call(type.Owner(component), message.Method, arguments); });
    delivered = true;
  }
  if (!delivered) engine::LogWarning("A message from Java names no method {} on {}", message.Method, message.Object);
}

}  // namespace platform

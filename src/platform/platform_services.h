#pragma once

#include <memory>

#include "platform/java_bridge.h"

namespace engine {
class World;
}

namespace platform {

// What the platform's services share in one World: the Java bridge through which the SDK is reached, and the
// delivery of Java's messages to the game's objects. Java posts a message from whichever thread it is on; each
// frame, in the input step, the main thread takes the messages in the order posted and calls each as a described
// method of the components of the object it names, with its one text, or none for a method that takes none. So a
// callback by name is a described call, and it runs on the main thread like every other piece of game code.
class PlatformServices {
 public:
  // The World's one, which starts delivering on first use.
  static PlatformServices& Of(engine::World& world);

  // The bridge set, or else the desktop stand-in, made on first use.
  JavaBridge& Bridge();
  // Before the SDK's first use: a device, or a test, brings the bridge over its own Java machine.
  void SetBridge(std::shared_ptr<JavaBridge> bridge);
  bool HasBridge() const { return _bridge != nullptr; }

  // Takes the waiting messages now; the frame step does it once a frame.
  void Deliver();

 private:
  engine::World* _world = nullptr;
  std::shared_ptr<JavaBridge> _bridge;
};

// Calls one message on each component of the object it names that has the method: logs a warning, and does nothing
// else, when there is no such object or none of its components has the method. An error in the method is logged with
// its place, and delivery goes on.
void DeliverMessage(engine::World& world, const GameMessage& message);

}  // namespace platform

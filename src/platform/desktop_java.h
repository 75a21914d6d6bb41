#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/messenger.h"
#include "platform/java_bridge.h"

namespace platform {

// A dialog that the desktop's stand-in for the device has open.
struct DesktopDialog {
  enum class Kind { Message, Profile };
  int Id = 0;
  Kind DialogKind = Kind::Message;
  std::string Message;
  // The player may close it by a tap beside it or Escape.
  bool Cancelable = true;
};

// The Java bridge on a desktop, where there is no Java: it acts out the few classes the game calls, so that the
// SDK plugin runs here exactly as on a device. The SDK it plays initialises at once, signs the player in as a guest
// with a token made up on the spot, answers the account, friends and advert requests (there are no adverts), and
// sends nothing anywhere. Its dialogs, the native messages and a plain profile dialog where the player can sign out
// and in again, are built on an interface thread of its own and drawn by the debug interface while any is open,
// so the game goes on behind them. Its answers come back as messages to "PluginService", like the device's.
class DesktopJavaBridge final : public JavaBridge {
 public:
  DesktopJavaBridge();
  ~DesktopJavaBridge() override;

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

  // Adds the panel that draws the dialogs, and shows the debug interface while any is open.
  void Attach(engine::World& world) override;

  // The open dialogs, the newest last, which is drawn on top.
  std::vector<DesktopDialog> OpenDialogs() const;
  void CloseDialog(int id);
  // What the profile dialog's buttons do.
  void SignOut();
  void SignInAsGuest();
  bool IsSignedIn() const;
  // Waits until the interface thread has run every task handed to it so far.
  void WaitForInterfaceThread();

 private:
  struct State;
  void DrawDialogs();
  std::shared_ptr<State> _state;
  std::vector<engine::Connection> _connections;
};

}  // namespace platform

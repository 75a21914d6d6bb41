#pragma once

#include <functional>

#include "core/settings.h"
#include "engine/base/date_text.h"
#include "engine/base/device_language.h"
#include "engine/base/error.h"
#include "engine/host/host.h"
#include "engine/store/prefs_store.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/world.h"

namespace core {

struct ScreenSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// What the managers ask of the device's screen: its size, the window's mode and size, the frame rate and vertical
// sync. The running game hands it the host's window; a test hands it one it can watch.
class Screen {
 public:
  virtual ~Screen() = default;
  // The display's resolution, in pixels.
  virtual ScreenSize CurrentResolution() const = 0;
  virtual void SetResolution(ScreenSize size, engine::WindowMode mode) = 0;
  // 1 waits for the display's refresh, 0 does not.
  virtual void SetVSyncCount(int count) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void ShowCursor() = 0;
  // While a cutscene plays without the pointer; a screen without a cursor of its own has nothing to hide.
  virtual void HideCursor() {}
};

// A screen that is not there, for a World without a window: it reports a 1920 by 1080 display and ignores the rest.
class NoScreen final : public Screen {
 public:
  ScreenSize CurrentResolution() const override { return {1920, 1080}; }
  void SetResolution(ScreenSize /*size*/, engine::WindowMode /*mode*/) override {}
  void SetVSyncCount(int /*count*/) override {}
  void SetTargetFrameRate(int /*framesPerSecond*/) override {}
  void ShowCursor() override {}
};

// What of the device and the run the managers need and the program sets up once: the player's store, the screen,
// the device's language and culture. It lives in the World's statics, so that a test makes its own with a store in
// a folder of its own and a device of its choosing.
struct GameServices {
  engine::PrefsStore* Store = nullptr;
  Screen* Display = nullptr;
  engine::DeviceLanguage Language = engine::DeviceLanguage::English;
  // The culture of the device, in which a new slot's first date is written.
  const engine::DateCulture* Culture = &engine::InvariantCulture();
  // Ends the run after the current frame, as the menu's Exit asks; a World without a program leaves it empty.
  std::function<void()> QuitApplication;

  static GameServices& Of(engine::World& world) { return world.Statics<GameServices>(); }

  // Throws when the program gave none: nothing can be kept without it.
  engine::PrefsStore& Prefs() const {
    if (Store == nullptr) throw engine::Error("The game has no store for the player's data");
    return *Store;
  }
  Screen& GetScreen() const {
    static NoScreen none;
    return Display != nullptr ? *Display : none;
  }
};

// How the game manager reaches the save manager, which lives on a floor above it: the settings, the device
// language of the last start, and the reset of a restarted game.
class SaveLoadService {
 public:
  virtual ~SaveLoadService() = default;

  // The stored settings, or the first-run ones, stored at once.
  virtual Settings LoadSettings() = 0;
  virtual engine::DeviceLanguage GetSystemLanguage() = 0;
  virtual void SetSystemLanguage(engine::DeviceLanguage language) = 0;
  // Fills a record with the defaults, which locks every objective and game event again and reads the slots anew.
  virtual void ResetForRestart() = 0;

  // The service of the World's save manager, or nullptr.
  static SaveLoadService* Of(engine::World& world) {
    const Registration& registration = world.Statics<Registration>();
    return registration.Owner ? registration.Service : nullptr;
  }
  // The newest registration wins; it ends with its component.
  static void Register(engine::World& world, engine::Component& owner, SaveLoadService& service) {
    world.Statics<Registration>() = {&owner, &service};
  }

 private:
  struct Registration {
    engine::Handle<engine::Component> Owner;
    SaveLoadService* Service = nullptr;
  };
};

}  // namespace core

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/pixels.h"
#include "engine/content/description.h"
#include "engine/input/input_events.h"
#include "engine/world/messenger.h"

namespace engine {

class World;
struct DrawList;

VOSTEL_ENUM(WindowMode, Windowed, Maximized, Fullscreen)

struct HostOptions {
  std::string Title = "Chronicle of Vostel";
  int Width = 1280;
  int Height = 720;
  WindowMode Mode = WindowMode::Windowed;
  bool VSync = true;
  // Frames a second at most; 0 for no limit.
  int FrameRateLimit = 60;
  // No window at all: the frames are drawn into memory, for tests and machines without a display.
  bool Headless = false;
  // Headless only: a frame is drawn only when a picture of it is asked for, for readers that play many more frames
  // than anyone looks at.
  bool DrawOnlyForPictures = false;
};

// The only code that talks to the platform's window and event loop. It turns the platform's events into input for
// the World, runs its frames, and draws the interface's list only when it differs from the last one drawn, so that
// a still screen costs no drawing. It also carries the little else the game asks of the platform: the cursor, the
// on-screen keyboard, opening an address, and being sent away and back.
class Host {
 public:
  Host(World& world, HostOptions options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // One turn: the platform's events, one frame of the World, and drawing if anything changed. False once the
  // player or the game has asked to quit.
  bool Step();
  // Steps until quit, keeping to the frame-rate limit.
  void Run();
  void RequestQuit() { _quit = true; }
  bool IsQuitRequested() const { return _quit; }

  void SetWindowMode(WindowMode mode, int width, int height);
  WindowMode Mode() const { return _options.Mode; }
  void SetVSync(bool on);
  void SetFrameRateLimit(int framesPerSecond) { _options.FrameRateLimit = framesPerSecond; }
  int FrameRateLimit() const { return _options.FrameRateLimit; }
  // The drawing area in pixels, and the whole display's.
  Vec2 WindowSize() const;
  Vec2 DisplaySize() const;
  bool IsHeadless() const { return _options.Headless; }

  // Frames actually drawn since the start.
  int DrawnFrames() const { return _drawn; }
  // The last frame drawn; the frame as it stands when frames are drawn only for pictures.
  Pixels Screenshot() const;
  bool SaveScreenshot(const std::filesystem::path& file) const;

  void SetCursorVisible(bool visible);
  // The platform's text input, with the on-screen keyboard where there is one, near a place in the window.
  void StartTextInput(const Rect& where);
  void StopTextInput();
  bool IsTextInputActive() const;
  // Opens an address in the system's browser.
  bool OpenUrl(std::string_view url) const;

  // Feeds an event as if the platform had sent it, for players that drive the game in tests.
  void Inject(const InputEvent& event) { _injected.push_back(event); }
  // Whenever a frame is drawn, for anyone that wants to see it.
  ListenerList<const Pixels&> FrameDrawn;
  // When the game is sent to the background and when it returns.
  ListenerList<> Paused;
  ListenerList<> Resumed;

 private:
  void PumpEvents();
  void Draw();
  void DrawChanges(const DrawList& list) const;

  struct Platform;
  World& _world;
  HostOptions _options;
  std::unique_ptr<Platform> _platform;
  std::vector<InputEvent> _injected;
  bool _quit = false;
  mutable bool _mustDraw = true;
  mutable int _drawn = 0;
};

}  // namespace engine

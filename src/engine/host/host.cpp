/*
 * Connects one World to SDL by hanging three steps on its frame: input events are gathered and
 * handed out, the interface is laid out at the current drawing size, and its draw list is painted
 * if it changed. Window and windowless runs share this path, differing only in whether the SDL
 * renderer targets a window or a surface in memory. Drawing is skipped while the new list equals
 * the last painted one, so whatever spoils or replaces the picture must set the must-draw flag.
 * The constructor sets up SDL before it registers any callback.
 */
#include "engine/host/host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/host/renderer.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {

// Owns the SDL objects. It is a complete member before the Host constructor's body runs, so its
// destructor also frees what was made when that body throws halfway.
struct Host::Platform {
  SDL_Window* Window = nullptr;
  SDL_Surface* Surface = nullptr;
  SDL_Renderer* Sdl = nullptr;
  std::unique_ptr<Renderer> Drawer;
  // The list painted last, kept as a copy to compare the next one with.
  DrawList Last;
  // Keyed by joystick instance id, which stays the same while a device is connected, unlike its
  // device index.
  std::map<SDL_JoystickID, SDL_GameController*> Gamepads;
  std::map<SDL_FingerID, int> Fingers;
  // True only once the video subsystem has started. Cursor and text input calls check it, and the
  // destructor gives video back only then.
  bool OwnsVideo = false;

  ~Platform() {
    // The drawer was made over the SDL renderer, so it must go first. Left to ordinary member
    // destruction, it would go after this body had already destroyed the renderer.
    Drawer.reset();
    for (auto& [id, gamepad] : Gamepads) SDL_GameControllerClose(gamepad);
    // The renderer goes before the surface or window it draws to.
    if (Sdl != nullptr) SDL_DestroyRenderer(Sdl);
    if (Surface != nullptr) SDL_FreeSurface(Surface);
    if (Window != nullptr) SDL_DestroyWindow(Window);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS | (OwnsVideo ? SDL_INIT_VIDEO : 0));
  }

  // Replaces the windowless drawing target, taking the old one down in the order of use: drawer,
  // renderer, surface. The new surface starts without the old picture, so the caller has to force
  // a redraw.
  void MakeSurface(int width, int height) {
    Drawer.reset();
    if (Sdl != nullptr) SDL_DestroyRenderer(Sdl);
    if (Surface != nullptr) SDL_FreeSurface(Surface);
    Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    Sdl = SDL_CreateSoftwareRenderer(Surface);
    // This also catches a surface that could not be made, since SDL makes no renderer for a null
    // one.
    if (Sdl == nullptr) throw Error("Nothing can be drawn: {}", SDL_GetError());
    Drawer = std::make_unique<Renderer>(Sdl);
  }
};

Host::Host(World& world, HostOptions options)
    : _world(world), _options(std::move(options)), _platform(std::make_unique<Platform>()) {
  // Gamepads plugged in while the window is not focused still count, as do the virtual ones of tests.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // With these two hints SDL does not invent mouse events from touches or touches from the mouse;
  // otherwise one press could arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    throw Error("The platform's events cannot be set up: {}", SDL_GetError());
  }
  // Failing to start video is not fatal: the host turns headless and takes the surface branch
  // below. Failing to make a window or renderer afterwards does throw.
  if (!_options.Headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      LogWarning("There is no display ({}); the game runs without a window", SDL_GetError());
      _options.Headless = true;
    } else {
      _platform->OwnsVideo = true;
    }
  }
  if (_options.Headless) {
    _platform->MakeSurface(_options.Width, _options.Height);
  } else {
    _platform->Window =
        SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.Width,
                         _options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_platform->Window == nullptr) throw Error("The window cannot be made: {}", SDL_GetError());
    _platform->Sdl = SDL_CreateRenderer(_platform->Window, -1, _options.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The second attempt asks for software drawing and drops the vsync flag, so a machine without
    // a usable accelerated driver still gets a picture.
    if (_platform->Sdl == nullptr) _platform->Sdl = SDL_CreateRenderer(_platform->Window, -1, SDL_RENDERER_SOFTWARE);
    if (_platform->Sdl == nullptr) throw Error("Nothing can be drawn in the window: {}", SDL_GetError());
    _platform->Drawer = std::make_unique<Renderer>(_platform->Sdl);
    // SDL can begin with text input already on after video starts; it should run only while a text
    // field asks for it.
    SDL_StopTextInput();
    SetWindowMode(_options.Mode, _options.Width, _options.Height);
  }
  UiSystem& ui = UiSystem::Of(world);
  ui.StartTextInput = [this](const Rect& where) { StartTextInput(where); };
  ui.StopTextInput = [this] { StopTextInput(); };
  world.AddFrameStep(FramePhase::Input, [this] { PumpEvents(); });
  world.AddFrameStep(FramePhase::Layout, [this] {
    UiSystem& ui = UiSystem::Of(_world);
    // The size is read anew each frame and set before the layout, so a resized window is laid out
    // at its new size in the same frame.
    ui.SetWindowSize(WindowSize());
    ui.Layout(_world);
  });
  world.AddFrameStep(FramePhase::Draw, [this] { Draw(); });
}

Host::~Host() {
  // The World may outlive its host, as in tests; its text fields must not reach a host that is gone.
  UiSystem& ui = UiSystem::Of(_world);
  ui.StartTextInput = nullptr;
  ui.StopTextInput = nullptr;
}

// Asks the renderer rather than the window, so the answer is in drawing pixels and works for the
// memory surface too.
Vec2 Host::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_platform->Sdl, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Falls back to the drawing area when there is no window or the display's mode cannot be read.
Vec2 Host::DisplaySize() const {
  SDL_DisplayMode mode{};
  if (_platform->Window != nullptr &&
      SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_platform->Window), &mode) == 0) {
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
  }
  return WindowSize();
}

// Width and height shape the window only in Windowed mode, though they are remembered in all
// modes. Without a window the mode is just remembered and the surface is remade at the given size.
void Host::SetWindowMode(WindowMode mode, int width, int height) {
  _options.Mode = mode;
  _options.Width = width;
  _options.Height = height;
  _mustDraw = true;
  if (_platform->Window == nullptr) {
    _platform->MakeSurface(width, height);
    return;
  }
  SDL_Window* window = _platform->Window;
  switch (mode) {
    case WindowMode::Windowed:
      // Fullscreen and maximized states are left before the size is set, because a window in
      // either state does not simply take a new size.
      SDL_SetWindowFullscreen(window, 0);
      SDL_RestoreWindow(window);
      SDL_SetWindowSize(window, width, height);
      break;
    case WindowMode::Maximized:
      SDL_SetWindowFullscreen(window, 0);
      SDL_MaximizeWindow(window);
      break;
    case WindowMode::Fullscreen:
      SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
  }
}

void Host::SetVSync(bool on) {
  _options.VSync = on;
  if (_platform->Window != nullptr) SDL_RenderSetVSync(_platform->Sdl, on ? 1 : 0);
}

// Gathers the frame's events first and hands them out afterwards, injected ones ahead of the
// platform's. Injected positions are taken as drawing pixels and are not scaled.
void Host::PumpEvents() {
  InputState& input = _world.Statics<InputState>();
  UiSystem& ui = UiSystem::Of(_world);
  input.BeginFrame();
  // The exchange empties the queue, so an event injected while these are being handled waits for
  // the next frame.
  std::vector<InputEvent> events = std::exchange(_injected, {});
  // Window coordinates may differ from drawing pixels on screens of high density.
  Vec2 scale{1, 1};
  if (_platform->Window != nullptr) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_platform->Window, &width, &height);
    const Vec2 pixels = WindowSize();
    // For example, a window 640 units wide with 1280 pixels gives a scale of 2, and a mouse at 100
    // becomes 200. A window of zero size keeps the scale at 1, avoiding a division by zero.
    if (width > 0 && height > 0) scale = {pixels.X / static_cast<float>(width), pixels.Y / static_cast<float>(height)};
  }
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl) != 0) {
    InputEvent event;
    switch (sdl.type) {
      case SDL_QUIT:
        _quit = true;
        continue;
      case SDL_APP_WILLENTERBACKGROUND:
        Paused.Call();
        continue;
      case SDL_APP_DIDENTERFOREGROUND:
        Resumed.Call();
        continue;
      case SDL_WINDOWEVENT:
        // A resize or exposure can spoil the picture while the draw list stays equal, so the next
        // draw is forced.
        _mustDraw = true;
        continue;
      case SDL_MOUSEMOTION:
        if (sdl.motion.which == SDL_TOUCH_MOUSEID) continue;
        event.Kind = InputKind::PointerMove;
        event.Position = Vec2{static_cast<float>(sdl.motion.x), static_cast<float>(sdl.motion.y)} * scale;
        event.Delta = Vec2{static_cast<float>(sdl.motion.xrel), static_cast<float>(sdl.motion.yrel)} * scale;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (sdl.button.which == SDL_TOUCH_MOUSEID) continue;
        event.Kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp;
        event.Position = Vec2{static_cast<float>(sdl.button.x), static_cast<float>(sdl.button.y)} * scale;
        event.Button = sdl.button.button;
        break;
      case SDL_MOUSEWHEEL:
        event.Kind = InputKind::Wheel;
        event.Delta = {sdl.wheel.preciseX, sdl.wheel.preciseY};
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        auto& fingers = _platform->Fingers;
        if (!fingers.contains(sdl.tfinger.fingerId))
          fingers[sdl.tfinger.fingerId] = static_cast<int>(fingers.size()) + 1;
        event.Pointer = fingers[sdl.tfinger.fingerId];
        // Erased only after the number was read, so the lift carries the same pointer number as
        // the finger's press.
        if (sdl.type == SDL_FINGERUP) fingers.erase(sdl.tfinger.fingerId);
        event.Kind = sdl.type == SDL_FINGERDOWN ? InputKind::PointerDown
                     : sdl.type == SDL_FINGERUP ? InputKind::PointerUp
                                                : InputKind::PointerMove;
        const Vec2 size = WindowSize();
        // SDL gives touches as fractions of the window, so they are multiplied by the pixel size
        // instead of the scale: 0.5 across 1280 pixels is 640.
        event.Position = {sdl.tfinger.x * size.X, sdl.tfinger.y * size.Y};
        event.Delta = {sdl.tfinger.dx * size.X, sdl.tfinger.dy * size.Y};
        // A touch counts as SDL's left mouse button, which is 1.
        event.Button = 1;
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        event.Kind = sdl.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
        event.Key = sdl.key.keysym.sym;
        event.Scancode = sdl.key.keysym.scancode;
        event.Repeat = sdl.key.repeat != 0;
        event.Modifiers = sdl.key.keysym.mod;
        break;
      case SDL_TEXTINPUT:
        event.Kind = InputKind::Text;
        event.Text = sdl.text.text;
        break;
      case SDL_TEXTEDITING:
        event.Kind = InputKind::Composition;
        event.Text = sdl.edit.text;
        event.CompositionCursor = sdl.edit.start;
        break;
      case SDL_CONTROLLERDEVICEADDED: {
        // Here the event's "which" is a device index, while in the removal event it is an instance
        // id; hence the id is looked up from the opened gamepad.
        SDL_GameController* gamepad = SDL_GameControllerOpen(sdl.cdevice.which);
        if (gamepad == nullptr) continue;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad));
        if (_platform->Gamepads.contains(id)) {
          // SDL counts repeated opens of one device, so this close only gives back the extra one
          // and the stored gamepad stays open.
          SDL_GameControllerClose(gamepad);
          continue;
        }
        _platform->Gamepads[id] = gamepad;
        event.Kind = InputKind::GamepadAdded;
        event.Device = id;
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED:
        if (const auto found = _platform->Gamepads.find(sdl.cdevice.which); found != _platform->Gamepads.end()) {
          SDL_GameControllerClose(found->second);
          _platform->Gamepads.erase(found);
        }
        event.Kind = InputKind::GamepadRemoved;
        event.Device = sdl.cdevice.which;
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        event.Kind = sdl.type == SDL_CONTROLLERBUTTONDOWN ? InputKind::GamepadButtonDown : InputKind::GamepadButtonUp;
        event.Device = sdl.cbutton.which;
        event.Button = sdl.cbutton.button;
        break;
      case SDL_CONTROLLERAXISMOTION:
        event.Kind = InputKind::GamepadAxis;
        event.Device = sdl.caxis.which;
        event.Button = sdl.caxis.axis;
        // The raw range is lopsided, -32768 to 32767, so the lowest value would come out just
        // below -1 without the clamp.
        event.Value = std::clamp(static_cast<float>(sdl.caxis.value) / 32767.0F, -1.0F, 1.0F);
        break;
      default:
        continue;
    }
    events.push_back(std::move(event));
  }
  for (const InputEvent& event : events) {
    // Each event enters the input state right before the interface handles it, rather than all
    // being pushed first.
    input.Push(event);
    _world.Guard("The interface", "an input event", [&] { ui.HandleInput(_world, event); });
  }
}

void Host::Draw() {
  // The list is built every frame even when nothing is drawn: what a press hits is found in it.
  const DrawList& list = UiSystem::Of(_world).BuildDrawList(_world);
  if (_options.DrawOnlyForPictures && _options.Headless) return;
  DrawChanges(list);
}

// Const because Screenshot needs it, which is why the flag and the counter it changes are mutable.
void Host::DrawChanges(const DrawList& list) const {
  if (!_mustDraw && list == _platform->Last) return;
  _mustDraw = false;
  _platform->Drawer->Draw(list);
  if (_platform->Window != nullptr) SDL_RenderPresent(_platform->Sdl);
  _platform->Last = list;
  ++_drawn;
  // Must stay last: Screenshot may call this method again when drawing only for pictures, and the
  // cleared flag and stored list make that inner call return at once. Pixels are read back only if
  // someone listens.
  if (!FrameDrawn.IsEmpty()) FrameDrawn.Call(Screenshot());
}

// The quit flag is looked at after the frame, so the frame in which quitting is asked for still
// runs to its end.
bool Host::Step() {
  _world.Frame();
  return !_quit;
}

// Waits for a running deadline rather than a fixed time after each frame, so rounding to
// milliseconds does not add up. With 1,000,000 ticks a second and a limit of 60, deadlines lie
// 16,666 ticks apart; 10,000 ticks left means a delay of 10 ms.
void Host::Run() {
  Uint64 next = SDL_GetPerformanceCounter();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  while (Step()) {
    if (_options.FrameRateLimit <= 0) continue;
    next += frequency / static_cast<Uint64>(_options.FrameRateLimit);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) {
      SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    } else {
      // A late frame restarts the schedule from now, so a long stall is not followed by a burst of
      // hurried frames. The same covers a limit switched on after running without one.
      next = now;
    }
  }
}

Pixels Host::Screenshot() const {
  if (_options.DrawOnlyForPictures && _options.Headless) DrawChanges(UiSystem::Of(_world).DrawnList());
  const Vec2 size = WindowSize();
  return _platform->Drawer->ReadBack(static_cast<int>(size.X), static_cast<int>(size.Y));
}

bool Host::SaveScreenshot(const std::filesystem::path& file) const {
  Pixels pixels = Screenshot();
  // The surface borrows the pixel data without copying it, so the pixels must outlive it. Rows are
  // four bytes a pixel: 1280 pixels make 5120 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data.data(), pixels.Width, pixels.Height, 32,
                                                            pixels.Width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) LogError("The screenshot {} cannot be saved: {}", file.string(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

void Host::SetCursorVisible(bool visible) {
  if (_platform->OwnsVideo) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Host::StartTextInput(const Rect& where) {
  if (!_platform->OwnsVideo) return;
  SDL_Rect rect{static_cast<int>(where.Min.X), static_cast<int>(where.Min.Y), static_cast<int>(where.Size().X),
                static_cast<int>(where.Size().Y)};
  // The place is set before input starts, so an on-screen keyboard or candidate list can open
  // beside it.
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Host::StopTextInput() {
  if (_platform->OwnsVideo) SDL_StopTextInput();
}

bool Host::IsTextInputActive() const { return _platform->OwnsVideo && SDL_IsTextInputActive() == SDL_TRUE; }

bool Host::OpenUrl(std::string_view url) const {
  // The view need not end in a null character, which SDL requires, so it is copied into a string.
  const bool opened = SDL_OpenURL(std::string(url).c_str()) == 0;
  if (!opened) LogError("The address {} cannot be opened: {}", url, SDL_GetError());
  return opened;
}

}  // namespace engine

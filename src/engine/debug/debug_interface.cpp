#include "engine/debug/debug_interface.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/debug/debug_fonts.h"
#include "engine/input/input_events.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The World's own interface, for when the host's owner made none.
struct WorldsInterface {
  std::unique_ptr<DebugInterface> Interface;
};

// Makes a context current for a while; panels of several Worlds never share one.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : _previous(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(_previous); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* _previous;
};

// Where ImGui keeps a mouse that is nowhere, as once a finger has lifted.
const ImVec2 kNowhere{-FLT_MAX, -FLT_MAX};
// How far past a window's edge ImGui still counts the pointer as over it, to resize it from there.
constexpr float kWindowHoverPadding = 4;
// Past this many events behind, the interface forgets what it has not yet handed on.
constexpr std::size_t kMostPending = 1024;

// ImGui's button for an event: fingers press the left one; the mouse's are 1 left, 2 middle, 3 right, 4 and 5 extra.
int ButtonIndex(const InputEvent& event) {
  if (event.Pointer != 0) return ImGuiMouseButton_Left;
  switch (event.Button) {
    case 1:
      return ImGuiMouseButton_Left;
    case 2:
      return ImGuiMouseButton_Middle;
    case 3:
      return ImGuiMouseButton_Right;
    case 4:
    case 5:
      return event.Button - 1;
    default:
      return -1;
  }
}

bool IsPointer(const InputEvent& event) {
  return event.Kind == InputKind::PointerDown || event.Kind == InputKind::PointerUp ||
         event.Kind == InputKind::PointerMove;
}

bool IsKeyboard(const InputEvent& event) {
  return event.Kind == InputKind::KeyDown || event.Kind == InputKind::KeyUp || event.Kind == InputKind::Text ||
         event.Kind == InputKind::Composition;
}

Color ToColor(ImU32 packed) {
  const auto channel = [packed](unsigned shift) { return static_cast<float>((packed >> shift) & 0xFFU) / 255.0F; };
  return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

void MapKeys(ImGuiIO& io) {
  // The keys ImGui acts on, by their place on the keyboard, which is also their slot in io.KeysDown.
  const std::pair<ImGuiKey, int> keys[] = {
      {ImGuiKey_Tab, SDL_SCANCODE_TAB},
      {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
      {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
      {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
      {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
      {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
      {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN},
      {ImGuiKey_Home, SDL_SCANCODE_HOME},
      {ImGuiKey_End, SDL_SCANCODE_END},
      {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
      {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
      {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
      {ImGuiKey_Space, SDL_SCANCODE_SPACE},
      {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
      {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
      {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
      {ImGuiKey_A, SDL_SCANCODE_A},
      {ImGuiKey_C, SDL_SCANCODE_C},
      {ImGuiKey_V, SDL_SCANCODE_V},
      {ImGuiKey_X, SDL_SCANCODE_X},
      {ImGuiKey_Y, SDL_SCANCODE_Y},
      {ImGuiKey_Z, SDL_SCANCODE_Z},
  };
  for (const auto& [key, scancode] : keys) io.KeyMap[key] = scancode;
}

// What ImGui says when it closes what a panel left open.
void LogRecovery(void* panel, const char* format, ...) {
  std::array<char, 256> line{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line.data(), line.size(), format, arguments);
  va_end(arguments);
  LogError("The debug panel {} left the interface unfinished: {}", *static_cast<const std::string*>(panel),
           line.data());
}

}  // namespace

struct DebugInterface::State {
  DebugInterface* Owner = nullptr;
  World* TheWorld = nullptr;
  bool Shown = false;
  ImGuiContext* Context = nullptr;
  std::shared_ptr<detail::DebugFonts> Fonts;

  struct Panel {
    std::uint64_t Id = 0;
    std::string Name;
    std::shared_ptr<std::function<void()>> Draw;
  };
  std::vector<Panel> Panels;
  std::uint64_t LastPanelId = 0;

  // Events not yet handed to ImGui, which sees only one state of each button and key a frame.
  std::deque<InputEvent> Pending;
  bool FingerLifted = false;
  // What the last frame drew, laid over the canvases.
  DrawList Layer;

  // What the last frame left for deciding who hears the next events.
  std::vector<Rect> Windows;
  bool PopupOpen = false;
  bool Keyboard = false;
  bool TextInput = false;
  // Pointers whose press the interface took, and those whose press the game's interface got; each keeps its
  // pointer until it lifts.
  std::set<int> Owned;
  std::set<int> GamePressed;
  Vec2 Mouse;

  Connection Overlay;
  Connection Filter;

  ~State() {
    if (Context != nullptr) ImGui::DestroyContext(Context);
  }

  void MakeContext();
  void Frame();
  void TakeInput(ImGuiIO& io);
  void RunPanels();
  void Convert(const ImDrawData& data);
  void NoteCapture();
  void Hear(const InputEvent& event, bool& taken);
  void Forget();
  bool IsOver(Vec2 point) const {
    return PopupOpen || std::ranges::any_of(Windows, [point](const Rect& window) { return window.Contains(point); });
  }
};

void DebugInterface::State::MakeContext() {
  IMGUI_CHECKVERSION();
  Fonts = detail::SharedDebugFonts();
  const ContextScope scope(nullptr);
  Context = ImGui::CreateContext(&Fonts->Atlas);
  ImGui::SetCurrentContext(Context);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing is written beside the game; windows start where their panels put them.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.BackendPlatformName = "engine";
  io.BackendRendererName = "engine";
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // A blinking cursor would redraw the screen twice a second for as long as a field is active.
  io.ConfigInputTextCursorBlink = false;
  io.MousePos = kNowhere;
  MapKeys(io);
}

void DebugInterface::State::Frame() {
  if (!Shown) return;
  if (Context == nullptr) MakeContext();
  const ContextScope scope(Context);
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 window = UiSystem::Of(*TheWorld).WindowSize();
  io.DisplaySize = {window.X, window.Y};
  // ImGui wants time to pass in every frame.
  io.DeltaTime = std::max(static_cast<float>(TheWorld->RealDeltaTime()), 1e-4F);
  TakeInput(io);
  ImGui::NewFrame();
  RunPanels();
  ImGui::Render();
  Convert(*ImGui::GetDrawData());
  NoteCapture();
}

void DebugInterface::State::TakeInput(ImGuiIO& io) {
  for (const InputEvent& event : TheWorld->Statics<InputState>().Events()) {
    if (IsPointer(event) || IsKeyboard(event) || event.Kind == InputKind::Wheel) Pending.push_back(event);
  }
  if (Pending.size() > kMostPending) Pending.clear();
  if (FingerLifted) io.MousePos = kNowhere;
  FingerLifted = false;
  // A press and its release in one frame would cancel out before ImGui saw them, so each button and key changes at
  // most once a frame and the rest waits for the next; so does the pointer after a press, which lands where it was.
  std::array<bool, ImGuiMouseButton_COUNT> buttonChanged{};
  bool anyButton = false;
  std::set<int> keysChanged;
  for (; !Pending.empty(); Pending.pop_front()) {
    const InputEvent& event = Pending.front();
    switch (event.Kind) {
      case InputKind::PointerMove:
        if (anyButton) return;
        io.MousePos = {event.Position.X, event.Position.Y};
        break;
      case InputKind::PointerDown:
      case InputKind::PointerUp: {
        const int button = ButtonIndex(event);
        if (button < 0) break;
        const auto slot = static_cast<std::size_t>(button);
        if (buttonChanged.at(slot)) return;
        buttonChanged.at(slot) = anyButton = true;
        io.MousePos = {event.Position.X, event.Position.Y};
        io.MouseDown[slot] = event.Kind == InputKind::PointerDown;
        if (event.Kind == InputKind::PointerUp && event.Pointer != 0) FingerLifted = true;
        break;
      }
      case InputKind::Wheel:
        io.MouseWheel += event.Delta.Y;
        io.MouseWheelH += event.Delta.X;
        break;
      case InputKind::KeyDown:
      case InputKind::KeyUp: {
        io.KeyCtrl = (event.Modifiers & KMOD_CTRL) != 0;
        io.KeyShift = (event.Modifiers & KMOD_SHIFT) != 0;
        io.KeyAlt = (event.Modifiers & KMOD_ALT) != 0;
        io.KeySuper = (event.Modifiers & KMOD_GUI) != 0;
        if (event.Scancode <= 0 || event.Scancode >= IM_ARRAYSIZE(io.KeysDown)) break;
        if (keysChanged.contains(event.Scancode)) return;
        keysChanged.insert(event.Scancode);
        io.KeysDown[static_cast<std::size_t>(event.Scancode)] = event.Kind == InputKind::KeyDown;
        break;
      }
      case InputKind::Text:
        io.AddInputCharactersUTF8(event.Text.c_str());
        break;
      default:
        break;
    }
  }
}

void DebugInterface::State::RunPanels() {
  const std::vector<Panel> panels = Panels;
  for (const Panel& panel : panels) {
    // One removed by an earlier panel of this frame does not run.
    if (std::ranges::none_of(Panels, [&](const Panel& p) { return p.Id == panel.Id; })) continue;
    TheWorld->Guard("The debug panel " + panel.Name, "drawing", *panel.Draw);
    // A panel that threw, or forgot an End, leaves windows open that would stop ImGui at the end of the frame.
    std::string name = panel.Name;
    ImGui::ErrorCheckEndFrameRecover(LogRecovery, &name);
  }
}

void DebugInterface::State::Convert(const ImDrawData& data) {
  Layer.Batches.clear();
  const Rect screen{{0, 0}, {data.DisplaySize.x, data.DisplaySize.y}};
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      // ImGui's own callbacks only reset a renderer's state, which the engine's has none of.
      if (command.UserCallback != nullptr || command.ElemCount == 0) continue;
      const Rect clip = Rect{{command.ClipRect.x - data.DisplayPos.x, command.ClipRect.y - data.DisplayPos.y},
                             {command.ClipRect.z - data.DisplayPos.x, command.ClipRect.w - data.DisplayPos.y}}
                            .Intersection(screen);
      if (clip.IsEmpty()) continue;
      // Pictures other than the letters are not known here; they draw in their plain colour.
      const std::shared_ptr<const Pixels> texture =
          command.GetTexID() == Fonts->Atlas.TexID ? Fonts->Texture : std::shared_ptr<const Pixels>();
      DrawBatch& batch = Layer.BatchFor(texture, &clip);
      const ImDrawIdx* indices = list.IdxBuffer.Data + command.IdxOffset;
      const auto [low, high] = std::minmax_element(indices, indices + command.ElemCount);
      // Only the corners this command uses join the batch, numbered from where the batch's end.
      const int base = static_cast<int>(batch.Vertices.size()) - static_cast<int>(*low);
      for (unsigned v = command.VtxOffset + *low; v <= command.VtxOffset + *high; ++v) {
        const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(v)];
        batch.Vertices.push_back({{vertex.pos.x - data.DisplayPos.x, vertex.pos.y - data.DisplayPos.y},
                                  {vertex.uv.x, vertex.uv.y},
                                  ToColor(vertex.col)});
      }
      for (unsigned i = 0; i < command.ElemCount; ++i) batch.Indices.push_back(base + static_cast<int>(indices[i]));
    }
  }
}

void DebugInterface::State::NoteCapture() {
  const ImGuiContext& g = *Context;
  Windows.clear();
  for (const ImGuiWindow* window : g.Windows) {
    if (!window->Active || window->Hidden) continue;
    if ((window->Flags & (ImGuiWindowFlags_NoMouseInputs | ImGuiWindowFlags_ChildWindow)) != 0) continue;
    ImRect box = window->OuterRectClipped;
    box.Expand(kWindowHoverPadding);
    Windows.push_back({{box.Min.x, box.Min.y}, {box.Max.x, box.Max.y}});
  }
  PopupOpen = !g.OpenPopupStack.empty();
  // Worked out here rather than taken from ImGui's flags, which it sets only when the next frame begins.
  const bool textActive = g.ActiveId != 0 && g.InputTextState.ID == g.ActiveId;
  Keyboard = g.ActiveId != 0 || ImGui::GetTopMostPopupModal() != nullptr;
  if (textActive != TextInput) {
    TextInput = textActive;
    Owner->TextInputWanted.Call(TextInput);
  }
}

void DebugInterface::State::Hear(const InputEvent& event, bool& taken) {
  const int pointer = event.Pointer;
  if (IsPointer(event)) Mouse = event.Position;
  if (!Shown) {
    if (event.Kind == InputKind::PointerDown) GamePressed.insert(pointer);
    if (event.Kind == InputKind::PointerUp) GamePressed.erase(pointer);
    return;
  }
  switch (event.Kind) {
    case InputKind::PointerMove:
      taken = Owned.contains(pointer) || (!GamePressed.contains(pointer) && IsOver(event.Position));
      break;
    case InputKind::PointerDown:
      taken = Owned.contains(pointer) || (!GamePressed.contains(pointer) && IsOver(event.Position));
      (taken ? Owned : GamePressed).insert(pointer);
      break;
    case InputKind::PointerUp:
      taken = Owned.erase(pointer) > 0;
      if (!taken) GamePressed.erase(pointer);
      break;
    case InputKind::Wheel:
      taken = Owned.contains(0) || IsOver(Mouse);
      break;
    default:
      taken = IsKeyboard(event) && Keyboard;
      break;
  }
}

void DebugInterface::State::Forget() {
  Layer.Batches.clear();
  Windows.clear();
  PopupOpen = Keyboard = false;
  Owned.clear();
  Pending.clear();
  FingerLifted = false;
  if (Context != nullptr) {
    // What was held while hidden was never seen; ImGui starts again from nothing held, wherever the pointer is.
    const ContextScope scope(Context);
    ImGuiIO& io = ImGui::GetIO();
    std::ranges::fill(io.MouseDown, false);
    std::ranges::fill(io.KeysDown, false);
    io.KeyCtrl = io.KeyShift = io.KeyAlt = io.KeySuper = false;
    io.MousePos = {Mouse.X, Mouse.Y};
  }
  if (TextInput) {
    TextInput = false;
    Owner->TextInputWanted.Call(false);
  }
}

DebugInterface& DebugInterface::Of(World& world) {
  WorldsInterface& slot = world.Statics<WorldsInterface>();
  if (!slot.Interface) slot.Interface = std::make_unique<DebugInterface>(world);
  return *slot.Interface;
}

DebugInterface::DebugInterface(World& world) : _state(std::make_shared<State>()) {
  State& state = *_state;
  state.Owner = this;
  state.TheWorld = &world;
  state.Mouse = world.Statics<InputState>().PointerPosition();
  // Panels run after the game's updates and before the layout, so that what they change is drawn in this frame.
  world.AddFrameStep(FramePhase::Animation, [weak = std::weak_ptr<State>(_state)] {
    if (const auto alive = weak.lock()) alive->Frame();
  });
  UiSystem& ui = UiSystem::Of(world);
  state.Overlay = ui.Overlays.Add([&state](DrawList& list) {
    if (state.Shown) list.Batches.insert(list.Batches.end(), state.Layer.Batches.begin(), state.Layer.Batches.end());
  });
  state.Filter = ui.InputFilters.Add([&state](const InputEvent& event, bool& taken) { state.Hear(event, taken); });
}

DebugInterface::~DebugInterface() = default;

bool DebugInterface::IsShown() const { return _state->Shown; }

void DebugInterface::SetShown(bool shown) {
  if (shown == _state->Shown) return;
  _state->Forget();
  _state->Shown = shown;
}

Connection DebugInterface::AddPanel(std::string name, std::function<void()> draw) {
  State& state = *_state;
  const std::uint64_t id = ++state.LastPanelId;
  state.Panels.push_back({id, std::move(name), std::make_shared<std::function<void()>>(std::move(draw))});
  return Connection([weak = std::weak_ptr<State>(_state), id] {
    if (const auto alive = weak.lock())
      std::erase_if(alive->Panels, [id](const State::Panel& p) { return p.Id == id; });
  });
}

bool DebugInterface::WantsPointerAt(Vec2 windowPoint) const { return _state->Shown && _state->IsOver(windowPoint); }

bool DebugInterface::WantsKeyboard() const { return _state->Shown && _state->Keyboard; }

}  // namespace engine

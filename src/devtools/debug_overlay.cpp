#include "devtools/debug_overlay.h"

#include <imgui.h>

#include "engine/debug/debug_interface.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "platform/pquorv_behaviour.h"

namespace devtools {
namespace {

struct Registration {
  engine::Handle<DebugOverlay> Overlay;
};

constexpr float kLeft = 10;
constexpr float kTop = 10;
constexpr float kLineHeight = 25;
constexpr float kLineWidth = 1000;

}  // namespace

DebugOverlay& DebugOverlay::Instance() {
  engine::World& world = engine::World::Current();
  Registration& registration = world.Statics<Registration>();
  if (DebugOverlay* overlay = registration.Overlay.TryGet()) return *overlay;
  engine::Object& object = world.CreateObject("DebugOverlay");
  return *object.AddComponent<DebugOverlay>();
}

void DebugOverlay::Describe(engine::TypeBuilder<DebugOverlay>& /*type*/) {}

void DebugOverlay::OnCreate() {
  engine::World& world = GetWorld();
  // One placed in a scene is the overlay from then on, unless there is one already.
  Registration& registration = world.Statics<Registration>();
  if (!registration.Overlay) {
    registration.Overlay = this;
    engine::Object* top = &GetObject();
    while (top->Parent() != nullptr) top = top->Parent();
    world.DontDestroyOnLoad(*top);
  }
  _panel = engine::DebugInterface::Of(world).AddPanel("Debug overlay", [this] { Draw(); });
  // The SDK's demo panel writes its timed lines here from now on.
  platform::DebugLines::Of(world).Sink = [this](const std::string& text, double seconds) { Log(text, seconds); };
}

void DebugOverlay::OnDestroy() {
  _panel.Disconnect();
  engine::World& world = GetWorld();
  platform::DebugLines::Of(world).Sink = nullptr;
  if (_shownByOverlay) engine::DebugInterface::Of(world).SetShown(false);
  Registration& registration = world.Statics<Registration>();
  if (registration.Overlay.TryGet() == this) registration.Overlay.Reset();
}

void DebugOverlay::Log(const std::string& message, double duration, std::optional<engine::Color> color) {
  _messages.push_back({message, GetWorld().Time() + duration, color.value_or(kDefaultColor)});
  // The lines are drawn by the debug interface, which is shown while there are lines, unless a developer had it
  // shown already.
  engine::DebugInterface& debug = engine::DebugInterface::Of(GetWorld());
  if (!debug.IsShown()) {
    debug.SetShown(true);
    _shownByOverlay = true;
  }
}

void DebugOverlay::Prune(double now) {
  // From the last to the first, so that removing one does not skip the next.
  for (std::size_t i = _messages.size(); i-- > 0;) {
    if (_messages[i].expireTime < now) _messages.erase(_messages.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

engine::Rect DebugOverlay::LineRect(std::size_t index) {
  const float top = kTop + (kLineHeight * static_cast<float>(index));
  return {{kLeft, top}, {kLeft + kLineWidth, top + kLineHeight}};
}

void DebugOverlay::Update() {
  Prune(GetWorld().Time());
  if (_messages.empty() && _shownByOverlay) {
    engine::DebugInterface& debug = engine::DebugInterface::Of(GetWorld());
    if (debug.IsShown()) debug.SetShown(false);
    _shownByOverlay = false;
  }
}

void DebugOverlay::Draw() {
  Prune(GetWorld().Time());
  if (_messages.empty()) return;
  // A window without a frame or input, so the lines sit on the game and every press goes past them.
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                      ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  const engine::Rect last = LineRect(_messages.size() - 1);
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(last.Max.X + kLeft, last.Max.Y + kTop));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  if (ImGui::Begin("##DebugOverlay", nullptr, kFlags)) {
    for (std::size_t i = 0; i < _messages.size(); ++i) {
      const DebugMessage& message = _messages[i];
      const engine::Rect rect = LineRect(i);
      ImGui::SetCursorPos(ImVec2(rect.Min.X, rect.Min.Y));
      ImGui::PushTextWrapPos(rect.Max.X);
      ImGui::TextColored(ImVec4(message.color.R, message.color.G, message.color.B, message.color.A), "%s",
                         message.text.c_str());
      ImGui::PopTextWrapPos();
    }
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

}  // namespace devtools

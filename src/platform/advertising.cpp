/*
 * Checks the form of advertising keys, gives a World its advertising package and plays that
 * package on a desktop with a card drawn through ImGui. DesktopAdvertising and the interstitials
 * it makes share one State, which records whether a valid key has started the package and whose
 * card is open. Control runs from Initialize through LoadAd and ShowAd to CloseAd, and results
 * come back through event listeners. A load before a successful Initialize fails.
 */
#include "platform/advertising.h"

#include <imgui.h>

#include <algorithm>

#include "engine/debug/debug_interface.h"
#include "engine/world/world.h"

namespace platform {

// The length test is what turns an empty key away, since all_of holds for an empty range. By this
// rule "12345abcd" passes and "12345ABCD" does not.
bool IsValidAppKey(std::string_view key) {
  return key.size() == 9 &&
         std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsValidAdUnitId(std::string_view unit) {
  return unit.size() == 16 &&
         std::ranges::all_of(unit, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

Advertising& Advertising::Of(engine::World& world) {
  Advertising& advertising = world.Statics<Advertising>();
  advertising._world = &world;
  return advertising;
}

AdvertisingPackage& Advertising::Package() {
  if (!_package) _package = std::make_shared<DesktopAdvertising>(*_world);
  return *_package;
}

// ---- The desktop's stand-in

struct DesktopAdvertising::State {
  bool Started = false;
  // The interstitial whose card is on screen.
  InterstitialAd* Showing = nullptr;
  // Set when the frame step itself turned the debug interface on, so that it later hides only what
  // it showed.
  bool ShownDebug = false;
};

class DesktopAdvertising::DesktopInterstitial final : public InterstitialAd {
 public:
  explicit DesktopInterstitial(std::shared_ptr<State> state) : _state(std::move(state)) {}
  // Without this, CloseAd would call through a dead interstitial. No OnAdClosed is sent on this
  // path.
  ~DesktopInterstitial() override {
    if (_state->Showing == this) _state->Showing = nullptr;
  }
  DesktopInterstitial(const DesktopInterstitial&) = delete;
  DesktopInterstitial& operator=(const DesktopInterstitial&) = delete;

  void LoadAd() override {
    if (!_state->Started) {
      OnAdLoadFailed.Call(AdInfo{"The advertising package has not been started with a key"});
      return;
    }
    _ready = true;
    OnAdLoaded.Call(AdInfo{"A desktop card"});
  }

  bool IsAdReady() const override { return _ready; }

  // One load pays for one showing: _ready drops here, so the next ShowAd needs another LoadAd. A
  // refusal because another card is open leaves _ready as it was.
  void ShowAd() override {
    if (!_ready || _state->Showing != nullptr) {
      OnAdDisplayFailed.Call(AdInfo{_ready ? "Another advert is on screen" : "No advert is loaded"});
      return;
    }
    _ready = false;
    _state->Showing = this;
    OnAdDisplayed.Call(AdInfo{"A desktop card"});
  }

 private:
  std::shared_ptr<State> _state;
  bool _ready = false;
};

DesktopAdvertising::DesktopAdvertising(engine::World& world) : _state(std::make_shared<State>()) {
  engine::DebugInterface& debug = engine::DebugInterface::Of(world);
  _connections.push_back(debug.AddPanel("Advert", [this] {
    if (!IsShowingAd()) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({io.DisplaySize.x * 0.5F, io.DisplaySize.y * 0.5F}, ImGuiCond_Always, {0.5F, 0.5F});
    ImGui::SetNextWindowSize({io.DisplaySize.x * 0.6F, io.DisplaySize.y * 0.6F});
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
    if (ImGui::Begin("##advert", nullptr, kFlags)) {
      ImGui::TextUnformatted("Advertisement");
      ImGui::Spacing();
      ImGui::TextUnformatted("An advert would stand here.");
      ImGui::Spacing();
      if (ImGui::Button("Close")) CloseAd();
    }
    ImGui::End();
  }));
  // While the card is open the debug interface is shown to draw it, and hidden again afterwards unless a developer
  // had it shown already.
  world.AddFrameStep(engine::FramePhase::Input, [weak = std::weak_ptr<State>(_state), &debug] {
    const auto state = weak.lock();
    // The weak reference lets State go although the step stays registered with the world.
    if (!state) return;
    if (state->Showing != nullptr && !debug.IsShown()) {
      debug.SetShown(true);
      state->ShownDebug = true;
    } else if (state->Showing == nullptr && state->ShownDebug) {
      if (debug.IsShown()) debug.SetShown(false);
      state->ShownDebug = false;
    }
  });
}

DesktopAdvertising::~DesktopAdvertising() = default;

std::string DesktopAdvertising::ValidateIntegration() { return std::string(kVersion); }

void DesktopAdvertising::Initialize(const std::string& appKey) {
  if (!IsValidAppKey(appKey)) {
    OnInitFailed.Call(AdInfo{appKey.empty() ? "No application key is configured"
                                            : "The application key is not 9 lower-case hexadecimal digits"});
    return;
  }
  _state->Started = true;
  OnInitSuccess.Call(AdInfo{"Started on the desktop"});
}

// The interstitial takes a share of State, so it may outlive the package that made it.
std::unique_ptr<InterstitialAd> DesktopAdvertising::CreateInterstitial(const std::string& /*adUnitId*/) {
  return std::make_unique<DesktopInterstitial>(_state);
}

bool DesktopAdvertising::IsShowingAd() const { return _state->Showing != nullptr; }

// Showing is emptied before the event, so a listener can show another advert from inside
// OnAdClosed, and a second call does nothing.
void DesktopAdvertising::CloseAd() {
  InterstitialAd* showing = std::exchange(_state->Showing, nullptr);
  if (showing != nullptr) showing->OnAdClosed.Call(AdInfo{"A desktop card"});
}

}  // namespace platform

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/messenger.h"

namespace engine {
class World;
}

namespace platform {

// What the advertising package says about an advert or an error, as its own text.
struct AdInfo {
  std::string Text;
};

// One ad unit's interstitial of the advertising package: it loads an advert ahead, says whether one is ready, and
// shows it over the game. What happens comes back through its events, on the main thread.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  virtual void LoadAd() = 0;
  virtual bool IsAdReady() const = 0;
  virtual void ShowAd() = 0;

  engine::ListenerList<const AdInfo&> OnAdLoaded;
  engine::ListenerList<const AdInfo&> OnAdLoadFailed;
  engine::ListenerList<const AdInfo&> OnAdDisplayed;
  engine::ListenerList<const AdInfo&> OnAdDisplayFailed;
  engine::ListenerList<const AdInfo&> OnAdClicked;
  engine::ListenerList<const AdInfo&> OnAdClosed;
  engine::ListenerList<const AdInfo&> OnAdInfoChanged;
};

// The advertising package: it checks its own integration, starts with the application's key and makes the
// interstitial of an ad unit. A device brings the network's package behind this; the desktop has a stand-in.
class AdvertisingPackage {
 public:
  virtual ~AdvertisingPackage() = default;

  // The package's version, after it has checked how it is built in.
  virtual std::string ValidateIntegration() = 0;
  // Answers through the initialisation events.
  virtual void Initialize(const std::string& appKey) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;

  engine::ListenerList<const AdInfo&> OnInitSuccess;
  engine::ListenerList<const AdInfo&> OnInitFailed;
};

// The application's key and its interstitial ad unit, which the program hands over from its settings. There are
// none by default, and then no advert is ever ready.
struct AdSettings {
  std::string AppKey;
  std::string InterstitialAdUnitId;
};

// Whether a key is of the package's form: 9 lower-case hexadecimal digits.
bool IsValidAppKey(std::string_view key);
// Whether an ad unit is of the package's form: 16 lower-case letters and digits.
bool IsValidAdUnitId(std::string_view unit);

// The advertising of one World: the package set, or else the desktop stand-in made on first use, and the settings.
class Advertising {
 public:
  static Advertising& Of(engine::World& world);

  AdvertisingPackage& Package();
  void SetPackage(std::shared_ptr<AdvertisingPackage> package) { _package = std::move(package); }
  const AdSettings& Settings() const { return _settings; }
  void Configure(AdSettings settings) { _settings = std::move(settings); }

 private:
  engine::World* _world = nullptr;
  std::shared_ptr<AdvertisingPackage> _package;
  AdSettings _settings;
};

// The advertising package on a desktop, which has no advert network: once started with a key of the right form its
// interstitials are always ready, and showing one lays a plain card over the game that the player closes. Without a
// key nothing ever loads. The card is drawn by the debug interface, which it shows while the card is open.
class DesktopAdvertising final : public AdvertisingPackage {
 public:
  explicit DesktopAdvertising(engine::World& world);
  ~DesktopAdvertising() override;

  std::string ValidateIntegration() override;
  void Initialize(const std::string& appKey) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

  // Whether a card is on screen, and closing it as the player's button does.
  bool IsShowingAd() const;
  void CloseAd();

  static constexpr std::string_view kVersion = "desktop-1";

 private:
  class DesktopInterstitial;
  struct State;
  std::shared_ptr<State> _state;
  std::vector<engine::Connection> _connections;
};

}  // namespace platform

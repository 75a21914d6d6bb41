#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/description.h"
#include "engine/media/audio_source.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "platform/advertising.h"

namespace platform {

// The points of the story where an advert may be offered.
VOSTEL_ENUM(AdSource, SelectResults = 0, EnterName = 1, FirstDeath = 2, ChapterEnd = 3)

// Offers full-screen adverts at a few points of the story and paces them: never two within the least interval,
// one that was due but not ready made up for after the next answer, the music silent while one is on screen. The
// caller's continuation runs exactly once: at once when no advert shows, else when the advert has gone, however it
// went.
class AdsManager : public engine::Component {
 public:
  using AdSource = platform::AdSource;

  // NOLINTBEGIN(readability-identifier-naming): the fields as the scenes name them
  // Minutes.
  float minInterval = 3;
  float gracePeriod = 7;
  // NOLINTEND(readability-identifier-naming)
  // Whether no advert shows in the grace period after start-up; nothing in the game sets it.
  bool HasGrace = false;

  static void Describe(engine::TypeBuilder<AdsManager>& type);

  // The manager of the loaded scenes: the one found last time while it lives, else the first active one.
  static AdsManager* Instance();

  // Seconds.
  float MinInterval() const { return minInterval * 60; }
  float GracePeriod() const { return gracePeriod * 60; }
  bool SkippedAd() const { return _skippedAd; }
  bool IsPlayingAd() const { return _isPlayingAd; }
  AdSource PrevAdSource() const { return _prevAdSource; }
  double PreviousAdTime() const { return _previousAdTime; }

  // Offers an advert for the occasion; the continuation may be empty.
  void ShowInterstitial(AdSource source, std::function<void()> callback);
  void PreloadAd();
  // Loads an advert and shows it once it is ready.
  engine::Routine ShowAdWhenLoaded();
  void OnApplicationPause(bool paused);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAdDisplayed(const AdInfo& info);
  void OnAdDisplayFailed(const AdInfo& info);
  void OnAdClosed(const AdInfo& info);
  // Ends an advert that is over: the continuation once, the next load, the music back.
  void FinishAd();
  void MuteMusic();
  void RestoreMusic();
  double Now() const;

  bool _skippedAd = false;
  double _previousAdTime = 0;
  std::function<void()> _onInterstitalShowComplete;
  bool _isPlayingAd = false;
  AdSource _prevAdSource = AdSource::EnterName;
  std::unique_ptr<InterstitialAd> _interstitialAd;
  // The music sources muted for the advert. The volume itself is never touched, so the stored settings never hold
  // the silence.
  std::vector<engine::Handle<engine::AudioSource>> _mutedMusic;
  std::vector<engine::Connection> _adEvents;
  // A load was asked for before the interstitial was made.
  bool _loadWhenMade = false;
};

}  // namespace platform

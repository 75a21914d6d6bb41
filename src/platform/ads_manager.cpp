/*
 * Shows interstitial adverts between steps of the story and lets the caller go on afterwards
 * through a callback. Start connects to the advertising package and creates the interstitial,
 * whose events drive the rest. ShowInterstitial either runs the callback at once, when no advert
 * is to be shown, or stores it until the package reports the advert closed or failed. FinishAd
 * then asks for the next advert, gives the music back and runs the stored callback. Times are
 * compared on the world's real-time clock.
 */
#include "platform/ads_manager.h"

#include <utility>

#include "core/managers/sound_manager.h"
#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace platform {

namespace {

// Held in the world's statics, so each world has its own cached manager.
struct CachedInstance {
  engine::Handle<AdsManager> Manager;
};

// Calling an empty std::function throws, and ShowAdWhenLoaded passes none, hence the test.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& type) {
  type.Field("minInterval", &AdsManager::minInterval)
      .Field("gracePeriod", &AdsManager::gracePeriod)
      .Field("HasGrace", &AdsManager::HasGrace)
      .Method("PreloadAd", &AdsManager::PreloadAd)
      .Method("OnApplicationPause", &AdsManager::OnApplicationPause);
}

AdsManager* AdsManager::Instance() {
  if (!engine::World::HasCurrent()) return nullptr;
  engine::World& world = engine::World::Current();
  engine::Handle<AdsManager>& cached = world.Statics<CachedInstance>().Manager;
  // A destroyed manager is not handed out; the world is searched again. A search that finds
  // nothing is repeated at the next call.
  if (AdsManager* manager = cached.TryGet(); manager != nullptr && !manager->IsDestroyed()) return manager;
  cached = world.FindComponent<AdsManager>();
  return cached.TryGet();
}

double AdsManager::Now() const { return GetWorld().RealTime(); }

void AdsManager::Start() {
  engine::LogDebug("Ad manager start");
  Advertising& advertising = Advertising::Of(GetWorld());
  AdvertisingPackage& package = advertising.Package();
  engine::LogDebug("Checking how the advertising package is built in");
  engine::LogDebug("The advertising package's version: {}", package.ValidateIntegration());
  // Connected before Initialize, because the package may report success inside that call.
  Keep(package.OnInitSuccess.Add([this](const AdInfo& info) {
    engine::LogInfo("The advertising package has started: {}", info.Text);
    PreloadAd();
  }));
  Keep(package.OnInitFailed.Add(
      [](const AdInfo& info) { engine::LogWarning("The advertising package did not start: {}", info.Text); }));
  // The key itself is never written to the log.
  engine::LogDebug("Starting the advertising package");
  const AdSettings& settings = advertising.Settings();
  package.Initialize(settings.AppKey);
  _interstitialAd = package.CreateInterstitial(settings.InterstitialAdUnitId);
  InterstitialAd& ad = *_interstitialAd;
  // The inner lambda keeps only a view of the text, so pass string literals, which outlive the
  // connection; a temporary string would leave it dangling.
  const auto log = [](std::string_view what) {
    return [what](const AdInfo& info) { engine::LogDebug("Interstitial {}: {}", what, info.Text); };
  };
  _adEvents.push_back(ad.OnAdLoaded.Add(log("loaded")));
  _adEvents.push_back(ad.OnAdLoadFailed.Add(log("failed to load")));
  _adEvents.push_back(ad.OnAdDisplayed.Add([this](const AdInfo& info) { OnAdDisplayed(info); }));
  _adEvents.push_back(ad.OnAdDisplayFailed.Add([this](const AdInfo& info) { OnAdDisplayFailed(info); }));
  _adEvents.push_back(ad.OnAdClicked.Add(log("clicked")));
  _adEvents.push_back(ad.OnAdClosed.Add([this](const AdInfo& info) { OnAdClosed(info); }));
  _adEvents.push_back(ad.OnAdInfoChanged.Add(log("information changed")));
  // A start that succeeded at once asked for a load before there was an interstitial to load.
  if (std::exchange(_loadWhenMade, false)) PreloadAd();
}

// If the manager goes while an advert is on screen, no closing event will reach FinishAd, so the
// music is given back here.
void AdsManager::OnDestroy() {
  _adEvents.clear();
  RestoreMusic();
}

// A request made before the interstitial exists is remembered and carried out at the end of Start.
void AdsManager::PreloadAd() {
  if (!_interstitialAd) {
    _loadWhenMade = true;
    return;
  }
  _interstitialAd->LoadAd();
}

void AdsManager::ShowInterstitial(AdSource source, std::function<void()> callback) {
  engine::LogDebug("Call to show interstitial {}", engine::EnumName(source));
  bool wanted = true;
  // This source gets an advert only to make up for one that was not ready earlier. The flag is
  // used up here, before the time checks below.
  if (source == AdSource::SelectResults) {
    if (_skippedAd) {
      engine::LogDebug("Compensating");
      _skippedAd = false;
    } else {
      engine::LogDebug("Don't show this one");
      wanted = false;
    }
  }
  const double now = Now();
  if (HasGrace && now < GracePeriod()) {
    engine::LogDebug("Grace");
    wanted = false;
  }
  // The comparison is strict: with an interval of 60 and the last advert at 100, a call at 159 is
  // refused and one at 160 passes. A refusal here does not set _skippedAd.
  if (now - _previousAdTime < MinInterval()) {
    engine::LogDebug("Mintime");
    Run(callback);
    return;
  }
  if (!wanted) {
    Run(callback);
    return;
  }
  // A continuation already waits for the advert on screen; this one goes on at once rather than take its place.
  if (_isPlayingAd) {
    engine::LogWarning("An interstitial is already on screen");
    Run(callback);
    return;
  }
  if (_interstitialAd && _interstitialAd->IsAdReady()) {
    engine::LogDebug("Yes redy");
    // Stored before ShowAd, so that an advert ending within that call still finds its
    // continuation.
    _onInterstitalShowComplete = std::move(callback);
    _prevAdSource = source;
    _interstitialAd->ShowAd();
    // The interval counts from the request to show, not from the closing, and a display that fails
    // counts as well.
    _previousAdTime = now;
    return;
  }
  engine::LogDebug("Not redy");
  // Set whatever the source, so the next SelectResults call may show an advert in place of this
  // one.
  _skippedAd = true;
  Run(callback);
}

// Asks for a load once, then looks again every frame with no time limit. The checks in
// ShowInterstitial still apply to the repeated source, so the routine can end without an advert
// appearing.
engine::Routine AdsManager::ShowAdWhenLoaded() {
  engine::LogDebug("Load interstitial");
  PreloadAd();
  while (true) {
    if (_interstitialAd && _interstitialAd->IsAdReady()) {
      engine::LogDebug("Show interstitial");
      ShowInterstitial(_prevAdSource, nullptr);
      co_return;
    }
    engine::LogDebug("Waiting");
    co_await engine::EndOfFrame();
  }
}

void AdsManager::OnApplicationPause(bool paused) { engine::LogDebug("Application paused: {}", paused); }

void AdsManager::OnAdDisplayed(const AdInfo& info) {
  engine::LogDebug("Interstitial displayed: {}", info.Text);
  MuteMusic();
  _isPlayingAd = true;
}

void AdsManager::OnAdDisplayFailed(const AdInfo& info) {
  engine::LogWarning("The interstitial could not be shown: {}", info.Text);
  // The story waits for the continuation, so a failed display ends the advert as a closed one does.
  FinishAd();
}

void AdsManager::OnAdClosed(const AdInfo& info) {
  engine::LogDebug("Interstitial closed: {}", info.Text);
  FinishAd();
}

void AdsManager::FinishAd() {
  // Taken out first, so that it runs once however many ends the package reports; and run last, so that an error in
  // it cannot leave the music silent or the next advert unloaded.
  const std::function<void()> continuation = std::exchange(_onInterstitalShowComplete, nullptr);
  PreloadAd();
  RestoreMusic();
  // Cleared before the continuation runs, so that one asking for another advert is not turned away
  // as if this one were still on screen.
  _isPlayingAd = false;
  Run(continuation);
}

void AdsManager::MuteMusic() {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr) return;
  for (const engine::Handle<engine::AudioSource>* music : {&sound->MusicSource, &sound->SituationMusicSource}) {
    engine::AudioSource* source = music->TryGet();
    // A source that was already muted is left off the list and therefore stays muted after the
    // advert. This also keeps a repeated call from listing a source twice.
    if (source == nullptr || source->Mute) continue;
    source->Mute = true;
    _mutedMusic.emplace_back(source);
  }
}

void AdsManager::RestoreMusic() {
  // Emptying the list as it is taken makes a second call harmless, as when OnDestroy follows
  // FinishAd. Sources that have gone meanwhile are passed over.
  for (const engine::Handle<engine::AudioSource>& music : std::exchange(_mutedMusic, {})) {
    if (engine::AudioSource* source = music.TryGet()) source->Mute = false;
  }
}

}  // namespace platform

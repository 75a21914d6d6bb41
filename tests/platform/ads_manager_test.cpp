/*
 * Tests when the ads manager shows an interstitial, and what then becomes of the story's
 * continuation, the music and an advert still owed. A fake package answers through callbacks, and
 * a clock moved by hand stands for real time. Offer passes a source and a continuation to the
 * manager and returns a live count of how often the continuation ran. Showing an advert uses up
 * the fake's readiness, so a test raises Ready again before it expects another. A second fixture
 * runs the same manager on the desktop package.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "platform/ads_manager.h"
#include "platform/advertising.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// An advertising package whose interstitial is ready when the test says so, and whose display may fail.
class FakeInterstitial final : public InterstitialAd {
 public:
  bool Ready = false;
  bool FailToDisplay = false;
  int Loads = 0;
  int Shows = 0;

  void LoadAd() override { ++Loads; }
  bool IsAdReady() const override { return Ready; }
  void ShowAd() override {
    // Attempts are counted, so a display that fails adds to Shows too. The callbacks run inside
    // this call, which means the result is known by the time the offer returns.
    ++Shows;
    if (FailToDisplay) {
      OnAdDisplayFailed.Call(AdInfo{"no fill"});
      return;
    }
    // Readiness goes before the callback, so whoever listens already finds the advert used up.
    Ready = false;
    OnAdDisplayed.Call(AdInfo{"shown"});
  }
  void Close() { OnAdClosed.Call(AdInfo{"closed"}); }
};

class FakePackage final : public AdvertisingPackage {
 public:
  FakeInterstitial* Interstitial = nullptr;

  std::string ValidateIntegration() override { return "test"; }
  // Success is reported from inside the call, so only handlers connected before Initialize hear
  // it.
  void Initialize(const std::string& /*appKey*/) override { OnInitSuccess.Call(AdInfo{"started"}); }
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& /*adUnitId*/) override {
    auto made = std::make_unique<FakeInterstitial>();
    // The caller owns the advert; this plain pointer lets the test reach it and holds good only
    // while the caller keeps it.
    Interstitial = made.get();
    return made;
  }
};

using Source = AdsManager::AdSource;

// What the player hears of a source.
float Heard(const engine::AudioSource& source) { return source.Mute ? 0.0F : source.Volume; }

class AdsManagerTest : public core::testing::CoreTest {
 protected:
  AdsManagerTest() {
    game = world.CreateObject("GameManager").AddComponent<core::GameManager>();
    engine::Object& soundObject = world.CreateObject("SoundManager");
    {
      const engine::World::HookHold hold(world);
      sound = soundObject.AddComponent<core::SoundManager>();
      sound->MusicSource = world.CreateObject("Music", &soundObject).AddComponent<engine::AudioSource>();
      sound->SituationMusicSource = world.CreateObject("Situation", &soundObject).AddComponent<engine::AudioSource>();
    }
    // The package is put in place before the manager exists, because the manager starts it and the
    // frame below leaves the first advert loading.
    Advertising::Of(world).SetPackage(package);
    ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    Frames();
  }

  FakeInterstitial& Ad() const { return *package->Interstitial; }

  // Runs a frame at a moment of real time since the World began.
  void At(double seconds) {
    // The clock takes a step, not a moment, so the time already passed is subtracted: At(300)
    // after At(200) advances 100 seconds. Moments therefore have to be given in rising order.
    clock.Advance(seconds - world.RealTime());
    world.Frame();
  }

  // Offers an advert and counts how often its continuation ran.
  int& Offer(Source source) {
    // Each continuation keeps a reference to its counter, and tests hold earlier ones while they
    // make new offers. A deque leaves references to its elements valid when it grows at the end; a
    // vector might move them.
    int& runs = continuations.emplace_back(0);
    ads->ShowInterstitial(source, [&runs] { ++runs; });
    return runs;
  }

  std::shared_ptr<FakePackage> package = std::make_shared<FakePackage>();
  core::GameManager* game = nullptr;
  core::SoundManager* sound = nullptr;
  AdsManager* ads = nullptr;
  std::deque<int> continuations;
};

TEST_F(AdsManagerTest, LoadsTheFirstAdvertOnceThePackageHasStarted) { EXPECT_EQ(Ad().Loads, 1); }

TEST_F(AdsManagerTest, NothingShowsInTheFirstThreeMinutes) {
  Ad().Ready = true;
  // One second short of the 180 that have to pass first.
  At(179);
  const int& runs = Offer(Source::EnterName);
  EXPECT_EQ(runs, 1) << "the continuation runs at once";
  EXPECT_EQ(Ad().Shows, 0);
  EXPECT_FALSE(ads->SkippedAd()) << "an advert refused for its time is not owed";
}

TEST_F(AdsManagerTest, AShownAdvertHoldsItsContinuationUntilItClosesAndKeepsTheNextAwayForThreeMinutes) {
  Ad().Ready = true;
  At(200);
  const int& first = Offer(Source::EnterName);
  EXPECT_EQ(Ad().Shows, 1);
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(ads->IsPlayingAd());
  Ad().Close();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(Ad().Loads, 2) << "the next advert is loaded";
  EXPECT_FALSE(ads->IsPlayingAd());

  Ad().Ready = true;
  // Only 100 seconds after the advert shown at 200, so this offer is refused although an advert is
  // ready.
  At(300);
  EXPECT_EQ(Offer(Source::FirstDeath), 1);
  EXPECT_EQ(Ad().Shows, 1);
}

TEST_F(AdsManagerTest, AnAdvertThatWasNotReadyIsMadeUpForAfterALaterAnswer) {
  // The time limit has passed, so the missing advert is the only reason for the refusal, and that
  // makes it owed. Nothing was shown, so no new wait begins, and the answer 10 seconds later can
  // make up for it.
  At(200);
  EXPECT_EQ(Offer(Source::ChapterEnd), 1) << "nothing ready: the story goes on at once";
  EXPECT_TRUE(ads->SkippedAd());
  Ad().Ready = true;
  At(210);
  EXPECT_EQ(Offer(Source::SelectResults), 0);
  EXPECT_EQ(Ad().Shows, 1);
  EXPECT_FALSE(ads->SkippedAd());
  EXPECT_EQ(ads->PrevAdSource(), Source::SelectResults);
}

TEST_F(AdsManagerTest, AnAnswerWithNothingOwedShowsNothing) {
  Ad().Ready = true;
  // The time is right and an advert is ready, so only the source holds it back: a selected result
  // shows an advert just to make up for an owed one.
  At(200);
  EXPECT_EQ(Offer(Source::SelectResults), 1);
  EXPECT_EQ(Ad().Shows, 0);
}

TEST_F(AdsManagerTest, AnAdvertShownAtAnotherPointLeavesTheOwedOneOwed) {
  At(200);
  Offer(Source::FirstDeath);
  ASSERT_TRUE(ads->SkippedAd());
  Ad().Ready = true;
  At(400);
  // The advert at 400 is shown for its own source and doesn't pay the debt from 200. At 600 the
  // wait is over again, and the selected result shows the second advert.
  Offer(Source::EnterName);
  Ad().Close();
  EXPECT_TRUE(ads->SkippedAd());
  Ad().Ready = true;
  At(600);
  Offer(Source::SelectResults);
  EXPECT_EQ(Ad().Shows, 2);
}

TEST_F(AdsManagerTest, AnOwedAdvertRefusedForItsTimeIsForgiven) {
  testing_support::LogCapture lines(engine::LogLevel::Debug);
  At(200);
  Offer(Source::ChapterEnd);
  ASSERT_TRUE(ads->SkippedAd());
  Ad().Ready = true;
  At(220);
  Offer(Source::EnterName);
  Ad().Close();
  ASSERT_TRUE(ads->SkippedAd());
  Ad().Ready = true;
  // The last advert was shown at 220, so 80 seconds have passed and the offer is refused. Unlike a
  // refusal for want of an advert, this one clears the debt.
  At(300);
  EXPECT_EQ(Offer(Source::SelectResults), 1) << "too soon after the last advert";
  EXPECT_FALSE(ads->SkippedAd());
  EXPECT_EQ(Ad().Shows, 1);
  EXPECT_THAT(lines.Lines(), Contains(HasSubstr("Compensating")));
  EXPECT_THAT(lines.Lines(), Contains(HasSubstr("Mintime")));
}

TEST_F(AdsManagerTest, TheMusicIsSilentWhileAnAdvertShowsAndTheSettingsNeverHoldTheSilence) {
  sound->SetMusic(0.3F);
  sound->MusicSource->Volume = 0.3F;
  Ad().Ready = true;
  At(200);
  Offer(Source::EnterName);
  // Heard counts a muted source and a volume of zero alike as silence, so the test doesn't tie the
  // manager to either way.
  EXPECT_EQ(Heard(*sound->MusicSource), 0.0F);
  EXPECT_EQ(Heard(*sound->SituationMusicSource), 0.0F);
  EXPECT_FLOAT_EQ(game->GameSettings.MusicVolume, 0.3F) << "what a save would store meanwhile";
  Ad().Close();
  EXPECT_FLOAT_EQ(Heard(*sound->MusicSource), 0.3F);
  EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.3F);
  EXPECT_FLOAT_EQ(game->GameSettings.MusicVolume, 0.3F);
}

TEST_F(AdsManagerTest, TheContinuationRunsExactlyOnceHoweverTheAdvertEnds) {
  const struct {
    const char* Ending;
    std::function<void(FakeInterstitial&)> End;
  } kEndings[] = {
      {"closed", [](FakeInterstitial& ad) { ad.Close(); }},
      {"closed twice", [](FakeInterstitial& ad) { ad.Close(), ad.Close(); }},
      {"failed to display, then closed",
       [](FakeInterstitial& ad) { ad.OnAdDisplayFailed.Call(AdInfo{"late"}), ad.Close(); }},
  };
  // The offers fall at 400, 600 and 800 seconds. Steps of 200 clear the three-minute wait, so each
  // ending is tried on an advert that was really shown.
  double now = 200;
  for (const auto& ending : kEndings) {
    Ad().Ready = true;
    At(now += 200);
    const int& runs = Offer(Source::EnterName);
    ending.End(Ad());
    EXPECT_EQ(runs, 1) << ending.Ending;
    EXPECT_FALSE(ads->IsPlayingAd()) << ending.Ending;
  }
}

TEST_F(AdsManagerTest, AnAdvertThatFailsToDisplayLetsTheStoryGoOnAndTheMusicStay) {
  sound->MusicSource->Volume = 0.5F;
  Ad().Ready = true;
  Ad().FailToDisplay = true;
  At(200);
  // The failure is reported while the advert is being shown, so the continuation has already run
  // when Offer returns.
  EXPECT_EQ(Offer(Source::ChapterEnd), 1);
  EXPECT_FLOAT_EQ(Heard(*sound->MusicSource), 0.5F);
  EXPECT_FALSE(ads->IsPlayingAd());
}

TEST_F(AdsManagerTest, ASecondOfferWhileOneShowsGoesOnAtOnceAndTheFirstStillWaits) {
  // With no minimum interval and Ready raised again, neither time nor readiness can refuse the
  // second offer. What is left is the advert still playing.
  ads->minInterval = 0;
  Ad().Ready = true;
  At(10);
  const int& first = Offer(Source::EnterName);
  Ad().Ready = true;
  const int& second = Offer(Source::ChapterEnd);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
  Ad().Close();
  EXPECT_EQ(first, 1);
}

TEST_F(AdsManagerTest, AnOfferWithoutAContinuationAndNoAdvertIsNoFault) {
  testing_support::LogCapture errors(engine::LogLevel::Error);
  At(200);
  // An empty continuation goes through both paths: here nothing is ready, and at 400 the owed
  // advert is shown and closed. Neither may try to call it and log an error.
  ads->ShowInterstitial(Source::ChapterEnd, nullptr);
  Ad().Ready = true;
  At(400);
  ads->ShowInterstitial(Source::SelectResults, nullptr);
  Ad().Close();
  EXPECT_EQ(Ad().Shows, 1);
  EXPECT_THAT(errors.Lines(), ::testing::IsEmpty());
}

TEST_F(AdsManagerTest, TheGraceSwitchKeepsAdvertsAwayForSevenMinutes) {
  // Seven minutes are 420 seconds, so the offer at 400 is refused and the one at 430 shows its
  // advert.
  ads->HasGrace = true;
  Ad().Ready = true;
  At(400);
  EXPECT_EQ(Offer(Source::EnterName), 1);
  EXPECT_EQ(Ad().Shows, 0);
  At(430);
  EXPECT_EQ(Offer(Source::EnterName), 0);
}

TEST_F(AdsManagerTest, TheInstanceIsTheLiveManagerOfTheLoadedScenes) {
  EXPECT_EQ(AdsManager::Instance(), ads);
  world.Destroy(ads->GetObject());
  // The instance is looked up after a frame has followed the destruction. A new manager counts as
  // the instance at once, with no frame in between.
  Frames();
  EXPECT_EQ(AdsManager::Instance(), nullptr);
  AdsManager* next = world.CreateObject("Next").AddComponent<AdsManager>();
  EXPECT_EQ(AdsManager::Instance(), next);
}

// ---- The desktop's stand-in

class DesktopAdsTest : public core::testing::CoreTest {
 protected:
  AdsManager& Start(AdSettings settings) {
    // The settings go in before the manager is created. The 200 seconds then carry the test past
    // the first three minutes, so time is never why an advert is refused.
    Advertising::Of(world).Configure(std::move(settings));
    AdsManager* ads = world.CreateObject("AdsManager").AddComponent<AdsManager>();
    Frames();
    clock.Advance(200);
    Frames();
    return *ads;
  }

  // The cast to a reference throws if another package is installed, so a wrong setup fails at
  // once.
  DesktopAdvertising& Desktop() { return dynamic_cast<DesktopAdvertising&>(Advertising::Of(world).Package()); }
};

TEST_F(DesktopAdsTest, WithoutAKeyNoAdvertIsEverReady) {
  // Empty settings still let the story go on. The advert counts as not ready, which leaves it
  // owed.
  AdsManager& ads = Start({});
  int runs = 0;
  ads.ShowInterstitial(Source::ChapterEnd, [&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ads.SkippedAd());
  EXPECT_FALSE(Desktop().IsShowingAd());
}

TEST_F(DesktopAdsTest, WithAKeyItShowsACardThatThePlayerCloses) {
  testing_support::LogCapture lines(engine::LogLevel::Debug);
  // Both values have the valid forms tested at the end. The log is captured from before the start,
  // so the setup lines are searched for the key as well.
  AdsManager& ads = Start({.AppKey = "1a2b3c4d5", .InterstitialAdUnitId = "abcdefgh12345678"});
  int runs = 0;
  ads.ShowInterstitial(Source::ChapterEnd, [&runs] { ++runs; });
  EXPECT_TRUE(Desktop().IsShowingAd());
  EXPECT_EQ(runs, 0);
  Frames();
  Desktop().CloseAd();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Desktop().IsShowingAd());
  EXPECT_THAT(lines.Lines(), Not(Contains(HasSubstr("1a2b3c4d5")))) << "the key is never logged";
}

// An app key is nine lowercase hexadecimal digits, so eight digits, capitals or a "g" are refused.
// An ad unit id has sixteen characters: fifteen are too few, and an underscore is refused even at
// the right length.
TEST(AdKeys, KeepToThePackagesForms) {
  EXPECT_TRUE(IsValidAppKey("0123abcde"));
  EXPECT_FALSE(IsValidAppKey("0123ABCDE"));
  EXPECT_FALSE(IsValidAppKey("0123abcd"));
  EXPECT_FALSE(IsValidAppKey("0123abcdg"));
  EXPECT_TRUE(IsValidAdUnitId("abcdefghij012345"));
  EXPECT_FALSE(IsValidAdUnitId("abcdefghij01234"));
  EXPECT_FALSE(IsValidAdUnitId("abcdefghij01234_"));
}

}  // namespace
}  // namespace platform

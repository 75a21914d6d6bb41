/*
 * Gives the platform tests their common ground: a small world driven by a manual clock, and a
 * plugin that records what reaches it. A test that asks for the recorded facade calls PQuorv as
 * the game would and then compares the texts noted by the plugin, in the order of the calls. Time
 * stands still between frames, so a test decides exactly how much of it passes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/world/world.h"
#include "platform/platform_services.h"
#include "platform/pquorv.h"
#include "platform/pquorv_android.h"
#include "platform/sdk_plugin.h"

namespace platform::testing {

// An SDK plugin that writes down each call, with its texts, and answers the queries as told.
class RecordingPlugin final : public SdkPlugin {
 public:
  std::vector<std::string> Calls;
  // The test sets Token and Loaded to choose the answers. Loaded is shared by the rewarded,
  // interstitial and banner queries.
  std::optional<PlatformQuorvToken> Token;
  bool Loaded = false;

  // The comma notes the call first and then yields the token, which is returned as a copy. The
  // other queries work the same way.
  std::optional<PlatformQuorvToken> GetToken() override { return Note("GetToken"), Token; }
  void Initialize() override { Note("Initialize"); }
  void ShowTroublesDialog() override { Note("ShowTroublesDialog"); }
  void Authorize() override { Note("Authorize"); }
  void GetAccount() override { Note("GetAccount"); }
  void ShowProfile() override { Note("ShowProfile"); }
  void ApplicationReview() override { Note("ApplicationReview"); }
  void ForcedApplicationReview() override { Note("ForcedApplicationReview"); }
  void ApplicationInvite() override { Note("ApplicationInvite"); }
  void SendInviteLink(const std::string& eventName) override { Note("SendInviteLink " + eventName); }
  void GetSocialFriends() override { Note("GetSocialFriends"); }
  void LogEvent(const std::string& message) override { Note("LogEvent " + message); }
  void SendEventToAnalytic(const std::string& eventName, const std::optional<TextMap>& properties) override {
    // Absent properties add nothing, while an empty map adds " with 0", so a test can tell the two
    // apart.
    Note("SendEventToAnalytic " + eventName + (properties ? " with " + std::to_string(properties->size()) : ""));
  }
  void ShowMessage(const std::string& message) override { Note("ShowMessage " + message); }
  void CrashLog(const std::string& tag, const std::string& text) override { Note("CrashLog " + tag + "," + text); }
  void TrackSentryEvent(const std::string& eventName, const std::optional<SdkValue::Map>& values) override {
    Note("TrackSentryEvent " + eventName + (values ? " with " + std::to_string(values->size()) : ""));
  }
  void TrackSentryException(const std::exception* exception) override {
    Note("TrackSentryException " + (exception != nullptr ? ErrorText(*exception) : std::string("null")));
  }
  // A missing identifier is written as "-", and an empty one leaves nothing after the space.
  void LoadRewardedAd(const std::optional<std::string>& id) override { Note("LoadRewardedAd " + id.value_or("-")); }
  void ShowRewardedAd() override { Note("ShowRewardedAd"); }
  bool IsRewardedVideoLoaded() override { return Note("IsRewardedVideoLoaded"), Loaded; }
  void LoadInterstitialAd(const std::optional<std::string>& id) override {
    Note("LoadInterstitialAd " + id.value_or("-"));
  }
  void ShowInterstitialAd() override { Note("ShowInterstitialAd"); }
  bool IsInterstitialAdLoaded() override { return Note("IsInterstitialAdLoaded"), Loaded; }
  void LoadBannerAd(const std::optional<std::string>& id) override { Note("LoadBannerAd " + id.value_or("-")); }
  void ShowBannerAd() override { Note("ShowBannerAd"); }
  void HideBannerAd() override { Note("HideBannerAd"); }
  bool IsBannerAdLoaded() override { return Note("IsBannerAdLoaded"), Loaded; }
  void LoadRewardedInterstitialAd(const std::optional<std::string>& id) override {
    Note("LoadRewardedInterstitialAd " + id.value_or("-"));
  }
  void ShowRewardedInterstitialAd() override { Note("ShowRewardedInterstitialAd"); }
  void ResetConsentInformation() override { Note("ResetConsentInformation"); }

  // The calls so far, which are then forgotten.
  std::vector<std::string> Take() { return std::exchange(Calls, {}); }

 private:
  void Note(std::string call) { Calls.push_back(std::move(call)); }
};

// A World with one scene, whose frames take a sixtieth of a second.
class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    world.RegisterScene("Boot", {});
    world.RegisterScene("Menu", {});
    world.LoadScene("Boot");
  }

  // The clock moves before the frame runs, so the frame sees the new time. Without the step the
  // time between frames would be zero.
  void Frame() {
    clock.Advance(1.0 / 60);
    world.Frame();
  }

  // The facade with a recording plugin in place of the device's.
  RecordingPlugin& RecordedFacade() {
    auto plugin = std::make_unique<RecordingPlugin>();
    // The reference is taken before the facade takes over the plugin. It is good only until
    // another plugin is set.
    RecordingPlugin& made = *plugin;
    PQuorv::GetInstance().SetPlugin(std::move(plugin));
    return made;
  }

  // The clock is declared before the world, which is built on it, so it is made first and
  // destroyed last.
  engine::ManualClock clock;
  engine::World world{clock};
};

}  // namespace platform::testing

#pragma once

#include "platform/sdk_plugin.h"

namespace platform {

// A plugin that carries out nothing and writes each call, with its arguments, to the game's log: for working on the
// game's side of the SDK where neither a device nor the desktop's stand-in is wanted. The facade does not use it
// unless it is given one.
class PQuorvStubbed final : public SdkPlugin {
 public:
  std::optional<PlatformQuorvToken> GetToken() override;
  void Initialize() override { Note("Initialize"); }
  void ShowTroublesDialog() override { Note("ShowTroublesDialog"); }
  void Authorize() override { Note("Authorize"); }
  void GetAccount() override { Note("GetAccount"); }
  void ShowProfile() override { Note("ShowProfile"); }
  void ApplicationReview() override { Note("ApplicationReview"); }
  void ForcedApplicationReview() override { Note("ForcedApplicationReview"); }
  void ApplicationInvite() override { Note("ApplicationInvite"); }
  void SendInviteLink(const std::string& eventName) override { Note("SendInviteLink", eventName); }
  void GetSocialFriends() override { Note("GetSocialFriends"); }
  void LogEvent(const std::string& message) override { Note("LogEvent", message); }
  void SendEventToAnalytic(const std::string& eventName, const std::optional<TextMap>& eventProperties) override;
  void ShowMessage(const std::string& message) override { Note("ShowMessage", message); }
  void CrashLog(const std::string& tag, const std::string& text) override { Note("CrashLog", tag + "," + text); }
  void TrackSentryEvent(const std::string& eventName, const std::optional<SdkValue::Map>& /*values*/) override {
    Note("TrackSentryEvent", eventName);
  }
  void TrackSentryException(const std::exception* exception) override {
    Note("TrackSentryException", exception != nullptr ? ErrorTypeName(*exception) : std::string("null"));
  }
  void LoadRewardedAd(const std::optional<std::string>& id) override { Note("LoadRewardedAd", id.value_or("")); }
  void ShowRewardedAd() override { Note("ShowRewardedAd"); }
  bool IsRewardedVideoLoaded() override { return Note("IsRewardedVideoLoaded"), false; }
  void LoadInterstitialAd(const std::optional<std::string>& id) override {
    Note("LoadInterstitialAd", id.value_or(""));
  }
  void ShowInterstitialAd() override { Note("ShowInterstitialAd"); }
  bool IsInterstitialAdLoaded() override { return Note("IsInterstitialAdLoaded"), false; }
  void LoadBannerAd(const std::optional<std::string>& id) override { Note("LoadBannerAd", id.value_or("")); }
  void ShowBannerAd() override { Note("ShowBannerAd"); }
  void HideBannerAd() override { Note("HideBannerAd"); }
  bool IsBannerAdLoaded() override { return Note("IsBannerAdLoaded"), false; }
  void LoadRewardedInterstitialAd(const std::optional<std::string>& id) override {
    Note("LoadRewardedInterstitialAd", id.value_or(""));
  }
  void ShowRewardedInterstitialAd() override { Note("ShowRewardedInterstitialAd"); }
  void ResetConsentInformation() override { Note("ResetConsentInformation"); }

 private:
  // "Stub: call CrashLog(a,b)".
  static void Note(std::string_view operation, std::string_view arguments = {});
};

// A text map as Java writes one: "{a=1, b=2}".
std::string TextForm(const TextMap& map);

}  // namespace platform

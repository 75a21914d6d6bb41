#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/sdk_records.h"
#include "platform/sdk_value.h"

namespace platform {

// What the game asks of the publisher's SDK, which lives on the Java side of the device. The facade holds one
// implementation and forwards to it; results come back later as callbacks on the facade's object. An `id` names
// the advert to load and may be absent.
class SdkPlugin {
 public:
  virtual ~SdkPlugin() = default;

  virtual std::optional<PlatformQuorvToken> GetToken() = 0;
  virtual void Initialize() = 0;
  virtual void ShowTroublesDialog() = 0;
  virtual void Authorize() = 0;
  virtual void GetAccount() = 0;
  virtual void ShowProfile() = 0;
  virtual void ApplicationReview() = 0;
  virtual void ForcedApplicationReview() = 0;
  virtual void ApplicationInvite() = 0;
  virtual void SendInviteLink(const std::string& eventName) = 0;
  virtual void GetSocialFriends() = 0;
  // A line for the device's log.
  virtual void LogEvent(const std::string& message) = 0;
  virtual void SendEventToAnalytic(const std::string& eventName, const std::optional<TextMap>& eventProperties) = 0;
  // A native dialog with the text.
  virtual void ShowMessage(const std::string& message) = 0;
  virtual void CrashLog(const std::string& tag, const std::string& text) = 0;
  virtual void TrackSentryEvent(const std::string& eventName, const std::optional<SdkValue::Map>& values) = 0;
  // The game's error, or none.
  virtual void TrackSentryException(const std::exception* exception) = 0;
  virtual void LoadRewardedAd(const std::optional<std::string>& id) = 0;
  virtual void ShowRewardedAd() = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  virtual void LoadInterstitialAd(const std::optional<std::string>& id) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual bool IsInterstitialAdLoaded() = 0;
  virtual void LoadBannerAd(const std::optional<std::string>& id) = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual bool IsBannerAdLoaded() = 0;
  virtual void LoadRewardedInterstitialAd(const std::optional<std::string>& id) = 0;
  virtual void ShowRewardedInterstitialAd() = 0;
  virtual void ResetConsentInformation() = 0;
};

// "std::out_of_range: Some Out Of Range Parameter!!!": an error's full type name and its message.
std::string ErrorText(const std::exception& exception);
// The full type name alone.
std::string ErrorTypeName(const std::exception& exception);

}  // namespace platform

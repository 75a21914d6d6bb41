#pragma once

#include <string_view>

#include "platform/java_bridge.h"
#include "platform/java_values.h"
#include "platform/sdk_plugin.h"

namespace platform {

// The SDK as the device has it: each operation is a static call on the SDK's Java class, with the game's maps and
// values turned into Java's, and a native message is an Android dialog built on the platform's interface thread
// while the game goes on. A Java exception in a call is logged and the game goes on; only reading the token and
// writing to the device log let it reach the caller.
class PQuorvAndroid final : public SdkPlugin {
 public:
  // The tag of every line this plugin writes to the device's log.
  static constexpr std::string_view LOG_TAG = "VostelSdkPlugin";  // NOLINT(readability-identifier-naming)

  static constexpr std::string_view kSdkClass = "com.platformquorv.sdk.PlatformQuorv";
  static constexpr std::string_view kEventListenerBuilderClass =
      "com.platformquorv.plugin.PlatformQuorvEventListenerBuilder";
  static constexpr std::string_view kAdvertisingListenerBuilderClass =
      "com.platformquorv.plugin.PlatformQuorvAdvertisingListenerBuilder";
  static constexpr std::string_view kSocialNetworkTypeClass =
      "com.platformquorv.authorize.social_networks.utils.PlatformQuorvSNType";
  // The game's own activity, which keeps the one that is running in a static field.
  static constexpr std::string_view kActivityClass = "org.vostel.app.GameActivity";
  // The line before a game error's text when it is forwarded to the SDK.
  static constexpr std::string_view kForwardedErrorLine = "An error of the game was forwarded to the SDK:";

  // Makes the class proxies; a class the device lacks is logged and left null, so that its calls do nothing.
  explicit PQuorvAndroid(JavaBridge& bridge);

  std::optional<PlatformQuorvToken> GetToken() override;
  void Initialize() override;
  void ShowTroublesDialog() override { CallStaticMethod("showTroublesDialog"); }
  void Authorize() override { CallStaticMethod("authorize"); }
  void GetAccount() override { CallStaticMethod("getAccount"); }
  void ShowProfile() override { CallStaticMethod("showProfile"); }
  // Both ask for the store's review request at once.
  void ApplicationReview() override { CallStaticMethod("forcedApplicationReview"); }
  void ForcedApplicationReview() override { CallStaticMethod("forcedApplicationReview"); }
  void ApplicationInvite() override { CallStaticMethod("applicationInvite"); }
  void SendInviteLink(const std::string& eventName) override { CallStaticWithParams("sendInviteLink", {eventName}); }
  void GetSocialFriends() override;
  void LogEvent(const std::string& message) override;
  void SendEventToAnalytic(const std::string& eventName, const std::optional<TextMap>& eventProperties) override;
  void ShowMessage(const std::string& message) override;
  void CrashLog(const std::string& tag, const std::string& text) override {
    CallStaticWithParams("crashLog", {tag, text});
  }
  void TrackSentryEvent(const std::string& eventName, const std::optional<SdkValue::Map>& values) override;
  void TrackSentryException(const std::exception* exception) override;
  void LoadRewardedAd(const std::optional<std::string>& id) override { CallWithId("loadRewardedAd", id); }
  void ShowRewardedAd() override { CallStaticMethod("showRewardedAd"); }
  bool IsRewardedVideoLoaded() override { return CallStaticMethodWithReturnBool("isRewardedVideoLoaded"); }
  void LoadInterstitialAd(const std::optional<std::string>& id) override { CallWithId("loadInterstitialAd", id); }
  void ShowInterstitialAd() override { CallStaticMethod("showInterstitialAd"); }
  bool IsInterstitialAdLoaded() override { return CallStaticMethodWithReturnBool("isInterstitialAdLoaded"); }
  void LoadBannerAd(const std::optional<std::string>& id) override { CallWithId("loadBannerAd", id); }
  void ShowBannerAd() override { CallStaticMethod("showBannerAd"); }
  void HideBannerAd() override { CallStaticMethod("hideBannerAd"); }
  bool IsBannerAdLoaded() override { return CallStaticMethodWithReturnBool("isBannerAdLoaded"); }
  void LoadRewardedInterstitialAd(const std::optional<std::string>& id) override {
    CallWithId("loadRewardedInterstitialAd", id);
  }
  void ShowRewardedInterstitialAd() override { CallStaticMethod("showRewardedInterstitialAd"); }
  void ResetConsentInformation() override { CallStaticMethod("resetConsentInformation"); }

 private:
  JavaObject ClassOrNull(std::string_view name);
  // The four kinds of call on the SDK's class.
  void CallStaticMethod(std::string_view methodName);
  void CallStaticWithParams(std::string_view methodName, std::vector<JavaValue> arguments);
  bool CallStaticMethodWithReturnBool(std::string_view methodName);
  JavaValue ObjectFromStaticCall(std::string_view methodName, std::span<const JavaValue> arguments);
  void CallWithId(std::string_view methodName, const std::optional<std::string>& id);

  JavaBridge& _bridge;
  JavaValues _values;
  JavaObject _sdkPlatform;
  JavaObject _eventListenerBuilderClass;
  JavaObject _advertisingListenerBuilderClass;
};

}  // namespace platform

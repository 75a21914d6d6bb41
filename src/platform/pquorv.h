#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/description.h"
#include "engine/world/component.h"
#include "platform/sdk_event.h"
#include "platform/sdk_plugin.h"
#include "platform/sdk_records.h"

namespace platform {

// The handler types of the facade's events, named after what they carry. A record arrives as a pointer, which is
// null when the SDK's text held none (only the advert events are raised so).
using ResultOfInitialize = SdkHandler<const InitResult*>;
using ResultOfAuthorize = SdkHandler<const AuthorizeResult*>;
using ResultOfSocialFriends = SdkHandler<const FriendsContainer*>;
using ResultOfInvite = SdkHandler<const InviteResult*>;
using MessageReceived = SdkHandler<const std::string&>;
using LogoutHandler = SdkHandler<>;
using RewardedInviteHandler = SdkHandler<const RewardRefererResult*>;
using RewardedInviteLinkSenderHandler = SdkHandler<const RewardedInviteLinkResult*>;
using RewardedInviteLinkRecipientHandler = SdkHandler<const RewardedInviteLinkRecipientResult*>;
// Null when the text held no JSON object.
using AnalyticsConversionDataHandler = SdkHandler<const TextMap*>;
using ResultOfGettingAccount = SdkHandler<const AccountResult*>;
using OnRewardedInterstitialAdShowedDelegate = SdkHandler<const RewardedInterstitialAdShowedResult*>;
using OnRewardedInterstitialAdLoadedDelegate = SdkHandler<const RewardedInterstitialAdLoadedResult*>;
using OnInterstitialAdShowedDelegate = SdkHandler<const InterstitialAdShowedResult*>;
using OnInterstitialAdLoadedDelegate = SdkHandler<const InterstitialAdLoadedResult*>;
using OnBannerAdLoadedDelegate = SdkHandler<const BannerAdLoadedResult*>;
using OnBannerAdShowedDelegate = SdkHandler<const BannerAdShowedResult*>;
using OnAppOpenAdShowedDelegate = SdkHandler<const AppOpenAdShowedResult*>;
using OnAppOpenAdLoadedDelegate = SdkHandler<const AppOpenAdLoadedResult*>;
using OnInitializationCompleteDelegate = SdkHandler<>;
using OnRewardedAdLoadedDelegate = SdkHandler<const RewardedAdLoadedResult*>;
using OnRewardedAdShowedDelegate = SdkHandler<const RewardedAdShowedResult*>;

// The game's one way to the publisher's SDK on the Java side of the device. Calls go out through the plugin it
// holds; answers come back as calls by name of its callbacks, each with one JSON text, on the object
// "PluginService", whose name the Java side addresses and so is part of the protocol. Each callback reads its text
// into a record and raises the matching event. The game uses start-up, sign-in, the profile, native messages and
// the review request; the rest keeps the facade whole for the SDK's demo panel.
class PQuorv final : public engine::Component {
 public:
  static constexpr std::string_view PLUGIN_OBJECT_NAME = "PluginService";  // NOLINT(readability-identifier-naming)

  // The one facade, made on first use with its object, which survives every scene change.
  static PQuorv& GetInstance();
  // Makes the facade unless there is one, with the plugin over the World's Java bridge.
  static void NewInstance();
  // The facade, or nullptr before its first use; for those that must not make one, as when they go.
  static PQuorv* Find();

  static void Describe(engine::TypeBuilder<PQuorv>& type);

  // ---- Events
  SdkEvent<const InitResult*> InitializeEvent;
  SdkEvent<const AuthorizeResult*> AuthorizeResultEvent;
  SdkEvent<const FriendsContainer*> SocialFriendsEvent;
  SdkEvent<const InviteResult*> InviteEvent;
  SdkEvent<const std::string&> MessageReceivedEvent;
  SdkEvent<> LogoutEvent;
  SdkEvent<const RewardRefererResult*> RewardedInviteEvent;
  SdkEvent<const RewardedInviteLinkResult*> RewardedInviteLinkSenderEvent;
  SdkEvent<const RewardedInviteLinkRecipientResult*> RewardedInviteLinkRecipientEvent;
  SdkEvent<const TextMap*> AnalyticsConversionDataEvent;
  SdkEvent<const AccountResult*> GetAccountEvent;
  SdkEvent<const RewardedInterstitialAdShowedResult*> OnRewardedInterstitialAdShowedEvent;
  SdkEvent<const RewardedInterstitialAdLoadedResult*> OnRewardedInterstitialAdLoadedEvent;
  SdkEvent<const InterstitialAdShowedResult*> OnInterstitialAdShowedEvent;
  SdkEvent<const InterstitialAdLoadedResult*> OnInterstitialAdLoadedEvent;
  SdkEvent<const BannerAdLoadedResult*> OnBannerAdLoadedEvent;
  SdkEvent<const BannerAdShowedResult*> OnBannerAdShowedEvent;
  SdkEvent<const AppOpenAdShowedResult*> OnAppOpenAdShowedEvent;
  SdkEvent<const AppOpenAdLoadedResult*> OnAppOpenAdLoadedEvent;
  SdkEvent<> OnInitializationCompleteEvent;
  SdkEvent<const RewardedAdLoadedResult*> OnRewardedAdLoadedEvent;
  SdkEvent<const RewardedAdShowedResult*> OnRewardedAdShowedEvent;

  // ---- Calls into the SDK; without a plugin each does nothing, and a query gives false or nothing.
  std::optional<PlatformQuorvToken> GetToken() { return Forward(&SdkPlugin::GetToken); }
  void Initialize() { Forward(&SdkPlugin::Initialize); }
  void ShowTroublesDialog() { Forward(&SdkPlugin::ShowTroublesDialog); }
  void Authorize() { Forward(&SdkPlugin::Authorize); }
  void GetAccount() { Forward(&SdkPlugin::GetAccount); }
  void ShowProfile() { Forward(&SdkPlugin::ShowProfile); }
  void AppReview() { Forward(&SdkPlugin::ApplicationReview); }
  void ForcedAppReview() { Forward(&SdkPlugin::ForcedApplicationReview); }
  void ApplicationInvite() { Forward(&SdkPlugin::ApplicationInvite); }
  void SendInviteLink(const std::string& eventName) { Forward(&SdkPlugin::SendInviteLink, eventName); }
  void GetSocialFriends() { Forward(&SdkPlugin::GetSocialFriends); }
  void SendAnalyticsEvent(const std::string& eventName, const std::optional<TextMap>& eventProperties) {
    Forward(&SdkPlugin::SendEventToAnalytic, eventName, eventProperties);
  }
  void TrackSentryEvent(const std::string& eventName, const std::optional<SdkValue::Map>& values) {
    Forward(&SdkPlugin::TrackSentryEvent, eventName, values);
  }
  void TrackSentryException(const std::exception* exception) { Forward(&SdkPlugin::TrackSentryException, exception); }
  void LoadRewardedAd(const std::optional<std::string>& id) { Forward(&SdkPlugin::LoadRewardedAd, id); }
  void ShowRewardedAd() { Forward(&SdkPlugin::ShowRewardedAd); }
  bool IsRewardedVideoLoaded() { return Forward(&SdkPlugin::IsRewardedVideoLoaded); }
  void LoadInterstitialAd(const std::optional<std::string>& id) { Forward(&SdkPlugin::LoadInterstitialAd, id); }
  void ShowInterstitialAd() { Forward(&SdkPlugin::ShowInterstitialAd); }
  bool IsInterstitialAdLoaded() { return Forward(&SdkPlugin::IsInterstitialAdLoaded); }
  void LoadBannerAd(const std::optional<std::string>& id) { Forward(&SdkPlugin::LoadBannerAd, id); }
  void ShowBannerAd() { Forward(&SdkPlugin::ShowBannerAd); }
  void HideBannerAd() { Forward(&SdkPlugin::HideBannerAd); }
  bool IsBannerAdLoaded() { return Forward(&SdkPlugin::IsBannerAdLoaded); }
  void LoadRewardedInterstitialAd(const std::optional<std::string>& id) {
    Forward(&SdkPlugin::LoadRewardedInterstitialAd, id);
  }
  void ShowRewardedInterstitialAd() { Forward(&SdkPlugin::ShowRewardedInterstitialAd); }
  void ResetConsentInformation() { Forward(&SdkPlugin::ResetConsentInformation); }
  void MessageShow(const std::string& text) { Forward(&SdkPlugin::ShowMessage, text); }
  void WriteLog(const std::string& logMessage) { Forward(&SdkPlugin::LogEvent, logMessage); }

  // Logs "Sdk Plugin is Null" when there is none.
  bool IsPluginAvaliable() const;
  // Writes the error to the device's log and shows it in a native dialog, after a prefix that says it is the
  // game's.
  void ErrorHandle(const std::string& errorMessage);
  static constexpr std::string_view kErrorPrefix = "[Vostel SDK wrapper] Game error: ";

  template <engine::DescribedType T>
  static std::optional<T> GetFromJson(std::string_view json) {
    return ReadRecord<T>(json);
  }

  // Replaces the plugin, for a developer's stand-in or a test.
  void SetPlugin(std::unique_ptr<SdkPlugin> plugin) { _sdkPlugin = std::move(plugin); }
  SdkPlugin* Plugin() const { return _sdkPlugin.get(); }

  // ---- Callbacks from the Java side, each with one JSON text
  void OnInitializeResult(const std::string& jsonResult) const;
  void OnAuthorizeResult(const std::string& jsonResult) const;
  void OnGetSocialFriendsResult(const std::string& jsonResult) const;
  void OnInviteResult(const std::string& jsonResult) const;
  void OnGetAccountResult(const std::string& jsonResult) const;
  void OnMessageReceived(const std::string& jsonMessage) const;
  void OnLogout() const;
  void OnRewardedInvite(const std::string& jsonResult);
  void OnRewardedInviteLinkSender(const std::string& jsonResult);
  void OnRewardedInviteLinkRecipient(const std::string& jsonResult);
  void OnAnalyticsConversionData(const std::string& jsonResult) const;
  void OnRewardedInterstitialAdShowed(const std::string& json) const;
  void OnRewardedInterstitialAdLoaded(const std::string& json) const;
  void OnInterstitialAdShowed(const std::string& json) const;
  void OnInterstitialAdLoaded(const std::string& json) const;
  void OnBannerAdLoaded(const std::string& json) const;
  void OnBannerAdShowed(const std::string& json) const;
  void OnAppOpenAdShowed(const std::string& json) const;
  void OnAppOpenAdLoaded(const std::string& json) const;
  void OnRewardedAdLoaded(const std::string& json) const;
  void OnRewardedAdShowed(const std::string& json) const;
  void OnInitializationComplete(const std::string& json) const;

 private:
  template <class R, class... P, class... A>
  R Forward(R (SdkPlugin::*operation)(P...), A&&... arguments) {
    if (!IsPluginAvaliable()) return R();
    return (_sdkPlugin.get()->*operation)(std::forward<A>(arguments)...);
  }

  std::unique_ptr<SdkPlugin> _sdkPlugin;
};

}  // namespace platform

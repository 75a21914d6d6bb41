#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/messenger.h"
#include "platform/pquorv.h"

namespace engine {
class World;
}

namespace platform {

// Where the demo panel's timed lines go: the developers' debug overlay sets the sink when it exists; without one the
// panel shows the lines at the top of its own window.
struct DebugLines {
  std::function<void(const std::string& text, double seconds)> Sink;
  static DebugLines& Of(engine::World& world);
};

// The SDK's demo panel, a developer's aid: a panel of the debug interface with a button for every operation of the
// facade, which shows each answer in a native dialog, in the log or on the debug overlay. It lives in the scene
// "SdkDemo", which the developer window goes to by name; nothing of the game calls it. The access token is never
// shown.
class PQuorvBehaviour final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PQuorvBehaviour>& type);

  // Sent with the analytics event of a sign-in.
  TextMap eventProperties;  // NOLINT(readability-identifier-naming): the panel's field as content names it

  // ---- Buttons
  void GetToken();
  void ShowTroublesDialog() { PQuorv::GetInstance().ShowTroublesDialog(); }
  void AuthorizeAction();
  void ShowProfile() { PQuorv::GetInstance().ShowProfile(); }
  void ApplicationReview() { PQuorv::GetInstance().AppReview(); }
  void AppInvite() { PQuorv::GetInstance().ApplicationInvite(); }
  void SendInviteLink(const std::string& eventName) { PQuorv::GetInstance().SendInviteLink(eventName); }
  void GetSocialFriends() { PQuorv::GetInstance().GetSocialFriends(); }
  void TrackSentryEvent();
  void TrackSentryException();
  void ShowRewardedAd() { PQuorv::GetInstance().ShowRewardedAd(); }
  void ShowInterstitialAd() { PQuorv::GetInstance().ShowInterstitialAd(); }
  void ShowBannerAd() { PQuorv::GetInstance().ShowBannerAd(); }
  void HideBannerAd() { PQuorv::GetInstance().HideBannerAd(); }
  void ShowRewardedInterstitialAd() { PQuorv::GetInstance().ShowRewardedInterstitialAd(); }
  void ResetConsentInformation() { PQuorv::GetInstance().ResetConsentInformation(); }
  void LoadRewardedAd() { PQuorv::GetInstance().LoadRewardedAd(std::nullopt); }
  void LoadInterstitialAd() { PQuorv::GetInstance().LoadInterstitialAd(std::nullopt); }
  void LoadRewardedInterstitialAd() { PQuorv::GetInstance().LoadRewardedInterstitialAd(std::nullopt); }
  void IsRewardedVideoLoaded();
  void IsInterstitialAdLoaded();
  void IsBannerAdLoaded();
  void LoadScene(const std::string& sceneName);

  // ---- Handlers of the facade's events
  void SdkInitializeHandler(const InitResult* initResult);
  void AuthorizeResultHandler(const AuthorizeResult* authorizeResult);
  void GetSocialFriendsHandler(const FriendsContainer* friendsContainer);
  void InviteHandler(const InviteResult* inviteResult);
  void MessageReceivedHandler(const std::string& messageText);
  void LogoutHandler();
  void RewardedInviteHandler(const RewardRefererResult* refererResult);
  void RewardedLinkSenderHandler(const RewardedInviteLinkResult* linkResult);
  void RewardedLinkRecipientHandler(const RewardedInviteLinkRecipientResult* linkRecipientResult);
  void AnalyticsConversionDataHandler(const TextMap* data);
  void GetAccountEventHandler(const AccountResult* result);
  void HandleRewardedInterstitialAdShowed(const RewardedInterstitialAdShowedResult* result);
  void HandleRewardedAdShowed(const RewardedAdShowedResult* result);
  void HandleRewardedInterstitialAdLoaded(const RewardedInterstitialAdLoadedResult* result);
  void HandleInterstitialAdShowed(const InterstitialAdShowedResult* result);
  void HandleInterstitialAdLoaded(const InterstitialAdLoadedResult* result);
  void HandleBannerAdShowed(const BannerAdShowedResult* result);
  void HandleAppOpenAdShowed(const AppOpenAdShowedResult* result);
  void HandleAppOpenAdLoaded(const AppOpenAdLoadedResult* result);
  void HandleRewardedAdLoaded(const RewardedAdLoadedResult* result);
  void HandleInitializationComplete();

  // The lines the panel shows itself while no overlay takes them, with the game time each goes at.
  struct OverlayLine {
    std::string Text;
    double ExpireTime = 0;
  };
  std::vector<OverlayLine> OverlayLines() const;

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Subscribe(PQuorv& facade, bool add);
  void HandleError(const std::string& errorText) { PQuorv::GetInstance().ErrorHandle(errorText); }
  void Show(const std::string& text) { PQuorv::GetInstance().MessageShow(text); }
  void Overlay(const std::string& text, double seconds);
  template <class Record>
  void AdvertOutcome(const Record* result, std::size_t row);
  template <class Record>
  void RewardOutcome(const Record* result, std::string_view errorPrefix, std::string_view success);
  void Draw();

  std::vector<OverlayLine> _lines;
  std::string _eventName = "invite_event";
  std::string _sceneName;
  engine::Connection _panel;
};

}  // namespace platform

/*
 * Puts the SDK facade on a debug panel so that a developer can press through its operations and
 * see what comes back. A press in Draw calls a method here, which passes it to PQuorv; later
 * answers arrive through the events that Subscribe links, and a handler turns them into a dialog,
 * a log line or an error report. Answers returned directly, such as the token, are shown by the
 * button's own method. OnCreate must subscribe before it starts the SDK, and OnDestroy undoes both
 * the panel and the subscriptions, since both lead back to this component.
 */
#include "platform/pquorv_behaviour.h"

#include <fmt/core.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/debug/debug_interface.h"
#include "engine/world/world.h"

namespace platform {
namespace {

// The panel writes truths as the SDK's own demo does.
std::string_view TruthText(bool truth) { return truth ? "True" : "False"; }

constexpr double kOverlaySeconds = 5;

// The one-field advert answers: what each says when it failed, and when it did not.
struct AdvertTexts {
  std::string_view ErrorPrefix;
  std::string_view Success;
};

// The position of a row is its key: each handler passes AdvertOutcome a fixed index, so 3 is the
// banner and 6 the rewarded advert. Insert or reorder rows only together with those numbers, or an
// answer is shown under another advert's text.
constexpr std::array<AdvertTexts, 7> kAdvertTexts = {{
    {"OnRewardedInterstitialAdLoaded error: ", "Rewarded Interstitial Ad Loaded"},
    {"OnInterstitialAdShowed error: ", "Interstitial Ad Showed"},
    {"OnInterstitialAdLoaded error: ", "Interstitial Ad Loaded"},
    {"OnBannerAdShowed error: ", "Banner Ad Showed"},
    {"OnAppOpenAdShowed error: ", "App Open Ad Showed"},
    {"OnAppOpenAdLoaded error: ", "App Open Ad Loaded"},
    {"OnRewardedAdLoaded error: ", "Rewarded Ad Loaded"},
}};

// The buttons of the panel, in the order drawn.
struct Button {
  const char* Label;
  void (PQuorvBehaviour::*Press)();
};

// Each label does double duty: Draw writes it on the button and Describe registers the method
// under it, so a changed label also changes the registered name. Labels must differ from each
// other, as ImGui tells the widgets of a window apart by them.
constexpr Button kButtons[] = {
    {"GetToken", &PQuorvBehaviour::GetToken},
    {"ShowTroublesDialog", &PQuorvBehaviour::ShowTroublesDialog},
    {"AuthorizeAction", &PQuorvBehaviour::AuthorizeAction},
    {"ShowProfile", &PQuorvBehaviour::ShowProfile},
    {"ApplicationReview", &PQuorvBehaviour::ApplicationReview},
    {"AppInvite", &PQuorvBehaviour::AppInvite},
    {"GetSocialFriends", &PQuorvBehaviour::GetSocialFriends},
    {"TrackSentryEvent", &PQuorvBehaviour::TrackSentryEvent},
    {"TrackSentryException", &PQuorvBehaviour::TrackSentryException},
    {"LoadRewardedAd", &PQuorvBehaviour::LoadRewardedAd},
    {"ShowRewardedAd", &PQuorvBehaviour::ShowRewardedAd},
    {"IsRewardedVideoLoaded", &PQuorvBehaviour::IsRewardedVideoLoaded},
    {"LoadInterstitialAd", &PQuorvBehaviour::LoadInterstitialAd},
    {"ShowInterstitialAd", &PQuorvBehaviour::ShowInterstitialAd},
    {"IsInterstitialAdLoaded", &PQuorvBehaviour::IsInterstitialAdLoaded},
    {"ShowBannerAd", &PQuorvBehaviour::ShowBannerAd},
    {"HideBannerAd", &PQuorvBehaviour::HideBannerAd},
    {"IsBannerAdLoaded", &PQuorvBehaviour::IsBannerAdLoaded},
    {"LoadRewardedInterstitialAd", &PQuorvBehaviour::LoadRewardedInterstitialAd},
    {"ShowRewardedInterstitialAd", &PQuorvBehaviour::ShowRewardedInterstitialAd},
    {"ResetConsentInformation", &PQuorvBehaviour::ResetConsentInformation},
};

// Removal is given a freshly built handler, not the one that was added, so it depends on the two
// comparing equal when they name the same method and object.
template <class Event, class Handler>
void Link(Event& event, const Handler& handler, bool add) {
  if (add) {
    event.Add(handler);
  } else {
    event.Remove(handler);
  }
}

}  // namespace

DebugLines& DebugLines::Of(engine::World& world) { return world.Statics<DebugLines>(); }

void PQuorvBehaviour::Describe(engine::TypeBuilder<PQuorvBehaviour>& type) {
  for (const Button& button : kButtons) type.Method(button.Label, button.Press);
  // These two take a string, which the table's argument-free Press cannot hold, so they are
  // registered apart and get their own text fields in Draw.
  type.Method("SendInviteLink", &PQuorvBehaviour::SendInviteLink).Method("LoadScene", &PQuorvBehaviour::LoadScene);
}

void PQuorvBehaviour::OnCreate() {
  PQuorv& facade = PQuorv::GetInstance();
  // Subscribing comes first so that an answer given during Initialize still finds its handlers.
  Subscribe(facade, /*add=*/true);
  facade.Initialize();
  _panel = engine::DebugInterface::Of(GetWorld()).AddPanel("SDK demo", [this] { Draw(); });
}

void PQuorvBehaviour::Start() {
  eventProperties = {{"first_event_property", "first_property"}, {"second_event_property", "second_property"}};
}

void PQuorvBehaviour::OnDestroy() {
  _panel.Disconnect();
  // Find may give null when there is no facade any more, and then there is nothing to unsubscribe
  // from.
  if (PQuorv* facade = PQuorv::Find()) Subscribe(*facade, /*add=*/false);
}

// One list for adding and removing, so the two never drift apart. The banner's load has no handler here.
void PQuorvBehaviour::Subscribe(PQuorv& facade, bool add) {
  using Self = PQuorvBehaviour;
  Link(facade.InitializeEvent, ResultOfInitialize::Of<&Self::SdkInitializeHandler>(*this), add);
  Link(facade.AuthorizeResultEvent, ResultOfAuthorize::Of<&Self::AuthorizeResultHandler>(*this), add);
  Link(facade.SocialFriendsEvent, ResultOfSocialFriends::Of<&Self::GetSocialFriendsHandler>(*this), add);
  Link(facade.InviteEvent, ResultOfInvite::Of<&Self::InviteHandler>(*this), add);
  Link(facade.MessageReceivedEvent, MessageReceived::Of<&Self::MessageReceivedHandler>(*this), add);
  // The platform:: prefix is needed here and on the other two lines that have it: the class has a
  // method of the same name, which would hide the delegate type.
  Link(facade.LogoutEvent, platform::LogoutHandler::Of<&Self::LogoutHandler>(*this), add);
  Link(facade.RewardedInviteEvent, platform::RewardedInviteHandler::Of<&Self::RewardedInviteHandler>(*this), add);
  Link(facade.RewardedInviteLinkSenderEvent,
       RewardedInviteLinkSenderHandler::Of<&Self::RewardedLinkSenderHandler>(*this), add);
  Link(facade.RewardedInviteLinkRecipientEvent,
       RewardedInviteLinkRecipientHandler::Of<&Self::RewardedLinkRecipientHandler>(*this), add);
  Link(facade.AnalyticsConversionDataEvent,
       platform::AnalyticsConversionDataHandler::Of<&Self::AnalyticsConversionDataHandler>(*this), add);
  Link(facade.GetAccountEvent, ResultOfGettingAccount::Of<&Self::GetAccountEventHandler>(*this), add);
  Link(facade.OnRewardedInterstitialAdShowedEvent,
       OnRewardedInterstitialAdShowedDelegate::Of<&Self::HandleRewardedInterstitialAdShowed>(*this), add);
  Link(facade.OnRewardedInterstitialAdLoadedEvent,
       OnRewardedInterstitialAdLoadedDelegate::Of<&Self::HandleRewardedInterstitialAdLoaded>(*this), add);
  Link(facade.OnInterstitialAdShowedEvent, OnInterstitialAdShowedDelegate::Of<&Self::HandleInterstitialAdShowed>(*this),
       add);
  Link(facade.OnInterstitialAdLoadedEvent, OnInterstitialAdLoadedDelegate::Of<&Self::HandleInterstitialAdLoaded>(*this),
       add);
  Link(facade.OnBannerAdShowedEvent, OnBannerAdShowedDelegate::Of<&Self::HandleBannerAdShowed>(*this), add);
  Link(facade.OnAppOpenAdShowedEvent, OnAppOpenAdShowedDelegate::Of<&Self::HandleAppOpenAdShowed>(*this), add);
  Link(facade.OnAppOpenAdLoadedEvent, OnAppOpenAdLoadedDelegate::Of<&Self::HandleAppOpenAdLoaded>(*this), add);
  Link(facade.OnInitializationCompleteEvent,
       OnInitializationCompleteDelegate::Of<&Self::HandleInitializationComplete>(*this), add);
  Link(facade.OnRewardedAdLoadedEvent, OnRewardedAdLoadedDelegate::Of<&Self::HandleRewardedAdLoaded>(*this), add);
  Link(facade.OnRewardedAdShowedEvent, OnRewardedAdShowedDelegate::Of<&Self::HandleRewardedAdShowed>(*this), add);
}

void PQuorvBehaviour::Overlay(const std::string& text, double seconds) {
  if (const auto& sink = DebugLines::Of(GetWorld()).Sink) {
    sink(text, seconds);
    return;
  }
  const double now = GetWorld().Time();
  // Expired lines are dropped only when a new one is added, so the list may hold stale lines in
  // between; OverlayLines filters those out. A line added at 12 for 5 seconds gets 17, is still
  // shown at exactly 17 and is gone after it.
  std::erase_if(_lines, [now](const OverlayLine& line) { return line.ExpireTime < now; });
  _lines.push_back({text, now + seconds});
}

// Returns a filtered copy and leaves _lines as it is, which lets the method be const. The test is
// the exact opposite of the one in Overlay, so a line is either shown or due for removal.
std::vector<PQuorvBehaviour::OverlayLine> PQuorvBehaviour::OverlayLines() const {
  std::vector<OverlayLine> lines;
  const double now = GetWorld().Time();
  std::ranges::copy_if(_lines, std::back_inserter(lines),
                       [now](const OverlayLine& line) { return line.ExpireTime >= now; });
  return lines;
}

// ---- Buttons

void PQuorvBehaviour::GetToken() {
  const std::optional<PlatformQuorvToken> token = PQuorv::GetInstance().GetToken();
  if (!token) {
    Overlay("Token is null!", kOverlaySeconds);
    return;
  }
  // Everything of the token but the access token itself.
  Overlay("Token is received!", kOverlaySeconds);
  Overlay(fmt::format("expires={}", token->expires), kOverlaySeconds);
  Overlay("type=" + token->type, kOverlaySeconds);
  Overlay("provider=" + token->provider, kOverlaySeconds);
  Overlay(fmt::format("isGuest={}", TruthText(token->isGuest)), kOverlaySeconds);
}

void PQuorvBehaviour::AuthorizeAction() {
  PQuorv& facade = PQuorv::GetInstance();
  facade.Authorize();
  // Sent right after the request, without waiting for AuthorizeResultHandler, so the event records
  // that a sign-in was asked for, not that it succeeded.
  facade.SendAnalyticsEvent("authorize_event", eventProperties);
}

void PQuorvBehaviour::TrackSentryEvent() {
  // One value of each of four kinds, a truth, a 32-bit integer, a floating-point number and a
  // string, so a single press sends them all through the facade.
  PQuorv::GetInstance().TrackSentryEvent("testEvent", SdkValue::Map{{"testBool", SdkValue(true)},
                                                                    {"testInt", SdkValue(std::int32_t{1})},
                                                                    {"testFloat", SdkValue(3.333)},
                                                                    {"testString", SdkValue("qweasdzxc")}});
}

void PQuorvBehaviour::TrackSentryException() {
  // The exception is never thrown and lives only until this method returns, so the pointer is good
  // just for the length of the call.
  const std::out_of_range error("Some Out Of Range Parameter!!!");
  PQuorv::GetInstance().TrackSentryException(&error);
}

void PQuorvBehaviour::IsRewardedVideoLoaded() {
  Show(fmt::format("The IsRewardedVideoLoaded method call result: {}",
                   TruthText(PQuorv::GetInstance().IsRewardedVideoLoaded())));
}

void PQuorvBehaviour::IsInterstitialAdLoaded() {
  Show(fmt::format("The IsInterstitialAdLoaded method call result: {}",
                   TruthText(PQuorv::GetInstance().IsInterstitialAdLoaded())));
}

void PQuorvBehaviour::IsBannerAdLoaded() {
  Show(fmt::format("The IsBannerAdLoaded method call result: {}", TruthText(PQuorv::GetInstance().IsBannerAdLoaded())));
}

void PQuorvBehaviour::LoadScene(const std::string& sceneName) { GetWorld().LoadScene(sceneName); }

// ---- Handlers

void PQuorvBehaviour::SdkInitializeHandler(const InitResult* initResult) {
  if (initResult == nullptr) return;
  // The error and the success flag are checked independently, so a result that carries both is
  // reported as an error and also logged as a success.
  if (IsFailure(initResult->error_message)) HandleError("initialize: " + initResult->error_message);
  if (initResult->is_initialized) PQuorv::GetInstance().WriteLog("Sdk initialize success.");
}

void PQuorvBehaviour::AuthorizeResultHandler(const AuthorizeResult* authorizeResult) {
  if (authorizeResult == nullptr) return;
  if (IsFailure(authorizeResult->error_message)) {
    HandleError("authorize: " + authorizeResult->error_message);
    return;
  }
  // The access token is left out.
  engine::LogInfo("Authorize Sucess: is_guest={}, expires={}, type={}, provider={}",
                  TruthText(authorizeResult->is_guest), authorizeResult->expires, authorizeResult->type,
                  authorizeResult->provider);
  Show("Sucess");
}

void PQuorvBehaviour::GetSocialFriendsHandler(const FriendsContainer* friendsContainer) {
  if (friendsContainer == nullptr) return;
  if (IsFailure(friendsContainer->error_message)) {
    HandleError("get social friends: " + friendsContainer->error_message);
    return;
  }
  // Each name brings its own leading space, so Fox and Owl give "Friends Fox Owl". An empty list
  // leaves names empty and opens no dialog.
  std::string names;
  for (const SocialFriend& friendOf : friendsContainer->friends_list) names += " " + friendOf.name;
  if (!names.empty()) Show("Friends" + names);
}

void PQuorvBehaviour::InviteHandler(const InviteResult* inviteResult) {
  if (inviteResult == nullptr) return;
  if (IsFailure(inviteResult->error_message)) HandleError("invite: " + inviteResult->error_message);
  if (inviteResult->is_invited) Show("Invite sucess!");
}

void PQuorvBehaviour::MessageReceivedHandler(const std::string& messageText) { Show(messageText); }

void PQuorvBehaviour::LogoutHandler() { Show("Logout"); }

void PQuorvBehaviour::RewardedInviteHandler(const RewardRefererResult* refererResult) {
  if (refererResult == nullptr || refererResult->referrer.empty()) return;
  Show("Invite Rewarded \n for Referrer:" + refererResult->referrer);
}

void PQuorvBehaviour::RewardedLinkSenderHandler(const RewardedInviteLinkResult* linkResult) {
  if (linkResult == nullptr || linkResult->event_name.empty()) return;
  Show("Referrer got reward, got event: " + linkResult->event_name);
}

void PQuorvBehaviour::RewardedLinkRecipientHandler(const RewardedInviteLinkRecipientResult* linkRecipientResult) {
  if (linkRecipientResult == nullptr || linkRecipientResult->event_name.empty() ||
      linkRecipientResult->referrer.empty()) {
    return;
  }
  Show("User done condition. User got reward");
}

void PQuorvBehaviour::AnalyticsConversionDataHandler(const TextMap* data) {
  // Null and an empty map get messages of their own, so the reader can tell an answer without a
  // map from a map with no entries.
  if (data == nullptr) {
    Show("The AnalyticsConversionData is null");
  } else if (data->empty()) {
    Show("The AnalyticsConversionData is empty");
  } else {
    Show("The AnalyticsConversionData as JSON:\n" + serialization::Json::Serialize(*data));
  }
}

void PQuorvBehaviour::GetAccountEventHandler(const AccountResult* result) {
  if (result == nullptr) return;
  if (IsFailure(result->error_message)) {
    HandleError("An error occurred while trying to get account: " + result->error_message);
    return;
  }
  Show("The AccountResult as JSON:\n" + serialization::Json::Serialize(*result));
}

// Serves the adverts that pay out: Record must have error, amount and name. An error replaces the
// reward text; otherwise amount 5 and name gem for the rewarded advert read "Rewarded Ad Showed:
// Amount = 5, Name = gem".
template <class Record>
void PQuorvBehaviour::RewardOutcome(const Record* result, std::string_view errorPrefix, std::string_view success) {
  if (result == nullptr) {
    engine::LogDebug("An advert's answer carried no record");
    return;
  }
  if (IsFailure(result->error)) {
    HandleError(std::string(errorPrefix) + result->error);
    return;
  }
  Show(fmt::format("{}: Amount = {}, Name = {}", success, result->amount, result->name));
}

void PQuorvBehaviour::HandleRewardedInterstitialAdShowed(const RewardedInterstitialAdShowedResult* result) {
  RewardOutcome(result, "OnRewardedInterstitialAdShowed error: ", "Rewarded Interstitial Ad Showed");
}

void PQuorvBehaviour::HandleRewardedAdShowed(const RewardedAdShowedResult* result) {
  RewardOutcome(result, "OnRewardedAdShowed error: ", "Rewarded Ad Showed");
}

// Record needs only an error here. A null record is logged and shows nothing, and at() throws
// std::out_of_range for a row past the table instead of reading beyond it.
template <class Record>
void PQuorvBehaviour::AdvertOutcome(const Record* result, std::size_t row) {
  if (result == nullptr) {
    engine::LogDebug("An advert's answer carried no record");
    return;
  }
  const AdvertTexts& texts = kAdvertTexts.at(row);
  if (IsFailure(result->error)) {
    HandleError(std::string(texts.ErrorPrefix) + result->error);
  } else {
    Show(std::string(texts.Success));
  }
}

void PQuorvBehaviour::HandleRewardedInterstitialAdLoaded(const RewardedInterstitialAdLoadedResult* result) {
  AdvertOutcome(result, 0);
}
void PQuorvBehaviour::HandleInterstitialAdShowed(const InterstitialAdShowedResult* result) { AdvertOutcome(result, 1); }
void PQuorvBehaviour::HandleInterstitialAdLoaded(const InterstitialAdLoadedResult* result) { AdvertOutcome(result, 2); }
void PQuorvBehaviour::HandleBannerAdShowed(const BannerAdShowedResult* result) { AdvertOutcome(result, 3); }
void PQuorvBehaviour::HandleAppOpenAdShowed(const AppOpenAdShowedResult* result) { AdvertOutcome(result, 4); }
void PQuorvBehaviour::HandleAppOpenAdLoaded(const AppOpenAdLoadedResult* result) { AdvertOutcome(result, 5); }
void PQuorvBehaviour::HandleRewardedAdLoaded(const RewardedAdLoadedResult* result) { AdvertOutcome(result, 6); }

void PQuorvBehaviour::HandleInitializationComplete() { Show("Advertising Initialization Complete"); }

// ---- The panel

void PQuorvBehaviour::Draw() {
  // ImGui wants End after every Begin, even when Begin returns false for a collapsed or clipped
  // window.
  if (!ImGui::Begin("SDK demo")) {
    ImGui::End();
    return;
  }
  for (const OverlayLine& line : OverlayLines()) {
    // The text is passed as an argument to %s, so a percent sign in it is printed and not taken as
    // a format.
    ImGui::TextColored(ImVec4(1, 0, 0, 1), "%s", line.Text.c_str());
  }
  // Three buttons a row; a press is carried out after the rows are drawn.
  void (PQuorvBehaviour::*pressed)() = nullptr;
  int column = 0;
  for (const Button& button : kButtons) {
    // Columns 0, 3, 6 and so on start a row; the others are joined to the button before them. The
    // 21 entries fill seven rows.
    if (column++ % 3 != 0) ImGui::SameLine();
    if (ImGui::Button(button.Label)) pressed = button.Press;
  }
  if (pressed != nullptr) (this->*pressed)();
  // ImGui edits a plain character buffer, so the string goes in and comes back out each frame. At
  // most 127 characters are copied, which keeps the closing zero; a longer name is cut in the
  // field, but _eventName itself changes only when the field is edited.
  std::array<char, 128> text{};
  std::copy_n(_eventName.begin(), std::min(_eventName.size(), text.size() - 1), text.begin());
  if (ImGui::InputText("Event", text.data(), text.size())) _eventName = text.data();
  ImGui::SameLine();
  if (ImGui::Button("SendInviteLink")) SendInviteLink(_eventName);
  // The buffer is used twice and copy_n writes no terminator. Without the clearing, a scene called
  // Map after invite_event would read "Mapite_event".
  text.fill('\0');
  std::copy_n(_sceneName.begin(), std::min(_sceneName.size(), text.size() - 1), text.begin());
  if (ImGui::InputText("Scene", text.data(), text.size())) _sceneName = text.data();
  ImGui::SameLine();
  if (ImGui::Button("LoadScene") && !_sceneName.empty()) LoadScene(_sceneName);
  ImGui::End();
}

}  // namespace platform

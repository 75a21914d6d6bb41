/*
 * Connects the game and the SDK in both directions through one component on a named object.
 * GetInstance makes the object, the component and its plugin on first use and keeps a handle in
 * the current World's statics. Answers come in from DeliverMessage, which finds the callbacks by
 * name in the table that Describe fills; a callback turns its JSON into a record, mostly through
 * the shared templates RaiseResult, RaiseReward and RaiseAdvert, and raises its event. A handler
 * has to be subscribed before the answer is delivered, since an answer without subscribers is not
 * kept for later.
 */
#include "platform/pquorv.h"

#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "platform/platform_services.h"
#include "platform/pquorv_android.h"

namespace platform {
namespace {

// Holds a handle and not the component itself, because the component belongs to its object in the
// World.
struct Registration {
  engine::Handle<PQuorv> Instance;
};

// The lookup goes through the current World each time, so the facade found is the one registered
// in that World and not one shared by the process.
Registration& TheRegistration() { return engine::World::Current().Statics<Registration>(); }

// A result callback: with no subscriber it leaves its line and reads nothing; otherwise it raises its event with the
// record read, or with an empty record that carries only the substitute error when the text held none.
template <class Record>
void RaiseResult(const SdkEvent<const Record*>& event, std::string_view json, std::string_view missingHandler,
                 std::string_view substitute) {
  if (!event.HasSubscribers()) {
    engine::LogInfo("{}", missingHandler);
    return;
  }
  std::optional<Record> record = ReadRecord<Record>(json);
  if (!record) {
    // The other fields keep their defaults. For example, an unreadable text given to
    // OnInitializeResult still raises InitializeEvent, with an InitResult whose error_message is
    // "InitResult is null", so a waiting handler gets an answer.
    record.emplace();
    record->error_message = substitute;
  }
  // The pointer leads to a local record that ends with this function; a handler that needs the
  // data later must copy it.
  event.Raise(&*record);
}

// A reward callback: it notes the reward in the device's log and raises its event. A text that holds no record is
// noted in the game's log and raises nothing, since there is no reward to tell of.
template <class Record, class Line>
void RaiseReward(PQuorv& facade, const SdkEvent<const Record*>& event, std::string_view json,
                 std::string_view missingHandler, std::string_view callback, Line deviceLine) {
  // The subscriber test comes before the reading, so an unobserved reward leaves no line in the
  // device's log either.
  if (!event.HasSubscribers()) {
    engine::LogInfo("{}", missingHandler);
    return;
  }
  const std::optional<Record> record = ReadRecord<Record>(json);
  if (!record) {
    engine::LogWarning("{} carried no record; no reward is told of", callback);
    return;
  }
  // WriteLog goes out through the plugin and is not const, which is why the reward callbacks are
  // not const while the others are. Without a plugin it only logs a warning, and the event is
  // still raised.
  facade.WriteLog(deviceLine(*record));
  event.Raise(&*record);
}

// An advert callback raises its event, with what the text held or with nothing, and is silent without subscribers.
template <class Record>
void RaiseAdvert(const SdkEvent<const Record*>& event, std::string_view json) {
  if (!event.HasSubscribers()) return;
  const std::optional<Record> record = ReadRecord<Record>(json);
  // Subscribers must test the pointer before using it: an advert text without a record is still
  // reported, as null, where RaiseResult would send a substitute record.
  event.Raise(record ? &*record : nullptr);
}

}  // namespace

PQuorv& PQuorv::GetInstance() {
  if (!TheRegistration().Instance) NewInstance();
  return *TheRegistration().Instance;
}

PQuorv* PQuorv::Find() { return TheRegistration().Instance.TryGet(); }

void PQuorv::NewInstance() {
  Registration& registration = TheRegistration();
  // A repeated call ends here and leaves the present facade, its subscribers and its plugin
  // untouched.
  if (registration.Instance) {
    engine::LogInfo("PluginWrapper instance was found. Already initialized");
    return;
  }
  engine::World& world = engine::World::Current();
  // DeliverMessage looks the object up by this name, so a message delivered before the object
  // exists is dropped with a warning.
  engine::Object& object = world.CreateObject(std::string(PLUGIN_OBJECT_NAME));
  PQuorv* facade = object.AddComponent<PQuorv>();
  registration.Instance = facade;
  // Asking for the services also starts the frame step that delivers Java's messages. The plugin
  // is built over the bridge in place at this moment, so a device's or test's own bridge has to be
  // set before the facade is first used.
  facade->_sdkPlugin = std::make_unique<PQuorvAndroid>(PlatformServices::Of(world).Bridge());
  // Answers can arrive after a scene change, so the object that receives them must outlast the
  // scene it was made in.
  world.DontDestroyOnLoad(object);
}

// The strings are what a message's method name is matched against, so they must stay equal to the
// names the Java side sends. A callback missing from this table is not found by DeliverMessage,
// even if the class has it.
void PQuorv::Describe(engine::TypeBuilder<PQuorv>& type) {
  type.Method("OnInitializeResult", &PQuorv::OnInitializeResult)
      .Method("OnAuthorizeResult", &PQuorv::OnAuthorizeResult)
      .Method("OnGetSocialFriendsResult", &PQuorv::OnGetSocialFriendsResult)
      .Method("OnInviteResult", &PQuorv::OnInviteResult)
      .Method("OnGetAccountResult", &PQuorv::OnGetAccountResult)
      .Method("OnMessageReceived", &PQuorv::OnMessageReceived)
      .Method("OnLogout", &PQuorv::OnLogout)
      .Method("OnRewardedInvite", &PQuorv::OnRewardedInvite)
      .Method("OnRewardedInviteLinkSender", &PQuorv::OnRewardedInviteLinkSender)
      .Method("OnRewardedInviteLinkRecipient", &PQuorv::OnRewardedInviteLinkRecipient)
      .Method("OnAnalyticsConversionData", &PQuorv::OnAnalyticsConversionData)
      .Method("OnRewardedInterstitialAdShowed", &PQuorv::OnRewardedInterstitialAdShowed)
      .Method("OnRewardedInterstitialAdLoaded", &PQuorv::OnRewardedInterstitialAdLoaded)
      .Method("OnInterstitialAdShowed", &PQuorv::OnInterstitialAdShowed)
      .Method("OnInterstitialAdLoaded", &PQuorv::OnInterstitialAdLoaded)
      .Method("OnBannerAdLoaded", &PQuorv::OnBannerAdLoaded)
      .Method("OnBannerAdShowed", &PQuorv::OnBannerAdShowed)
      .Method("OnAppOpenAdShowed", &PQuorv::OnAppOpenAdShowed)
      .Method("OnAppOpenAdLoaded", &PQuorv::OnAppOpenAdLoaded)
      .Method("OnRewardedAdLoaded", &PQuorv::OnRewardedAdLoaded)
      .Method("OnRewardedAdShowed", &PQuorv::OnRewardedAdShowed)
      .Method("OnInitializationComplete", &PQuorv::OnInitializationComplete);
}

// Forward asks this before each call into the SDK, so without a plugin the warning is repeated for
// each attempt, and the caller gets a default value such as false or an empty optional.
bool PQuorv::IsPluginAvaliable() const {
  if (_sdkPlugin) return true;
  engine::LogWarning("Sdk Plugin is Null");
  return false;
}

// The argument "no account" becomes "[Vostel SDK wrapper] Game error: no account" in both places;
// the log line is written before the dialog is requested.
void PQuorv::ErrorHandle(const std::string& errorMessage) {
  const std::string text = std::string(kErrorPrefix) + errorMessage;
  WriteLog(text);
  MessageShow(text);
}

// In this group of callbacks the first string is the line logged when nobody subscribes, and the
// second is the error_message sent when the text cannot be read.
void PQuorv::OnInitializeResult(const std::string& jsonResult) const {
  RaiseResult(InitializeEvent, jsonResult, "Callback error. ResultOfInitialize is null", "InitResult is null");
}
void PQuorv::OnAuthorizeResult(const std::string& jsonResult) const {
  RaiseResult(AuthorizeResultEvent, jsonResult, "Callback error. ResultAuthorize is null", "AuthorizeResult is null");
}
void PQuorv::OnGetSocialFriendsResult(const std::string& jsonResult) const {
  RaiseResult(SocialFriendsEvent, jsonResult, "Callback error. ResultOfSocialFriends is null",
              "FriendsContainer is null");
}
void PQuorv::OnInviteResult(const std::string& jsonResult) const {
  RaiseResult(InviteEvent, jsonResult, "Callback error. ResultOfInvite is null", "InviteResult is null");
}
void PQuorv::OnGetAccountResult(const std::string& jsonResult) const {
  RaiseResult(GetAccountEvent, jsonResult, "Callback error. GetAccountEvent is null", "AccountResult is null");
}

void PQuorv::OnMessageReceived(const std::string& jsonMessage) const {
  if (!MessageReceivedEvent.HasSubscribers()) {
    engine::LogInfo("Callback error. MessageReceived is null");
    return;
  }
  // Subscribers get only the body, by reference into this local record, so it is valid just for
  // the duration of the call. A text that holds no record raises nothing.
  if (const std::optional<SdkMessage> message = ReadRecord<SdkMessage>(jsonMessage)) {
    MessageReceivedEvent.Raise(message->message_body);
  }
}

// Takes no text, so DeliverMessage calls it with an empty argument list.
void PQuorv::OnLogout() const {
  if (!LogoutEvent.HasSubscribers()) {
    engine::LogInfo("Callback error. LogoutHandler is null");
    return;
  }
  LogoutEvent.Raise();
}

// The lambda builds the device's log line from the record: a referrer "u42" gives
// "OnRewardedInvite Referrer: u42". RaiseReward calls it only after the text has been read.
void PQuorv::OnRewardedInvite(const std::string& jsonResult) {
  RaiseReward(*this, RewardedInviteEvent, jsonResult, "Callback error. RewardedInviteHandler is null",
              "OnRewardedInvite",
              [](const RewardRefererResult& result) { return "OnRewardedInvite Referrer: " + result.referrer; });
}
void PQuorv::OnRewardedInviteLinkSender(const std::string& jsonResult) {
  RaiseReward(
      *this, RewardedInviteLinkSenderEvent, jsonResult, "Callback error. RewardedInviteLinkSenderHandler is null",
      "OnRewardedInviteLinkSender",
      [](const RewardedInviteLinkResult& result) { return "OnRewardedInviteLinkSender Event: " + result.event_name; });
}
void PQuorv::OnRewardedInviteLinkRecipient(const std::string& jsonResult) {
  RaiseReward(*this, RewardedInviteLinkRecipientEvent, jsonResult,
              "Callback error. RewardedInviteLinkRecipientHandler is null", "OnRewardedInviteLinkRecipient",
              [](const RewardedInviteLinkRecipientResult& result) {
                return "OnRewardedInviteLinkRecipient Referrer: " + result.referrer + " Event: " + result.event_name;
              });
}

void PQuorv::OnAnalyticsConversionData(const std::string& jsonResult) const {
  if (!AnalyticsConversionDataEvent.HasSubscribers()) {
    engine::LogInfo("Callback error. AnalyticsConversionDataHandler is null");
    return;
  }
  // The text is read as a map and not as a record with fixed fields, so the handler sees whatever
  // keys it holds. The map is local and must be copied to be kept.
  const std::optional<TextMap> data = serialization::Json::Deserialize<TextMap>(jsonResult);
  AnalyticsConversionDataEvent.Raise(data ? &*data : nullptr);
}

// From here on the advert callbacks differ only in their event, whose type tells RaiseAdvert which
// record to read.
void PQuorv::OnRewardedInterstitialAdShowed(const std::string& json) const {
  RaiseAdvert(OnRewardedInterstitialAdShowedEvent, json);
}
void PQuorv::OnRewardedInterstitialAdLoaded(const std::string& json) const {
  RaiseAdvert(OnRewardedInterstitialAdLoadedEvent, json);
}
void PQuorv::OnInterstitialAdShowed(const std::string& json) const { RaiseAdvert(OnInterstitialAdShowedEvent, json); }
void PQuorv::OnInterstitialAdLoaded(const std::string& json) const { RaiseAdvert(OnInterstitialAdLoadedEvent, json); }
void PQuorv::OnBannerAdLoaded(const std::string& json) const { RaiseAdvert(OnBannerAdLoadedEvent, json); }
void PQuorv::OnBannerAdShowed(const std::string& json) const { RaiseAdvert(OnBannerAdShowedEvent, json); }
void PQuorv::OnAppOpenAdShowed(const std::string& json) const { RaiseAdvert(OnAppOpenAdShowedEvent, json); }
void PQuorv::OnAppOpenAdLoaded(const std::string& json) const { RaiseAdvert(OnAppOpenAdLoadedEvent, json); }
void PQuorv::OnRewardedAdLoaded(const std::string& json) const { RaiseAdvert(OnRewardedAdLoadedEvent, json); }
void PQuorv::OnRewardedAdShowed(const std::string& json) const { RaiseAdvert(OnRewardedAdShowedEvent, json); }

// The text parameter is declared but ignored: the event carries no data, and its being raised is
// the whole message.
void PQuorv::OnInitializationComplete(const std::string& /*json*/) const {
  if (OnInitializationCompleteEvent.HasSubscribers()) OnInitializationCompleteEvent.Raise();
}

}  // namespace platform

/*
 * Tests the facade by itself, in both directions. Callback texts are parsed into result records
 * and raised as events, which a Listener component writes down as short strings; operations go the
 * other way, to whichever plugin SetPlugin installed. The callback groups differ in what they do
 * with a text that holds no record: substitute an error, pass null on, raise regardless, or raise
 * nothing. Callbacks are called directly except near the end, where they are posted as messages
 * and run in the next frame. Tests that check logs start a capture after the set-up, so that
 * set-up lines stay out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/platform_fixture.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::LogCapture;

// Writes down what each event it listens to carried.
class Listener final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Listener>& /*type*/) {}

  // One string per event heard, in the order of the raises. It grows until a test empties it, so a
  // comparison covers everything since then.
  std::vector<std::string> Heard;

  // Accepts null, though the facade raises this event with a substitute record when the text
  // cannot be read.
  void OnInit(const InitResult* result) {
    Heard.push_back(result != nullptr ? fmt::format("init {} {}", result->is_initialized, result->error_message)
                                      : "init none");
  }
  // This handler and the next three read the record without a null check. That holds because their
  // events carry a substitute record, with the error text filled in, when parsing fails.
  void OnAuthorize(const AuthorizeResult* result) { Heard.push_back("authorize " + result->error_message); }
  void OnFriends(const FriendsContainer* result) { Heard.push_back("friends " + result->error_message); }
  void OnInvite(const InviteResult* result) { Heard.push_back("invite " + result->error_message); }
  void OnAccount(const AccountResult* result) { Heard.push_back("account " + result->error_message); }
  void OnMessage(const std::string& body) { Heard.push_back("message " + body); }
  void OnLogout() { Heard.push_back("logout"); }
  // No null check is needed: a rewarded invite without a record is not raised at all.
  void OnReferrer(const RewardRefererResult* result) { Heard.push_back("referrer " + result->referrer); }
  // Null means that the text held no map, while an empty map is reported as "data 0"; the two must
  // stay distinct.
  void OnData(const TextMap* data) {
    Heard.push_back(data == nullptr ? "data none" : fmt::format("data {}", data->size()));
  }
  // Advert events pass null on when there is no record, so this handler has to expect it.
  void OnAdLoaded(const InterstitialAdLoadedResult* result) {
    Heard.push_back(result == nullptr ? "ad none" : "ad " + result->error);
  }
  void OnAdsReady() { Heard.push_back("ads ready"); }
};

class PQuorvTest : public testing::PlatformTest {
 protected:
  // Every call creates a new object, so two listeners in one test are separate even though both
  // objects are named "Listener".
  Listener& MakeListener() { return *world.CreateObject("Listener").AddComponent<Listener>(); }
  PQuorv& Facade() { return PQuorv::GetInstance(); }
};

TEST_F(PQuorvTest, OneFacadeOnOneObjectThatOutlivesTheScenes) {
  PQuorv& first = PQuorv::GetInstance();
  LogCapture log(engine::LogLevel::Info);
  // Asking for a new instance while one exists logs a line and keeps the old one, so subscriptions
  // made on it stay valid.
  PQuorv::NewInstance();
  EXPECT_THAT(log.Take(), ElementsAre("PluginWrapper instance was found. Already initialized"));
  EXPECT_EQ(&PQuorv::GetInstance(), &first);
  world.LoadScene("Menu");
  Frame();
  EXPECT_EQ(&PQuorv::GetInstance(), &first);
  int objects = 0;
  // Counts objects by name, which would expose a second facade object that GetInstance does not
  // return.
  world.VisitObjects([&](engine::Object& object) { objects += object.Name() == "PluginService" ? 1 : 0; }, true);
  EXPECT_EQ(objects, 1);
  EXPECT_EQ(first.GetObject().Name(), PQuorv::PLUGIN_OBJECT_NAME);
  // Unless a test replaces it, the plugin is a PQuorvAndroid.
  EXPECT_NE(dynamic_cast<PQuorvAndroid*>(first.Plugin()), nullptr);
}

// The five result callbacks: the line each leaves without a subscriber, and the error each substitutes for a text
// that holds no record.
struct ResultCase {
  void (PQuorv::*Callback)(const std::string&) const;
  const char* MissingHandler;
  const char* Substitute;
  const char* Heard;
};

TEST_F(PQuorvTest, ResultCallbacksLogWithoutSubscribersAndSubstituteAnErrorForNoRecord) {
  const ResultCase cases[] = {
      {&PQuorv::OnInitializeResult, "Callback error. ResultOfInitialize is null", "InitResult is null",
       "init false InitResult is null"},
      {&PQuorv::OnAuthorizeResult, "Callback error. ResultAuthorize is null", "AuthorizeResult is null",
       "authorize AuthorizeResult is null"},
      {&PQuorv::OnGetSocialFriendsResult, "Callback error. ResultOfSocialFriends is null", "FriendsContainer is null",
       "friends FriendsContainer is null"},
      {&PQuorv::OnInviteResult, "Callback error. ResultOfInvite is null", "InviteResult is null",
       "invite InviteResult is null"},
      {&PQuorv::OnGetAccountResult, "Callback error. GetAccountEvent is null", "AccountResult is null",
       "account AccountResult is null"},
  };
  PQuorv& facade = Facade();
  for (const ResultCase& test : cases) {
    // The capture lives for one pass of the loop, so each row is compared with its own line alone.
    LogCapture log(engine::LogLevel::Info);
    (facade.*test.Callback)(R"({"error_message": "x"})");
    EXPECT_THAT(log.Take(), ElementsAre(test.MissingHandler));
  }
  Listener& listener = MakeListener();
  facade.InitializeEvent.Add(ResultOfInitialize::Of<&Listener::OnInit>(listener));
  facade.AuthorizeResultEvent.Add(ResultOfAuthorize::Of<&Listener::OnAuthorize>(listener));
  facade.SocialFriendsEvent.Add(ResultOfSocialFriends::Of<&Listener::OnFriends>(listener));
  facade.InviteEvent.Add(ResultOfInvite::Of<&Listener::OnInvite>(listener));
  facade.GetAccountEvent.Add(ResultOfGettingAccount::Of<&Listener::OnAccount>(listener));
  for (const ResultCase& test : cases) {
    LogCapture log(engine::LogLevel::Info);
    (facade.*test.Callback)("not json");
    // Once a handler is subscribed, unreadable text is not logged; the substitute record is the
    // sole sign of it.
    EXPECT_THAT(log.Take(), IsEmpty());
    // Exchanging the list for an empty one gives each row a fresh start; otherwise the second row
    // would also see the first row's entry.
    EXPECT_THAT(std::exchange(listener.Heard, {}), ElementsAre(test.Heard));
  }
  // The missing error_message reads as an empty string, which is why the expected text ends in a
  // space.
  facade.OnInitializeResult(R"({"is_initialized": true})");
  EXPECT_THAT(listener.Heard, ElementsAre("init true "));
}

TEST_F(PQuorvTest, MessagesLogoutAndTheAdvertsReadyEventFollowTheirOwnRules) {
  PQuorv& facade = Facade();
  LogCapture log(engine::LogLevel::Info);
  facade.OnLogout();
  facade.OnMessageReceived(R"({"message_body": "hi"})");
  facade.OnAnalyticsConversionData("{}");
  facade.OnInitializationComplete("{}");
  facade.OnInterstitialAdLoaded(R"({"error": ""})");
  // Five callbacks leave three lines: the two advert callbacks say nothing when nobody listens.
  EXPECT_THAT(log.Take(),
              ElementsAre("Callback error. LogoutHandler is null", "Callback error. MessageReceived is null",
                          "Callback error. AnalyticsConversionDataHandler is null"));

  Listener& listener = MakeListener();
  facade.MessageReceivedEvent.Add(MessageReceived::Of<&Listener::OnMessage>(listener));
  facade.LogoutEvent.Add(LogoutHandler::Of<&Listener::OnLogout>(listener));
  facade.OnInitializationCompleteEvent.Add(OnInitializationCompleteDelegate::Of<&Listener::OnAdsReady>(listener));
  facade.OnMessageReceived(R"({"message_id": "1", "message_body": "Добро пожаловать", "message_sent_time": 5})");
  // An array holds no message record, so the event is not raised and nothing is logged, even with
  // a subscriber present.
  facade.OnMessageReceived("[not a message]");
  facade.OnLogout();
  // This event carries no data, so its text is not needed and garbage raises it too.
  facade.OnInitializationComplete("garbage");
  EXPECT_THAT(listener.Heard, ElementsAre("message Добро пожаловать", "logout", "ads ready"));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PQuorvTest, ConversionDataTellsNoMapFromAnEmptyOneAndAFilledOne) {
  PQuorv& facade = Facade();
  Listener& listener = MakeListener();
  facade.AnalyticsConversionDataEvent.Add(AnalyticsConversionDataHandler::Of<&Listener::OnData>(listener));
  // The three texts give null, an empty map and a map of two pairs, in that order.
  facade.OnAnalyticsConversionData("nothing");
  facade.OnAnalyticsConversionData("{}");
  facade.OnAnalyticsConversionData(R"({"campaign": "winter", "source": "mill"})");
  EXPECT_THAT(listener.Heard, ElementsAre("data none", "data 0", "data 2"));
}

TEST_F(PQuorvTest, AdvertCallbacksRaiseWhatTheyReadEvenNothingAndAreSilentAlone) {
  PQuorv& facade = Facade();
  Listener& listener = MakeListener();
  facade.OnInterstitialAdLoadedEvent.Add(OnInterstitialAdLoadedDelegate::Of<&Listener::OnAdLoaded>(listener));
  LogCapture log(engine::LogLevel::Debug);
  facade.OnInterstitialAdLoaded(R"({"error": "no fill"})");
  // An empty text still raises the event, with null in place of the record.
  facade.OnInterstitialAdLoaded("");
  // Nobody listens to this event, and the empty capture shows that this goes unmentioned even at
  // Debug level.
  facade.OnRewardedAdShowed(R"({"amount": 1})");
  EXPECT_THAT(listener.Heard, ElementsAre("ad no fill", "ad none"));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PQuorvTest, ARewardIsNotedOnTheDeviceAndARewardWithoutARecordIsOnlyLogged) {
  PQuorv& facade = Facade();
  testing::RecordingPlugin& plugin = *new testing::RecordingPlugin;
  // The facade takes ownership here. The reference stays usable for as long as the facade keeps
  // this plugin, so the test must not delete it or use it after a replacement.
  facade.SetPlugin(std::unique_ptr<SdkPlugin>(&plugin));
  Listener& listener = MakeListener();
  facade.RewardedInviteEvent.Add(RewardedInviteHandler::Of<&Listener::OnReferrer>(listener));
  facade.OnRewardedInvite(R"({"referrer": "Tommas"})");
  EXPECT_THAT(plugin.Take(), ElementsAre("LogEvent OnRewardedInvite Referrer: Tommas"));
  LogCapture log(engine::LogLevel::Warning);
  // Of the three broken texts this one alone leaves a warning. None of them notes a reward on the
  // plugin, and the listener keeps just the entry from the valid call.
  facade.OnRewardedInvite("{broken");
  facade.OnRewardedInviteLinkSender("{broken");
  facade.OnRewardedInviteLinkRecipient("{broken");
  EXPECT_THAT(listener.Heard, ElementsAre("referrer Tommas"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("OnRewardedInvite carried no record")));
  EXPECT_THAT(plugin.Take(), IsEmpty());
}

TEST_F(PQuorvTest, WithoutAPluginEveryCallLogsAndTheQueriesSayNo) {
  PQuorv& facade = Facade();
  // Null is a permitted plugin: calls then log a line and return without forwarding.
  facade.SetPlugin(nullptr);
  LogCapture log(engine::LogLevel::Warning);
  facade.Initialize();
  EXPECT_FALSE(facade.GetToken());
  EXPECT_FALSE(facade.IsRewardedVideoLoaded());
  EXPECT_FALSE(facade.IsInterstitialAdLoaded());
  EXPECT_FALSE(facade.IsBannerAdLoaded());
  // Five calls, five equal lines. The queries answer false and the token is an empty optional, so
  // callers need no check of their own.
  EXPECT_THAT(log.Take(), ElementsAre("Sdk Plugin is Null", "Sdk Plugin is Null", "Sdk Plugin is Null",
                                      "Sdk Plugin is Null", "Sdk Plugin is Null"));
}

TEST_F(PQuorvTest, OperationsForwardToTheirPluginOperationAndAnErrorGoesToTheLogAndADialog) {
  testing::RecordingPlugin& plugin = RecordedFacade();
  PQuorv& facade = Facade();
  plugin.Loaded = true;
  facade.AppReview();
  facade.ForcedAppReview();
  // An absent argument is recorded as a dash, which tells it from a given one such as "winter"
  // below.
  facade.LoadBannerAd(std::nullopt);
  facade.LoadRewardedAd("winter");
  EXPECT_TRUE(facade.IsBannerAdLoaded());
  facade.SendAnalyticsEvent("authorize_event", std::nullopt);
  // ErrorHandle adds the prefix once and sends the same text to two operations, first the log and
  // then the dialog.
  facade.ErrorHandle("authorize: denied");
  EXPECT_THAT(plugin.Take(),
              ElementsAre("ApplicationReview", "ForcedApplicationReview", "LoadBannerAd -", "LoadRewardedAd winter",
                          "IsBannerAdLoaded", "SendEventToAnalytic authorize_event",
                          "LogEvent [Vostel SDK wrapper] Game error: authorize: denied",
                          "ShowMessage [Vostel SDK wrapper] Game error: authorize: denied"));
}

TEST_F(PQuorvTest, AnEqualHandlerRemovesOneAndARaiseKeepsTheListItBeganWith) {
  PQuorv& facade = Facade();
  Listener& first = MakeListener();
  Listener& second = MakeListener();
  facade.LogoutEvent.Add(LogoutHandler::Of<&Listener::OnLogout>(first));
  facade.LogoutEvent.Add(LogoutHandler::Of<&Listener::OnLogout>(second));
  // Handlers are equal when both object and method match. This one removes the first listener's
  // entry and leaves the second's, although the method is the same.
  facade.LogoutEvent.Remove(LogoutHandler::Of<&Listener::OnLogout>(first));
  // Same object but a method that was not added, so nothing matches and the removal does nothing.
  facade.LogoutEvent.Remove(LogoutHandler::Of<&Listener::OnAdsReady>(second));
  EXPECT_EQ(facade.LogoutEvent.Count(), 1U);
  facade.OnLogout();
  EXPECT_THAT(first.Heard, IsEmpty());
  EXPECT_THAT(second.Heard, ElementsAre("logout"));

  // A handler that adds another during a raise: the new one is first called by the next raise.
  struct Adder {
    PQuorv* Facade;
    Listener* Other;
    // Changes the list while it is being walked, which works because a raise goes through the
    // handlers it began with.
    void Add() { Facade->OnInitializationCompleteEvent.Add(SdkHandler<>::Of<&Listener::OnAdsReady>(*Other)); }
  } adder{&facade, &first};
  // The target here is a plain struct, so a handler is not limited to components.
  facade.OnInitializationCompleteEvent.Add(SdkHandler<>::Of<&Adder::Add>(adder));
  facade.OnInitializationComplete("");
  EXPECT_THAT(first.Heard, IsEmpty());
  // The second raise begins with the adder and the handler added by the first, so one "ads ready"
  // is heard. The adder adds another entry meanwhile, and that one is not called yet.
  facade.OnInitializationComplete("");
  EXPECT_THAT(first.Heard, ElementsAre("ads ready"));
}

TEST_F(PQuorvTest, AHandlerWhoseComponentIsDestroyedIsPassedOver) {
  PQuorv& facade = Facade();
  Listener& listener = MakeListener();
  facade.LogoutEvent.Add(LogoutHandler::Of<&Listener::OnLogout>(listener));
  world.Destroy(listener.GetObject());
  Frame();
  facade.OnLogout();  // would touch a freed component
  // The entry stays in the list and is skipped when raised. Destroying a component does not
  // unsubscribe it, so counts can include handlers that no longer run.
  EXPECT_EQ(facade.LogoutEvent.Count(), 1U);
}

TEST_F(PQuorvTest, JavasMessagesAreDescribedCallsOnTheNamedObjectInTheNextFrame) {
  PQuorv& facade = Facade();
  Listener& listener = MakeListener();
  facade.LogoutEvent.Add(LogoutHandler::Of<&Listener::OnLogout>(listener));
  facade.InitializeEvent.Add(ResultOfInitialize::Of<&Listener::OnInit>(listener));
  // Messages name an object, a method and an optional text. They wait in this queue until a frame
  // runs and are then delivered in the order they were posted.
  GameMessageQueue& queue = PlatformServices::Of(world).Bridge().Messages();
  queue.Post({"PluginService", "OnInitializeResult", R"({"is_initialized": true})"});
  // OnLogout takes no argument: a message without text and the next one, whose text is dropped,
  // both call it, hence two "logout" entries.
  queue.Post({"PluginService", "OnLogout", std::nullopt});
  queue.Post({"PluginService", "OnLogout", "ignored"});
  EXPECT_THAT(listener.Heard, IsEmpty()) << "nothing runs before the frame";
  LogCapture log(engine::LogLevel::Warning);
  // An unknown method or object costs one warning and does not hold up the other messages. The
  // capture is opened before the frame because delivery is when the names are looked up.
  queue.Post({"PluginService", "OnNoSuchCallback", "{}"});
  queue.Post({"NoSuchObject", "OnLogout", std::nullopt});
  Frame();
  EXPECT_THAT(listener.Heard, ElementsAre("init true ", "logout", "logout"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no method OnNoSuchCallback"), HasSubstr("no object NoSuchObject")));
}

TEST_F(PQuorvTest, MalformedTextsForEveryCallbackDoNoHarm) {
  PQuorv& facade = Facade();
  Listener& listener = MakeListener();
  facade.InitializeEvent.Add(ResultOfInitialize::Of<&Listener::OnInit>(listener));
  facade.OnInterstitialAdLoadedEvent.Add(OnInterstitialAdLoadedDelegate::Of<&Listener::OnAdLoaded>(listener));
  facade.RewardedInviteEvent.Add(RewardedInviteHandler::Of<&Listener::OnReferrer>(listener));
  facade.AnalyticsConversionDataEvent.Add(AnalyticsConversionDataHandler::Of<&Listener::OnData>(listener));
  GameMessageQueue& queue = PlatformServices::Of(world).Bridge().Messages();
  // The type's own description supplies the method names, so a callback added to it later is
  // covered without a change here.
  const engine::TypeDescription& type = engine::DescriptionOf<PQuorv>();
  // Covers empty and cut-off text, valid JSON of the wrong shape, bytes that are not valid UTF-8,
  // and fields of the wrong type, such as an object for a string or "yes" for a bool.
  for (const char* text :
       {"", "{", "null", "[1,2]", "{\"error\": {\"deep\": [1]}}", "\xc3\x28", "{\"is_initialized\": \"yes\"}"}) {
    for (const engine::MethodDescription& method : type.Methods()) queue.Post({"PluginService", method.Name, text});
  }
  // All the posted messages are delivered by the single frame below, so one capture covers every
  // combination of text and method.
  LogCapture errors(engine::LogLevel::Error);
  Frame();
  EXPECT_THAT(errors.Take(), IsEmpty());
  // Guards against an empty success: if no message had reached the facade, there would be no
  // errors either.
  EXPECT_FALSE(listener.Heard.empty());
}

}  // namespace
}  // namespace platform

/*
 * Checks the panel from both sides: its button methods are called and the operations they send are
 * read back as text lines, then callback texts are fed to the facade and the resulting dialogs and
 * log lines are compared. Panel and tests share the one facade returned by GetInstance, with a
 * recorder as its plugin. Take returns the recorded lines in call order and empties the record, so
 * a test sees what happened since the previous Take. The final test leaves panel and facade aside
 * and reads what PQuorvStubbed logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/platform_fixture.h"
#include "platform/pquorv_behaviour.h"
#include "platform/pquorv_stubbed.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing_support::LogCapture;

class PQuorvBehaviourTest : public testing::PlatformTest {
 protected:
  // The recorder is installed before the panel exists, so calls made while the panel starts reach
  // it. One frame lets the panel start, and the discarded Take drops those calls; otherwise they
  // would head the first list a test compares.
  PQuorvBehaviourTest() : plugin(RecordedFacade()) {
    panel = world.CreateObject("Demo").AddComponent<PQuorvBehaviour>();
    Frame();
    plugin.Take();
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const PQuorvBehaviour::OverlayLine& line : panel->OverlayLines()) texts.push_back(line.Text);
    return texts;
  }

  testing::RecordingPlugin& plugin;
  PQuorvBehaviour* panel = nullptr;
};

TEST_F(PQuorvBehaviourTest, ThePanelListensToAllButTheBannersLoadStartsTheSdkAndLetsGoWhenDestroyed) {
  PQuorv& facade = PQuorv::GetInstance();
  EXPECT_EQ(facade.InitializeEvent.Count(), 1U);
  EXPECT_EQ(facade.OnRewardedAdShowedEvent.Count(), 1U);
  EXPECT_EQ(facade.LogoutEvent.Count(), 1U);
  EXPECT_EQ(facade.OnBannerAdLoadedEvent.Count(), 0U);
  EXPECT_THAT(panel->eventProperties, ElementsAre(std::pair("first_event_property", "first_property"),
                                                  std::pair("second_event_property", "second_property")));
  world.Destroy(panel->GetObject());
  Frame();
  EXPECT_EQ(facade.InitializeEvent.Count(), 0U);
  EXPECT_EQ(facade.OnRewardedAdShowedEvent.Count(), 0U);
  EXPECT_EQ(facade.AnalyticsConversionDataEvent.Count(), 0U);
}

TEST_F(PQuorvBehaviourTest, TheTokenShowsFiveLinesForFiveSecondsAndNeverTheAccessToken) {
  panel->GetToken();
  EXPECT_THAT(Texts(), ElementsAre("Token is null!"));
  // At 60 frames a second the line should last 300 frames; 6 more give the timer room, so 306 pass
  // before the overlay must be empty.
  for (int frame = 0; frame < 5 * 60 + 6; ++frame) Frame();
  EXPECT_THAT(Texts(), IsEmpty());
  plugin.Token = PlatformQuorvToken{"do-not-show", 1767225600, "guest", "device", true};
  // The earlier notice has expired by now, so all five lines come from this call.
  panel->GetToken();
  EXPECT_THAT(Texts(),
              ElementsAre("Token is received!", "expires=1767225600", "type=guest", "provider=device", "isGuest=True"));
  for (const std::string& text : Texts()) EXPECT_THAT(text, Not(HasSubstr("do-not-show")));

  std::vector<std::string> overlay;
  // Replacing the sink hands this test each line with its display time, so the five seconds can be
  // read directly: a duration of 5.0 formats as 5.
  DebugLines::Of(world).Sink = [&](const std::string& text, double seconds) {
    overlay.push_back(fmt::format("{} {}", text, seconds));
  };
  panel->GetToken();
  EXPECT_EQ(overlay.size(), 5U);
  EXPECT_EQ(overlay.front(), "Token is received! 5");
}

TEST_F(PQuorvBehaviourTest, ButtonsCallTheirOperations) {
  panel->AuthorizeAction();
  panel->TrackSentryEvent();
  panel->TrackSentryException();
  panel->LoadInterstitialAd();
  // Loaded is the recorder's answer to the query. The panel asks first and shows the answer
  // second, so this one button leaves two lines.
  plugin.Loaded = true;
  panel->IsRewardedVideoLoaded();
  // AuthorizeAction accounts for the first two lines, the sign-in before its analytics event. The
  // 2 matches the two pairs in eventProperties, and the dash marks an optional argument that was
  // left out.
  EXPECT_THAT(
      plugin.Take(),
      ElementsAre("Authorize", "SendEventToAnalytic authorize_event with 2", "TrackSentryEvent testEvent with 4",
                  "TrackSentryException std::out_of_range: Some Out Of Range Parameter!!!", "LoadInterstitialAd -",
                  "IsRewardedVideoLoaded", "ShowMessage The IsRewardedVideoLoaded method call result: True"));
}

TEST_F(PQuorvBehaviourTest, HandlersShowWhatTheSdkAnswered) {
  PQuorv& facade = PQuorv::GetInstance();
  // An empty list shows no dialog: the first recorded line already belongs to the next call.
  facade.OnGetSocialFriendsResult(R"({"friends_list": []})");
  facade.OnGetSocialFriendsResult(R"({"friends_list": [{"name": "Lidia"}, {"name": "Tommas"}]})");
  // An answer can carry success and an error together. The error is handled first, as a log line
  // and a dialog, and the success dialog still follows.
  facade.OnInviteResult(R"({"is_invited": true, "error_message": "late"})");
  // Three states are told apart: text that is not JSON arrives as null, {} as an empty map, and a
  // filled map is shown as JSON.
  facade.OnAnalyticsConversionData("none");
  facade.OnAnalyticsConversionData("{}");
  facade.OnAnalyticsConversionData(R"({"campaign": "winter"})");
  facade.OnRewardedInvite(R"({"referrer": "Ilse"})");
  facade.OnRewardedInviteLinkRecipient(R"({"referrer": "Ilse"})");
  facade.OnRewardedAdShowed(R"({"amount": 5, "name": "coins"})");
  facade.OnLogout();
  EXPECT_THAT(
      plugin.Take(),
      ElementsAre("ShowMessage Friends Lidia Tommas", "LogEvent [Vostel SDK wrapper] Game error: invite: late",
                  "ShowMessage [Vostel SDK wrapper] Game error: invite: late", "ShowMessage Invite sucess!",
                  "ShowMessage The AnalyticsConversionData is null", "ShowMessage The AnalyticsConversionData is empty",
                  "ShowMessage The AnalyticsConversionData as JSON:\n{\"campaign\":\"winter\"}",
                  "LogEvent OnRewardedInvite Referrer: Ilse", "ShowMessage Invite Rewarded \n for Referrer:Ilse",
                  "LogEvent OnRewardedInviteLinkRecipient Referrer: Ilse Event: ",
                  "ShowMessage Rewarded Ad Showed: Amount = 5, Name = coins", "ShowMessage Logout"));
}

TEST_F(PQuorvBehaviourTest, ASignInIsLoggedWithoutItsTokenAndAFailureIsHandled) {
  PQuorv& facade = PQuorv::GetInstance();
  LogCapture log(engine::LogLevel::Info);
  facade.OnAuthorizeResult(
      R"({"access_token": "do-not-log", "expires": 99, "type": "full", "provider": "mail", "is_guest": false})");
  // The match covers everything captured, so the access token can stand neither in this line nor
  // in another one beside it.
  EXPECT_THAT(log.Take(), ElementsAre("Authorize Sucess: is_guest=False, expires=99, type=full, provider=mail"));
  facade.OnAuthorizeResult(R"({"error_message": "denied"})");
  facade.OnInitializeResult(R"({"is_initialized": true, "error_message": "slow"})");
  EXPECT_THAT(
      plugin.Take(),
      ElementsAre("ShowMessage Sucess", "LogEvent [Vostel SDK wrapper] Game error: authorize: denied",
                  "ShowMessage [Vostel SDK wrapper] Game error: authorize: denied",
                  "LogEvent [Vostel SDK wrapper] Game error: initialize: slow",
                  "ShowMessage [Vostel SDK wrapper] Game error: initialize: slow", "LogEvent Sdk initialize success."));
}

TEST_F(PQuorvBehaviourTest, AdvertHandlersTellFailureFromSuccessAndPassOverNoRecord) {
  struct Case {
    void (PQuorv::*Callback)(const std::string&) const;
    const char* Prefix;
    const char* Success;
  };
  const Case cases[] = {
      {&PQuorv::OnRewardedInterstitialAdLoaded,
       "OnRewardedInterstitialAdLoaded error: ", "Rewarded Interstitial Ad Loaded"},
      {&PQuorv::OnInterstitialAdShowed, "OnInterstitialAdShowed error: ", "Interstitial Ad Showed"},
      {&PQuorv::OnInterstitialAdLoaded, "OnInterstitialAdLoaded error: ", "Interstitial Ad Loaded"},
      {&PQuorv::OnBannerAdShowed, "OnBannerAdShowed error: ", "Banner Ad Showed"},
      {&PQuorv::OnAppOpenAdShowed, "OnAppOpenAdShowed error: ", "App Open Ad Showed"},
      {&PQuorv::OnAppOpenAdLoaded, "OnAppOpenAdLoaded error: ", "App Open Ad Loaded"},
      {&PQuorv::OnRewardedAdLoaded, "OnRewardedAdLoaded error: ", "Rewarded Ad Loaded"},
  };
  PQuorv& facade = PQuorv::GetInstance();
  // The three texts cover the outcomes in turn: an error text gives a log line and a dialog, an
  // empty error means success and gives one dialog, and broken JSON gives nothing. Three inputs
  // therefore leave three lines, two of them from the first.
  for (const Case& test : cases) {
    (facade.*test.Callback)(R"({"error": "no fill"})");
    (facade.*test.Callback)(R"({"error": ""})");
    (facade.*test.Callback)("{oops");
    const std::string error = std::string("[Vostel SDK wrapper] Game error: ") + test.Prefix + "no fill";
    EXPECT_THAT(plugin.Take(),
                ElementsAre("LogEvent " + error, "ShowMessage " + error, std::string("ShowMessage ") + test.Success));
  }
  // Broken text comes first, so nothing may precede the error lines of the next call. The empty
  // text at the end still announces initialization, because that callback needs no record.
  facade.OnRewardedInterstitialAdShowed("{oops");
  facade.OnRewardedInterstitialAdShowed(R"({"error": "closed"})");
  facade.OnInitializationComplete("");
  EXPECT_THAT(plugin.Take(),
              ElementsAre("LogEvent [Vostel SDK wrapper] Game error: OnRewardedInterstitialAdShowed error: closed",
                          "ShowMessage [Vostel SDK wrapper] Game error: OnRewardedInterstitialAdShowed error: closed",
                          "ShowMessage Advertising Initialization Complete"));
}

TEST(PQuorvStubbedTest, EveryCallIsOneLineWithItsArguments) {
  PQuorvStubbed stub;
  LogCapture log(engine::LogLevel::Info);
  EXPECT_FALSE(stub.GetToken());
  stub.ShowProfile();
  stub.CrashLog("a", "b");
  // A map is written as key=value pairs in braces, while a missing one leaves nothing after the
  // comma.
  stub.SendEventToAnalytic("authorize_event", TextMap{{"first", "1"}, {"second", "2"}});
  stub.SendEventToAnalytic("authorize_event", std::nullopt);
  // The line keeps the event's name and drops its map; the exception below is likewise logged by
  // its type, without the text "why".
  stub.TrackSentryEvent("testEvent", SdkValue::Map{{"testInt", SdkValue(1)}});
  const std::out_of_range error("why");
  stub.TrackSentryException(&error);
  stub.LoadBannerAd("top");
  EXPECT_FALSE(stub.IsBannerAdLoaded());
  EXPECT_THAT(log.Take(),
              ElementsAre("Stub: call GetToken()", "Stub: call ShowProfile()", "Stub: call CrashLog(a,b)",
                          "Stub: call SendEventToAnalytic(authorize_event,{first=1, second=2})",
                          "Stub: call SendEventToAnalytic(authorize_event,)", "Stub: call TrackSentryEvent(testEvent)",
                          "Stub: call TrackSentryException(std::out_of_range)", "Stub: call LoadBannerAd(top)",
                          "Stub: call IsBannerAdLoaded()"));
}

}  // namespace
}  // namespace platform

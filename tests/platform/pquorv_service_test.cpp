/*
 * Follows the service from start to sign-in: PQuorvBoot brings it up, it asks the plugin to
 * initialize, a successful answer makes it ask for authorization, and that answer decides whether
 * the user counts as authorized. Most tests inject the answers as JSON through the facade, whose
 * events the service handles, and read the outcome from the recorded plugin calls, the captured
 * log and IsUserAuthorized. The last test lets the desktop's own plugin answer instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/managers/game_manager.h"
#include "platform/desktop_java.h"
#include "platform/platform_fixture.h"
#include "platform/pquorv_service.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing_support::LogCapture;

class PQuorvServiceTest : public testing::PlatformTest {
 protected:
  // Starts the service as the start-up scene does, with a recording plugin.
  testing::RecordingPlugin& Boot() {
    // The recorder has to be in place before the boot component is added, or the first Initialize
    // would go to another plugin and be missing from the record.
    testing::RecordingPlugin& plugin = RecordedFacade();
    world.CreateObject("Boot").AddComponent<PQuorvBoot>();
    return plugin;
  }
  void Answer(const std::string& json) { PQuorv::GetInstance().OnAuthorizeResult(json); }
};

TEST_F(PQuorvServiceTest, TheFirstBootStartsTheServiceAndTheSdkOnceARun) {
  testing::RecordingPlugin& plugin = Boot();
  EXPECT_TRUE(PQuorvBoot::IsInitialized());
  ASSERT_TRUE(PQuorvService::Exists());
  PQuorvService& service = PQuorvService::Instance();
  EXPECT_EQ(service.GetObject().Name(), "PQuorvService");
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_THAT(plugin.Take(), ElementsAre("Initialize"));
  world.LoadScene("Menu");
  // A second boot and a direct Initialize must change nothing: no further plugin call, and still
  // one handler per event. A doubled handler would act on the same answer twice.
  world.CreateObject("Boot").AddComponent<PQuorvBoot>();
  service.Initialize();
  Frame();
  EXPECT_EQ(&PQuorvService::Instance(), &service) << "it survives the scene change";
  EXPECT_THAT(plugin.Take(), IsEmpty());
  PQuorv& facade = PQuorv::GetInstance();
  EXPECT_EQ(facade.InitializeEvent.Count(), 1U);
  EXPECT_EQ(facade.AuthorizeResultEvent.Count(), 1U);
  EXPECT_EQ(facade.LogoutEvent.Count(), 1U);
}

TEST_F(PQuorvServiceTest, ASecondServiceRemovesItselfAndTheFirstStays) {
  // No boot has run here, so Instance itself brings the service into being.
  PQuorvService& first = PQuorvService::Instance();
  LogCapture log(engine::LogLevel::Error);
  engine::Object& duplicate = world.CreateObject("Placed in a scene");
  duplicate.AddComponent<PQuorvService>();
  EXPECT_THAT(log.Take(), ElementsAre("The duplicate of the (PQuorvService) singleton was found! The (Placed in a "
                                      "scene) game object will be destroyed!"));
  // The handle is taken while the duplicate still exists, because the plain reference may not be
  // used once the frame has destroyed the object.
  const engine::Handle<engine::Object> handle(&duplicate);
  Frame();
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(&PQuorvService::Instance(), &first);
}

TEST_F(PQuorvServiceTest, ASuccessfulStartSignsInEvenWhenItAlsoReportsAnError) {
  testing::RecordingPlugin& plugin = Boot();
  plugin.Take();
  LogCapture log(engine::LogLevel::Info);
  // Both fields are acted on: the error is logged first, then the success, and Authorize is sent
  // all the same.
  PQuorv::GetInstance().OnInitializeResult(R"({"is_initialized": true, "error_message": "slow start"})");
  EXPECT_THAT(log.Take(),
              ElementsAre("[Quorv][INFO] SDK Initialize Error: slow start", "[INFO] SDK Initialize Success"));
  EXPECT_THAT(plugin.Take(), ElementsAre("Authorize"));
  PQuorv::GetInstance().OnInitializeResult(R"({"is_initialized": false, "error_message": "no service"})");
  EXPECT_THAT(plugin.Take(), IsEmpty());
  // Called directly because the facade puts an InitResult of its own in place of unreadable text,
  // so null would not arrive that way.
  PQuorvService::Instance().OnInitializeEvent(nullptr);
  EXPECT_THAT(log.Take(), Contains("[Quorv][INFO] SDK Initialize Error: The init result argument value is null!"));
}

TEST_F(PQuorvServiceTest, GuestFullFailedAndSignedOut) {
  testing::RecordingPlugin& plugin = Boot();
  PQuorvService& service = PQuorvService::Instance();
  LogCapture log(engine::LogLevel::Info);
  // A guest sign-in succeeds but does not count as authorized; that takes an answer with is_guest
  // false.
  Answer(R"({"is_guest": true})");
  EXPECT_FALSE(service.IsUserAuthorized());
  Answer(R"({"access_token": "t", "type": "full", "is_guest": false})");
  EXPECT_TRUE(service.IsUserAuthorized());
  Answer(R"({"error_message": "java.net.UnknownHostException: Unable to resolve host \"id.example\""})");
  EXPECT_TRUE(service.IsUserAuthorized()) << "a failed sign-in leaves the state";
  PQuorv::GetInstance().OnLogout();
  EXPECT_FALSE(service.IsUserAuthorized());
  service.OnAuthorizeEvent(nullptr);
  EXPECT_THAT(log.Take(),
              ElementsAre("[INFO] The user was authorized as a guest!", "[INFO] The user was fully authorized!",
                          "[ERROR] The OnAuthorizeEvent was called with the following error: "
                          "java.net.UnknownHostException: Unable to resolve host \"id.example\"",
                          "[ERROR] The authorizeResult argument value was null when the OnAuthorizeEvent "
                          "was called!"));
  // Contains is used because the Initialize sent by Boot is still in the record.
  EXPECT_THAT(plugin.Take(), Contains("ShowMessage Authorization failed, check your internet connection."));
}

TEST_F(PQuorvServiceTest, OnlyAHostThatCannotBeResolvedIsShownAndInTheGamesLanguage) {
  testing::RecordingPlugin& plugin = Boot();
  plugin.Take();
  // The dialog depends on the words "Unable to resolve host" with their capital letter, so this
  // lower-case text and the timeout below show nothing.
  Answer(R"({"error_message": "unable to resolve host"})");
  Answer(R"({"error_message": "Timed out"})");
  EXPECT_THAT(plugin.Take(), IsEmpty());
  // Without a game manager the dialog is in English, as the test above shows; this one is added
  // for its language setting.
  auto* game = world.CreateObject("GameManager").AddComponent<core::GameManager>();
  game->SetEnabled(false);
  game->GameSettings.Language = core::Languages::Rus;
  Answer(R"({"error_message": "IOException: Unable to resolve host"})");
  EXPECT_THAT(plugin.Take(), ElementsAre("ShowMessage Авторизация не удалась, проверьте подключение к интернету."));
}

TEST_F(PQuorvServiceTest, TheProfileAndSignInBothOpenTheProfileScreen) {
  testing::RecordingPlugin& plugin = Boot();
  plugin.Take();
  PQuorvService::Instance().ShowProfile();
  PQuorvService::Instance().Authorize();
  EXPECT_THAT(plugin.Take(), ElementsAre("ShowProfile", "ShowProfile"));
}

TEST_F(PQuorvServiceTest, ADestroyedServiceLeavesNoHandlers) {
  Boot();
  world.Destroy(PQuorvService::Instance().GetObject());
  // The facade outlives the service and does not drop handlers of destroyed components by itself,
  // so zero counts mean that the service removed its own.
  Frame();
  PQuorv& facade = PQuorv::GetInstance();
  EXPECT_EQ(facade.InitializeEvent.Count(), 0U);
  EXPECT_EQ(facade.AuthorizeResultEvent.Count(), 0U);
  EXPECT_EQ(facade.LogoutEvent.Count(), 0U);
}

// The game as it runs by default: the desktop's stand-in behind the device's plugin.
TEST_F(PQuorvServiceTest, OnTheDesktopTheGameStartsAndSignsInAsAGuestWithoutTheTokenReachingALog) {
  LogCapture log(engine::LogLevel::Debug);
  world.CreateObject("Boot").AddComponent<PQuorvBoot>();
  PQuorvService& service = PQuorvService::Instance();
  // The sign-in starts once the initialize answer has been handled, so its own answer comes later;
  // two frames leave room for both.
  Frame();
  Frame();
  EXPECT_THAT(log.Lines(), Contains("[INFO] SDK Initialize Success"));
  EXPECT_THAT(log.Lines(), Contains("[INFO] The user was authorized as a guest!"));
  EXPECT_FALSE(service.IsUserAuthorized());
  // Asked for before the search below, so that lines written during this call are searched as
  // well.
  const std::optional<PlatformQuorvToken> token = PQuorv::GetInstance().GetToken();
  ASSERT_TRUE(token);
  EXPECT_TRUE(token->isGuest);
  EXPECT_EQ(token->accessToken.size(), 32U);
  EXPECT_GT(token->expires, 0);
  // Lines leaves the captured text in place, unlike Take, so the whole run down to Debug level is
  // searched for the real token.
  for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr(token->accessToken)));
}

}  // namespace
}  // namespace platform

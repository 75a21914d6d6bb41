/*
 * Runs the platform code against a real Java machine through JNI, with test classes in the place
 * of the SDK and of Android's own. A test calls the facade or service, lets the Java side answer,
 * and then reads what Java recorded: the calls, the last values, the dialogs and the log. The
 * machine and its static fields live as long as the process, so the fixture resets them before
 * each test. Answers come from Java in their own time and reach the game in a frame, so a test
 * waits for them and runs one before it looks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <map>
#include <stdexcept>
#include <thread>

#include "engine/text/utf.h"
#include "platform/java_values.h"
#include "platform/jni_bridge.h"
#include "platform/platform_fixture.h"
#include "platform/pquorv_service.h"
#include "platform/value_rows.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using testing_support::LogCapture;

// The process's one Java machine, started on first use with the test's classes.
JavaVM* Machine() {
  // A local static is set up once, even if several threads come here together. If the start
  // throws, it stays unset and the next call tries again.
  static JavaVM* machine = [] {
    JavaVM* made = nullptr;
    jsize count = 0;
    // JNI has one machine to a process, so one that already runs is taken as it is, with the
    // options it was started with.
    if (JNI_GetCreatedJavaVMs(&made, 1, &count) == JNI_OK && count == 1) return made;
    std::string classPath = std::string("-Djava.class.path=") + VOSTEL_JAVA_CLASSES;
    // JNI's option type wants a pointer to char that is not const, hence the cast. The -Xrs option
    // makes the machine use fewer of the operating system's signals. The class path's string must
    // live until the machine has been created.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    // The 2 is the length of the options array and must change with it. JNI_FALSE makes the start
    // fail on an option the machine does not know.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
      throw std::runtime_error("The Java machine does not start");
    }
    return made;
  }();
  return machine;
}

// Holds the bridge to the shared machine and the SDK's class, with helpers that read Java's
// records as plain texts.
class JniBridgeTest : public testing::PlatformTest {
 protected:
  JniBridgeTest() {
    auto made = std::make_shared<JniBridge>(Machine());
    bridge = made.get();
    PlatformServices::Of(world).SetBridge(std::move(made));
    sdk = bridge->FindClass("com.platformquorv.sdk.PlatformQuorv");
    Static("com.platformquorv.sdk.PlatformQuorv", "setSignIn", {std::string("guest")});
    // Taking the calls and dropping them clears what an earlier test left. The shown dialogs are
    // cleared below for the same reason.
    Calls();
    Java("android.app.AlertDialog", "shown", "clear");
  }

  JavaValue Static(std::string_view type, std::string_view method, std::vector<JavaValue> arguments = {}) {
    return bridge->CallStatic(bridge->FindClass(type), method, arguments);
  }
  // Calls a method of a static field's object.
  JavaValue Java(std::string_view type, std::string_view field, std::string_view method) {
    return bridge->Call(JavaObjectOf(bridge->GetStatic(bridge->FindClass(type), field)), method);
  }
  // Reading empties the record, so each expectation lists only the calls made since the one before
  // it.
  std::vector<std::string> Calls() { return Texts(Static("com.platformquorv.sdk.PlatformQuorv", "takeCalls")); }
  // Walks a Java list through its own size and get, one call into Java for each element. The
  // elements have to be strings.
  std::vector<std::string> Texts(const JavaValue& list) {
    std::vector<std::string> texts;
    const JavaObject object = JavaObjectOf(list);
    const auto size = JavaAs<std::int32_t>(bridge->Call(object, "size"));
    for (std::int32_t i = 0; i < size; ++i) {
      const JavaValue index[] = {i};
      texts.push_back(JavaAs<std::string>(bridge->Call(object, "get", index)));
    }
    return texts;
  }
  // Waits for the interface thread before reading. A test that holds that thread has to read the
  // list directly instead.
  std::vector<std::string> Dialogs() {
    Static("org.vostel.app.GameActivity", "waitForUi");
    return Texts(bridge->GetStatic(bridge->FindClass("android.app.AlertDialog"), "shown"));
  }
  // Lets the SDK's answers arrive, and the game take them.
  void Answers() {
    // The order matters: the wait lets Java send its answers, and the frame after it lets the game
    // handle them. One call covers one round, so an answer that starts another request needs a
    // second.
    Static("com.platformquorv.sdk.PlatformQuorv", "waitForAnswers");
    Frame();
  }
  // Tells the SDK how the next sign-in shall end, then signs in and takes the answer.
  void SignIn(const char* how) {
    Static("com.platformquorv.sdk.PlatformQuorv", "setSignIn", {std::string(how)});
    PQuorv::GetInstance().Authorize();
    Answers();
  }

  JniBridge* bridge = nullptr;
  JavaObject sdk;
};

TEST_F(JniBridgeTest, StartUpRegistersTheListenersBeforeTheSdkStartsAndSignsInAsAGuest) {
  LogCapture log(engine::LogLevel::Info);
  world.CreateObject("Boot").AddComponent<PQuorvBoot>();
  // Read before any answer has been let in, so these two calls are made by adding the component
  // alone. The advertising listener has to be set first.
  EXPECT_THAT(Calls(), ElementsAre("setAdvertisingListener PlatformQuorvAdvertisingListener",
                                   "initialize PlatformQuorvEventListener"));
  Answers();
  // The first round brings the end of initialization, and the service reacts by asking to sign in.
  // The result of that comes with the second round.
  EXPECT_THAT(Calls(), ElementsAre("authorize"));
  Answers();
  EXPECT_THAT(log.Lines(), Contains("[INFO] The user was authorized as a guest!"));
  EXPECT_FALSE(PQuorvService::Instance().IsUserAuthorized());
}

TEST_F(JniBridgeTest, FullAndFailedSignInsAndASignOut) {
  PQuorvService::Instance().Initialize();
  // Two rounds again: one for initialization, one for the guest sign-in that follows it. Only then
  // does the log capture begin.
  Answers();
  Answers();
  PQuorvService& service = PQuorvService::Instance();
  LogCapture log(engine::LogLevel::Debug);
  SignIn("full");
  EXPECT_TRUE(service.IsUserAuthorized());
  const std::optional<PlatformQuorvToken> token = PQuorv::GetInstance().GetToken();
  ASSERT_TRUE(token);
  EXPECT_EQ(token->accessToken, "secret-full-token");
  EXPECT_EQ(token->expires, 1767225600);
  EXPECT_EQ(token->type, "full");
  EXPECT_EQ(token->provider, "mail");
  EXPECT_FALSE(token->isGuest);

  SignIn("offline");
  EXPECT_TRUE(service.IsUserAuthorized()) << "a failed sign-in leaves the state";
  EXPECT_THAT(Dialogs(), ElementsAre("Authorization failed, check your internet connection.|true|ui"));

  Static("com.platformquorv.sdk.PlatformQuorv", "signOut");
  Answers();
  EXPECT_FALSE(service.IsUserAuthorized());
  // The capture takes lines from the Debug level up, so the token's text must not turn up even in
  // the most detailed of them.
  for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr("secret-full-token")));
}

TEST_F(JniBridgeTest, EveryValueArrivesAsTheRightJavaClassAndValue) {
  SdkValue::Map values;
  // Each row goes in under its own name, and that name is the key by which the Java side describes
  // the value later.
  for (const testing::ValueRow& row : testing::ValueRows()) values.emplace_back(row.Name, row.Value);
  PQuorv::GetInstance().TrackSentryEvent("rows", values);
  EXPECT_THAT(Calls(), ElementsAre("analyticsSentryTrack rows"));
  const JavaValue map = bridge->GetStatic(sdk, "lastValues");
  for (const testing::ValueRow& row : testing::ValueRows()) {
    const std::string described =
        JavaAs<std::string>(Static("org.vostel.test.Probe", "describe", {map, std::string(row.Name)}));
    std::string expected =
        std::string(row.JavaClass).empty() ? "null" : std::string(row.JavaClass) + "|" + row.JavaText;
    // For text the Java side adds the length as Java counts it, in UTF-16 units. The expected
    // number therefore comes from the converted text and not from its UTF-8 bytes.
    if (std::string_view(row.JavaClass) == "java.lang.String") {
      expected += "|" + std::to_string(engine::ToUtf16(row.JavaText).size());
    }
    EXPECT_EQ(described, expected) << row.Name;
  }
  EXPECT_EQ(JavaAs<std::string>(Static("org.vostel.test.Probe", "describe", {map, "character"})),
            "java.lang.String|" + testing::kClef + "|2")
      << "a character beyond the basic plane is one surrogate pair";
}

TEST_F(JniBridgeTest, MapsErrorsAndTheReviewCrossAsTheSdkExpects) {
  PQuorv& facade = PQuorv::GetInstance();
  facade.SendAnalyticsEvent("authorize_event", std::nullopt);
  facade.SendAnalyticsEvent("authorize_event", TextMap{{"first_event_property", "first_property"}});
  // A null exception is still sent, as a Java exception of the same class as a real one.
  facade.TrackSentryException(nullptr);
  const std::out_of_range error("Some Out Of Range Parameter!!!");
  facade.TrackSentryException(&error);
  facade.AppReview();
  facade.ForcedAppReview();
  facade.GetSocialFriends();
  facade.LoadInterstitialAd(std::nullopt);
  EXPECT_TRUE(facade.IsRewardedVideoLoaded());
  facade.WriteLog("Sdk initialize success.");
  // Ten facade calls leave nine records, because WriteLog goes to Android's log and not to the
  // SDK. Both review calls arrive as the forced one, and absent properties arrive as null, not as
  // an empty map.
  EXPECT_THAT(Calls(),
              ElementsAre("analyticsTrack authorize_event null",
                          "analyticsTrack authorize_event {first_event_property=first_property}",
                          "analyticsSentryTrack java.lang.Exception", "analyticsSentryTrack java.lang.Exception",
                          "forcedApplicationReview", "forcedApplicationReview", "getSocialFriends FACEBOOK",
                          "loadInterstitialAd null", "isRewardedVideoLoaded"));
  // The field holds the exception sent last, which is the out_of_range one because the null call
  // came before it. Its message ends with the C++ type and text on a line of their own.
  const JavaObject exception = JavaObjectOf(bridge->GetStatic(sdk, "lastException"));
  EXPECT_EQ(bridge->ClassName(exception), "java.lang.Exception");
  EXPECT_THAT(JavaAs<std::string>(bridge->Call(exception, "getMessage")),
              EndsWith("\nstd::out_of_range: Some Out Of Range Parameter!!!"));
  EXPECT_THAT(Texts(bridge->GetStatic(bridge->FindClass("android.util.Log"), "lines")),
              Contains(std::string(PQuorvAndroid::LOG_TAG) + ": Sdk initialize success."));
}

TEST_F(JniBridgeTest, AJavaMapComesBackWithTheKindsItKnowsAndClassNamesForTheRest) {
  JavaValues values(*bridge);
  std::map<std::string, std::string> entries;
  for (const auto& [key, value] :
       values.ConvertMapToDictionary(JavaObjectOf(Static("org.vostel.test.Probe", "sample")))) {
    // Writes each value as its variant index and its text, so that a number turned into a string
    // of the same digits would not pass.
    entries[key] = fmt::format("{} {}", value.Value.index(), TextForm(value));
  }
  const auto kind = [](SdkValue value) { return value.Value.index(); };
  // The map sorts its keys, hence the alphabetical order. A Java Double has no kind of its own
  // here and comes back as the string "Double", its class name. The long value, 5000000000, does
  // not fit in 32 bits and must keep the wider kind.
  EXPECT_THAT(entries, ElementsAre(Pair("double", fmt::format("{} Double", kind(std::string()))),
                                   Pair("int", fmt::format("{} 7", kind(std::int32_t{}))),
                                   Pair("long", fmt::format("{} 5000000000", kind(std::int64_t{}))),
                                   Pair("text", fmt::format("{} Añ{}", kind(std::string()), testing::kClef)),
                                   Pair("truth", fmt::format("{} true", kind(true)))));
}

TEST_F(JniBridgeTest, AJavaExceptionIsLoggedAndTheGameGoesOn) {
  LogCapture log(engine::LogLevel::Error);
  PQuorv::GetInstance().ApplicationInvite();
  PQuorv::GetInstance().ShowProfile();
  EXPECT_THAT(log.Take(), ElementsAre("Exception occurred while calling static method applicationInvite: "
                                      "java.lang.IllegalStateException: no invitations here"));
  // The invitation is recorded although it threw, and the call after it still reached Java.
  EXPECT_THAT(Calls(), ElementsAre("applicationInvite", "showProfile"));
  EXPECT_THROW(bridge->FindClass("com.platformquorv.NoSuchClass"), JavaError);
  // No form of authorize takes an integer. Called directly, the bridge throws to its caller, while
  // the facade above logs the error and returns.
  EXPECT_THROW(bridge->CallStatic(sdk, "authorize", std::vector<JavaValue>{std::int32_t{1}}), JavaError);
}

TEST_F(JniBridgeTest, AThreadOfTheGamesOwnMayCallJavaAndGoesAgain) {
  std::string answer;
  std::thread worker([&] {
    const JavaValue arguments[] = {std::string("Añ") + testing::kClef};
    answer = JavaAs<std::string>(bridge->CallStatic(bridge->FindClass("java.lang.String"), "valueOf", arguments));
  });
  // The worker writes to a local captured by reference, so it has to be joined before the answer
  // is read.
  worker.join();
  EXPECT_EQ(answer, std::string("Añ") + testing::kClef);
  const JavaValue threads = Static("java.lang.Thread", "activeCount");
  JavaValue during;
  std::thread again([&] { during = bridge->CallStatic(bridge->FindClass("java.lang.Thread"), "activeCount"); });
  again.join();
  // With n threads counted before, the new one must see n + 1 from inside, and the count must be n
  // again after it has ended. A thread left attached would break the last comparison.
  EXPECT_EQ(JavaAs<std::int32_t>(during), JavaAs<std::int32_t>(threads) + 1) << "attached while it calls";
  EXPECT_EQ(Static("java.lang.Thread", "activeCount"), threads) << "the thread was let go when it ended";
}

TEST_F(JniBridgeTest, MessagesAreShownOnTheInterfaceThreadWithoutTheGameWaiting) {
  Static("org.vostel.app.GameActivity", "holdUi");
  PQuorv::GetInstance().MessageShow("First");
  PQuorv::GetInstance().MessageShow("Второе " + testing::kClef);
  // Reads the list without waiting for the interface thread, which is held until the release
  // below.
  EXPECT_THAT(Texts(bridge->GetStatic(bridge->FindClass("android.app.AlertDialog"), "shown")), IsEmpty())
      << "the interface thread is held, and the game went on";
  Static("org.vostel.app.GameActivity", "release");
  EXPECT_THAT(Dialogs(), ElementsAre("First|true|ui", "Второе " + testing::kClef + "|true|ui"));
}

// Sends five callbacks two texts each, one that is not JSON and one null, and then handles all ten
// in a single round.
TEST_F(JniBridgeTest, MalformedCallbackTextsDoNoHarm) {
  PQuorvService::Instance().Initialize();
  Answers();
  Answers();
  LogCapture log(engine::LogLevel::Error);
  for (const char* method : {"OnAuthorizeResult", "OnRewardedInvite", "OnInterstitialAdShowed", "OnMessageReceived",
                             "OnAnalyticsConversionData"}) {
    Static("com.platformquorv.sdk.PlatformQuorv", "sendRaw", {std::string(method), std::string("{not json")});
    Static("com.platformquorv.sdk.PlatformQuorv", "sendRaw", {std::string(method), JavaValue()});
  }
  Answers();
  // Only the line for the sign-in result is required. Other errors may be logged beside it.
  EXPECT_THAT(log.Lines(), Contains("[ERROR] The OnAuthorizeEvent was called with the following error: "
                                    "AuthorizeResult is null"));
  EXPECT_FALSE(PQuorvService::Instance().IsUserAuthorized());
}

}  // namespace
}  // namespace platform

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/debug/debug_interface.h"
#include "platform/desktop_java.h"
#include "platform/java_values.h"
#include "platform/platform_fixture.h"
#include "platform/value_rows.h"
#include "support/log_capture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::LogCapture;

// The base has already loaded its scene when this constructor puts the desktop bridge into the
// services.
class DesktopJavaTest : public testing::PlatformTest {
 protected:
  DesktopJavaTest() {
    auto made = std::make_shared<DesktopJavaBridge>();
    // The plain pointer is taken before the move, which leaves the shared pointer empty. It stays
    // good for as long as the services keep the bridge.
    bridge = made.get();
    PlatformServices::Of(world).SetBridge(std::move(made));
  }

  // Keeps the bridge's own order, in which the oldest dialog comes first and the newest last.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const DesktopDialog& dialog : bridge->OpenDialogs()) texts.push_back(dialog.Message);
    return texts;
  }

  DesktopJavaBridge* bridge = nullptr;
};

TEST_F(DesktopJavaTest, NativeMessagesAreBuiltOnTheInterfaceThreadAndStack) {
  PQuorv& facade = PQuorv::GetInstance();
  facade.MessageShow("First");
  facade.MessageShow("Второе " + testing::kClef);
  // MessageShow does not wait for its dialog, so reading the list without this could find fewer
  // than two.
  bridge->WaitForInterfaceThread();
  const std::vector<DesktopDialog> dialogs = bridge->OpenDialogs();
  ASSERT_EQ(dialogs.size(), 2U);
  EXPECT_THAT(Messages(), ElementsAre("First", "Второе " + testing::kClef)) << "the newest is drawn on top";
  EXPECT_TRUE(dialogs[0].Cancelable);
  EXPECT_EQ(dialogs[0].DialogKind, DesktopDialog::Kind::Message);

  // The debug interface shows itself to draw them, and goes again with the last.
  engine::DebugInterface& debug = engine::DebugInterface::Of(world);
  Frame();
  EXPECT_TRUE(debug.IsShown());
  // The identifiers come from the list copied earlier, so closing the newest does not disturb the
  // one used for the oldest.
  bridge->CloseDialog(dialogs[1].Id);
  bridge->CloseDialog(dialogs[0].Id);
  Frame();
  EXPECT_FALSE(debug.IsShown());
}

TEST_F(DesktopJavaTest, TheProfileDialogSignsOutAndInAgain) {
  PQuorv& facade = PQuorv::GetInstance();
  int logouts = 0;
  // The delegate is bound to an object and one of its methods, so a small local type carries the
  // pointer to the count.
  struct Counter {
    int* Count;
    void Logout() { ++*Count; }
  } counter{&logouts};
  facade.LogoutEvent.Add(LogoutHandler::Of<&Counter::Logout>(counter));
  facade.Initialize();
  facade.Authorize();
  EXPECT_TRUE(bridge->IsSignedIn());
  facade.ShowProfile();
  bridge->WaitForInterfaceThread();
  ASSERT_EQ(bridge->OpenDialogs().size(), 1U);
  EXPECT_EQ(bridge->OpenDialogs()[0].DialogKind, DesktopDialog::Kind::Profile);
  bridge->SignOut();
  // The sign-out is counted after a frame has run, while the guest sign-in below gives a token
  // with no frame in between.
  Frame();
  EXPECT_EQ(logouts, 1);
  EXPECT_FALSE(facade.GetToken());
  bridge->SignInAsGuest();
  EXPECT_TRUE(facade.GetToken());
}

TEST_F(DesktopJavaTest, ThereAreNoAdvertsAndTheAnswersSaySo) {
  PQuorv& facade = PQuorv::GetInstance();
  std::vector<std::string> heard;
  struct Hearer {
    std::vector<std::string>* Heard;
    void Loaded(const InterstitialAdLoadedResult* result) { Heard->push_back(result->error); }
    void Ready() { Heard->push_back("ready"); }
  } hearer{&heard};
  facade.OnInterstitialAdLoadedEvent.Add(OnInterstitialAdLoadedDelegate::Of<&Hearer::Loaded>(hearer));
  facade.OnInitializationCompleteEvent.Add(OnInitializationCompleteDelegate::Of<&Hearer::Ready>(hearer));
  facade.Initialize();
  // No advert identifier is given. The refusal comes back as the error text of the ordinary loaded
  // event, after the one that says initialization is complete.
  facade.LoadInterstitialAd(std::nullopt);
  EXPECT_FALSE(facade.IsInterstitialAdLoaded());
  Frame();
  EXPECT_THAT(heard, ElementsAre("ready", "There are no adverts on this device"));
}

TEST_F(DesktopJavaTest, EveryValueTakesItsJavaClass) {
  JavaValues values(*bridge);
  for (const testing::ValueRow& row : testing::ValueRows()) {
    // A converted value is either text, held directly, or a Java object whose class and text the
    // bridge is asked for. What is neither must belong to a row with an empty class name, which is
    // how the table marks a value without a Java class.
    const JavaValue java = values.ToJavaValue(row.Value);
    if (const auto* text = std::get_if<std::string>(&java)) {
      EXPECT_STREQ(row.JavaClass, "java.lang.String") << row.Name;
      EXPECT_EQ(*text, row.JavaText) << row.Name;
    } else if (const auto* object = std::get_if<JavaObject>(&java)) {
      EXPECT_EQ(bridge->ClassName(*object), row.JavaClass) << row.Name;
      EXPECT_EQ(bridge->ToText(*object), row.JavaText) << row.Name;
    } else {
      EXPECT_STREQ(row.JavaClass, "") << row.Name;
    }
  }
}

// The desktop's classes with one static method of the SDK's that throws, as Java would.
class FailingBridge final : public JavaBridge {
 public:
  // An empty failing name matches none of the methods the plugin calls, so such a bridge throws
  // only for missing classes, and only when hasSdk is false.
  explicit FailingBridge(std::string failing, bool hasSdk = true) : _failing(std::move(failing)), _hasSdk(hasSdk) {}

  JavaObject FindClass(std::string_view name) override {
    // Only names under the SDK's package are refused. Other classes are still found in the inner
    // bridge.
    if (!_hasSdk && name.starts_with("com.platformquorv")) {
      throw JavaError("java.lang.ClassNotFoundException: " + std::string(name));
    }
    return _inner.FindClass(name);
  }
  JavaValue GetStatic(const JavaObject& type, std::string_view field) override { return _inner.GetStatic(type, field); }
  JavaValue Get(const JavaObject& object, std::string_view field) override { return _inner.Get(object, field); }
  JavaValue CallStatic(const JavaObject& type, std::string_view method, std::span<const JavaValue> arguments) override {
    // The match is by method name alone, whatever the class or arguments, and comes before the
    // inner bridge is reached, so the failing call has no effect there.
    if (method == _failing) throw JavaError("java.lang.IllegalStateException: boom");
    return _inner.CallStatic(type, method, arguments);
  }
  JavaValue Call(const JavaObject& object, std::string_view method, std::span<const JavaValue> arguments) override {
    return _inner.Call(object, method, arguments);
  }
  JavaObject New(const JavaObject& type, std::span<const JavaValue> arguments) override {
    return _inner.New(type, arguments);
  }
  JavaMethod GetMethod(const JavaObject& type, std::string_view name, std::string_view signature) override {
    return _inner.GetMethod(type, name, signature);
  }
  JavaValue Call(const JavaObject& object, const JavaMethod& method, std::span<const JavaValue> arguments) override {
    return _inner.Call(object, method, arguments);
  }
  JavaObject MakeRunnable(std::function<void()> task) override { return _inner.MakeRunnable(std::move(task)); }
  std::string ClassName(const JavaObject& object) override { return _inner.ClassName(object); }
  std::string ToText(const JavaObject& object) override { return _inner.ToText(object); }

 private:
  DesktopJavaBridge _inner;
  std::string _failing;
  bool _hasSdk;
};

// Goes through three kinds of call, without parameters, with parameters and with a result, because
// each has its own wording in the log. The query must also answer false once its exception has
// been logged.
TEST(PQuorvAndroidTest, AJavaExceptionIsLoggedByCallKindAndTheGameGoesOn) {
  struct Case {
    const char* Failing;
    std::function<void(PQuorvAndroid&)> Call;
    const char* Logged;
  };
  const Case cases[] = {
      {"authorize", [](PQuorvAndroid& plugin) { plugin.Authorize(); },
       "Exception occurred while calling static method authorize: java.lang.IllegalStateException: boom"},
      {"sendInviteLink", [](PQuorvAndroid& plugin) { plugin.SendInviteLink("spring"); },
       "Exception occurred while calling static method sendInviteLink with parameters: "
       "java.lang.IllegalStateException: boom"},
      {"isBannerAdLoaded", [](PQuorvAndroid& plugin) { EXPECT_FALSE(plugin.IsBannerAdLoaded()); },
       "Exception occurred while calling static method isBannerAdLoaded: java.lang.IllegalStateException: boom"},
  };
  for (const Case& test : cases) {
    // Each case gets its own bridge and plugin. The bridge is declared first, so it outlives the
    // plugin that was given it.
    FailingBridge bridge(test.Failing);
    PQuorvAndroid plugin(bridge);
    // Capturing starts after the plugin is built, so the one expected line can only come from the
    // call under test.
    LogCapture log(engine::LogLevel::Error);
    test.Call(plugin);
    EXPECT_THAT(log.Take(), ElementsAre(test.Logged));
  }
  FailingBridge bridge("getToken");
  PQuorvAndroid plugin(bridge);
  EXPECT_THROW(plugin.GetToken(), JavaError) << "reading the token lets the error reach its caller";
}

TEST(PQuorvAndroidTest, WithoutTheSdksClassEveryCallLogsAndDoesNothing) {
  FailingBridge bridge("", /*hasSdk=*/false);
  LogCapture errors(engine::LogLevel::Error);
  PQuorvAndroid plugin(bridge);
  // The constructor itself reports the missing classes and does not throw, so the plugin can still
  // be used below.
  EXPECT_EQ(errors.Take().size(), 3U) << "one line for each class the device lacks";
  LogCapture log(engine::LogLevel::Info);
  plugin.Initialize();
  plugin.ShowProfile();
  EXPECT_FALSE(plugin.IsRewardedVideoLoaded());
  EXPECT_FALSE(plugin.GetToken());
  // Four calls give five lines, so the number of lines is not the number of calls. A change in how
  // often a call looks for the SDK's class shows up here.
  EXPECT_THAT(log.Take(), ElementsAre("sdkPlatform is null", "sdkPlatform is null", "sdkPlatform is null",
                                      "sdkPlatform is null", "sdkPlatform is null"));
}

}  // namespace
}  // namespace platform

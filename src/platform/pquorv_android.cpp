/*
 * Carries out the SDK's operations as static calls on one Java class, reached through the
 * JavaBridge. The constructor looks up that class and the two listener builders once; the
 * operations then turn their arguments into JavaValues and pass them to shared helpers, which skip
 * the call when the SDK class was not found. Logging and the native dialog use other Java classes,
 * so they do not depend on the SDK class.
 */
#include "platform/pquorv_android.h"

#include "engine/base/log.h"

namespace platform {

// ClassOrNull already uses _bridge, and members are initialized in the order the class declares
// them, so _bridge must stay declared ahead of the class objects.
PQuorvAndroid::PQuorvAndroid(JavaBridge& bridge)
    : _bridge(bridge),
      _values(bridge),
      _sdkPlatform(ClassOrNull(kSdkClass)),
      _eventListenerBuilderClass(ClassOrNull(kEventListenerBuilderClass)),
      _advertisingListenerBuilderClass(ClassOrNull(kAdvertisingListenerBuilderClass)) {}

// A missing class becomes an empty object and a log line, so the plugin can still be constructed
// and the later calls test for emptiness instead.
JavaObject PQuorvAndroid::ClassOrNull(std::string_view name) {
  try {
    return _bridge.FindClass(name);
  } catch (const JavaError& error) {
    engine::LogError("The SDK plugin finds no Java class {}: {}", name, error.what());
    return {};
  }
}

void PQuorvAndroid::CallStaticMethod(std::string_view methodName) {
  if (!_sdkPlatform) {
    engine::LogWarning("sdkPlatform is null");
    return;
  }
  try {
    _bridge.CallStatic(_sdkPlatform, methodName);
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method {}: {}", methodName, error.what());
  }
}

void PQuorvAndroid::CallStaticWithParams(std::string_view methodName, std::vector<JavaValue> arguments) {
  if (!_sdkPlatform) {
    engine::LogWarning("sdkPlatform is null");
    return;
  }
  try {
    _bridge.CallStatic(_sdkPlatform, methodName, arguments);
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method {} with parameters: {}", methodName, error.what());
  }
}

// False has three sources: no SDK class, a JavaError, or a real false from Java. Only the log
// tells them apart.
bool PQuorvAndroid::CallStaticMethodWithReturnBool(std::string_view methodName) {
  if (!_sdkPlatform) {
    engine::LogWarning("sdkPlatform is null");
    return false;
  }
  try {
    return JavaAs<bool>(_bridge.CallStatic(_sdkPlatform, methodName));
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method {}: {}", methodName, error.what());
    return false;
  }
}

// Gives an empty value when there is no SDK class. A JavaError is not caught here and passes to
// the caller.
JavaValue PQuorvAndroid::ObjectFromStaticCall(std::string_view methodName, std::span<const JavaValue> arguments) {
  if (!_sdkPlatform) {
    engine::LogWarning("sdkPlatform is null");
    return {};
  }
  return _bridge.CallStatic(_sdkPlatform, methodName, arguments);
}

void PQuorvAndroid::CallWithId(std::string_view methodName, const std::optional<std::string>& id) {
  // A missing id is sent as an empty value and not left out, so the Java method is called with one
  // argument in both cases.
  CallStaticWithParams(methodName, {id ? JavaValue(*id) : JavaValue()});
}

std::optional<PlatformQuorvToken> PQuorvAndroid::GetToken() {
  const JavaObject token = JavaObjectOf(ObjectFromStaticCall("getToken", {}));
  // An empty object covers both a missing SDK class and a getToken that returned null.
  if (!token) return std::nullopt;
  const auto text = [&](std::string_view field) {
    const JavaValue value = _bridge.Get(token, field);
    // A null Java field is read as an empty string, so a caller cannot tell a null token type from
    // an empty one. The number and the flag below are converted directly.
    return std::holds_alternative<std::monostate>(value) ? std::string() : JavaAs<std::string>(value);
  };
  PlatformQuorvToken result;
  result.accessToken = text("accessToken");
  result.expires = JavaAs<std::int64_t>(_bridge.Get(token, "expires"));
  result.type = text("type");
  result.provider = text("provider");
  result.isGuest = JavaAs<bool>(_bridge.Get(token, "isGuest"));
  return result;
}

void PQuorvAndroid::Initialize() {
  // The advertising listener is registered before the SDK starts, so that none of its answers is lost.
  const auto listenerOf = [this](const JavaObject& builder) -> JavaValue {
    // When the builder class is missing or its field cannot be read, the listener is an empty
    // value, and the SDK call it was meant for is still made.
    if (!builder) return {};
    try {
      return _bridge.GetStatic(builder, "listener");
    } catch (const JavaError& error) {
      engine::LogError("The SDK plugin cannot read its listener: {}", error.what());
      return {};
    }
  };
  CallStaticWithParams("setAdvertisingListener", {listenerOf(_advertisingListenerBuilderClass)});
  CallStaticWithParams("initialize", {listenerOf(_eventListenerBuilderClass)});
}

void PQuorvAndroid::GetSocialFriends() {
  JavaValue facebook;
  try {
    // The network is passed as a Java constant, read at each call. If it cannot be read, the
    // friends are not requested and no result follows from this call.
    facebook = _bridge.GetStatic(_bridge.FindClass(kSocialNetworkTypeClass), "FACEBOOK");
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method getSocialFriends with parameters: {}",
                     error.what());
    return;
  }
  CallStaticWithParams("getSocialFriends", {std::move(facebook)});
}

void PQuorvAndroid::LogEvent(const std::string& message) {
  // These are the tag and message of Android's Log.d, which writes at debug level.
  const JavaValue arguments[] = {std::string(LOG_TAG), message};
  _bridge.CallStatic(_bridge.FindClass("android.util.Log"), "d", arguments);
}

void PQuorvAndroid::SendEventToAnalytic(const std::string& eventName, const std::optional<TextMap>& eventProperties) {
  JavaValue properties;
  try {
    // Without properties the value stays empty and the event is sent with it; if the conversion
    // fails, the event is not sent at all.
    if (eventProperties) properties = _values.ConvertDictionaryToMap(*eventProperties);
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method analyticsTrack with parameters: {}", error.what());
    return;
  }
  CallStaticWithParams("analyticsTrack", {eventName, std::move(properties)});
}

void PQuorvAndroid::TrackSentryEvent(const std::string& eventName, const std::optional<SdkValue::Map>& values) {
  JavaValue map;
  try {
    // Unlike SendEventToAnalytic, missing values become an empty map here, so the Java side
    // receives a map object in either case.
    map = _values.ConvertDictionaryToMap(values ? *values : SdkValue::Map{});
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method analyticsSentryTrack with parameters: {}",
                     error.what());
    return;
  }
  CallStaticWithParams("analyticsSentryTrack", {eventName, std::move(map)});
}

void PQuorvAndroid::TrackSentryException(const std::exception* exception) {
  // The text is the fixed first line, a line break, then the error's text. A null exception is
  // reported too, with "null" as the second line.
  const std::string text =
      std::string(kForwardedErrorLine) + "\n" + (exception != nullptr ? ErrorText(*exception) : std::string("null"));
  JavaValue wrapped;
  try {
    const JavaValue argument[] = {text};
    // The C++ error is wrapped in a Java exception because it goes to the same Java method as
    // TrackSentryEvent, told apart by its arguments: one exception here, a name and a map there.
    wrapped = _bridge.New(_bridge.FindClass("java.lang.Exception"), argument);
  } catch (const JavaError& error) {
    engine::LogError("Exception occurred while calling static method analyticsSentryTrack with parameters: {}",
                     error.what());
    return;
  }
  CallStaticWithParams("analyticsSentryTrack", {std::move(wrapped)});
}

void PQuorvAndroid::ShowMessage(const std::string& message) {
  // The dialog is built and shown on the platform's interface thread; the game does not wait for it.
  try {
    const JavaObject activity = JavaObjectOf(_bridge.GetStatic(_bridge.FindClass(kActivityClass), "currentActivity"));
    // Capturing this local reference keeps the plugin's own pointer out of the task, while the
    // activity and the message are copied in. The task may run after this method returns, so the
    // bridge has to outlive it.
    JavaBridge& bridge = _bridge;
    const JavaObject task = _bridge.MakeRunnable([&bridge, activity, message] {
      const JavaValue context[] = {activity};
      const JavaObject builder = bridge.New(bridge.FindClass("android.app.AlertDialog$Builder"), context);
      const JavaValue text[] = {message};
      bridge.Call(builder, "setMessage", text);
      // The dialog is given no button, so cancelling it is how the player closes it.
      const JavaValue cancelable[] = {true};
      bridge.Call(builder, "setCancelable", cancelable);
      const JavaObject dialog = JavaObjectOf(bridge.Call(builder, "create"));
      bridge.Call(dialog, "show");
    });
    const JavaValue argument[] = {task};
    // Android runs the task at once if the caller is already on the interface thread, and queues
    // it otherwise.
    _bridge.Call(activity, "runOnUiThread", argument);
  } catch (const JavaError& error) {
    engine::LogError("The native message cannot be shown: {}", error.what());
  }
}

}  // namespace platform

/*
 * Plays a small set of Java classes in C++, so that calls made through the bridge to the Android
 * and SDK classes get answers on a desktop. The bridge's constructor fills a table of DesktopClass
 * entries whose methods are lambdas; the bridge then looks classes, fields and methods up by name
 * and throws JavaError for what is not there. SDK requests answer mostly by posting PluginService
 * messages to the game's queue rather than by return value. Sign-in state and open dialogs sit
 * behind one mutex, because tasks on the interface thread touch them too, and DrawDialogs paints
 * the dialogs with ImGui.
 */
#include "platform/desktop_java.h"

#include <imgui.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/debug/debug_interface.h"
#include "engine/world/world.h"
#include "platform/sdk_records.h"
#include "platform/sdk_value.h"

namespace platform {
namespace {

using Arguments = std::span<const JavaValue>;
// Declared ahead because the two types refer to each other: a class's methods take an instance,
// and an instance points to its class.
struct DesktopObject;

// A class as the stand-in plays it: its static fields and methods, its instances' methods, and its constructor.
// Methods are told apart by name; each one checks the arguments it is given, as Java's overloads would.
struct DesktopClass final : JavaReference {
  std::string Name;
  std::map<std::string, JavaValue, std::less<>> StaticFields;
  std::map<std::string, std::function<JavaValue(Arguments)>, std::less<>> StaticMethods;
  std::map<std::string, std::function<JavaValue(DesktopObject&, Arguments)>, std::less<>> Methods;
  // Empty for a class that cannot be constructed from the game's side; New turns that into a
  // NoSuchMethodError for <init>.
  std::function<JavaObject(Arguments)> Construct;
};

// An instance: a box's primitive, a big number's or an exception's text, a map's entries, a list's items, a token's
// fields, a dialog's message, or a task.
struct DesktopObject final : JavaReference, std::enable_shared_from_this<DesktopObject> {
  explicit DesktopObject(const DesktopClass& type) : Class(&type) {}
  // Needs the object to be owned by a shared_ptr already, as those from State::Instance are;
  // shared_from_this throws otherwise.
  JavaObject Self() { return JavaObject(shared_from_this()); }

  // Not owned. The class lives in State::Classes, so that table must outlast the use of its
  // instances.
  const DesktopClass* Class;
  // The monostate means that there is no value, which SameKey and ToText both treat as a case of
  // its own.
  JavaValue Value;
  std::map<std::string, JavaValue, std::less<>> Fields;
  std::vector<std::pair<JavaValue, JavaValue>> Entries;
  std::vector<JavaValue> Items;
  bool Cancelable = false;
  // Taken out with std::exchange when it runs, so one runnable does its work at most once, whether
  // through run or runOnUiThread.
  std::function<void()> Task;
};

JavaError NoSuchMethod(std::string_view type, std::string_view method) {
  return JavaError("java.lang.NoSuchMethodError: " + std::string(type) + "." + std::string(method));
}

// The kind has to match exactly, with no widening: an std::int32_t given where T is std::int64_t
// is refused just like a missing argument. The reference points into the caller's span and is good
// only as long as that is.
template <class T>
const T& Argument(Arguments arguments, std::size_t index, std::string_view method) {
  if (index < arguments.size()) {
    if (const T* value = std::get_if<T>(&arguments[index])) return *value;
  }
  throw NoSuchMethod("argument", method);
}

void ExpectCount(Arguments arguments, std::size_t count, std::string_view method) {
  if (arguments.size() != count) throw NoSuchMethod("arguments", method);
}

// Java's null arrives as the monostate and comes back as nullptr, so each caller decides what null
// means: runOnUiThread and the dialog builder throw a NullPointerException, while
// setAdvertisingListener takes it as no listener. A class passed where an instance belongs is
// refused.
DesktopObject* ObjectArgument(Arguments arguments, std::size_t index, std::string_view method) {
  if (index >= arguments.size()) throw NoSuchMethod("argument", method);
  if (std::holds_alternative<std::monostate>(arguments[index])) return nullptr;
  auto* object = dynamic_cast<DesktopObject*>(Argument<JavaObject>(arguments, index, method).Reference());
  if (object == nullptr) throw NoSuchMethod("argument", method);
  return object;
}

// What Java's equals says of two keys of a map, for the kinds the game puts there.
bool SameKey(const JavaValue& a, const JavaValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* object = std::get_if<JavaObject>(&a)) {
    const auto* left = dynamic_cast<const DesktopObject*>(object->Reference());
    const auto* right = dynamic_cast<const DesktopObject*>(std::get<JavaObject>(b).Reference());
    if (left == right) return true;
    // Boxes compare by class and value: two Integer boxes of 5 are the same key, an Integer 5 and
    // a Long 5 are not. Instances without a value, such as two empty maps, match only when they
    // are one and the same object.
    return left != nullptr && right != nullptr && left->Class == right->Class && left->Value == right->Value &&
           !std::holds_alternative<std::monostate>(left->Value);
  }
  return a == b;
}

// Runs tasks one after another on a thread of its own, as a device's interface thread does.
class InterfaceThread {
 public:
  InterfaceThread() : _thread([this] { Run(); }) {}
  // The thread leaves its loop only once the queue is empty, so tasks posted before the destructor
  // still run, and join waits for them.
  ~InterfaceThread() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
  }
  InterfaceThread(const InterfaceThread&) = delete;
  InterfaceThread& operator=(const InterfaceThread&) = delete;

  void Post(std::function<void()> task) {
    {
      const std::scoped_lock lock(_mutex);
      _tasks.push_back(std::move(task));
    }
    _changed.notify_all();
  }

  // Returns when nothing is queued and nothing is running. Called from a task on this very thread
  // it would wait for ever, because _busy stays set until that task returns.
  void WaitIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _tasks.empty() && !_busy; });
  }

 private:
  void Run() {
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [this] { return _stopping || !_tasks.empty(); });
      // Reached with an empty queue only when stopping, since the wait ends on one or the other.
      // Testing the queue rather than _stopping is what lets the remaining tasks finish.
      if (_tasks.empty()) return;
      std::function<void()> task = std::move(_tasks.front());
      _tasks.pop_front();
      // Set under the same lock as the pop, so WaitIdle cannot catch the moment when the queue is
      // empty but the task has not started.
      _busy = true;
      // The task runs unlocked so that it can post further tasks and the game's thread can go on
      // posting meanwhile.
      lock.unlock();
      try {
        task();
      } catch (const std::exception& error) {
        engine::LogError("A task on the interface thread failed: {}", error.what());
      }
      lock.lock();
      _busy = false;
      // Wakes WaitIdle, which shares this condition variable with the loop; that sharing is why
      // notify_all is used instead of notify_one.
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _tasks;
  bool _busy = false;
  bool _stopping = false;
  // Last on purpose: members are built in order, and the thread starts to use the mutex, the queue
  // and the flags as soon as it exists.
  std::thread _thread;
};

// Gives 32 hexadecimal digits, a token in looks only: it stands for no account anywhere.
std::string MadeUpToken() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string token;
  for (int i = 0; i < 32; ++i) token += "0123456789abcdef"[digit(device)];
  return token;
}

std::string BoxText(const JavaValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, JavaObject>) {
          // A nested object is not followed here; ToText deals with those in maps and lists before
          // it calls this.
          return "object";
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? "true" : "false";
        } else {
          return TextForm(SdkValue(held));
        }
      },
      value);
}

// The SDK's adverts, which the desktop does not have: each load and each show answers with this error.
constexpr std::string_view kNoAdverts = "There are no adverts on this device";

// The SDK's method names for one kind of advert, next to the messages that answer its load and its
// show. An empty IsLoaded means that the kind has no such query, and DefineSdk then defines none,
// so asking for it throws a NoSuchMethodError.
struct AdvertKind {
  std::string_view Load;
  std::string_view Loaded;
  std::string_view Show;
  std::string_view Showed;
  std::string_view IsLoaded;
};

constexpr AdvertKind kAdvertKinds[] = {
    {"loadRewardedAd", "OnRewardedAdLoaded", "showRewardedAd", "OnRewardedAdShowed", "isRewardedVideoLoaded"},
    {"loadInterstitialAd", "OnInterstitialAdLoaded", "showInterstitialAd", "OnInterstitialAdShowed",
     "isInterstitialAdLoaded"},
    {"loadBannerAd", "OnBannerAdLoaded", "showBannerAd", "OnBannerAdShowed", "isBannerAdLoaded"},
    {"loadRewardedInterstitialAd", "OnRewardedInterstitialAdLoaded", "showRewardedInterstitialAd",
     "OnRewardedInterstitialAdShowed", ""},
};

// The SDK's requests that the desktop only notes: it sends nothing anywhere.
constexpr std::string_view kKeptRequests[] = {"sendInviteLink",         "analyticsTrack", "crashLog",
                                              "analyticsSentryTrack",   "hideBannerAd",   "resetConsentInformation",
                                              "forcedApplicationReview"};

}  // namespace

struct DesktopJavaBridge::State {
  explicit State(GameMessageQueue& queue) : Queue(queue) {}

  GameMessageQueue& Queue;
  // Filled while the bridge is constructed and only read afterwards, which is why lookups take no
  // lock.
  std::map<std::string, std::shared_ptr<DesktopClass>, std::less<>> Classes;

  // Guards the members from here down to ShownByDialogs. It is not recursive, so code that holds
  // it must not call IsSignedInNow, OpenDialog or the sign-in methods.
  mutable std::mutex Mutex;
  bool SignedIn = false;
  std::string Token;
  std::int64_t Expires = 0;
  bool AdvertisingListener = false;
  std::vector<DesktopDialog> Dialogs;
  int LastDialogId = 0;
  bool ShownByDialogs = false;

  // Last, so that it stops before the rest goes.
  InterfaceThread Interface;

  // A name may be defined once only: emplace leaves an existing entry alone, and the reference
  // returned would then not be the class that lookups find. It stays good as the table grows,
  // because the map holds pointers.
  DesktopClass& Define(std::string name) {
    auto type = std::make_shared<DesktopClass>();
    type->Name = name;
    DesktopClass& made = *type;
    Classes.emplace(std::move(name), std::move(type));
    return made;
  }

  const DesktopClass& ClassNamed(std::string_view name) const {
    const auto found = Classes.find(name);
    if (found == Classes.end()) throw JavaError("java.lang.ClassNotFoundException: " + std::string(name));
    return *found->second;
  }

  // The class must be defined already, or this throws. That fixes the order inside the Define
  // methods: a static field that holds an instance is set after that instance's class has been
  // defined.
  JavaObject Instance(std::string_view type, JavaValue value = {}) const {
    auto object = std::make_shared<DesktopObject>(ClassNamed(type));
    object->Value = std::move(value);
    return JavaObject(std::move(object));
  }

  // No text at all, as SignOut sends, is kept apart from an empty text. The callers here release
  // Mutex first, so posting to the queue never happens under the state's lock.
  void Answer(std::string_view method, std::optional<std::string> text) {
    Queue.Post({"PluginService", std::string(method), std::move(text)});
  }

  bool IsSignedInNow() const {
    const std::scoped_lock lock(Mutex);
    return SignedIn;
  }

  void OpenDialog(DesktopDialog::Kind kind, std::string message, bool cancelable) {
    const std::scoped_lock lock(Mutex);
    // The counter rises before use, so the first dialog is number 1 and a number never comes back
    // after its dialog has closed. New dialogs go to the end, which DrawDialogs relies on to find
    // the newest.
    Dialogs.push_back({++LastDialogId, kind, std::move(message), cancelable});
  }

  // Signing in succeeds at once and needs no player. A repeated call makes a new token and a new
  // expiry and answers again.
  void SignInAsGuest() {
    AuthorizeResult result;
    {
      const std::scoped_lock lock(Mutex);
      SignedIn = true;
      Token = MadeUpToken();
      // Seconds since the epoch, 30 days from now, which is 2,592,000 seconds ahead.
      Expires = std::chrono::duration_cast<std::chrono::seconds>(
                    (std::chrono::system_clock::now() + std::chrono::days(30)).time_since_epoch())
                    .count();
      // Copied while the lock is held, so the answer carries a token and an expiry that belong
      // together even if another sign-in follows at once.
      result.access_token = Token;
      result.expires = Expires;
    }
    result.type = "guest";
    result.provider = "device";
    result.is_guest = true;
    Answer("OnAuthorizeResult", serialization::Json::Serialize(result));
  }

  void SignOut() {
    {
      const std::scoped_lock lock(Mutex);
      // Signing out twice sends OnLogout once.
      if (!SignedIn) return;
      SignedIn = false;
      Token.clear();
    }
    Answer("OnLogout", std::nullopt);
  }

  void DefineJavaLanguage();
  void DefineDevice();
  void DefineSdk();
};

void DesktopJavaBridge::State::DefineJavaLanguage() {
  // Boxes of the primitives, made by valueOf.
  const auto box = [this]<class T>(const std::string& name, std::type_identity<T> /*kind*/) {
    DesktopClass& type = Define(name);
    type.StaticMethods["valueOf"] = [this, name](Arguments arguments) -> JavaValue {
      ExpectCount(arguments, 1, "valueOf");
      return Instance(name, Argument<T>(arguments, 0, "valueOf"));
    };
  };
  box("java.lang.Boolean", std::type_identity<bool>());
  box("java.lang.Byte", std::type_identity<std::int8_t>());
  box("java.lang.Short", std::type_identity<std::int16_t>());
  box("java.lang.Integer", std::type_identity<std::int32_t>());
  box("java.lang.Long", std::type_identity<std::int64_t>());
  box("java.lang.Float", std::type_identity<float>());
  box("java.lang.Double", std::type_identity<double>());
  // These getters use std::get on the kind that valueOf stored, so the box's class and the
  // alternative in Value have to stay in step.
  Classes.at("java.lang.Boolean")->Methods["booleanValue"] = [](DesktopObject& self, Arguments) -> JavaValue {
    return std::get<bool>(self.Value);
  };
  Classes.at("java.lang.Integer")->Methods["intValue"] = [](DesktopObject& self, Arguments) -> JavaValue {
    return std::get<std::int32_t>(self.Value);
  };
  Classes.at("java.lang.Long")->Methods["longValue"] = [](DesktopObject& self, Arguments) -> JavaValue {
    return std::get<std::int64_t>(self.Value);
  };

  // Objects made from one text.
  for (const char* name : {"java.math.BigInteger", "java.math.BigDecimal", "java.lang.Exception"}) {
    Define(name).Construct = [this, name](Arguments arguments) {
      ExpectCount(arguments, 1, "<init>");
      return Instance(name, Argument<std::string>(arguments, 0, "<init>"));
    };
  }

  DesktopClass& map = Define("java.util.HashMap");
  map.Construct = [this](Arguments arguments) {
    ExpectCount(arguments, 0, "<init>");
    return Instance("java.util.HashMap");
  };
  // Gives back what the key held before, as Java's map does, or null for a new key. Entries are
  // searched one by one and stay in the order they were added, which is also the order ToText
  // writes them in.
  map.Methods["put"] = [](DesktopObject& self, Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 2, "put");
    for (auto& [key, value] : self.Entries) {
      if (SameKey(key, arguments[0])) return std::exchange(value, arguments[1]);
    }
    self.Entries.emplace_back(arguments[0], arguments[1]);
    return {};
  };
  map.Methods["get"] = [](DesktopObject& self, Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "get");
    for (const auto& [key, value] : self.Entries) {
      if (SameKey(key, arguments[0])) return value;
    }
    return {};
  };
  map.Methods["size"] = [](DesktopObject& self, Arguments) -> JavaValue {
    return static_cast<std::int32_t>(self.Entries.size());
  };

  DesktopClass& list = Define("java.util.ArrayList");
  list.Construct = [this](Arguments arguments) {
    ExpectCount(arguments, 0, "<init>");
    return Instance("java.util.ArrayList");
  };
  list.Methods["add"] = [](DesktopObject& self, Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "add");
    self.Items.push_back(arguments[0]);
    // Java's add reports whether the list changed, and for an ArrayList that is true.
    return true;
  };

  Define("org.vostel.bridge.NativeRunnable").Methods["run"] = [](DesktopObject& self, Arguments) -> JavaValue {
    // The task is taken out before it is called, so a second run, even one made from inside the
    // task, does nothing.
    if (auto task = std::exchange(self.Task, nullptr)) task();
    return {};
  };
}

void DesktopJavaBridge::State::DefineDevice() {
  Define("android.util.Log").StaticMethods["d"] = [](Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 2, "d");
    engine::LogDebug("{}: {}", Argument<std::string>(arguments, 0, "d"), Argument<std::string>(arguments, 1, "d"));
    return std::int32_t{0};
  };

  DesktopClass& activity = Define("org.vostel.app.GameActivity");
  activity.Methods["runOnUiThread"] = [this](DesktopObject& /*self*/, Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "runOnUiThread");
    DesktopObject* task = ObjectArgument(arguments, 0, "runOnUiThread");
    if (task == nullptr) throw JavaError("java.lang.NullPointerException: runOnUiThread");
    // The captured JavaObject keeps the runnable alive until its turn comes, even if the game lets
    // go of it meanwhile. The work is taken out on the interface thread and not here, so a
    // runnable posted twice still works once.
    Interface.Post([object = task->Self()] {
      auto& runnable = dynamic_cast<DesktopObject&>(*object.Reference());
      if (auto work = std::exchange(runnable.Task, nullptr)) work();
    });
    return {};
  };
  activity.StaticFields["currentActivity"] = Instance("org.vostel.app.GameActivity");

  DesktopClass& builder = Define("android.app.AlertDialog$Builder");
  builder.Construct = [this](Arguments arguments) {
    ExpectCount(arguments, 1, "<init>");
    if (ObjectArgument(arguments, 0, "<init>") == nullptr) {
      throw JavaError("java.lang.NullPointerException: AlertDialog$Builder needs a context");
    }
    // Starts with an empty text instead of no value, because show reads Value as a string even
    // when setMessage was never called.
    return Instance("android.app.AlertDialog$Builder", std::string());
  };
  builder.Methods["setMessage"] = [](DesktopObject& self, Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "setMessage");
    self.Value = Argument<std::string>(arguments, 0, "setMessage");
    // Returning the builder itself lets the calls be chained, as on Android.
    return self.Self();
  };
  builder.Methods["setCancelable"] = [](DesktopObject& self, Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "setCancelable");
    self.Cancelable = Argument<bool>(arguments, 0, "setCancelable");
    return self.Self();
  };
  // The dialog gets copies of the message and the cancelable flag, so changing the builder
  // afterwards leaves it alone.
  builder.Methods["create"] = [this](DesktopObject& self, Arguments) -> JavaValue {
    const JavaObject dialog = Instance("android.app.AlertDialog", self.Value);
    dynamic_cast<DesktopObject&>(*dialog.Reference()).Cancelable = self.Cancelable;
    return dialog;
  };
  // The dialog is opened on the calling thread, and a second show of the same object opens a
  // second dialog with its own number.
  Define("android.app.AlertDialog").Methods["show"] = [this](DesktopObject& self, Arguments) -> JavaValue {
    OpenDialog(DesktopDialog::Kind::Message, std::get<std::string>(self.Value), self.Cancelable);
    return {};
  };
}

void DesktopJavaBridge::State::DefineSdk() {
  Define("com.platformquorv.plugin.PlatformQuorvEventListener");
  Define("com.platformquorv.plugin.PlatformQuorvAdvertisingListener");
  Define("com.platformquorv.plugin.PlatformQuorvEventListenerBuilder").StaticFields["listener"] =
      Instance("com.platformquorv.plugin.PlatformQuorvEventListener");
  Define("com.platformquorv.plugin.PlatformQuorvAdvertisingListenerBuilder").StaticFields["listener"] =
      Instance("com.platformquorv.plugin.PlatformQuorvAdvertisingListener");
  DesktopClass& networks = Define("com.platformquorv.authorize.social_networks.utils.PlatformQuorvSNType");
  networks.StaticFields["FACEBOOK"] =
      Instance("com.platformquorv.authorize.social_networks.utils.PlatformQuorvSNType", std::string("FACEBOOK"));
  Define("com.platformquorv.sdk.PlatformQuorvToken");

  DesktopClass& sdk = Define("com.platformquorv.sdk.PlatformQuorv");
  auto& methods = sdk.StaticMethods;
  // Keeps only whether a listener was given. It has to come before initialize, which reads the
  // flag to decide whether to report OnInitializationComplete.
  methods["setAdvertisingListener"] = [this](Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "setAdvertisingListener");
    const std::scoped_lock lock(Mutex);
    AdvertisingListener = ObjectArgument(arguments, 0, "setAdvertisingListener") != nullptr;
    return {};
  };
  // Answers OnInitializeResult first and OnInitializationComplete second, the latter only with an
  // advertising listener set. The argument is counted but not read.
  methods["initialize"] = [this](Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "initialize");
    InitResult result;
    result.is_initialized = true;
    Answer("OnInitializeResult", serialization::Json::Serialize(result));
    bool advertising = false;
    {
      const std::scoped_lock lock(Mutex);
      advertising = AdvertisingListener;
    }
    if (advertising) Answer("OnInitializationComplete", "{}");
    return {};
  };
  methods["authorize"] = [this](Arguments) -> JavaValue {
    SignInAsGuest();
    return {};
  };
  // Answers by return value, unlike its neighbours: null when signed out, else a new token object.
  // Its fields are a snapshot, so a later sign-out or sign-in does not change a token already
  // handed over.
  methods["getToken"] = [this](Arguments) -> JavaValue {
    const std::scoped_lock lock(Mutex);
    if (!SignedIn) return {};
    const JavaObject token = Instance("com.platformquorv.sdk.PlatformQuorvToken");
    auto& fields = dynamic_cast<DesktopObject&>(*token.Reference()).Fields;
    fields["accessToken"] = Token;
    fields["expires"] = Expires;
    fields["type"] = std::string("guest");
    fields["provider"] = std::string("device");
    fields["isGuest"] = true;
    return token;
  };
  // A signed-out player still gets an OnGetAccountResult, with the error message filled in, so the
  // game is not left waiting.
  methods["getAccount"] = [this](Arguments) -> JavaValue {
    AccountResult account;
    if (IsSignedInNow()) {
      account.user_name = "Guest";
      account.is_guest = true;
    } else {
      account.error_message = "The player is not signed in";
    }
    Answer("OnGetAccountResult", serialization::Json::Serialize(account));
    return {};
  };
  // The dialog opens on the interface thread and may not be there yet when the call returns;
  // WaitForInterfaceThread makes sure of it. The message is empty because DrawDialogs writes a
  // profile's text itself.
  methods["showProfile"] = [this](Arguments) -> JavaValue {
    Interface.Post([this] { OpenDialog(DesktopDialog::Kind::Profile, "", true); });
    return {};
  };
  methods["showTroublesDialog"] = [this](Arguments) -> JavaValue {
    Interface.Post([this] {
      OpenDialog(DesktopDialog::Kind::Message, "This copy of the game has no support service to write to.", true);
    });
    return {};
  };
  methods["applicationInvite"] = [this](Arguments) -> JavaValue {
    InviteResult result;
    result.error_message = "Invitations need the publisher's service, which this device does not have";
    Answer("OnInviteResult", serialization::Json::Serialize(result));
    return {};
  };
  methods["getSocialFriends"] = [this](Arguments arguments) -> JavaValue {
    ExpectCount(arguments, 1, "getSocialFriends");
    Answer("OnGetSocialFriendsResult", serialization::Json::Serialize(FriendsContainer{}));
    return {};
  };
  // The captured name views a literal in kKeptRequests, so it outlives the lambda.
  for (const std::string_view name : kKeptRequests) {
    methods[std::string(name)] = [name](Arguments /*arguments*/) -> JavaValue {
      engine::LogDebug("The desktop's SDK keeps the request {} to itself", name);
      return {};
    };
  }
  // Serialised once, and each lambda keeps its own copy, since they run long after this local is
  // gone.
  const std::string failure = serialization::Json::Serialize(AdResult<0>{std::string(kNoAdverts)});
  for (const AdvertKind& kind : kAdvertKinds) {
    // A load returns normally and reports its failure as a message: loadBannerAd, for one, posts
    // OnBannerAdLoaded with the error text.
    methods[std::string(kind.Load)] = [this, kind, failure](Arguments arguments) -> JavaValue {
      ExpectCount(arguments, 1, kind.Load);
      Answer(kind.Loaded, failure);
      return {};
    };
    methods[std::string(kind.Show)] = [this, kind, failure](Arguments) -> JavaValue {
      Answer(kind.Showed, failure);
      return {};
    };
    if (!kind.IsLoaded.empty()) methods[std::string(kind.IsLoaded)] = [](Arguments) -> JavaValue { return false; };
  }
}

// Messages() can be called here because the base class is complete before the members are
// initialised. State keeps a reference to that queue and must not outlive it.
DesktopJavaBridge::DesktopJavaBridge() : _state(std::make_shared<State>(Messages())) {
  _state->DefineJavaLanguage();
  _state->DefineDevice();
  _state->DefineSdk();
}

// The tasks still waiting call back into the bridge, so they finish first.
DesktopJavaBridge::~DesktopJavaBridge() { WaitForInterfaceThread(); }

namespace {

// Throws the same NullPointerException for a null reference and for an instance passed where a
// class belongs.
const DesktopClass& ClassOf(const JavaObject& type) {
  const auto* found = dynamic_cast<const DesktopClass*>(type.Reference());
  if (found == nullptr) throw JavaError("java.lang.NullPointerException: not a class");
  return *found;
}

DesktopObject& InstanceOf(const JavaObject& object) {
  auto* found = dynamic_cast<DesktopObject*>(object.Reference());
  if (found == nullptr) throw JavaError("java.lang.NullPointerException: not an object");
  return *found;
}

}  // namespace

JavaObject DesktopJavaBridge::FindClass(std::string_view name) {
  const auto found = _state->Classes.find(name);
  if (found == _state->Classes.end()) throw JavaError("java.lang.ClassNotFoundException: " + std::string(name));
  return JavaObject(found->second);
}

JavaValue DesktopJavaBridge::GetStatic(const JavaObject& type, std::string_view field) {
  const DesktopClass& found = ClassOf(type);
  const auto value = found.StaticFields.find(field);
  if (value == found.StaticFields.end()) throw JavaError("java.lang.NoSuchFieldError: " + std::string(field));
  return value->second;
}

// Only tokens get fields here, so in practice this reads what getToken filled in; a name it did
// not set throws NoSuchFieldError.
JavaValue DesktopJavaBridge::Get(const JavaObject& object, std::string_view field) {
  const DesktopObject& found = InstanceOf(object);
  const std::scoped_lock lock(_state->Mutex);
  const auto value = found.Fields.find(field);
  if (value == found.Fields.end()) throw JavaError("java.lang.NoSuchFieldError: " + std::string(field));
  return value->second;
}

JavaValue DesktopJavaBridge::CallStatic(const JavaObject& type, std::string_view method, Arguments arguments) {
  const DesktopClass& found = ClassOf(type);
  const auto call = found.StaticMethods.find(method);
  if (call == found.StaticMethods.end()) throw NoSuchMethod(found.Name, method);
  // Runs without the state's mutex, because many methods lock it themselves and a second lock on
  // one thread would hang.
  return call->second(arguments);
}

JavaValue DesktopJavaBridge::Call(const JavaObject& object, std::string_view method, Arguments arguments) {
  DesktopObject& found = InstanceOf(object);
  // Answered before the lookup, so every instance has toString although no class defines it.
  if (method == "toString" && arguments.empty()) return ToText(object);
  const auto call = found.Class->Methods.find(method);
  if (call == found.Class->Methods.end()) throw NoSuchMethod(found.Class->Name, method);
  return call->second(found, arguments);
}

JavaObject DesktopJavaBridge::New(const JavaObject& type, Arguments arguments) {
  const DesktopClass& found = ClassOf(type);
  if (!found.Construct) throw NoSuchMethod(found.Name, "<init>");
  return found.Construct(arguments);
}

// Checks only that an instance method of that name exists. The signature is carried along unread
// and the handle stays null, because calling goes by name again; a static method is not found this
// way.
JavaMethod DesktopJavaBridge::GetMethod(const JavaObject& type, std::string_view name, std::string_view signature) {
  const DesktopClass& found = ClassOf(type);
  if (!found.Methods.contains(name)) throw NoSuchMethod(found.Name, name);
  return {std::string(name), std::string(signature), nullptr};
}

JavaValue DesktopJavaBridge::Call(const JavaObject& object, const JavaMethod& method, Arguments arguments) {
  return Call(object, method.Name, arguments);
}

JavaObject DesktopJavaBridge::MakeRunnable(std::function<void()> task) {
  JavaObject runnable = _state->Instance("org.vostel.bridge.NativeRunnable");
  InstanceOf(runnable).Task = std::move(task);
  return runnable;
}

// A class counts as an object too, so it is tested first; InstanceOf would throw for it.
std::string DesktopJavaBridge::ClassName(const JavaObject& object) {
  if (dynamic_cast<const DesktopClass*>(object.Reference()) != nullptr) return "java.lang.Class";
  return InstanceOf(object).Class->Name;
}

// Builds Java's toString by hand. Maps and lists come first since they hold no Value and would
// otherwise fall to the "@desktop" form; their contents are written by calling this again, so a
// map from "a" to a box of 1 gives "{a=1}" and a list of "x" and null gives "[x, null]".
std::string DesktopJavaBridge::ToText(const JavaObject& object) {
  if (const auto* type = dynamic_cast<const DesktopClass*>(object.Reference())) return "class " + type->Name;
  const DesktopObject& found = InstanceOf(object);
  const std::string& name = found.Class->Name;
  const auto text = [this](const JavaValue& value) {
    if (const auto* inner = std::get_if<JavaObject>(&value)) return inner->IsNull() ? "null" : ToText(*inner);
    return BoxText(value);
  };
  if (name == "java.util.HashMap") {
    std::string result = "{";
    for (const auto& [key, value] : found.Entries) {
      // Longer than 1 means that something follows the opening bracket, so a comma is due.
      if (result.size() > 1) result += ", ";
      result += text(key) + "=" + text(value);
    }
    return result + "}";
  }
  if (name == "java.util.ArrayList") {
    std::string result = "[";
    for (const JavaValue& item : found.Items) {
      if (result.size() > 1) result += ", ";
      result += text(item);
    }
    return result + "]";
  }
  if (name == "java.lang.Exception") return name + ": " + BoxText(found.Value);
  if (std::holds_alternative<std::monostate>(found.Value)) return name + "@desktop";
  return BoxText(found.Value);
}

void DesktopJavaBridge::Attach(engine::World& world) {
  engine::DebugInterface& debug = engine::DebugInterface::Of(world);
  _connections.push_back(debug.AddPanel("Device dialogs", [this] { DrawDialogs(); }));
  // While a dialog is open the debug interface is shown to draw it, and hidden again after the last one, unless a
  // developer had it shown already.
  world.AddFrameStep(engine::FramePhase::Input, [weak = std::weak_ptr<State>(_state), &debug] {
    const auto state = weak.lock();
    // The step holds State weakly and goes quiet once the bridge has gone, though the world still
    // calls it.
    if (!state) return;
    const std::scoped_lock lock(state->Mutex);
    // Runs each frame, so a debug interface that is hidden while a dialog is open comes back at
    // the next step.
    if (!state->Dialogs.empty() && !debug.IsShown()) {
      debug.SetShown(true);
      state->ShownByDialogs = true;
    } else if (state->Dialogs.empty() && state->ShownByDialogs) {
      if (debug.IsShown()) debug.SetShown(false);
      state->ShownByDialogs = false;
    }
  });
}

// A copy, so the caller can walk through it while dialogs open and close on either thread.
std::vector<DesktopDialog> DesktopJavaBridge::OpenDialogs() const {
  const std::scoped_lock lock(_state->Mutex);
  return _state->Dialogs;
}

// A number that is no longer open is ignored, so closing the same dialog twice does no harm.
void DesktopJavaBridge::CloseDialog(int id) {
  const std::scoped_lock lock(_state->Mutex);
  std::erase_if(_state->Dialogs, [id](const DesktopDialog& dialog) { return dialog.Id == id; });
}

void DesktopJavaBridge::SignOut() { _state->SignOut(); }
void DesktopJavaBridge::SignInAsGuest() { _state->SignInAsGuest(); }

bool DesktopJavaBridge::IsSignedIn() const {
  const std::scoped_lock lock(_state->Mutex);
  return _state->SignedIn;
}

void DesktopJavaBridge::WaitForInterfaceThread() { _state->Interface.WaitIdle(); }

void DesktopJavaBridge::DrawDialogs() {
  // Both are read once and the lock is released, so the buttons below can call SignOut,
  // SignInAsGuest and CloseDialog, which lock again, and closing a dialog does not disturb the
  // loop. A change shows from the next frame.
  const std::vector<DesktopDialog> dialogs = OpenDialogs();
  const bool signedIn = IsSignedIn();
  const ImGuiIO& io = ImGui::GetIO();
  const ImVec2 centre{io.DisplaySize.x * 0.5F, io.DisplaySize.y * 0.5F};
  bool anyHovered = false;
  for (const DesktopDialog& dialog : dialogs) {
    // Centred only when it appears, so a dialog that the player has dragged stays where it was
    // put.
    ImGui::SetNextWindowPos(centre, ImGuiCond_Appearing, ImVec2(0.5F, 0.5F));
    ImGui::SetNextWindowSizeConstraints(ImVec2(320, 0), ImVec2(io.DisplaySize.x * 0.8F, io.DisplaySize.y * 0.8F));
    // The number keeps dialogs apart, as ImGui would merge windows of the same name.
    const std::string id = "##dialog" + std::to_string(dialog.Id);
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse;
    if (ImGui::Begin(id.c_str(), nullptr, kFlags)) {
      if (dialog.DialogKind == DesktopDialog::Kind::Message) {
        // A line grows to half the window before it wraps, as a phone's dialog does.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + io.DisplaySize.x * 0.5F);
        ImGui::TextUnformatted(dialog.Message.c_str());
        ImGui::PopTextWrapPos();
      } else {
        ImGui::TextUnformatted(signedIn ? "Signed in as a guest." : "Not signed in.");
        ImGui::Spacing();
        if (signedIn ? ImGui::Button("Sign out") : ImGui::Button("Sign in as a guest")) {
          if (signedIn) {
            SignOut();
          } else {
            SignInAsGuest();
          }
        }
        ImGui::SameLine();
        if (ImGui::Button("Close")) CloseDialog(dialog.Id);
      }
      anyHovered = anyHovered || ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows);
    }
    // ImGui wants End after every Begin, also when Begin returns false, so it stands outside the
    // condition.
    ImGui::End();
  }
  // A cancelable dialog closes, the newest first, on a tap beside the dialogs or on Escape.
  const bool cancel = (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !anyHovered) ||
                      ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
  // Only the newest dialog is considered: if that one is not cancelable, older ones beneath it
  // stay open too. One tap or key press closes one dialog.
  if (cancel && !dialogs.empty() && dialogs.back().Cancelable) CloseDialog(dialogs.back().Id);
}

}  // namespace platform

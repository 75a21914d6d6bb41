#include "platform/jni_bridge.h"

#include <jni.h>

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/text/utf.h"

namespace platform {
namespace {

constexpr jint kStatic = 0x0008;  // java.lang.reflect.Modifier.STATIC

// The calling thread's view of the machine, attached on first use for as long as the thread lives.
JNIEnv* EnvOf(JavaVM* machine) {
  JNIEnv* env = nullptr;
  if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
  struct Attachment {
    JavaVM* Machine = nullptr;
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() {
      if (Machine != nullptr) Machine->DetachCurrentThread();
    }
  };
  thread_local Attachment attachment;
  if (machine->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    throw engine::Error("This thread cannot be attached to the Java machine");
  }
  attachment.Machine = machine;
  return env;
}

// A global reference, let go from whichever thread drops the last copy.
class JniReference final : public JavaReference {
 public:
  JniReference(JavaVM* machine, jobject global) : _machine(machine), _global(global) {}
  ~JniReference() override { EnvOf(_machine)->DeleteGlobalRef(_global); }
  JniReference(const JniReference&) = delete;
  JniReference& operator=(const JniReference&) = delete;
  jobject Get() const { return _global; }

 private:
  JavaVM* _machine;
  jobject _global;
};

// The local references one bridge call makes go when it ends.
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv* env) : _env(env) { env->PushLocalFrame(32); }
  ~LocalFrame() { _env->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* _env;
};

jstring NewText(JNIEnv* env, std::string_view text) {
  const std::u16string units = engine::ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string TextOf(JNIEnv* env, jstring text) {
  const jsize length = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  std::u16string copy(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length));
  env->ReleaseStringChars(text, units);
  return engine::FromUtf16(copy);
}

// The tasks that Java runs and the queue that its messages go to belong to the process, as the machine does; the
// bridge that exists now serves them.
struct ProcessSide {
  std::shared_mutex Alive;
  std::mutex Mutex;
  GameMessageQueue* Queue = nullptr;
  std::map<jlong, std::function<void()>> Tasks;
  jlong LastTask = 0;
  jfieldID TaskId = nullptr;
};

ProcessSide& TheProcess() {
  static ProcessSide side;
  return side;
}

std::optional<std::string> OptionalText(JNIEnv* env, jstring text) {
  if (text == nullptr) return std::nullopt;
  return TextOf(env, text);
}

void JNICALL SendMessage(JNIEnv* env, jclass /*type*/, jstring object, jstring method, jstring message) {
  ProcessSide& side = TheProcess();
  GameMessage posted{OptionalText(env, object).value_or(""), OptionalText(env, method).value_or(""),
                     OptionalText(env, message)};
  const std::scoped_lock lock(side.Mutex);
  if (side.Queue != nullptr) side.Queue->Post(std::move(posted));
}

void JNICALL RunTask(JNIEnv* env, jobject self) {
  ProcessSide& side = TheProcess();
  const std::shared_lock alive(side.Alive);
  std::function<void()> task;
  {
    const std::scoped_lock lock(side.Mutex);
    const auto found = side.Tasks.find(env->GetLongField(self, side.TaskId));
    if (found == side.Tasks.end()) return;
    task = std::move(found->second);
    side.Tasks.erase(found);
  }
  try {
    task();
  } catch (const std::exception& error) {
    engine::LogError("A task that Java ran failed: {}", error.what());
  }
}

}  // namespace

struct JniBridge::State {
  JavaVM* Machine = nullptr;
  // Global references to the classes that reflection needs, and their methods.
  jclass ClassType = nullptr;
  jclass StringType = nullptr;
  jclass RunnableType = nullptr;
  jobject Loader = nullptr;
  jmethodID ForName = nullptr;
  jmethodID GetMethods = nullptr;
  jmethodID GetConstructors = nullptr;
  jmethodID GetField = nullptr;
  jmethodID GetName = nullptr;
  jmethodID IsPrimitive = nullptr;
  jmethodID IsInstance = nullptr;
  jmethodID IsAssignableFrom = nullptr;
  jmethodID MethodName = nullptr;
  jmethodID MethodParameters = nullptr;
  jmethodID MethodReturn = nullptr;
  jmethodID MethodModifiers = nullptr;
  jmethodID ConstructorParameters = nullptr;
  jmethodID FieldType = nullptr;
  jmethodID FieldModifiers = nullptr;
  jmethodID ToString = nullptr;
  jmethodID RunnableNew = nullptr;

  JNIEnv* Env() const { return EnvOf(Machine); }

  // A pending Java exception becomes a JavaError with Java's own text for it.
  void Check(JNIEnv* env) const {
    if (!env->ExceptionCheck()) return;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "java.lang.Throwable";
    auto written = static_cast<jstring>(env->CallObjectMethod(thrown, ToString));
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else if (written != nullptr) {
      text = TextOf(env, written);
    }
    throw JavaError(text);
  }

  jclass GlobalClass(JNIEnv* env, const char* name) const {
    jclass local = env->FindClass(name);
    Check(env);
    return static_cast<jclass>(env->NewGlobalRef(local));
  }

  jmethodID Method(JNIEnv* env, jclass type, const char* name, const char* signature) const {
    jmethodID method = env->GetMethodID(type, name, signature);
    Check(env);
    return method;
  }

  std::string NameOf(JNIEnv* env, jobject type) const {
    auto name = static_cast<jstring>(env->CallObjectMethod(type, GetName));
    Check(env);
    return TextOf(env, name);
  }

  JavaObject Hold(JNIEnv* env, jobject local) const {
    return JavaObject(std::make_shared<JniReference>(Machine, env->NewGlobalRef(local)));
  }

  // A String comes back as a text, null as nothing, anything else as a held object.
  JavaValue FromObject(JNIEnv* env, jobject local) const {
    if (local == nullptr) return {};
    if (env->IsInstanceOf(local, StringType)) return TextOf(env, static_cast<jstring>(local));
    return Hold(env, local);
  }

  bool Accepts(JNIEnv* env, jobject parameter, const JavaValue& argument) const {
    const bool primitive = env->CallBooleanMethod(parameter, IsPrimitive) != JNI_FALSE;
    Check(env);
    if (primitive) {
      static constexpr const char* kPrimitives[] = {"", "boolean", "byte", "short", "int", "long", "float", "double"};
      const std::size_t index = argument.index();
      return index >= 1 && index <= 7 && NameOf(env, parameter) == kPrimitives[index];
    }
    bool accepted = false;
    if (std::holds_alternative<std::monostate>(argument)) {
      accepted = true;
    } else if (std::holds_alternative<std::string>(argument)) {
      accepted = env->CallBooleanMethod(parameter, IsAssignableFrom, StringType) != JNI_FALSE;
    } else if (const auto* object = std::get_if<JavaObject>(&argument)) {
      accepted = env->CallBooleanMethod(parameter, IsInstance, Raw(*object)) != JNI_FALSE;
    }
    Check(env);
    return accepted;
  }

  static jobject Raw(const JavaObject& object) {
    if (object.IsNull()) return nullptr;
    const auto* reference = dynamic_cast<const JniReference*>(object.Reference());
    if (reference == nullptr) throw JavaError("java.lang.IllegalArgumentException: an object of another bridge");
    return reference->Get();
  }

  // Whether a method (or a constructor, for a null name) is the one asked for and takes the arguments; if so, the
  // name of its result's class ("void", "int", "java.lang.Object").
  bool Fits(JNIEnv* env, jobject member, const std::string* name, bool wantStatic, std::span<const JavaValue> arguments,
            std::string& result) const {
    if (name != nullptr) {
      auto memberName = static_cast<jstring>(env->CallObjectMethod(member, MethodName));
      Check(env);
      if (TextOf(env, memberName) != *name) return false;
      const bool isStatic = (env->CallIntMethod(member, MethodModifiers) & kStatic) != 0;
      Check(env);
      if (isStatic != wantStatic) return false;
    }
    auto parameters = static_cast<jobjectArray>(
        env->CallObjectMethod(member, name != nullptr ? MethodParameters : ConstructorParameters));
    Check(env);
    if (static_cast<std::size_t>(env->GetArrayLength(parameters)) != arguments.size()) return false;
    for (std::size_t p = 0; p < arguments.size(); ++p) {
      if (!Accepts(env, env->GetObjectArrayElement(parameters, static_cast<jsize>(p)), arguments[p])) return false;
    }
    result = "void";
    if (name != nullptr) {
      jobject returned = env->CallObjectMethod(member, MethodReturn);
      Check(env);
      result = NameOf(env, returned);
    }
    return true;
  }

  // The public method (or constructor, for a null name) of the class whose parameters take the arguments, with the
  // name of its result's class ("void", "int", "java.lang.Object").
  std::pair<jobject, std::string> Find(JNIEnv* env, jclass type, const std::string* name, bool wantStatic,
                                       std::span<const JavaValue> arguments) const {
    auto members =
        static_cast<jobjectArray>(env->CallObjectMethod(type, name != nullptr ? GetMethods : GetConstructors));
    Check(env);
    const jsize count = env->GetArrayLength(members);
    for (jsize i = 0; i < count; ++i) {
      // Each member's references go with it, but for the one that fits.
      env->PushLocalFrame(16);
      jobject member = env->GetObjectArrayElement(members, i);
      std::string result;
      bool fits = false;
      try {
        fits = Fits(env, member, name, wantStatic, arguments, result);
      } catch (...) {
        env->PopLocalFrame(nullptr);
        throw;
      }
      if (fits) return {env->PopLocalFrame(member), result};
      env->PopLocalFrame(nullptr);
    }
    throw JavaError("java.lang.NoSuchMethodError: " + NameOf(env, type) + "." + (name != nullptr ? *name : "<init>") +
                    " taking " + std::to_string(arguments.size()) + " such argument(s)");
  }

  std::vector<jvalue> Values(JNIEnv* env, std::span<const JavaValue> arguments) const {
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      std::visit(
          [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            jvalue& value = values[i];
            if constexpr (std::is_same_v<T, std::monostate>) {
              value.l = nullptr;
            } else if constexpr (std::is_same_v<T, bool>) {
              value.z = held ? JNI_TRUE : JNI_FALSE;
            } else if constexpr (std::is_same_v<T, std::int8_t>) {
              value.b = held;
            } else if constexpr (std::is_same_v<T, std::int16_t>) {
              value.s = held;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
              value.i = held;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
              value.j = held;
            } else if constexpr (std::is_same_v<T, float>) {
              value.f = held;
            } else if constexpr (std::is_same_v<T, double>) {
              value.d = held;
            } else if constexpr (std::is_same_v<T, std::string>) {
              value.l = NewText(env, held);
            } else {
              value.l = Raw(held);
            }
          },
          arguments[i]);
    }
    return values;
  }

  // Calls a method of a known result kind: 'V', 'Z', 'B', 'S', 'I', 'J', 'F', 'D', or 'L' for any object.
  JavaValue Invoke(JNIEnv* env, char kind, jclass type, jobject target, jmethodID method, const jvalue* values) const {
    const bool isStatic = target == nullptr;
    JavaValue result;
    switch (kind) {
      case 'V':
        isStatic ? env->CallStaticVoidMethodA(type, method, values) : env->CallVoidMethodA(target, method, values);
        break;
      case 'Z':
        result = (isStatic ? env->CallStaticBooleanMethodA(type, method, values)
                           : env->CallBooleanMethodA(target, method, values)) != JNI_FALSE;
        break;
      case 'B':
        result = static_cast<std::int8_t>(isStatic ? env->CallStaticByteMethodA(type, method, values)
                                                   : env->CallByteMethodA(target, method, values));
        break;
      case 'S':
        result = static_cast<std::int16_t>(isStatic ? env->CallStaticShortMethodA(type, method, values)
                                                    : env->CallShortMethodA(target, method, values));
        break;
      case 'I':
        result = static_cast<std::int32_t>(isStatic ? env->CallStaticIntMethodA(type, method, values)
                                                    : env->CallIntMethodA(target, method, values));
        break;
      case 'J':
        result = static_cast<std::int64_t>(isStatic ? env->CallStaticLongMethodA(type, method, values)
                                                    : env->CallLongMethodA(target, method, values));
        break;
      case 'F':
        result = isStatic ? env->CallStaticFloatMethodA(type, method, values)
                          : env->CallFloatMethodA(target, method, values);
        break;
      case 'D':
        result = isStatic ? env->CallStaticDoubleMethodA(type, method, values)
                          : env->CallDoubleMethodA(target, method, values);
        break;
      default: {
        jobject returned = isStatic ? env->CallStaticObjectMethodA(type, method, values)
                                    : env->CallObjectMethodA(target, method, values);
        Check(env);
        return FromObject(env, returned);
      }
    }
    Check(env);
    return result;
  }

  static char KindOf(const std::string& typeName) {
    static const std::map<std::string, char, std::less<>> kKinds = {{"void", 'V'},  {"boolean", 'Z'}, {"byte", 'B'},
                                                                    {"short", 'S'}, {"int", 'I'},     {"long", 'J'},
                                                                    {"float", 'F'}, {"double", 'D'}};
    const auto found = kKinds.find(typeName);
    return found != kKinds.end() ? found->second : 'L';
  }

  JavaValue ReadField(JNIEnv* env, jclass type, jobject target, std::string_view name) const {
    jstring fieldName = NewText(env, name);
    jobject field = env->CallObjectMethod(type, GetField, fieldName);
    Check(env);
    const bool isStatic = (env->CallIntMethod(field, FieldModifiers) & kStatic) != 0;
    Check(env);
    if (isStatic != (target == nullptr)) {
      throw JavaError("java.lang.IncompatibleClassChangeError: " + std::string(name));
    }
    jobject fieldType = env->CallObjectMethod(field, FieldType);
    Check(env);
    const jfieldID id = env->FromReflectedField(field);
    JavaValue result;
    switch (KindOf(NameOf(env, fieldType))) {
      case 'Z':
        result = (isStatic ? env->GetStaticBooleanField(type, id) : env->GetBooleanField(target, id)) != JNI_FALSE;
        break;
      case 'B':
        result = static_cast<std::int8_t>(isStatic ? env->GetStaticByteField(type, id) : env->GetByteField(target, id));
        break;
      case 'S':
        result =
            static_cast<std::int16_t>(isStatic ? env->GetStaticShortField(type, id) : env->GetShortField(target, id));
        break;
      case 'I':
        result = static_cast<std::int32_t>(isStatic ? env->GetStaticIntField(type, id) : env->GetIntField(target, id));
        break;
      case 'J':
        result =
            static_cast<std::int64_t>(isStatic ? env->GetStaticLongField(type, id) : env->GetLongField(target, id));
        break;
      case 'F':
        result = isStatic ? env->GetStaticFloatField(type, id) : env->GetFloatField(target, id);
        break;
      case 'D':
        result = isStatic ? env->GetStaticDoubleField(type, id) : env->GetDoubleField(target, id);
        break;
      default:
        return FromObject(env, isStatic ? env->GetStaticObjectField(type, id) : env->GetObjectField(target, id));
    }
    Check(env);
    return result;
  }

  JavaValue CallNamed(jclass type, jobject target, std::string_view method,
                      std::span<const JavaValue> arguments) const {
    JNIEnv* env = Env();
    const LocalFrame frame(env);
    const std::string name(method);
    if (target != nullptr) type = env->GetObjectClass(target);
    const auto [found, result] = Find(env, type, &name, target == nullptr, arguments);
    const jmethodID id = env->FromReflectedMethod(found);
    const std::vector<jvalue> values = Values(env, arguments);
    return Invoke(env, KindOf(result), type, target, id, values.data());
  }
};

JniBridge::JniBridge(JavaVM* machine) : _state(std::make_shared<State>()) {
  State& state = *_state;
  state.Machine = machine;
  JNIEnv* env = state.Env();
  const LocalFrame frame(env);
  state.ClassType = state.GlobalClass(env, "java/lang/Class");
  state.StringType = state.GlobalClass(env, "java/lang/String");
  jclass bridgeType = nullptr;
  try {
    bridgeType = state.GlobalClass(env, "org/vostel/bridge/NativeBridge");
    state.RunnableType = state.GlobalClass(env, "org/vostel/bridge/NativeRunnable");
  } catch (const JavaError& error) {
    throw engine::Error("The bridge's own Java classes are missing: {}", error.what());
  }
  jclass methodType = env->FindClass("java/lang/reflect/Method");
  jclass constructorType = env->FindClass("java/lang/reflect/Constructor");
  jclass fieldType = env->FindClass("java/lang/reflect/Field");
  jclass objectType = env->FindClass("java/lang/Object");
  state.Check(env);
  state.ForName = env->GetStaticMethodID(state.ClassType, "forName",
                                         "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  state.Check(env);
  state.GetMethods = state.Method(env, state.ClassType, "getMethods", "()[Ljava/lang/reflect/Method;");
  state.GetConstructors = state.Method(env, state.ClassType, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
  state.GetField = state.Method(env, state.ClassType, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  state.GetName = state.Method(env, state.ClassType, "getName", "()Ljava/lang/String;");
  state.IsPrimitive = state.Method(env, state.ClassType, "isPrimitive", "()Z");
  state.IsInstance = state.Method(env, state.ClassType, "isInstance", "(Ljava/lang/Object;)Z");
  state.IsAssignableFrom = state.Method(env, state.ClassType, "isAssignableFrom", "(Ljava/lang/Class;)Z");
  state.MethodName = state.Method(env, methodType, "getName", "()Ljava/lang/String;");
  state.MethodParameters = state.Method(env, methodType, "getParameterTypes", "()[Ljava/lang/Class;");
  state.MethodReturn = state.Method(env, methodType, "getReturnType", "()Ljava/lang/Class;");
  state.MethodModifiers = state.Method(env, methodType, "getModifiers", "()I");
  state.ConstructorParameters = state.Method(env, constructorType, "getParameterTypes", "()[Ljava/lang/Class;");
  state.FieldType = state.Method(env, fieldType, "getType", "()Ljava/lang/Class;");
  state.FieldModifiers = state.Method(env, fieldType, "getModifiers", "()I");
  state.ToString = state.Method(env, objectType, "toString", "()Ljava/lang/String;");
  state.RunnableNew = state.Method(env, state.RunnableType, "<init>", "(J)V");
  // Classes are looked up through the loader of the bridge's own, which is the application's, whatever the thread.
  jmethodID loaderOf = state.Method(env, state.ClassType, "getClassLoader", "()Ljava/lang/ClassLoader;");
  state.Loader = env->NewGlobalRef(env->CallObjectMethod(bridgeType, loaderOf));
  state.Check(env);

  const JNINativeMethod messages[] = {{const_cast<char*>("sendMessage"),
                                       const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                       reinterpret_cast<void*>(&SendMessage)}};
  const JNINativeMethod tasks[] = {
      {const_cast<char*>("run"), const_cast<char*>("()V"), reinterpret_cast<void*>(&RunTask)}};
  env->RegisterNatives(bridgeType, messages, 1);
  env->RegisterNatives(state.RunnableType, tasks, 1);
  state.Check(env);
  ProcessSide& side = TheProcess();
  const std::scoped_lock lock(side.Mutex);
  side.TaskId = env->GetFieldID(state.RunnableType, "id", "J");
  side.Queue = &Messages();
  env->DeleteGlobalRef(bridgeType);
  state.Check(env);
}

JniBridge::~JniBridge() {
  try {
    Release();
  } catch (const std::exception& error) {
    engine::LogError("The Java bridge cannot let go of its references: {}", error.what());
  }
}

void JniBridge::Release() {
  ProcessSide& side = TheProcess();
  {
    const std::scoped_lock lock(side.Mutex);
    if (side.Queue == &Messages()) side.Queue = nullptr;
    side.Tasks.clear();
  }
  // A task that is running now finishes before the bridge it calls goes.
  const std::unique_lock waiting(side.Alive);
  JNIEnv* env = _state->Env();
  for (jobject global : {static_cast<jobject>(_state->ClassType), static_cast<jobject>(_state->StringType),
                         static_cast<jobject>(_state->RunnableType), _state->Loader}) {
    if (global != nullptr) env->DeleteGlobalRef(global);
  }
}

JavaObject JniBridge::FindClass(std::string_view name) {
  const State& state = *_state;
  JNIEnv* env = state.Env();
  const LocalFrame frame(env);
  jobject found =
      env->CallStaticObjectMethod(state.ClassType, state.ForName, NewText(env, name), JNI_TRUE, state.Loader);
  state.Check(env);
  return state.Hold(env, found);
}

JavaValue JniBridge::GetStatic(const JavaObject& type, std::string_view field) {
  JNIEnv* env = _state->Env();
  const LocalFrame frame(env);
  return _state->ReadField(env, static_cast<jclass>(State::Raw(type)), nullptr, field);
}

JavaValue JniBridge::Get(const JavaObject& object, std::string_view field) {
  JNIEnv* env = _state->Env();
  const LocalFrame frame(env);
  jobject target = State::Raw(object);
  if (target == nullptr) throw JavaError("java.lang.NullPointerException: field " + std::string(field) + " of null");
  return _state->ReadField(env, env->GetObjectClass(target), target, field);
}

JavaValue JniBridge::CallStatic(const JavaObject& type, std::string_view method, std::span<const JavaValue> arguments) {
  return _state->CallNamed(static_cast<jclass>(State::Raw(type)), nullptr, method, arguments);
}

JavaValue JniBridge::Call(const JavaObject& object, std::string_view method, std::span<const JavaValue> arguments) {
  jobject target = State::Raw(object);
  if (target == nullptr) throw JavaError("java.lang.NullPointerException: " + std::string(method) + " of null");
  return _state->CallNamed(nullptr, target, method, arguments);
}

JavaObject JniBridge::New(const JavaObject& type, std::span<const JavaValue> arguments) {
  const State& state = *_state;
  JNIEnv* env = state.Env();
  const LocalFrame frame(env);
  auto raw = static_cast<jclass>(State::Raw(type));
  const jobject constructor = state.Find(env, raw, nullptr, false, arguments).first;
  const std::vector<jvalue> values = state.Values(env, arguments);
  jobject made = env->NewObjectA(raw, env->FromReflectedMethod(constructor), values.data());
  state.Check(env);
  return state.Hold(env, made);
}

JavaMethod JniBridge::GetMethod(const JavaObject& type, std::string_view name, std::string_view signature) {
  JNIEnv* env = _state->Env();
  const std::string methodName(name);
  const std::string methodSignature(signature);
  jmethodID method =
      env->GetMethodID(static_cast<jclass>(State::Raw(type)), methodName.c_str(), methodSignature.c_str());
  _state->Check(env);
  return {methodName, methodSignature,
          std::shared_ptr<const void>(static_cast<const void*>(method), [](const void*) {})};
}

JavaValue JniBridge::Call(const JavaObject& object, const JavaMethod& method, std::span<const JavaValue> arguments) {
  const State& state = *_state;
  JNIEnv* env = state.Env();
  const LocalFrame frame(env);
  jobject target = State::Raw(object);
  if (target == nullptr) throw JavaError("java.lang.NullPointerException: " + method.Name + " of null");
  const std::size_t close = method.Signature.find(')');
  const char kind =
      close != std::string::npos && close + 1 < method.Signature.size() ? method.Signature[close + 1] : 'V';
  const std::vector<jvalue> values = state.Values(env, arguments);
  auto* id = const_cast<jmethodID>(static_cast<const _jmethodID*>(method.Native.get()));
  return state.Invoke(env, kind == '[' ? 'L' : kind, nullptr, target, id, values.data());
}

JavaObject JniBridge::MakeRunnable(std::function<void()> task) {
  const State& state = *_state;
  ProcessSide& side = TheProcess();
  jlong id = 0;
  {
    const std::scoped_lock lock(side.Mutex);
    id = ++side.LastTask;
    side.Tasks.emplace(id, std::move(task));
  }
  JNIEnv* env = state.Env();
  const LocalFrame frame(env);
  jobject runnable = env->NewObject(state.RunnableType, state.RunnableNew, id);
  state.Check(env);
  return state.Hold(env, runnable);
}

std::string JniBridge::ClassName(const JavaObject& object) {
  JNIEnv* env = _state->Env();
  const LocalFrame frame(env);
  jobject target = State::Raw(object);
  if (target == nullptr) return "null";
  return _state->NameOf(env, env->GetObjectClass(target));
}

std::string JniBridge::ToText(const JavaObject& object) {
  JNIEnv* env = _state->Env();
  const LocalFrame frame(env);
  jobject target = State::Raw(object);
  if (target == nullptr) return "null";
  auto text = static_cast<jstring>(env->CallObjectMethod(target, _state->ToString));
  _state->Check(env);
  return text != nullptr ? TextOf(env, text) : "null";
}

}  // namespace platform

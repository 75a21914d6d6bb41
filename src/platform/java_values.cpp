#include "platform/java_values.h"

#include <fmt/core.h>

#include <limits>
#include <type_traits>

#include "engine/text/utf.h"

namespace platform {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string CharacterText(char32_t character) {
  std::string text;
  engine::AppendUtf8(text, character);
  return text;
}

// Java writes 1.0 for a whole double and keeps the shortest form that reads back; {} does the same but for the
// fraction.
template <class T>
std::string FloatText(T number) {
  std::string text = fmt::format("{}", number);
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::string TextForm(const SdkValue& value) {
  return std::visit(Overloaded{
                        [](std::monostate) -> std::string { return "null"; },
                        [](const std::string& text) { return text; },
                        [](bool truth) -> std::string { return truth ? "true" : "false"; },
                        [](std::uint8_t number) { return fmt::format("{}", static_cast<unsigned>(number)); },
                        [](std::int8_t number) { return fmt::format("{}", static_cast<int>(number)); },
                        [](float number) { return FloatText(number); },
                        [](double number) { return FloatText(number); },
                        [](const Decimal& decimal) { return decimal.Text; },
                        [](char32_t character) { return CharacterText(character); },
                        [](const SdkValue::Map& map) {
                          std::string text = "{";
                          for (const auto& [key, item] : map) {
                            if (text.size() > 1) text += ", ";
                            text += key + "=" + TextForm(item);
                          }
                          return text + "}";
                        },
                        [](const SdkValue::AnyMap& map) {
                          std::string text = "{";
                          for (const auto& [key, item] : map) {
                            if (text.size() > 1) text += ", ";
                            text += TextForm(key) + "=" + TextForm(item);
                          }
                          return text + "}";
                        },
                        [](const SdkValue::List& list) {
                          std::string text = "[";
                          for (const SdkValue& item : list) {
                            if (text.size() > 1) text += ", ";
                            text += TextForm(item);
                          }
                          return text + "]";
                        },
                        [](const SdkValue::Other& other) { return other.Text; },
                        [](auto number) { return fmt::format("{}", number); },
                    },
                    value.Value);
}

JavaObject JavaValues::Box(std::string_view type, JavaValue primitive) {
  const JavaValue argument[] = {std::move(primitive)};
  return JavaObjectOf(_bridge.CallStatic(_bridge.FindClass(type), "valueOf", argument));
}

JavaObject JavaValues::FromText(std::string_view type, std::string text) {
  const JavaValue argument[] = {std::move(text)};
  return _bridge.New(_bridge.FindClass(type), argument);
}

JavaObject JavaValues::NewMap() { return _bridge.New(_bridge.FindClass("java.util.HashMap"), {}); }

void JavaValues::Put(const JavaObject& map, JavaValue key, JavaValue value) {
  if (!_put) {
    _put = _bridge.GetMethod(_bridge.FindClass("java.util.HashMap"), "put",
                             "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  }
  const JavaValue arguments[] = {std::move(key), std::move(value)};
  _bridge.Call(map, *_put, arguments);
}

JavaValue JavaValues::ToJavaValue(const SdkValue& value) {
  return std::visit(
      Overloaded{
          [](std::monostate) -> JavaValue { return {}; },
          [](const std::string& text) -> JavaValue { return text; },
          [this](bool truth) -> JavaValue { return Box("java.lang.Boolean", truth); },
          [this](std::int8_t number) -> JavaValue { return Box("java.lang.Byte", number); },
          // Java's byte is signed: what does not fit takes a Short, as the wider unsigned kinds take the next class.
          [this](std::uint8_t number) -> JavaValue {
            if (number <= std::numeric_limits<std::int8_t>::max()) {
              return Box("java.lang.Byte", static_cast<std::int8_t>(number));
            }
            return Box("java.lang.Short", static_cast<std::int16_t>(number));
          },
          [this](std::int16_t number) -> JavaValue { return Box("java.lang.Short", number); },
          [this](std::uint16_t number) -> JavaValue {
            return Box("java.lang.Integer", static_cast<std::int32_t>(number));
          },
          [this](std::int32_t number) -> JavaValue { return Box("java.lang.Integer", number); },
          [this](std::uint32_t number) -> JavaValue {
            return Box("java.lang.Long", static_cast<std::int64_t>(number));
          },
          [this](std::int64_t number) -> JavaValue { return Box("java.lang.Long", number); },
          [this](std::uint64_t number) -> JavaValue {
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
              return Box("java.lang.Long", static_cast<std::int64_t>(number));
            }
            return FromText("java.math.BigInteger", fmt::format("{}", number));
          },
          [this](float number) -> JavaValue { return Box("java.lang.Float", number); },
          [this](double number) -> JavaValue { return Box("java.lang.Double", number); },
          [this](const Decimal& decimal) -> JavaValue { return FromText("java.math.BigDecimal", decimal.Text); },
          [](char32_t character) -> JavaValue { return CharacterText(character); },
          [this](const SdkValue::Map& map) -> JavaValue { return ConvertDictionaryToMap(map); },
          [this](const SdkValue::AnyMap& map) -> JavaValue {
            SdkValue::Map keyed;
            keyed.reserve(map.size());
            for (const auto& [key, item] : map) keyed.emplace_back(TextForm(key), item);
            return ConvertDictionaryToMap(keyed);
          },
          [this](const SdkValue::List& list) -> JavaValue {
            const JavaObject array = _bridge.New(_bridge.FindClass("java.util.ArrayList"), {});
            for (const SdkValue& item : list) {
              const JavaValue argument[] = {ToJavaValue(item)};
              _bridge.Call(array, "add", argument);
            }
            return array;
          },
          [](const SdkValue::Other& other) -> JavaValue { return other.Text; },
      },
      value.Value);
}

JavaObject JavaValues::ConvertDictionaryToMap(const TextMap& map) {
  JavaObject result = NewMap();
  for (const auto& [key, value] : map) Put(result, key, value);
  return result;
}

JavaObject JavaValues::ConvertDictionaryToMap(const SdkValue::Map& map) {
  JavaObject result = NewMap();
  for (const auto& [key, value] : map) Put(result, key, ToJavaValue(value));
  return result;
}

SdkValue::Map JavaValues::ConvertMapToDictionary(const JavaObject& map) {
  SdkValue::Map result;
  const JavaObject entries = JavaObjectOf(_bridge.Call(map, "entrySet"));
  const JavaObject iterator = JavaObjectOf(_bridge.Call(entries, "iterator"));
  while (JavaAs<bool>(_bridge.Call(iterator, "hasNext"))) {
    const JavaObject entry = JavaObjectOf(_bridge.Call(iterator, "next"));
    const JavaValue key = _bridge.Call(entry, "getKey");
    const JavaValue value = _bridge.Call(entry, "getValue");
    std::string keyText = std::holds_alternative<std::string>(key)  ? std::get<std::string>(key)
                          : std::holds_alternative<JavaObject>(key) ? _bridge.ToText(std::get<JavaObject>(key))
                                                                    : std::string("null");
    SdkValue converted;
    if (const auto* text = std::get_if<std::string>(&value)) {
      converted = *text;
    } else if (const auto* object = std::get_if<JavaObject>(&value)) {
      const std::string type =
          JavaAs<std::string>(_bridge.Call(JavaObjectOf(_bridge.Call(*object, "getClass")), "getSimpleName"));
      if (type == "Boolean") {
        converted = JavaAs<bool>(_bridge.Call(*object, "booleanValue"));
      } else if (type == "Integer") {
        converted = JavaAs<std::int32_t>(_bridge.Call(*object, "intValue"));
      } else if (type == "Long") {
        converted = JavaAs<std::int64_t>(_bridge.Call(*object, "longValue"));
      } else {
        converted = type;
      }
    }
    result.emplace_back(std::move(keyText), std::move(converted));
  }
  return result;
}

}  // namespace platform

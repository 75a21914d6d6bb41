#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A decimal number, kept as its exact decimal text ("3.333").
struct Decimal {
  std::string Text;
};

// A value of any kind that the game hands to the SDK's analytics, which take maps of text to anything. It keeps the
// kind the game gave, so the Java side gets the class that kind calls for.
struct SdkValue {
  // A map with text keys, in the order made.
  using Map = std::vector<std::pair<std::string, SdkValue>>;
  // A map whose keys are values of any kind.
  using AnyMap = std::vector<std::pair<SdkValue, SdkValue>>;
  using List = std::vector<SdkValue>;
  // Anything else, by its text form.
  struct Other {
    std::string Text;
  };

  using Data = std::variant<std::monostate, std::string, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                            std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal, char32_t,
                            Map, AnyMap, List, Other>;

  SdkValue() = default;
  // The kinds that Data holds; never an SdkValue itself, whose own copies and moves stay.
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, SdkValue> && std::is_constructible_v<Data, T>)
      SdkValue(T&& value)  // NOLINT(bugprone-forwarding-reference-overload): constrained as said
      : Value(std::forward<T>(value)) {}
  SdkValue(const char* text) : Value(std::string(text)) {}

  Data Value;
};

// The text form of a value: a text as itself, numbers in decimal, "true" or "false", "null" for none, a character
// as itself, and lists and maps as Java writes them ("[1, 2]", "{a=1}").
std::string TextForm(const SdkValue& value);

}  // namespace platform

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/sdk_value.h"

namespace platform::testing {

// Each kind of value the game hands to the SDK's analytics, with the Java class it must arrive as and what that
// object's toString gives. Both forms of the bridge are held to it.
struct ValueRow {
  const char* Name;
  SdkValue Value;
  const char* JavaClass;  // "" for null
  std::string JavaText;
};

// Beyond the basic plane: U+1D11E, the musical G clef, which Java holds as two UTF-16 units.
inline const std::string kClef = "\xF0\x9D\x84\x9E";

inline std::vector<ValueRow> ValueRows() {
  return {
      {"none", SdkValue(), "", "null"},
      {"text", SdkValue("Añ" + kClef), "java.lang.String", "Añ" + kClef},
      {"bool", SdkValue(true), "java.lang.Boolean", "true"},
      {"int8", SdkValue(std::int8_t{-5}), "java.lang.Byte", "-5"},
      {"uint8 small", SdkValue(std::uint8_t{7}), "java.lang.Byte", "7"},
      {"uint8 large", SdkValue(std::uint8_t{200}), "java.lang.Short", "200"},
      {"int16", SdkValue(std::int16_t{-300}), "java.lang.Short", "-300"},
      {"uint16", SdkValue(std::uint16_t{65535}), "java.lang.Integer", "65535"},
      {"int32", SdkValue(std::int32_t{1}), "java.lang.Integer", "1"},
      {"uint32", SdkValue(std::uint32_t{4'294'967'295U}), "java.lang.Long", "4294967295"},
      {"int64", SdkValue(std::numeric_limits<std::int64_t>::min()), "java.lang.Long", "-9223372036854775808"},
      {"uint64 small", SdkValue(std::uint64_t{5}), "java.lang.Long", "5"},
      {"uint64 at Long's end", SdkValue(std::uint64_t{9'223'372'036'854'775'807U}), "java.lang.Long",
       "9223372036854775807"},
      {"uint64 2^63", SdkValue(std::uint64_t{9'223'372'036'854'775'808U}), "java.math.BigInteger",
       "9223372036854775808"},
      {"uint64 max", SdkValue(std::numeric_limits<std::uint64_t>::max()), "java.math.BigInteger",
       "18446744073709551615"},
      {"float", SdkValue(3.5F), "java.lang.Float", "3.5"},
      {"double", SdkValue(3.333), "java.lang.Double", "3.333"},
      {"decimal", SdkValue(Decimal{"12345678901234567890.0001"}), "java.math.BigDecimal", "12345678901234567890.0001"},
      {"character", SdkValue(char32_t{0x1D11E}), "java.lang.String", kClef},
      {"map", SdkValue(SdkValue::Map{{"a", SdkValue(std::int32_t{1})}}), "java.util.HashMap", "{a=1}"},
      {"map with other keys", SdkValue(SdkValue::AnyMap{{SdkValue(std::int32_t{1}), SdkValue("x")}}),
       "java.util.HashMap", "{1=x}"},
      {"map with a missing key", SdkValue(SdkValue::AnyMap{{SdkValue(), SdkValue("y")}}), "java.util.HashMap",
       "{null=y}"},
      {"list", SdkValue(SdkValue::List{SdkValue(std::int32_t{1}), SdkValue("b")}), "java.util.ArrayList", "[1, b]"},
      {"anything else", SdkValue(SdkValue::Other{"Vostel"}), "java.lang.String", "Vostel"},
  };
}

}  // namespace platform::testing

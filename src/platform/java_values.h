#pragma once

#include <optional>

#include "platform/java_bridge.h"
#include "platform/sdk_records.h"
#include "platform/sdk_value.h"

namespace platform {

// How the game's values become Java's, for the SDK calls that take maps and boxed values. Each kind of value gets
// the Java class that holds it without loss: the unsigned kinds that Java lacks take the next wider class (an
// unsigned 64-bit value above Long's range a java.math.BigInteger), and a decimal a java.math.BigDecimal.
class JavaValues {
 public:
  explicit JavaValues(JavaBridge& bridge) : _bridge(bridge) {}

  JavaValue ToJavaValue(const SdkValue& value);
  // A new java.util.HashMap with the entries in order.
  JavaObject ConvertDictionaryToMap(const TextMap& map);
  JavaObject ConvertDictionaryToMap(const SdkValue::Map& map);
  // The reverse, from any java.util.Map: texts, truths, ints and longs come across as themselves; a value of any
  // other class is replaced by its class's simple name.
  SdkValue::Map ConvertMapToDictionary(const JavaObject& map);

 private:
  JavaObject Box(std::string_view type, JavaValue primitive);
  JavaObject FromText(std::string_view type, std::string text);
  JavaObject NewMap();
  void Put(const JavaObject& map, JavaValue key, JavaValue value);

  JavaBridge& _bridge;
  std::optional<JavaMethod> _put;
};

}  // namespace platform

#include "platform/java_bridge.h"

namespace platform {

std::string_view JavaKindName(const JavaValue& value) {
  static constexpr std::string_view kNames[] = {"null", "boolean", "byte",   "short",  "int",
                                                "long", "float",   "double", "String", "object"};
  return kNames[value.index()];
}

JavaObject JavaObjectOf(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  return JavaAs<JavaObject>(value);
}

}  // namespace platform

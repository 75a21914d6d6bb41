/*
 * Converts between JSON text and the records and text maps. Both reading paths go through
 * ParseRecordText, so text that is not JSON and JSON that is not an object end alike, as nothing.
 */
#include "platform/sdk_records.h"

#include "engine/base/error.h"
#include "engine/content/json.h"

namespace platform {
namespace detail {

std::optional<engine::Value> ParseRecordText(std::string_view json) {
  try {
    engine::Value value = engine::ParseJson(json);
    if (value.IsRecord()) return value;
  } catch (const engine::Error&) {
    // Not JSON: the callback carried no record.
  }
  return std::nullopt;
}

}  // namespace detail

namespace serialization {

std::string Json::Serialize(const TextMap& map) {
  engine::Value::Record record;
  record.reserve(map.size());
  for (const auto& [key, value] : map) record.emplace_back(key, value);
  return Write(record);
}

std::string Json::Write(const engine::Value& value) { return engine::WriteJson(value, /*indented=*/false); }

std::optional<TextMap> Json::DeserializeTextMap(std::string_view json) {
  const std::optional<engine::Value> record = detail::ParseRecordText(json);
  if (!record) return std::nullopt;
  TextMap map;
  for (const auto& [key, value] : record->AsRecord()) {
    // A text loses its quotes and anything else stays compact JSON: {"a":"x","b":5} gives a=x and
    // b=5.
    map.emplace_back(key, value.IsText() ? value.AsText() : Write(value));
  }
  return map;
}

}  // namespace serialization
}  // namespace platform

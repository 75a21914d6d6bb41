#include "engine/content/json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Names the key that a record holds twice, or returns nothing. Sorting views keeps this fast for records of many
// thousands of keys, such as a language's texts.
std::optional<std::string> FindRepeatedKey(const Value::Record& record) {
  std::vector<std::string_view> keys;
  keys.reserve(record.size());
  for (const Value::Entry& entry : record) keys.emplace_back(entry.first);
  std::ranges::sort(keys);
  const auto repeated = std::ranges::adjacent_find(keys);
  if (repeated == keys.end()) return std::nullopt;
  return std::string(*repeated);
}

// Builds Values straight from the parser's events, so no intermediate tree is made, and stops the parser as soon
// as the document goes too deep. The parser itself keeps its nesting on the heap, so neither side recurses.
class ValueBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  bool null() { return Add(Value()); }
  bool boolean(bool value) { return Add(Value(value)); }
  bool number_integer(number_integer_t value) { return Add(Value(std::int64_t{value})); }
  bool number_unsigned(number_unsigned_t value) {
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) return WholeOutOfRange();
    return Add(Value(static_cast<std::int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t& written) {
    // The parser turns a whole number too long for 64 bits into a double; that would quietly lose digits.
    if (written.find_first_of(".eE") == string_t::npos) return WholeOutOfRange();
    return Add(Value(value));
  }
  bool string(string_t& value) { return Add(Value(std::move(value))); }
  bool binary(binary_t& /*value*/) { return Fail("binary data"); }

  bool start_object(std::size_t /*size*/) { return Open(Value::Record{}); }
  bool key(string_t& name) {
    _open.back().Key = std::move(name);
    return true;
  }
  bool end_object() {
    if (auto repeated = FindRepeatedKey(std::get<Value::Record>(_open.back().Items))) {
      return Fail(fmt::format("the key \"{}\" appears twice in one record", *repeated));
    }
    return Close();
  }
  bool start_array(std::size_t /*size*/) { return Open(Value::List{}); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/, const nlohmann::detail::exception& e) {
    return Fail(ShortReason(e.what()));
  }

  Value Take() { return std::move(_result); }
  const std::string& Reason() const { return _reason; }

 private:
  struct Container {
    std::variant<Value::List, Value::Record> Items;
    std::string Key;
  };

  bool Add(Value value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (auto* list = std::get_if<Value::List>(&_open.back().Items)) {
      list->push_back(std::move(value));
    } else {
      std::get<Value::Record>(_open.back().Items).emplace_back(std::move(_open.back().Key), std::move(value));
    }
    return true;
  }

  bool Open(std::variant<Value::List, Value::Record> items) {
    if (_open.size() >= kMaxJsonDepth) return Fail(fmt::format("nested deeper than {}", kMaxJsonDepth));
    _open.push_back({std::move(items), {}});
    return true;
  }

  bool Close() {
    Value done = std::visit([](auto& items) { return Value(std::move(items)); }, _open.back().Items);
    _open.pop_back();
    return Add(std::move(done));
  }

  bool WholeOutOfRange() { return Fail("a whole number outside the 64-bit range"); }

  bool Fail(std::string reason) {
    _reason = std::move(reason);
    return false;
  }

  // The parser's messages read "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error
  // while parsing value - invalid literal; last read: 'tru,'". Keep the place and what went wrong; the last read
  // bytes are dropped, as they may be the very bytes that are not UTF-8.
  static std::string ShortReason(std::string_view message) {
    if (const auto start = message.find("] "); start != std::string_view::npos) message.remove_prefix(start + 2);
    if (message.starts_with("parse error ")) message.remove_prefix(std::string_view("parse error ").size());
    std::string_view place;
    if (const auto colon = message.find(": "); colon != std::string_view::npos && message.starts_with("at ")) {
      place = message.substr(0, colon);
      message.remove_prefix(colon + 2);
    }
    if (const auto dash = message.find(" - "); dash != std::string_view::npos) message.remove_prefix(dash + 3);
    if (const auto last = message.find("; last read"); last != std::string_view::npos)
      message = message.substr(0, last);
    return place.empty() ? std::string(message) : fmt::format("{}: {}", place, message);
  }

  std::vector<Container> _open;
  Value _result;
  std::string _reason;
};

Json ToJson(const Value& value, int depth) {
  switch (value.GetKind()) {
    case Value::Kind::Nil:
      return nullptr;
    case Value::Kind::Bool:
      return value.AsBool();
    case Value::Kind::Integer:
      return value.AsInteger();
    case Value::Kind::Number: {
      const double number = value.AsNumber();
      if (!std::isfinite(number)) throw Error("Cannot write {} as JSON: it is not a finite number", number);
      return number;
    }
    case Value::Kind::Text:
      return value.AsText();
    case Value::Kind::List:
    case Value::Kind::Record:
      break;
  }
  if (depth >= kMaxJsonDepth) throw Error("Cannot write JSON nested deeper than {}", kMaxJsonDepth);
  if (value.IsList()) {
    Json list = Json::array();
    for (const Value& item : value.AsList()) list.push_back(ToJson(item, depth + 1));
    return list;
  }
  const Value::Record& record = value.AsRecord();
  if (auto repeated = FindRepeatedKey(record)) {
    throw Error("Cannot write a record that holds the key \"{}\" twice as JSON", *repeated);
  }
  Json object = Json::object();
  // The keys are known to differ, so they go straight to the end instead of being searched for one by one.
  auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
  members.reserve(record.size());
  for (const auto& [key, item] : record) members.emplace_back(key, ToJson(item, depth + 1));
  return object;
}

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    const std::string& reason = builder.Reason();
    throw Error("Bad JSON{}{}", reason.starts_with("at line") ? " " : ": ", reason);
  }
  return builder.Take();
}

std::string WriteJson(const Value& value, bool indented) {
  const Json json = ToJson(value, 0);
  try {
    return json.dump(indented ? 4 : -1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::strict);
  } catch (const Json::type_error&) {
    throw Error("Cannot write JSON: a text in it is not valid UTF-8");
  }
}

}  // namespace engine

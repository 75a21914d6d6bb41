/*
 * Reads, changes, compares and prints Value, whose kind is the index of the variant's active
 * alternative. Accessors check the kind first and throw with ToString's rendering, which in turn
 * calls only the accessor that fits the kind. Lists and records sit behind shared pointers: reads
 * use the shared contents directly, while Append and Set go through Unshare before they write.
 */
#include "engine/content/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/error.h"

namespace engine {
namespace {

template <class T>
T& Unshare(std::shared_ptr<T>& shared) {
  if (shared.use_count() != 1) shared = std::make_shared<T>(*shared);
  return *shared;
}

}  // namespace

std::string SourcePlace::ToString() const {
  if (!IsKnown()) return {};
  return Line > 0 ? fmt::format("{}:{}", File, Line) : File;
}

std::string_view Value::KindName(Kind kind) {
  // The order must match Kind, and Kind that of the alternatives in Data.
  constexpr std::array<std::string_view, 7> kNames{"nothing", "a truth value", "a whole number", "a number",
                                                   "a text",  "a list",        "a record"};
  return kNames.at(static_cast<std::size_t>(kind));
}

bool Value::AsBool() const {
  if (!IsBool()) throw Error("Expected a truth value, found {}", ToString());
  return std::get<bool>(_data);
}

std::int64_t Value::AsInteger() const {
  if (IsInteger()) return std::get<std::int64_t>(_data);
  if (GetKind() == Kind::Number) {
    const double number = std::get<double>(_data);
    // 3.0 gives 3 and 3.5 throws. NaN fails the first test and infinity the second; the bound lies
    // just below 2^63, so the cast cannot overflow.
    if (std::trunc(number) == number && std::abs(number) < 9.2e18) return static_cast<std::int64_t>(number);
  }
  throw Error("Expected a whole number, found {}", ToString());
}

double Value::AsNumber() const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(_data));
  if (GetKind() != Kind::Number) throw Error("Expected a number, found {}", ToString());
  return std::get<double>(_data);
}

const std::string& Value::AsText() const {
  if (!IsText()) throw Error("Expected a text, found {}", ToString());
  return std::get<std::string>(_data);
}

const Value::List& Value::AsList() const {
  if (!IsList()) throw Error("Expected a list, found {}", ToString());
  return *std::get<std::shared_ptr<List>>(_data);
}

const Value::Record& Value::AsRecord() const {
  if (!IsRecord()) throw Error("Expected a record, found {}", ToString());
  return *std::get<std::shared_ptr<Record>>(_data);
}

const Value* Value::Find(std::string_view key) const {
  if (!IsRecord()) return nullptr;
  const Record& record = AsRecord();
  const auto found = std::ranges::find(record, key, &Entry::first);
  return found != record.end() ? &found->second : nullptr;
}

void Value::Append(Value item) {
  if (!IsList()) throw Error("Cannot append to {}", ToString());
  // The item came by value, so v.Append(v) holds a second share, forces a copy and makes no cycle.
  Unshare(std::get<std::shared_ptr<List>>(_data)).push_back(std::move(item));
}

void Value::Set(std::string_view key, Value item) {
  if (!IsRecord()) throw Error("Cannot set {} of {}", key, ToString());
  Record& record = Unshare(std::get<std::shared_ptr<Record>>(_data));
  const auto found = std::ranges::find(record, key, &Entry::first);
  if (found != record.end()) {
    // Replacing keeps the entry's position; a new name goes to the end.
    found->second = std::move(item);
  } else {
    record.emplace_back(std::string(key), std::move(item));
  }
}

const SourcePlace& Value::Place() const {
  static const SourcePlace kUnknown;
  return _place ? *_place : kUnknown;
}

void Value::SetPlace(SourcePlace place) { _place = std::make_shared<const SourcePlace>(std::move(place)); }

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::Nil:
      return "nil";
    case Kind::Bool:
      return AsBool() ? "true" : "false";
    case Kind::Integer:
      return fmt::format("{}", AsInteger());
    case Kind::Number:
      return fmt::format("{}", AsNumber());
    case Kind::Text: {
      constexpr std::size_t kShown = 60;
      const std::string& text = AsText();
      // The limit counts bytes: 60 are shown whole, 61 are cut to 60 and dots.
      return text.size() <= kShown ? fmt::format("\"{}\"", text) : fmt::format("\"{}...\"", text.substr(0, kShown));
    }
    case Kind::List:
      return fmt::format("a list of {}", AsList().size());
    case Kind::Record:
      return fmt::format("a record of {}", AsRecord().size());
  }
  return {};
}

bool operator==(const Value& a, const Value& b) {
  if (a.GetKind() != b.GetKind()) return false;
  switch (a.GetKind()) {
    case Value::Kind::List:
      return a.AsList() == b.AsList();
    case Value::Kind::Record:
      return a.AsRecord() == b.AsRecord();
    // Compares plain contents; here lists and records would compare by pointer, hence their own
    // cases. Kinds must match, so 1 differs from 1.0, and places are ignored.
    default:
      return a._data == b._data;
  }
}

}  // namespace engine

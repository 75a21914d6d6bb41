#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Where a piece of content was written, so that a fault in it can be reported where the author can find it.
struct SourcePlace {
  std::string File;
  int Line = 0;

  bool IsKnown() const { return !File.empty(); }
  // "screens/menu.lua:12", or "" when unknown.
  std::string ToString() const;
};

// A plain value as content, saved records and scripts exchange it: nothing, a truth, a whole number, a number, a
// text, a list, or a record of named values in the order they were written. Values are cheap to copy: lists and
// records share their contents until one of the copies is changed.
class Value {
 public:
  enum class Kind { Nil, Bool, Integer, Number, Text, List, Record };
  using List = std::vector<Value>;
  using Entry = std::pair<std::string, Value>;
  using Record = std::vector<Entry>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool value) : _data(value) {}
  Value(int value) : _data(std::int64_t{value}) {}
  Value(std::int64_t value) : _data(value) {}
  Value(double value) : _data(value) {}
  Value(std::string value) : _data(std::move(value)) {}
  Value(std::string_view value) : _data(std::string(value)) {}
  Value(const char* value) : _data(std::string(value)) {}
  Value(List list) : _data(std::make_shared<List>(std::move(list))) {}
  Value(Record record) : _data(std::make_shared<Record>(std::move(record))) {}

  static Value MakeList() { return Value(List{}); }
  static Value MakeRecord() { return Value(Record{}); }

  Kind GetKind() const { return static_cast<Kind>(_data.index()); }
  bool IsNil() const { return GetKind() == Kind::Nil; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInteger() const { return GetKind() == Kind::Integer; }
  // A whole number or a number.
  bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Number; }
  bool IsText() const { return GetKind() == Kind::Text; }
  bool IsList() const { return GetKind() == Kind::List; }
  bool IsRecord() const { return GetKind() == Kind::Record; }

  // These throw an Error that names the kind found when the value is of another kind. A number converts to a whole
  // number only when it has no fraction.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsText() const;
  const List& AsList() const;
  const Record& AsRecord() const;

  // The entry of a record, or nullptr when the record has none by that name or this is no record.
  const Value* Find(std::string_view key) const;
  // Appends to a list, or sets an entry of a record (replacing one of the same name in place).
  void Append(Value item);
  void Set(std::string_view key, Value item);

  // Where this value was written in the content, when it came from there.
  const SourcePlace& Place() const;
  void SetPlace(SourcePlace place);

  // "a whole number", "a text" and so on, for messages.
  static std::string_view KindName(Kind kind);
  // A short, readable rendering for messages and logs.
  std::string ToString() const;

  friend bool operator==(const Value& a, const Value& b);

 private:
  // Shared contents are copied before a change, so no copy sees another one's changes.
  using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<List>,
                            std::shared_ptr<Record>>;
  Data _data;
  std::shared_ptr<const SourcePlace> _place;
};

}  // namespace engine

/*
 * Moves data between plain Values and C++ objects by way of type descriptions. A TypeDescription
 * walks its fields and hands each one's address to that field's FieldType, which reads, writes,
 * copies or re-points it; a record field leads into another TypeDescription, so nesting is
 * recursion. Reading carries a ReadContext, which tracks the current entry and place and collects
 * faults instead of stopping at the first. Work that needs the finished tree is deferred there and
 * adds to the same faults, so check them after RunDeferred.
 */
#include "engine/content/description.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>

#include "engine/base/geometry.h"
#include "engine/world/component.h"

namespace engine {
namespace {

// Holds bare pointers, so a registered description must live as long as lookups go on;
// DescriptionOf passes function-local statics. The mutex guards the map, not the descriptions.
struct Registry {
  std::mutex Mutex;
  std::unordered_map<std::type_index, const TypeDescription*> Descriptions;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Bytes above 127 go through unsigned char because std::tolower is undefined for most negative
// values.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Reads numbers as a list of two to four entries, for points, colours and edges.
bool ReadNumbers(const Value& value, std::span<float> numbers, std::size_t least) {
  if (!value.IsList()) return false;
  const Value::List& list = value.AsList();
  // The span's size is the upper limit: four slots with a least of 3 accept three or four entries.
  // Slots without an entry keep what the caller put there. A failure halfway leaves the span
  // partly filled, so callers pass a scratch array and not the target.
  if (list.size() < least || list.size() > numbers.size()) return false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].IsNumber()) return false;
    numbers[i] = static_cast<float>(list[i].AsNumber());
  }
  return true;
}

Value WriteNumbers(std::initializer_list<float> numbers) {
  Value::List list;
  for (const float number : numbers) list.emplace_back(static_cast<double>(number));
  return list;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool ReadHexColor(std::string_view text, Color& color) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Each pair of digits makes a channel: "#ff8000" gives 255, 128 and 0, so about 1, 0.5 and 0,
  // and alpha stays 1. The caller's colour is set only once every digit has passed.
  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]);
    const int low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return false;
    channels.at(i) = static_cast<float>(high * 16 + low) / 255.0F;
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

// Takes any number without a fraction: 3.0 is stored as 3, while 3.5 is reported and the target
// left alone. NaN is reported too, as it never equals itself. Values that are integers already
// skip the double when stored, since a double holds whole numbers exactly only up to 2^53.
template <class Integer>
void ReadInteger(const Value& value, void* target, ReadContext& context, std::string_view name) {
  if (value.IsNumber()) {
    const double number = value.AsNumber();
    if (std::trunc(number) == number && number >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
        number <= static_cast<double>(std::numeric_limits<Integer>::max())) {
      *static_cast<Integer*>(target) =
          value.IsInteger() ? static_cast<Integer>(value.AsInteger()) : static_cast<Integer>(number);
      return;
    }
  }
  detail::ReportWrongKind(context, name, value);
}

}  // namespace

// ---- TypeDescription

std::unique_ptr<Component> TypeDescription::CreateComponent() const {
  // The maker is also empty for a component type that is abstract or has no default constructor,
  // so callers must expect nullptr there too.
  return _createComponent ? std::unique_ptr<Component>(_createComponent()) : nullptr;
}

// When a name occurs twice the first one wins, so a field taken over by an earlier Base() hides a
// later one of the same name.
const FieldDescription* TypeDescription::FindField(std::string_view name) const {
  const auto found = std::ranges::find(_fields, name, &FieldDescription::Name);
  return found != _fields.end() ? &*found : nullptr;
}

const MethodDescription* TypeDescription::FindMethod(std::string_view name) const {
  const auto found = std::ranges::find(_methods, name, &MethodDescription::Name);
  return found != _methods.end() ? &*found : nullptr;
}

// Fields the record leaves out keep the target's present values. A bad entry does not stop the
// rest, so a target may be partly updated when faults are reported.
void TypeDescription::Read(const Value& record, void* target, ReadContext& context) const {
  if (!record.IsRecord()) {
    detail::ReportWrongKind(context, _name, record);
    return;
  }
  for (const auto& [key, value] : record.AsRecord()) {
    // Lasts for one entry, so that faults name it. A value that does not know where it was written
    // falls back on the record's place.
    const ReadContext::Scope scope(context, "." + key, value.Place().IsKnown() ? value.Place() : record.Place());
    const FieldDescription* field = FindField(key);
    if (field == nullptr) {
      context.Report(fmt::format("{} has no field {}", _name, key));
      continue;
    }
    field->Type->Read(value, field->Address(target), context);
  }
}

// The const_cast is needed because Address takes a plain pointer; the field type's Write receives
// it as const again.
Value TypeDescription::Write(const void* source) const {
  Value::Record record;
  record.reserve(_fields.size());
  for (const FieldDescription& field : _fields) {
    record.emplace_back(field.Name, field.Type->Write(field.Address(const_cast<void*>(source))));
  }
  return record;
}

// Copies described fields only; other members of the target stay as they are. To re-point
// references within a copied subtree, run Remap on the target afterwards.
void TypeDescription::Copy(const void* source, void* target) const {
  for (const FieldDescription& field : _fields) {
    field.Type->Copy(field.Address(const_cast<void*>(source)), field.Address(target));
  }
}

void TypeDescription::Remap(void* target, const Remapper& remapper) const {
  for (const FieldDescription& field : _fields) field.Type->Remap(field.Address(target), remapper);
}

// The owner must be the address of the described type itself, as Owner() gives it for a component,
// because Invoke casts the untyped pointer straight back to that type.
Value TypeDescription::Call(void* owner, std::string_view method, std::span<const Value> arguments) const {
  const MethodDescription* found = FindMethod(method);
  if (found == nullptr) throw Error("{} has no method {}", _name, method);
  return found->Invoke(owner, arguments);
}

// Finds only types whose DescriptionOf has already run, since that registers them. The pointer
// stays good after the lock is released, as entries are never removed.
const TypeDescription* FindDescription(std::type_index type) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.Mutex);
  const auto found = registry.Descriptions.find(type);
  return found != registry.Descriptions.end() ? found->second : nullptr;
}

// ---- ReadContext

std::string ReadContext::Fault::ToString() const {
  const std::string where = Place.ToString();
  if (where.empty()) return Entry.empty() ? Message : fmt::format("{}: {}", Entry, Message);
  return Entry.empty() ? fmt::format("{}: {}", where, Message) : fmt::format("{}: {}: {}", where, Entry, Message);
}

ReadContext::Scope::Scope(ReadContext& context, std::string_view entry, const SourcePlace& place)
    : _context(context), _entryLength(context._entry.size()), _place(context._place) {
  // A path step starts with "." or "[" when it names a field or an item, and with "/" between objects. An empty
  // step only moves the place, as for a record read on its own that knows where it was written.
  if (!context._entry.empty() && !entry.empty() && entry.front() != '.' && entry.front() != '[') context._entry += '/';
  context._entry += entry;
  if (place.IsKnown()) context._place = place;
}

// Cutting back to the saved length also drops the "/" that was added: "Panel/Button" becomes
// "Panel" again. This is right only when scopes end in the reverse order of their making, as
// nested locals do.
ReadContext::Scope::~Scope() {
  _context._entry.resize(_entryLength);
  _context._place = std::move(_place);
}

void ReadContext::Report(std::string message) { _faults.push_back({_place, _entry, std::move(message)}); }

std::string ReadContext::Summary() const {
  std::string summary;
  for (const Fault& fault : _faults) {
    if (!summary.empty()) summary += '\n';
    summary += fault.ToString();
  }
  return summary;
}

void ReadContext::ThrowIfFaulty() const {
  if (HasFaults()) throw Error("{}", Summary());
}

// The work may run long after the present scopes have ended, so whatever it captures by reference
// must live until RunDeferred.
void ReadContext::Defer(std::function<void(ReadContext&)> work) {
  _deferred.push_back({_entry, _place, std::move(work)});
}

void ReadContext::RunDeferred() {
  // Deferred work may defer more; it runs too.
  for (std::size_t i = 0; i < _deferred.size(); ++i) {
    // The work may grow _deferred and so move its elements. That is why the item is taken out
    // first and the loop goes by index, asking for the size anew each round.
    Deferred deferred = std::move(_deferred[i]);
    // Faults from the work then name the spot where it was deferred, not the one where it runs.
    const std::string entry = std::exchange(_entry, deferred.Entry);
    SourcePlace place = std::exchange(_place, deferred.Place);
    deferred.Work(*this);
    _entry = entry;
    _place = std::move(place);
  }
  _deferred.clear();
}

// ---- EnumDescription

EnumDescription::EnumDescription(std::string name, std::string_view enumerators) : _name(std::move(name)) {
  // Counts as C++ does: "A, B = 5, C" gives A 0, B 5 and C 6, because from_chars writes the 5 into
  // next, which is then stored and raised by one.
  std::int64_t next = 0;
  while (!enumerators.empty()) {
    const std::size_t comma = enumerators.find(',');
    std::string_view item = Trim(enumerators.substr(0, comma));
    enumerators = comma == std::string_view::npos ? std::string_view() : enumerators.substr(comma + 1);
    // A trailing comma in the list leaves an empty item.
    if (item.empty()) continue;
    const std::size_t equals = item.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view number = Trim(item.substr(equals + 1));
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), next);
      // The whole text after "=" must be one decimal number. "0x10" stops at the x and "A + 1" has
      // no leading digit, so both throw instead of giving a wrong value.
      if (error != std::errc() || end != number.data() + number.size()) {
        throw Error("The enumeration {} gives its member {} a value that is not a plain number", _name, item);
      }
      item = Trim(item.substr(0, equals));
    }
    _members.push_back({std::string(item), next++});
  }
}

std::string EnumDescription::NameOf(std::int64_t value) const {
  const Member* member = Find(value);
  return member != nullptr ? member->Name : fmt::format("{}", value);
}

const EnumDescription::Member* EnumDescription::Find(std::string_view name, bool ignoreCase) const {
  const auto found = std::ranges::find_if(_members, [&](const Member& member) {
    return ignoreCase ? EqualIgnoringCase(member.Name, name) : member.Name == name;
  });
  return found != _members.end() ? &*found : nullptr;
}

// Members may share a number; the one listed first is found, and so gives NameOf its answer.
const EnumDescription::Member* EnumDescription::Find(std::int64_t value) const {
  const auto found = std::ranges::find(_members, value, &Member::Value);
  return found != _members.end() ? &*found : nullptr;
}

// ---- Field types

namespace detail {

// A second call for the same type changes nothing, as emplace keeps the first entry. DescriptionOf
// calls this after Describe has returned, so the lock is not held while other types are being
// described.
void RegisterDescription(const TypeDescription& description) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.Mutex);
  registry.Descriptions.emplace(description.Type(), &description);
}

std::string PlainTypeName(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free. If it fails, the raw type
  // name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const std::size_t templateStart = name.find('<');
  // Takes the last "::" before any "<", so "engine::List<engine::Image>" gives
  // "List<engine::Image>" and not "Image>".
  const std::size_t last = name.rfind("::", templateStart);
  return last == std::string::npos ? name : name.substr(last + 2);
}

void ReportWrongKind(ReadContext& context, std::string_view expected, const Value& value) {
  context.Report(fmt::format("expected {}, found {}", expected, value.ToString()));
}

template <>
std::string PlainFieldType<bool>::Name() const {
  return "a truth value";
}
template <>
void PlainFieldType<bool>::Read(const Value& value, void* target, ReadContext& context) const {
  if (!value.IsBool()) return ReportWrongKind(context, Name(), value);
  *static_cast<bool*>(target) = value.AsBool();
}
template <>
Value PlainFieldType<bool>::Write(const void* source) const {
  return *static_cast<const bool*>(source);
}

template <>
std::string PlainFieldType<int>::Name() const {
  return "a whole number";
}
template <>
void PlainFieldType<int>::Read(const Value& value, void* target, ReadContext& context) const {
  ReadInteger<int>(value, target, context, Name());
}
template <>
Value PlainFieldType<int>::Write(const void* source) const {
  return *static_cast<const int*>(source);
}

template <>
std::string PlainFieldType<std::int64_t>::Name() const {
  return "a whole number";
}
template <>
void PlainFieldType<std::int64_t>::Read(const Value& value, void* target, ReadContext& context) const {
  ReadInteger<std::int64_t>(value, target, context, Name());
}
template <>
Value PlainFieldType<std::int64_t>::Write(const void* source) const {
  return *static_cast<const std::int64_t*>(source);
}

template <>
std::string PlainFieldType<float>::Name() const {
  return "a number";
}
template <>
void PlainFieldType<float>::Read(const Value& value, void* target, ReadContext& context) const {
  if (!value.IsNumber()) return ReportWrongKind(context, Name(), value);
  *static_cast<float*>(target) = static_cast<float>(value.AsNumber());
}
template <>
Value PlainFieldType<float>::Write(const void* source) const {
  // Widening is exact, so a finite float reads back unchanged, though 0.1F is written as about
  // 0.10000000149.
  return static_cast<double>(*static_cast<const float*>(source));
}

template <>
std::string PlainFieldType<double>::Name() const {
  return "a number";
}
template <>
void PlainFieldType<double>::Read(const Value& value, void* target, ReadContext& context) const {
  if (!value.IsNumber()) return ReportWrongKind(context, Name(), value);
  *static_cast<double*>(target) = value.AsNumber();
}
template <>
Value PlainFieldType<double>::Write(const void* source) const {
  return *static_cast<const double*>(source);
}

template <>
std::string PlainFieldType<std::string>::Name() const {
  return "a text";
}
template <>
void PlainFieldType<std::string>::Read(const Value& value, void* target, ReadContext& context) const {
  if (!value.IsText()) return ReportWrongKind(context, Name(), value);
  *static_cast<std::string*>(target) = value.AsText();
}
template <>
Value PlainFieldType<std::string>::Write(const void* source) const {
  return *static_cast<const std::string*>(source);
}

template <>
std::string PlainFieldType<Vec2>::Name() const {
  return "a point { x, y }";
}
template <>
void PlainFieldType<Vec2>::Read(const Value& value, void* target, ReadContext& context) const {
  std::array<float, 2> numbers{};
  if (!ReadNumbers(value, numbers, 2)) return ReportWrongKind(context, Name(), value);
  *static_cast<Vec2*>(target) = {numbers[0], numbers[1]};
}
template <>
Value PlainFieldType<Vec2>::Write(const void* source) const {
  const auto& point = *static_cast<const Vec2*>(source);
  return WriteNumbers({point.X, point.Y});
}

template <>
std::string PlainFieldType<Color>::Name() const {
  return "a colour { r, g, b, a } or \"#rrggbb\"";
}
template <>
void PlainFieldType<Color>::Read(const Value& value, void* target, ReadContext& context) const {
  std::array<float, 4> numbers{1, 1, 1, 1};
  auto& color = *static_cast<Color*>(target);
  // A text that is no valid hex colour falls through to ReadNumbers, which rejects it for not
  // being a list, so one report serves both forms.
  if (value.IsText() && ReadHexColor(value.AsText(), color)) return;
  // Three entries are enough: { 1, 0.5, 0 } keeps the alpha of 1 that the array started with.
  if (!ReadNumbers(value, numbers, 3)) return ReportWrongKind(context, Name(), value);
  color = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
template <>
Value PlainFieldType<Color>::Write(const void* source) const {
  const auto& color = *static_cast<const Color*>(source);
  // The list form is used whatever was read: "#ff0000" is written as { 1, 0, 0, 1 }.
  return WriteNumbers({color.R, color.G, color.B, color.A});
}

template <>
std::string PlainFieldType<Edges>::Name() const {
  return "edges { left, top, right, bottom }";
}
template <>
void PlainFieldType<Edges>::Read(const Value& value, void* target, ReadContext& context) const {
  std::array<float, 4> numbers{};
  // A lone number serves all four sides, so 8 means { 8, 8, 8, 8 }; a list must have exactly four
  // entries.
  if (value.IsNumber())
    numbers.fill(static_cast<float>(value.AsNumber()));
  else if (!ReadNumbers(value, numbers, 4))
    return ReportWrongKind(context, Name(), value);
  *static_cast<Edges*>(target) = {numbers[0], numbers[1], numbers[2], numbers[3]};
}
template <>
Value PlainFieldType<Edges>::Write(const void* source) const {
  const auto& edges = *static_cast<const Edges*>(source);
  return WriteNumbers({edges.Left, edges.Top, edges.Right, edges.Bottom});
}

template <>
std::string PlainFieldType<Value>::Name() const {
  return "any value";
}
template <>
void PlainFieldType<Value>::Read(const Value& value, void* target, ReadContext& /*context*/) const {
  *static_cast<Value*>(target) = value;
}
template <>
Value PlainFieldType<Value>::Write(const void* source) const {
  return *static_cast<const Value*>(source);
}

// The header only declares Name, Read and Write, so a type that reaches the last branch of
// FieldTypeOf without being defined here fails to link. A new plain type needs its three
// specialisations above and a line in this list.
template class PlainFieldType<bool>;
template class PlainFieldType<int>;
template class PlainFieldType<std::int64_t>;
template class PlainFieldType<float>;
template class PlainFieldType<double>;
template class PlainFieldType<std::string>;
template class PlainFieldType<Vec2>;
template class PlainFieldType<Color>;
template class PlainFieldType<Edges>;
template class PlainFieldType<Value>;

}  // namespace detail
}  // namespace engine

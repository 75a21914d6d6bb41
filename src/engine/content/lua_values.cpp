/*
 * Converts between Lua stack values and engine Values, and works out source places and value names
 * for messages. PushValue builds Lua tables from lists and records and notes the place of those
 * that have one in a weak registry table; ToValue reads tables back through a Reader, which looks
 * the places up there again. CreatePlaceStamps has to run on a state before either conversion,
 * because both fetch that table without checking for it. PushValue leaves one new value on the
 * stack, while ToValue returns with the stack as it found it.
 */
#include "engine/content/lua_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <lua.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace engine::lua_detail {
namespace {

// Deep enough for any content; shallow enough that a runaway recursion stops long before the C stack does.
constexpr std::size_t kMaxDepth = 100;

// The registry key of the weak table from content tables to "file:line".
const char kPlaceStampsKey = 0;

// Decides whether a key can be shown as .key in an error path or needs brackets and quotes; an
// empty key needs them.
bool IsIdentifier(std::string_view text) {
  const auto isStart = [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isPart = [&](char c) { return isStart(c) || (c >= '0' && c <= '9'); };
  return !text.empty() && isStart(text.front()) && std::all_of(text.begin() + 1, text.end(), isPart);
}

// Splits at the last colon because the file part may hold colons itself: "C:/a.lua:12" gives
// "C:/a.lua" and 12. A stamp without a colon gives an empty place.
SourcePlace ParseStamp(std::string_view stamp) {
  const std::size_t colon = stamp.rfind(':');
  if (colon == std::string_view::npos) return {};
  return {std::string(stamp.substr(0, colon)), std::atoi(std::string(stamp.substr(colon + 1)).c_str())};
}

std::string FileOfSource(const char* source, const char* shortSource) {
  // Chunks are named "@path"; anything else is shown as Lua shortens it.
  if (source != nullptr && (source[0] == '@' || source[0] == '=')) return source + 1;
  return shortSource;
}

// Walks one table tree, keeping the way down for messages and the tables open on it to catch cycles.
class Reader {
 public:
  // Leaves the stamp table on the stack for as long as the reader works, so whoever creates a
  // reader must reset the stack top afterwards.
  Reader(lua_State* state, std::string_view what) : _state(state), _what(what) {
    lua_rawgetp(_state, LUA_REGISTRYINDEX, &kPlaceStampsKey);
    _stamps = lua_gettop(_state);
  }

  // The index must be absolute, since reading a table pushes keys and values that would shift a
  // relative one. The integer 3 stays an integer and 3.0 becomes a double.
  Value Read(int index, const SourcePlace& inherited) {
    switch (lua_type(_state, index)) {
      case LUA_TNIL:
        return {};
      case LUA_TBOOLEAN:
        return lua_toboolean(_state, index) != 0;
      case LUA_TNUMBER:
        if (lua_isinteger(_state, index)) return static_cast<std::int64_t>(lua_tointeger(_state, index));
        return static_cast<double>(lua_tonumber(_state, index));
      case LUA_TSTRING: {
        std::size_t size = 0;
        const char* text = lua_tolstring(_state, index, &size);
        return std::string(text, size);
      }
      case LUA_TTABLE:
        return ReadTable(index, inherited);
      default:
        Fail(inherited, fmt::format("{} cannot be part of a plain value", Describe(_state, index)));
    }
  }

 private:
  using Step = std::variant<std::int64_t, std::string>;

  Value ReadTable(int index, const SourcePlace& inherited) {
    const void* table = lua_topointer(_state, index);
    // A table's own stamp wins over the inherited place, and the result is passed on to the tables
    // inside it.
    SourcePlace place = StampOf(index);
    if (!place.IsKnown()) place = inherited;
    // Only tables on the current way down are open, so one table used by two siblings is accepted
    // and read twice.
    if (std::ranges::find(_open, table) != _open.end()) Fail(place, "the table contains itself");
    if (_open.size() >= kMaxDepth) Fail(place, fmt::format("tables are nested deeper than {}", kMaxDepth));
    // Each level keeps a key and a value on the stack while it reads deeper ones, so the room must
    // grow with the nesting.
    luaL_checkstack(_state, 4, "nested tables");
    _open.push_back(table);

    std::vector<std::pair<std::int64_t, Value>> items;
    Value::Record entries;
    lua_pushnil(_state);
    while (lua_next(_state, index) != 0) {
      const int value = lua_gettop(_state);
      // The key's type is checked before lua_tolstring, which would turn a number key into a
      // string in place and confuse the next lua_next.
      if (lua_type(_state, -2) == LUA_TSTRING) {
        if (!items.empty()) Fail(place, "list items and named entries are mixed");
        std::size_t size = 0;
        const char* key = lua_tolstring(_state, -2, &size);
        // The step is added before the value is read, so that a failure further down can name the
        // full way to it.
        _way.emplace_back(std::string(key, size));
        entries.emplace_back(std::string(key, size), Read(value, place));
      } else if (lua_isinteger(_state, -2)) {
        if (!entries.empty()) Fail(place, "list items and named entries are mixed");
        _way.emplace_back(static_cast<std::int64_t>(lua_tointeger(_state, -2)));
        items.emplace_back(std::get<std::int64_t>(_way.back()), Read(value, place));
      } else {
        Fail(place, fmt::format("a key cannot be {}", Describe(_state, -2)));
      }
      _way.pop_back();
      lua_pop(_state, 1);
    }
    _open.pop_back();

    Value result;
    if (!items.empty()) {
      // lua_next gives no fixed order, so the items are sorted before their keys are checked.
      std::ranges::sort(items, {}, &std::pair<std::int64_t, Value>::first);
      Value::List list;
      list.reserve(items.size());
      for (auto& [key, item] : items) {
        // Keys are unique and sorted, so comparing each with its position finds any gap: with 1, 2
        // and 4, the third item has key 4 where 3 is due.
        if (key != static_cast<std::int64_t>(list.size()) + 1) {
          Fail(place, fmt::format("a list needs the keys 1 to {}, but it has the key {}", items.size(), key));
        }
        list.push_back(std::move(item));
      }
      result = Value(std::move(list));
    } else {
      std::ranges::sort(entries, {}, &Value::Entry::first);
      result = Value(std::move(entries));
    }
    if (place.IsKnown()) result.SetPlace(std::move(place));
    return result;
  }

  SourcePlace StampOf(int index) {
    // The lookup replaces its key with the result, so it works on a copy of the table reference; a
    // table without a stamp yields nil.
    lua_pushvalue(_state, index);
    lua_rawget(_state, _stamps);
    SourcePlace place;
    if (lua_type(_state, -1) == LUA_TSTRING) place = ParseStamp(lua_tostring(_state, -1));
    lua_pop(_state, 1);
    return place;
  }

  // Joins the open steps into a path: "scene", 2 and "a b" become scene[2]["a b"]. At the
  // outermost table the path is empty and is left out.
  [[noreturn]] void Fail(const SourcePlace& place, std::string_view problem) const {
    std::string way;
    for (const Step& step : _way) {
      if (const auto* index = std::get_if<std::int64_t>(&step)) {
        way += fmt::format("[{}]", *index);
      } else if (const std::string& key = std::get<std::string>(step); IsIdentifier(key)) {
        way += way.empty() ? key : "." + key;
      } else {
        way += fmt::format("[\"{}\"]", key);
      }
    }
    const std::string at = place.IsKnown() ? place.ToString() + ": " : "";
    if (way.empty()) throw Error("{}{}: {}", at, _what, problem);
    throw Error("{}{}, at {}: {}", at, _what, way, problem);
  }

  lua_State* _state;
  std::string_view _what;
  int _stamps = 0;
  std::vector<const void*> _open;
  std::vector<Step> _way;
};

// Leaves one value on the stack. The stamps index must be absolute because the stack grows during
// recursion. The outermost value has depth 0, so an item inside a hundred nested lists, at depth
// 100, still passes.
void Push(lua_State* state, const Value& value, int stamps, std::size_t depth) {
  if (depth > kMaxDepth) throw Error("A value is nested deeper than {} lists and records", kMaxDepth);
  luaL_checkstack(state, 4, "nested values");
  switch (value.GetKind()) {
    case Value::Kind::Nil:
      lua_pushnil(state);
      return;
    case Value::Kind::Bool:
      lua_pushboolean(state, value.AsBool() ? 1 : 0);
      return;
    case Value::Kind::Integer:
      lua_pushinteger(state, value.AsInteger());
      return;
    case Value::Kind::Number:
      lua_pushnumber(state, value.AsNumber());
      return;
    case Value::Kind::Text:
      lua_pushlstring(state, value.AsText().data(), value.AsText().size());
      return;
    case Value::Kind::List: {
      const Value::List& list = value.AsList();
      lua_createtable(state, static_cast<int>(list.size()), 0);
      for (std::size_t i = 0; i < list.size(); ++i) {
        Push(state, list[i], stamps, depth + 1);
        lua_rawseti(state, -2, static_cast<lua_Integer>(i) + 1);
      }
      break;
    }
    case Value::Kind::Record: {
      const Value::Record& record = value.AsRecord();
      lua_createtable(state, 0, static_cast<int>(record.size()));
      for (const auto& [key, item] : record) {
        lua_pushlstring(state, key.data(), key.size());
        Push(state, item, stamps, depth + 1);
        lua_rawset(state, -3);
      }
      break;
    }
  }
  // Plain values have returned by now, so only tables are stamped. The table is pushed again as
  // the key, since lua_rawset pops key and stamp and the table itself must remain.
  if (value.Place().IsKnown()) {
    lua_pushvalue(state, -1);
    const std::string stamp = value.Place().ToString();
    lua_pushlstring(state, stamp.data(), stamp.size());
    lua_rawset(state, stamps);
  }
}

}  // namespace

void CreatePlaceStamps(lua_State* state) {
  lua_newtable(state);
  lua_createtable(state, 0, 1);
  // Weak keys let a stamped table be collected; its stamp then goes with it.
  lua_pushliteral(state, "k");
  lua_setfield(state, -2, "__mode");
  lua_setmetatable(state, -2);
  lua_rawsetp(state, LUA_REGISTRYINDEX, &kPlaceStampsKey);
}

void PushValue(lua_State* state, const Value& value) {
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kPlaceStampsKey);
  const int stamps = lua_gettop(state);
  Push(state, value, stamps, 0);
  lua_remove(state, stamps);
}

Value ToValue(lua_State* state, int index, std::string_view what, const SourcePlace& inherited) {
  // Made absolute before the reader pushes the stamp table, after which -1 would mean that table
  // instead of the value.
  index = lua_absindex(state, index);
  const int top = lua_gettop(state);
  Value value = Reader(state, what).Read(index, inherited);
  lua_settop(state, top);
  return value;
}

SourcePlace PlaceOfLevel(lua_State* state, int level) {
  lua_Debug record;
  if (lua_getstack(state, level, &record) == 0) return {};
  lua_getinfo(state, "Sl", &record);
  // C functions have no current line and report -1, which gives an empty place.
  if (record.currentline <= 0) return {};
  return {FileOfSource(record.source, record.short_src), record.currentline};
}

SourcePlace PlaceOfFunction(lua_State* state, int index) {
  lua_Debug record;
  lua_pushvalue(state, index);
  lua_getinfo(state, ">S", &record);
  if (record.linedefined <= 0) return {};
  return {FileOfSource(record.source, record.short_src), record.linedefined};
}

std::string Describe(lua_State* state, int index) {
  switch (lua_type(state, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return "nothing";
    case LUA_TBOOLEAN:
      return "a truth value";
    case LUA_TNUMBER:
      return lua_isinteger(state, index) ? "a whole number" : "a number";
    case LUA_TSTRING:
      return "a text";
    case LUA_TTABLE:
      return "a table";
    case LUA_TFUNCTION:
      return "a function";
    case LUA_TUSERDATA: {
      // Objects are named after their type; the name sits in a locked metatable.
      std::string name = "an object";
      // luaL_getmetafield pushes nothing when the field is missing, so the pop belongs inside this
      // branch.
      if (luaL_getmetafield(state, index, "__name") != LUA_TNIL) {
        if (lua_type(state, -1) == LUA_TSTRING) name = fmt::format("a {}", lua_tostring(state, -1));
        lua_pop(state, 1);
      }
      return name;
    }
    default:
      return fmt::format("a {}", luaL_typename(state, index));
  }
}

}  // namespace engine::lua_detail

/*
 * Checks how a Value turns into a Lua table or scalar and back. Values go in through SetValue or a
 * bound function's result and come out as the result of Run; the tests look at kinds, order,
 * refused tables and the source place a value carries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/lua_sandbox.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Hands a value to a script and takes it back.
Value RoundTrip(LuaSandbox& lua, const Value& value) {
  lua.SetValue("given", value);
  return lua.Run("return given", "round.lua");
}

TEST(LuaValues, RoundTripThroughScripts) {
  LuaSandbox lua;
  // The integer needs more than 32 bits. The string is given its length, 8, because a plain
  // literal would end at the zero byte in its middle.
  const Value values[] = {
      Value(),
      Value(true),
      Value(std::int64_t{-9'000'000'000'000}),
      Value(2.5),
      Value(1.0),
      Value(std::string("a \0 zero", 8)),
      Value(Value::List{1, "two", Value::List{3.5}}),
      Value(Value::Record{{"Curiosity", 1}, {"blocks", Value::List{Value::MakeRecord(), Value("x")}}}),
      Value(Value::Record{{"Воля", -1}, {"Имя", "Лидия"}}),
      Value::MakeRecord(),
  };
  for (const Value& value : values) {
    SCOPED_TRACE(value.ToString());
    const Value back = RoundTrip(lua, value);
    EXPECT_EQ(back, value);
    // The kinds are compared as well as the values, so 1.0 must come back as a number with a
    // fraction part and not as the whole number 1.
    EXPECT_EQ(back.GetKind(), value.GetKind());
  }
  // A whole number stays whole and a number stays a number on the way.
  EXPECT_EQ(lua.Run("given = 1.0 return math.type(given)", "kind.lua"), Value("float"));
  EXPECT_EQ(lua.Run("local t = { ['Имя'] = 'Лидия' } return t['Имя']", "cyrillic.lua"), Value("Лидия"));
}

TEST(LuaValues, ReadsTablesAsListsOrSortedRecords) {
  LuaSandbox lua;
  EXPECT_EQ(lua.Run("return { 'a', 'b', [3] = 'c' }", "list.lua"), Value(Value::List{"a", "b", "c"}));
  // Whatever order Lua walks them in, records come out sorted.
  const Value record = lua.Run("return { zeta = 1, alpha = 2, mid = { z = 1, a = 2 }, ['Ёж'] = 3 }", "record.lua");
  std::vector<std::string> keys;
  for (const auto& [key, item] : record.AsRecord()) keys.push_back(key);
  // The order is by bytes: "Ёж" starts with a byte above the ASCII range in UTF-8 and so comes
  // after "zeta".
  EXPECT_THAT(keys, ::testing::ElementsAre("alpha", "mid", "zeta", "Ёж"));
  EXPECT_EQ(record.Find("mid")->AsRecord().front().first, "a");
  // An empty table has no keys to tell a list from a record, and it is read as a record.
  EXPECT_TRUE(lua.Run("return {}", "empty.lua").IsRecord());
}

TEST(LuaValues, RefusesTablesThatAreNoPlainValueNamingWhere) {
  LuaSandbox lua;
  // The range in a message comes from the number of entries: keys 1 and 3 are two entries, so a
  // list would need 1 to 2, and a lone key 0 would have to be 1. Paths count list items from 1 as
  // Lua does, and a key outside plain ASCII names is written in brackets and quotes.
  const struct {
    const char* script;
    const char* failure;
  } cases[] = {
      {"return { 1, 2, name = 'x' }", "the result of bad.lua: list items and named entries are mixed"},
      {"return { answers = { {}, { [1] = 'a', [3] = 'c' } } }",
       "the result of bad.lua, at answers[2]: a list needs the keys 1 to 2, but it has the key 3"},
      {"return { [0] = 'zero' }", "a list needs the keys 1 to 1, but it has the key 0"},
      {"return { ['Имя'] = { [true] = 1 } }", "at [\"Имя\"]: a key cannot be a truth value"},
      {"return { x = { [1.5] = 1 } }", "at x: a key cannot be a number"},
      {"return { on = { click = print } }", "at on.click: a function cannot be part of a plain value"},
      {"local t = { a = {} } t.a.back = t return t", "at a.back: the table contains itself"},
      {"local t = {} for i = 1, 200 do t = { t } end return t", "tables are nested deeper than 100"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.script);
    EXPECT_THAT([&] { lua.Run(bad.script, "bad.lua"); }, ::testing::ThrowsMessage<Error>(HasSubstr(bad.failure)));
  }
  // The same table twice without a cycle is fine.
  EXPECT_EQ(lua.Run("local shared = { 1 } return { a = shared, b = shared }", "shared.lua"),
            Value(Value::Record{{"a", Value::List{1}}, {"b", Value::List{1}}}));
}

TEST(LuaValues, TablesGivenToConstructorsCarryThePlaceOfTheCall) {
  LuaSandbox lua;
  std::vector<Value> made;
  // The binding stores its argument before adding to a copy, so the test can compare what the
  // script passed with what it got back.
  lua.SetFunction("ui.Button", [&](std::span<const Value> arguments) -> Value {
    made.push_back(arguments[0]);
    Value button = arguments[0];
    button.Set("component", "Button");
    return button;
  });
  const Value screen = lua.Run(
      "local theme = { size = 30 }\n"
      "return {\n"
      "  ok = ui.Button { label = 'Ok', style = { size = theme.size } },\n"
      "  cancel = ui.Button {\n"
      "    label = 'Cancel',\n"
      "  },\n"
      "}\n",
      "screens/dialog.lua");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0].Place().ToString(), "screens/dialog.lua:3");
  EXPECT_EQ(made[0].Find("style")->Place().ToString(), "screens/dialog.lua:3");
  EXPECT_EQ(made[1].Place().ToString(), "screens/dialog.lua:4");
  // The place stays with what the constructor gave back, through the script and out again.
  EXPECT_EQ(screen.Find("cancel")->Place().ToString(), "screens/dialog.lua:4");
  EXPECT_EQ(screen.Find("ok")->Find("component")->AsText(), "Button");
  // The outer table was passed to no constructor, so it has no place.
  EXPECT_FALSE(screen.Place().IsKnown());

  lua.SetFunction("where", [&](std::span<const Value>) -> Value { return lua.CallerPlace().ToString(); });
  EXPECT_EQ(lua.Run("\nreturn where()", "story/flow.lua"), Value("story/flow.lua:2"));
}

}  // namespace
}  // namespace engine

/*
 * Runs short scripts in a LuaSandbox and checks what they can reach, how much they may use, and
 * how values, functions, errors and objects cross between Lua and C++. A script goes in with a
 * chunk name, and that name comes back in the message when it fails, often with a line number.
 * Globals stay from one call on a sandbox to the next, so several tests define something in one
 * call and use it in another.
 */
#include "engine/content/lua_sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The message of the Error that running the script throws, or "" when it runs.
std::string FailureOf(LuaSandbox& lua, std::string_view script, std::string_view name = "test.lua") {
  // Only Error is caught, so an exception of another type fails the test by escaping. An empty
  // result contains none of the texts expected below, so a script that runs when it should not
  // fails its check too.
  try {
    lua.Run(script, name);
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

TEST(LuaSandbox, OffersNoWayOutOfTheFence) {
  LuaSandbox lua;
  for (const char* name : {"io", "os", "package", "debug", "require", "load", "loadfile", "dofile", "loadstring",
                           "collectgarbage", "coroutine", "string.dump", "math.random", "math.randomseed"}) {
    SCOPED_TRACE(name);
    // A dotted name checks one field of a library that itself stays: for string.dump the script is
    // "return string.dump == nil".
    const std::string script = fmt::format("return {} == nil", name);
    EXPECT_EQ(lua.Run(script, "fence.lua"), Value(true));
  }
  // What content needs is there.
  EXPECT_EQ(lua.Run("return string.format('%d-%s', math.max(2, 3), utf8.char(1048)) .. table.concat({'a', 'b'})",
                    "libraries.lua"),
            Value("3-Иab"));
  // All strings in a Lua state share one metatable, so a script that got hold of it could change
  // how every string behaves. It gets the word "locked" in its place.
  EXPECT_EQ(lua.Run("return getmetatable('')", "strings.lua"), Value("locked"));

  testing_support::LogCapture log(LogLevel::Info);
  lua.Run("\nprint('turn', 3, nil)", "story/flow.lua");
  EXPECT_THAT(log.Lines(), ::testing::Contains(HasSubstr("story/flow.lua:2: turn\t3\tnil")));
}

TEST(LuaSandbox, RefusesCompiledChunks) {
  LuaSandbox lua;
  EXPECT_THAT(FailureOf(lua, "\x1bLuaT\x00\x19\x93\r\n\x1a\n", "compiled.lua"),
              HasSubstr("compiled.lua is compiled code"));
}

TEST(LuaSandbox, StopsARunawayScriptEvenUnderPcall) {
  // The budget is small enough to end the endless loops quickly, yet leaves room for the sum at
  // the end, whose 10000 rounds take a few instructions each.
  LuaSandbox lua(nullptr, {.Instructions = 100'000});
  // pcall and xpcall catch ordinary errors. If the stop could be caught for good, the last three
  // scripts would swallow it and loop on.
  const char* scripts[] = {
      "while true do end",
      "while true do pcall(function() while true do end end) end",
      "local function f() return pcall(f) end\nwhile true do pcall(f) end",
      "while true do xpcall(function() while true do end end, function(e) return e end) end",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    const std::string failure = FailureOf(lua, script, "story/loop.lua");
    EXPECT_THAT(failure,
                HasSubstr("story/loop.lua: script ran too long (over 100000 instructions, stopped at story/loop.lua:"));
  }
  // The budget is for each call: the next one starts afresh.
  EXPECT_EQ(lua.Run("local n = 0 for i = 1, 10000 do n = n + i end return n", "sum.lua"), Value(50005000));
}

TEST(LuaSandbox, StopsAScriptThatEatsMemoryEvenUnderPcall) {
  LuaSandbox lua(nullptr, {.Memory = std::size_t{8} << 20});
  // The first two scripts keep about 1000 bytes more each round and so pass 8 MiB within some 8400
  // rounds. The third asks for 1 << 30 bytes, 1 GiB, in one piece; its loop is finite and pcall
  // hides each refusal, but the call must fail all the same.
  const char* scripts[] = {
      "local t = {} while true do t[#t + 1] = string.rep('x', 1000) .. #t end",
      "local t = {} while true do pcall(function() t[#t + 1] = string.rep('x', 1000) .. #t end) end",
      "for i = 1, 100 do pcall(string.rep, 'x', 1 << 30) end",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    EXPECT_THAT(FailureOf(lua, script, "eat.lua"), HasSubstr("eat.lua: script used too much memory (over 8 MiB)"));
  }
  EXPECT_EQ(lua.Run("return 1 + 1", "after.lua"), Value(2));
}

TEST(LuaSandbox, RefusesFinalizersThatWouldRunUncounted) {
  LuaSandbox lua;
  // Lua runs a __gc finalizer when its collector gets to it, not at a line of the script, so the
  // refusal has to come from setmetatable, before there is anything to collect.
  EXPECT_THAT(FailureOf(lua, "setmetatable({}, { __gc = function() while true do end end })"), HasSubstr("__gc"));
  EXPECT_EQ(lua.Run("local t = setmetatable({}, { __index = function() return 7 end }) return t.x", "meta.lua"),
            Value(7));
  EXPECT_THAT(FailureOf(lua, "local t = setmetatable({}, { __metatable = 'mine' })\nsetmetatable(t, {})"),
              HasSubstr("test.lua:2: cannot change a protected metatable"));
}

TEST(LuaSandbox, CErrorsReachScriptsAndTheCallerWithTheirPlace) {
  LuaSandbox lua;
  // The dotted path makes the global table story as well as its field hero, which the type check
  // below relies on.
  lua.SetFunction("story.hero", [](std::span<const Value> arguments) -> Value {
    throw Error("No hero called {}", arguments[0].AsText());
  });
  EXPECT_EQ(lua.Run("return type(story)", "tables.lua"), Value("table"));

  EXPECT_EQ(FailureOf(lua, "local x = 1\nstory.hero('Tommas')", "story/flow.lua"),
            "story/flow.lua:2: No hero called Tommas");
  EXPECT_EQ(lua.Run("local ok, message = pcall(story.hero, 'Lidia') return { ok = ok, message = message }", "t.lua"),
            Value(Value::Record{{"message", "No hero called Lidia"}, {"ok", false}}));
  // A script's own error comes out the same way.
  EXPECT_EQ(FailureOf(lua, "\n\nerror('the mill is shut')", "story/mill.lua"), "story/mill.lua:3: the mill is shut");
  EXPECT_THAT(FailureOf(lua, "return {", "story/broken.lua"), HasSubstr("story/broken.lua:1:"));
}

TEST(LuaSandbox, CallsGlobalAndKeptFunctions) {
  LuaSandbox lua;
  lua.Run("flow = {}\nfunction flow.Click(answer, turn)\n  return answer .. ':' .. turn\nend", "story/flow.lua");
  EXPECT_EQ(lua.Call("flow.Click", {"Friend", 3}), Value("Friend:3"));
  EXPECT_THAT([&] { lua.Call("flow.Missing"); }, ::testing::ThrowsMessage<Error>(HasSubstr("it is nothing")));

  // The handle holds the function itself and not its path, so it still works after flow is set to
  // nil. Its place is the line where the function is defined.
  const LuaFunction click = lua.GetFunction("flow.Click");
  EXPECT_EQ(click.Place().ToString(), "story/flow.lua:2");
  lua.Run("flow = nil", "drop.lua");
  EXPECT_EQ(click.Call({"Enemy", 4}), Value("Enemy:4"));

  // Functions pass both ways where LuaValues are taken.
  lua.SetFunction("twice", [](std::span<const LuaValue> arguments) -> LuaValue {
    const LuaFunction& function = arguments[0].Function();
    // The inner call turns 1 into 10 and the outer one turns 10 into 100.
    return function.Call({function.Call({1})});
  });
  EXPECT_EQ(lua.Run("return twice(function(n) return n * 10 end)", "twice.lua"), Value(100));

  // The handle is declared outside the block so that it outlives its sandbox. Calling it then must
  // throw and not reach into the closed Lua state.
  LuaFunction orphan;
  {
    LuaSandbox gone;
    gone.Run("function f() return 1 end", "f.lua");
    orphan = gone.GetFunction("f");
  }
  EXPECT_THROW(orphan.Call(), NullReferenceError);
}

TEST(LuaSandbox, ValuesAtGlobalPaths) {
  LuaSandbox lua;
  lua.SetValue("story.state.turn", 4);
  lua.SetValue("story.state.season", "Winter");
  EXPECT_EQ(lua.GetValue("story.state"), Value(Value::Record{{"season", "Winter"}, {"turn", 4}}));
  EXPECT_EQ(lua.GetValue("story.nothing"), Value());
  // turn already holds the number 4, so no field can be put under it.
  EXPECT_THROW(lua.SetValue("story.state.turn.x", 1), Error);
}

TEST(LuaSandbox, CallsIntoCppShareTheBudgetOfTheOutermostCall) {
  LuaSandbox lua(nullptr, {.Instructions = 100'000});
  lua.Run("function spin() while true do end end", "spin.lua");
  // A binding that swallows the error it gets from scripts still cannot let the script go on.
  lua.SetFunction("careless", [&lua](std::span<const Value>) -> Value {
    try {
      lua.Call("spin");
    } catch (const Error&) {
    }
    return true;
  });
  // The message names careless.lua, the script of the outermost call, although the budget was used
  // up inside spin.lua.
  EXPECT_THAT(FailureOf(lua, "careless() while true do end", "careless.lua"),
              HasSubstr("careless.lua: script ran too long"));
}

struct Door {
  std::string Name;
  bool Open = false;
};

struct Key {};

TEST(LuaSandbox, ObjectsAreCheckedAndTheirMetatablesLocked) {
  LuaSandbox lua;
  lua.DefineType<Door>("Door",
                       {
                           {"Name", [](Door& door, std::span<const LuaValue>) -> LuaValue { return door.Name; }},
                           {"Open",
                            [](Door& door, std::span<const LuaValue>) -> LuaValue {
                              door.Open = true;
                              return {};
                            }},
                       });
  lua.DefineType<Key>("Key", {});
  // The test keeps its own shared pointer to the object given to Lua, so it can see below that
  // door:Open() changed this very Door and not a copy.
  const auto door = std::make_shared<Door>(Door{"cellar"});
  lua.SetValue("door", door);
  lua.SetValue("key", std::make_shared<Key>());
  lua.SetFunction("unlock",
                  [](std::span<const LuaValue> arguments) -> LuaValue { return arguments[0].As<Door>()->Name; });

  EXPECT_EQ(lua.Run("door:Open() return door:Name()", "door.lua"), Value("cellar"));
  EXPECT_TRUE(door->Open);
  EXPECT_EQ(lua.Run("return unlock(door)", "unlock.lua"), Value("cellar"));
  EXPECT_EQ(lua.Run("local d = door return getmetatable(door)", "meta.lua"), Value("locked"));
  EXPECT_EQ(lua.Run("return tostring(door):sub(1, 5)", "name.lua"), Value("Door:"));

  // Calling with a dot passes the first argument as the object, so door.Name(key) hands a Key to a
  // method of Door. The forged table shows that having the right field names does not make a table
  // an object.
  const struct {
    const char* script;
    const char* failure;
  } misuses[] = {
      {"setmetatable(door, {})", "table expected, got Door"},
      {"door.Name(key)", "Door:Name needs a Door before its arguments, found a Key"},
      {"door.Name({})", "Door:Name needs a Door before its arguments, found a table"},
      {"unlock(key)", "Expected an object of another type"},
      {"unlock({ Name = 'forged' })", "Expected an object, found a record"},
      {"door.Name = 'x'", "attempt to index"},
      {"return { door }", "a Door cannot be part of a plain value"},
  };
  for (const auto& misuse : misuses) {
    SCOPED_TRACE(misuse.script);
    EXPECT_THAT(FailureOf(lua, misuse.script), HasSubstr(misuse.failure));
  }
  struct Stranger {};
  // Stranger was never given to DefineType, so the sandbox has no type to present it as.
  EXPECT_THROW(lua.SetValue("stranger", std::make_shared<Stranger>()), Error);
}

}  // namespace
}  // namespace engine

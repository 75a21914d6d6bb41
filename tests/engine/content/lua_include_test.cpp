/*
 * Checks how scripts pull in other content files through include. The fixture mounts a folder of
 * Lua files and hands the sandbox a pointer to them; the tests then compare what an include gives
 * back, or the message of the Error it throws when a path is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_files.h"
#include "engine/content/lua_sandbox.h"
#include "support/folders.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class LuaInclude : public ::testing::Test {
 protected:
  LuaInclude() { _files.Mount(testing_support::Fixture("lua")); }

  // _lua takes the address of _files, so _files must be declared first: it is then built before
  // the sandbox and destroyed after it.
  ContentFiles _files;
  LuaSandbox _lua{&_files};
};

TEST_F(LuaInclude, RunsEachContentFileOnce) {
  EXPECT_EQ(_lua.Include("screens/menu.lua"), Value(Value::Record{{"same", true}, {"size", 30}}));
  EXPECT_EQ(_lua.Run("return include('screens/theme.lua').ink", "other.lua"), Value("black"));
  // Globals outlive a call, so a count of 1 here covers both calls above.
  EXPECT_EQ(_lua.GetValue("theme_runs"), Value(1));
}

TEST_F(LuaInclude, RefusesPathsOutOfTheContentNamingTheIncludingLine) {
  const struct {
    const char* file;
    const char* failure;
  } cases[] = {
      {"bad/parent.lua", "bad/parent.lua:2: Cannot include \"../secret.lua\": a path cannot have \"..\""},
      {"bad/absolute.lua", "bad/absolute.lua:3: Cannot include \"/etc/passwd\": paths lead from the content's root"},
      {"bad/missing.lua", "bad/missing.lua:1: Cannot include \"screens/nowhere.lua\": there is no such content file"},
      {"bad/cycle_a.lua",
       "bad/cycle_b.lua:2: Cannot include \"bad/cycle_a.lua\": it includes itself "
       "(bad/cycle_a.lua -> bad/cycle_b.lua -> bad/cycle_a.lua)"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.file);
    EXPECT_THAT([&] { _lua.Include(bad.file); }, ThrowsMessage<Error>(HasSubstr(bad.failure)));
  }
  EXPECT_THAT([&] { _lua.Run("include('screens/./theme.lua')", "dots.lua"); },
              ThrowsMessage<Error>(HasSubstr("dots.lua:1: Cannot include")));
  // A failed include leaves nothing half open: the file that failed can be included again, and fails again.
  EXPECT_THAT([&] { _lua.Include("bad/cycle_b.lua"); }, ThrowsMessage<Error>(HasSubstr("it includes itself")));
}

TEST(LuaIncludeWithoutContent, IsRefused) {
  LuaSandbox lua;
  EXPECT_THAT([&] { lua.Run("include('screens/theme.lua')", "alone.lua"); },
              ThrowsMessage<Error>(HasSubstr("alone.lua:1: Cannot include \"screens/theme.lua\": these scripts have "
                                             "no content")));
}

}  // namespace
}  // namespace engine

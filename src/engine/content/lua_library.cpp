#include "engine/content/lua_library.h"

#include <lua.hpp>
#include <string_view>

#include "engine/base/log.h"
#include "engine/content/lua_values.h"

namespace engine::lua_detail {
namespace {

// Like the standard one, but a metatable with a finalizer is refused: finalizers run with the instruction count
// switched off, so one that loops could never be stopped.
int SetMetatable(lua_State* state) {
  const int kind = lua_type(state, 2);
  luaL_checktype(state, 1, LUA_TTABLE);
  luaL_argexpected(state, kind == LUA_TNIL || kind == LUA_TTABLE, 2, "nil or table");
  if (luaL_getmetafield(state, 1, "__metatable") != LUA_TNIL)
    return luaL_error(state, "cannot change a protected metatable");
  if (kind == LUA_TTABLE) {
    lua_pushliteral(state, "__gc");
    if (lua_rawget(state, 2) != LUA_TNIL) return luaL_error(state, "a metatable cannot have __gc here");
    lua_pop(state, 1);
  }
  lua_settop(state, 2);
  lua_setmetatable(state, 1);
  return 1;
}

// print goes to the log, with the place it was called from.
int Print(lua_State* state) {
  const int count = lua_gettop(state);
  luaL_Buffer buffer;
  luaL_buffinit(state, &buffer);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) luaL_addchar(&buffer, '\t');
    luaL_tolstring(state, i, nullptr);
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  const SourcePlace place = PlaceOfLevel(state, 1);
  LogInfo("{}: {}", place.IsKnown() ? place.ToString() : "script", lua_tostring(state, -1));
  return 0;
}

void Remove(lua_State* state, int table, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    lua_pushnil(state);
    lua_setfield(state, table, name);
  }
}

void Open(lua_State* state, const char* name, lua_CFunction open) {
  luaL_requiref(state, name, open, 1);
  lua_pop(state, 1);
}

}  // namespace

void OpenFencedLibraries(lua_State* state) {
  Open(state, LUA_GNAME, luaopen_base);
  Open(state, LUA_STRLIBNAME, luaopen_string);
  Open(state, LUA_TABLIBNAME, luaopen_table);
  Open(state, LUA_MATHLIBNAME, luaopen_math);
  Open(state, LUA_UTF8LIBNAME, luaopen_utf8);

  lua_pushglobaltable(state);
  const int globals = lua_gettop(state);
  Remove(state, globals, {"dofile", "loadfile", "load", "loadstring", "collectgarbage", "warn"});
  lua_pushcfunction(state, SetMetatable);
  lua_setfield(state, globals, "setmetatable");
  lua_pushcfunction(state, Print);
  lua_setfield(state, globals, "print");

  lua_getfield(state, globals, LUA_STRLIBNAME);
  Remove(state, lua_gettop(state), {"dump"});
  lua_getfield(state, globals, LUA_MATHLIBNAME);
  Remove(state, lua_gettop(state), {"random", "randomseed"});

  // Strings share one metatable; locked, no script can change how all strings behave.
  lua_pushliteral(state, "");
  lua_getmetatable(state, -1);
  lua_pushstring(state, kLockedMetatable);
  lua_setfield(state, -2, "__metatable");
  lua_settop(state, globals - 1);
}

}  // namespace engine::lua_detail

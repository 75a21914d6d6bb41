#pragma once

#include <string>
#include <string_view>

#include "engine/content/value.h"

struct lua_State;

// How plain values cross between the sandbox's scripts and C++. Only the sandbox uses these; they run inside its
// protected calls, since any of them may need memory from the scripts' state.
namespace engine::lua_detail {

// Makes the table that remembers where content tables were written. Called once for each state.
void CreatePlaceStamps(lua_State* state);

// Pushes a value; lists and records become fresh tables that remember the value's place.
void PushValue(lua_State* state, const Value& value);

// Reads the value at a stack index. A table takes the place stamped on it, or else the inherited one, and hands it
// on to the tables within it. Throws an Error that names what is being read ("the result of menu.lua") and where in
// it the fault lies.
Value ToValue(lua_State* state, int index, std::string_view what, const SourcePlace& inherited = {});

// Where the function running at a stack level was at that moment, when it is a script.
SourcePlace PlaceOfLevel(lua_State* state, int level);
// Where the function at a stack index was written.
SourcePlace PlaceOfFunction(lua_State* state, int index);
// "a record", "a function", "a Scene" and so on, for messages.
std::string Describe(lua_State* state, int index);

}  // namespace engine::lua_detail

#pragma once

struct lua_State;

namespace engine::lua_detail {

// What getmetatable shows for every metatable that scripts may not change.
inline constexpr const char* kLockedMetatable = "locked";

// Opens what scripts may use, less what would let them reach files, the system, compiled code or the interpreter's
// internals. What the limits need (pcall, xpcall) and include are the sandbox's own and set after this.
void OpenFencedLibraries(lua_State* state);

}  // namespace engine::lua_detail

#pragma once

namespace engine {

class LuaSandbox;

// Makes content scripts readable as records: each file is run in a sandbox of its own, so that loading threads
// never share one, and what it returns becomes a Value.
void InstallLuaContentReader();

// Gives a sandbox the constructors that content writes its trees with, so that each entry knows the file and line
// it was written at:
//   Object { name = "Menu", components = { Image { Tint = "#c24000" } }, children = { ... } }
// There is one constructor for each registered component type, named after it.
void AddContentConstructors(LuaSandbox& sandbox);

}  // namespace engine

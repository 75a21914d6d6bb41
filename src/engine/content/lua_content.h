#pragma once

#include <string>

namespace engine {

class LuaSandbox;

// Makes content scripts readable as records: each file is run in a sandbox of its own, so that loading threads
// never share one, and what it returns becomes a Value.
void InstallLuaContentReader();

// Gives a sandbox the constructors that content writes its trees with, so that each entry knows the file and line
// it was written at:
//   Object { name = "Menu", components = { Image { Tint = "#c24000" } }, children = { ... } }
// There is one constructor for each registered component type, named after it, and one for each record type named
// by RegisterRecordConstructor.
void AddContentConstructors(LuaSandbox& sandbox);

// Lets content write a record with a constructor of the record's name, so that it knows the file and line it was
// written at, as the tables within it do: TextBlockData { textKey = "Mill_Text_1" }. The constructor hands back the
// table as it was given.
void RegisterRecordConstructor(const std::string& name);

}  // namespace engine

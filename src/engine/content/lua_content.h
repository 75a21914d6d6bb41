#pragma once

namespace engine {

// Makes content scripts readable as records: each file is run in a sandbox of its own, so that loading threads
// never share one, and what it returns becomes a Value.
void InstallLuaContentReader();

}  // namespace engine

#include "engine/content/lua_content.h"

#include "engine/content/assets.h"
#include "engine/content/lua_sandbox.h"

namespace engine {

void InstallLuaContentReader() {
  SetScriptReader([](const ContentFiles& files, const std::string& path) {
    LuaSandbox sandbox(&files);
    return sandbox.Include(path);
  });
}

}  // namespace engine

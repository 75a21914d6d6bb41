/*
 * Runs a content script in a new sandbox and hands back what it returns as a Value. The installed
 * reader builds the sandbox, gives it the constructors and then includes the file, so the
 * constructors are there before the first line runs. Extra record names sit in one mutex-guarded
 * list for the whole process; a sandbox gets the names listed when it is set up, and later ones do
 * not reach it.
 */
#include "engine/content/lua_content.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/lua_sandbox.h"
#include "engine/world/object_builder.h"

namespace engine {
namespace {

Value OneRecord(std::span<const Value> arguments, std::string_view constructor) {
  if (arguments.size() != 1 || !arguments.front().IsRecord()) {
    throw Error("{} takes one table of fields: {} {{ ... }}", constructor, constructor);
  }
  return arguments.front();
}

struct RecordConstructors {
  std::mutex Mutex;
  std::vector<std::string> Names;
};

// Made at the first call, so names can be registered even while other statics are still being set
// up.
RecordConstructors& TheRecordConstructors() {
  static RecordConstructors constructors;
  return constructors;
}

}  // namespace

void RegisterRecordConstructor(const std::string& name) {
  RecordConstructors& constructors = TheRecordConstructors();
  const std::scoped_lock lock(constructors.Mutex);
  // A name registered twice is kept once.
  if (std::ranges::find(constructors.Names, name) == constructors.Names.end()) constructors.Names.push_back(name);
}

void AddContentConstructors(LuaSandbox& sandbox) {
  sandbox.SetFunction("Object", LuaSandbox::PlainFunction(
                                    [](std::span<const Value> arguments) { return OneRecord(arguments, "Object"); }));
  for (const TypeDescription* type : ComponentTypes::All()) {
    sandbox.SetFunction(type->Name(),
                        LuaSandbox::PlainFunction([name = type->Name()](std::span<const Value> arguments) {
                          Value record = OneRecord(arguments, name);
                          // Read before Set and put back after it, so the record keeps the place
                          // of the script's table whatever Set does to it.
                          const SourcePlace place = record.Place();
                          record.Set("type", name);
                          record.SetPlace(place);
                          return record;
                        }));
  }
  RecordConstructors& constructors = TheRecordConstructors();
  const std::scoped_lock lock(constructors.Mutex);
  for (const std::string& name : constructors.Names) {
    sandbox.SetFunction(name, LuaSandbox::PlainFunction(
                                  [name](std::span<const Value> arguments) { return OneRecord(arguments, name); }));
  }
}

void InstallLuaContentReader() {
  SetScriptReader([](const ContentFiles& files, const std::string& path) {
    LuaSandbox sandbox(&files);
    AddContentConstructors(sandbox);
    return sandbox.Include(path);
  });
}

}  // namespace engine

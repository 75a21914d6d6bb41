/*
 * Runs Lua scripts from C++ under limits on memory and instructions, and carries values, functions
 * and objects between the two. Run, Include, Call and the setters go through LuaCore::Protected,
 * which runs their work in lua_pcall and throws a failure as a C++ exception; host functions
 * called by scripts go through Trampoline, which turns an exception into a script error. The
 * outermost call resets the instruction count and the stop reason, nested calls share them, and a
 * stop makes each level fail in turn. Functions handed out link weakly to the core, so they may
 * outlive the sandbox and then refuse to run.
 */
#include "engine/content/lua_sandbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <exception>
#include <lua.hpp>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_library.h"
#include "engine/content/lua_values.h"

namespace engine {

using lua_detail::Describe;
using lua_detail::PlaceOfFunction;
using lua_detail::PlaceOfLevel;
using lua_detail::PushValue;
using lua_detail::ToValue;

namespace {

// Registry keys: the cache of included files' results, and, in each object type's metatable, its LuaType.
const char kIncludedKey = 0;
// Only the addresses of these two serve as keys; their values are never read.
const char kTypeKey = 0;

// How often the instruction count is looked at: often enough to stop near the limit, rarely enough to cost
// nothing.
constexpr std::int64_t kCountStep = 1000;

using RawFunction = std::function<int(lua_State*)>;

// Work to be done inside a protected call, with what it throws kept for the caller.
struct Task {
  void* Work;
  void (*Invoke)(void* work, lua_State* state);
  // Kept as the exception itself rather than its text, so the caller of Protected gets the type
  // that was thrown.
  std::exception_ptr Failure;
};

int RunTask(lua_State* state) {
  Task& task = *static_cast<Task*>(lua_touserdata(state, 1));
  lua_settop(state, 0);
  try {
    task.Invoke(task.Work, state);
  } catch (const std::exception&) {
    task.Failure = std::current_exception();
  }
  return 0;
}

// Every C++ function that scripts call comes through here: this is the one place where what C++ throws becomes a
// script error, which carries the place of the script's call.
int Trampoline(lua_State* state) {
  // The upvalue is the pointer that PushFunction stored, into LuaCore::Functions.
  const RawFunction& function = *static_cast<const RawFunction*>(lua_touserdata(state, lua_upvalueindex(1)));
  try {
    return function(state);
  } catch (const std::exception& error) {
    return luaL_error(state, "%s", error.what());
  }
}

std::string ErrorText(lua_State* state, int index) {
  // Converting a number in place could need memory outside protection, so only texts are taken as they are.
  if (lua_type(state, index) == LUA_TSTRING) return lua_tostring(state, index);
  return fmt::format("a script failed with {} as its error", Describe(state, index));
}

// A content path leads from the content's root, down only.
void CheckContentPath(std::string_view path) {
  if (path.empty()) throw Error("Cannot include a file without a path");
  if (path.front() == '/' || path.find_first_of("\\:") != std::string_view::npos) {
    throw Error("Cannot include \"{}\": paths lead from the content's root, as in \"screens/theme.lua\"", path);
  }
  // The loop runs while start <= size so that a trailing slash is seen: for "a/" the second round
  // starts at 2, finds an empty part and refuses it. For "a/b" the parts are "a" and "b", then
  // start is 4 and the loop ends. The min turns "no more slashes" into the end of the path.
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") {
      throw Error("Cannot include \"{}\": a path cannot have \"..\", \".\" or empty parts", path);
    }
    start = end + 1;
  }
}

// Splits a dotted global path, so "a.b" gives "a" and "b". An empty path gives one empty part and
// "a..b" an empty one in the middle; both are refused. The views point into the given path, which
// must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('.', start);
    parts.push_back(path.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (std::ranges::any_of(parts, &std::string_view::empty)) throw Error("\"{}\" is no global path", path);
  return parts;
}

// A C++ type that scripts may hold objects of. Its address is its identity: it is the registry key
// of the type's metatable and the mark within that metatable, so it must not move once defined.
struct LuaType {
  std::type_index Type;
  std::string Name;
};

}  // namespace

// Owns one slot of the Lua registry, which keeps a function from being collected. The slot is
// given back when the last owner goes, unless the core went first and took the whole registry with
// it.
struct LuaReference {
  std::weak_ptr<LuaCore> Core;
  int Reference;
  ~LuaReference();
};

// Everything behind a LuaSandbox, shared with the functions it hands out so that they can tell when it is gone.
struct LuaCore : std::enable_shared_from_this<LuaCore> {
  // Not owned, and read again at each include, so it must outlive the scripts that include. Null
  // means that every include fails.
  const ContentFiles* Files = nullptr;
  LuaLimits Limits;
  lua_State* State = nullptr;
  std::size_t MemoryUsed = 0;

  // For the outermost call from C++ that is running: what it runs, what it has used, and why it must stop.
  int Depth = 0;
  std::string Running;
  std::int64_t InstructionsUsed = 0;
  std::string Stop;

  // Files being included now, outermost first, which is how a cycle is found; then the files that
  // finished, and the content revision they were read at.
  std::vector<std::string> Including;
  std::unordered_set<std::string> Included;
  int IncludedRevision = -1;

  // Stable in memory: scripts hold pointers to them.
  std::deque<RawFunction> Functions;
  std::unordered_map<std::type_index, std::unique_ptr<LuaType>> Types;

  std::string Warning;

  LuaCore(const ContentFiles* files, LuaLimits limits) : Files(files), Limits(limits) {}
  ~LuaCore() {
    // Closing runs the finalizers of the objects scripts still hold and frees memory through
    // Allocate, so it has to happen here, while the members are still alive. State is null if Open
    // could not create it.
    if (State != nullptr) lua_close(State);
  }

  static LuaCore& Of(lua_State* state) { return **static_cast<LuaCore**>(lua_getextraspace(state)); }

  void Open();

  // Runs work inside a protected call under the limits; a script's error or a stop reaches the caller as an Error.
  template <class Work>
  void Protected(std::string_view what, Work&& work) {
    // The work is passed as a bare pointer, which holds because RunProtected returns only after
    // the work has ended.
    Task task{&work, [](void* w, lua_State* s) { (*static_cast<std::remove_reference_t<Work>*>(w))(s); }, {}};
    RunProtected(what, task);
  }
  void RunProtected(std::string_view what, Task& task);

  void StopForMemory() {
    Stop = fmt::format("{}: script used too much memory (over {:g} MiB)", Running,
                       static_cast<double>(Limits.Memory) / (1 << 20));
  }
  // Once a limit is hit, every protected call within the outermost one fails again, so a script cannot go on.
  [[noreturn]] void RaiseStop(lua_State* state) {
    lua_pushlstring(state, Stop.data(), Stop.size());
    lua_error(state);
    // Never reached, as lua_error does not return; it is here to keep the promise of noreturn.
    std::abort();
  }

  static void* Allocate(void* core, void* block, std::size_t oldSize, std::size_t newSize);
  static void CountHook(lua_State* state, lua_Debug* record);
  static int ProtectedCall(lua_State* state);
  static int ProtectedCallWithHandler(lua_State* state);
  static int FinishProtectedCall(lua_State* state, int status, int extra);
  static void Warn(void* core, const char* message, int toBeContinued);

  void LoadChunk(lua_State* state, std::string_view source, std::string_view name);
  void PushInclude(lua_State* state, const std::string& path);
  void PushPath(lua_State* state, std::string_view path);
  void SetAtPath(lua_State* state, std::string_view path);
  void PushFunction(lua_State* state, RawFunction function);

  void PushLuaValue(lua_State* state, const LuaValue& value);
  LuaValue ToLuaValue(lua_State* state, int index, std::string_view what, const SourcePlace& inherited);
  std::vector<LuaValue> Arguments(lua_State* state, int first, std::string_view name);
  LuaFunction MakeFunction(lua_State* state, int index);
  Value CallReference(int reference, std::string_view what, std::span<const LuaValue> arguments);
  void Release(int reference);

  const LuaType* TypeOf(lua_State* state, int index);
};

LuaReference::~LuaReference() {
  if (const auto core = Core.lock()) core->Release(Reference);
}

// Lua's allocator: it serves new blocks, resizes and frees, and keeps MemoryUsed equal to the sum
// of the live blocks. When it returns null, Lua collects garbage and tries again before it raises
// a memory error.
void* LuaCore::Allocate(void* core, void* block, std::size_t oldSize, std::size_t newSize) {
  LuaCore& self = *static_cast<LuaCore*>(core);
  // Without a block, the old size tells the kind of object, not a size.
  const std::size_t old = block != nullptr ? oldSize : 0;
  if (newSize == 0) {
    std::free(block);
    self.MemoryUsed -= old;
    return nullptr;
  }
  // Only growth is refused, since Lua counts on shrinking to succeed. With 100 bytes used, growing
  // a block from 40 to 60 is judged as 100 - 40 + 60 = 120 against the limit.
  if (newSize > old && self.MemoryUsed - old + newSize > self.Limits.Memory) return nullptr;
  void* grown = std::realloc(block, newSize);
  if (grown != nullptr) self.MemoryUsed = self.MemoryUsed - old + newSize;
  return grown;
}

void LuaCore::CountHook(lua_State* state, lua_Debug* /*record*/) {
  LuaCore& core = Of(state);
  if (core.Stop.empty()) {
    // The hook fires once per step, so the whole step is added. With a limit of 2500 and a step of
    // 1000 the count reads 1000, 2000, 3000, and the script stops at the third.
    core.InstructionsUsed += lua_gethookcount(state);
    if (core.InstructionsUsed <= core.Limits.Instructions) return;
    core.Stop = fmt::format("{}: script ran too long (over {} instructions, stopped at {})", core.Running,
                            core.Limits.Instructions, PlaceOfLevel(state, 0).ToString());
  }
  // From now on every instruction fails, so that no pcall in the script can carry on.
  if (lua_gethookcount(state) != 1) lua_sethook(state, CountHook, LUA_MASKCOUNT, 1);
  core.RaiseStop(state);
}

// pcall and xpcall as scripts know them, except that they cannot catch a stop.
int LuaCore::ProtectedCall(lua_State* state) {
  luaL_checkany(state, 1);
  // The stack goes from function, arguments to true, function, arguments. On success the results
  // replace the last two, so true already stands before them as pcall's first result; the 2 taken
  // off the count is for true and the function itself.
  lua_pushboolean(state, 1);
  lua_insert(state, 1);
  const int status = lua_pcall(state, lua_gettop(state) - 2, LUA_MULTRET, 0);
  return FinishProtectedCall(state, status, 0);
}

int LuaCore::ProtectedCallWithHandler(lua_State* state) {
  const int count = lua_gettop(state);
  luaL_checktype(state, 2, LUA_TFUNCTION);
  // The stack goes from function, handler, arguments to function, handler, true, function,
  // arguments. The handler stays at index 2 for lua_pcall, and the first two slots are the extra
  // that FinishProtectedCall leaves out of the results.
  lua_pushboolean(state, 1);
  lua_pushvalue(state, 1);
  lua_rotate(state, 3, 2);
  const int status = lua_pcall(state, count - 2, LUA_MULTRET, 2);
  return FinishProtectedCall(state, status, 2);
}

// Ends both kinds of protected call. A stop is raised again before the script sees any result, and
// running out of memory is made a stop here, so neither can be caught. Other errors become false
// and the error value; extra counts the slots below the results that are not to be returned.
int LuaCore::FinishProtectedCall(lua_State* state, int status, int extra) {
  LuaCore& core = Of(state);
  if (status == LUA_ERRMEM && core.Stop.empty()) core.StopForMemory();
  if (!core.Stop.empty()) core.RaiseStop(state);
  if (status != LUA_OK) {
    lua_pushboolean(state, 0);
    lua_pushvalue(state, -2);
    return 2;
  }
  return lua_gettop(state) - extra;
}

void LuaCore::Warn(void* core, const char* message, int toBeContinued) {
  LuaCore& self = *static_cast<LuaCore*>(core);
  // Lone messages that start with '@' switch warnings on and off; they are not for people.
  if (self.Warning.empty() && toBeContinued == 0 && message[0] == '@') return;
  // Lua may send one warning in several pieces, so they are gathered until the last and logged as
  // one line.
  self.Warning += message;
  if (toBeContinued == 0) LogWarning("Script warning: {}", std::exchange(self.Warning, {}));
}

void LuaCore::Open() {
  State = lua_newstate(Allocate, this);
  if (State == nullptr) throw Error("Cannot start scripts within {} bytes", Limits.Memory);
  *static_cast<LuaCore**>(lua_getextraspace(State)) = this;
  lua_setwarnf(State, Warn, this);
  lua_atpanic(State, [](lua_State* state) {
    LogError("Scripts failed outside any protection: {}", ErrorText(state, -1));
    return 0;
  });
  Protected("the set-up of scripts", [this](lua_State* state) {
    lua_detail::OpenFencedLibraries(state);
    lua_detail::CreatePlaceStamps(state);
    lua_newtable(state);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kIncludedKey);

    lua_pushglobaltable(state);
    // Set after the libraries are opened: the base library brings its own pcall and xpcall, which
    // would let a script catch a stop.
    lua_pushcfunction(state, ProtectedCall);
    lua_setfield(state, -2, "pcall");
    lua_pushcfunction(state, ProtectedCallWithHandler);
    lua_setfield(state, -2, "xpcall");
    PushFunction(state, [this](lua_State* s) {
      // Checks for a real string, so a number is refused instead of being converted.
      luaL_checktype(s, 1, LUA_TSTRING);
      PushInclude(s, lua_tostring(s, 1));
      return 1;
    });
    lua_setfield(state, -2, "include");
    lua_pop(state, 1);
  });
}

// Runs the task on the main state and leaves the stack as it found it. It may be entered again
// from a host function that a script called; such a nested call adds to the same instruction count
// and shares the stop reason.
void LuaCore::RunProtected(std::string_view what, Task& task) {
  const bool outermost = Depth == 0;
  if (outermost) {
    Running = what;
    InstructionsUsed = 0;
    Stop.clear();
    // A limit below the usual step becomes the step itself, so 300 is checked every 300
    // instructions. Setting the hook here also undoes the step of 1 that an earlier stop may have
    // left.
    lua_sethook(State, CountHook, LUA_MASKCOUNT,
                static_cast<int>(std::clamp<std::int64_t>(Limits.Instructions, 1, kCountStep)));
  }
  const int top = lua_gettop(State);
  // This only reports a failure, so it is safe outside protection.
  if (lua_checkstack(State, 2) == 0) throw Error("{}: scripts are nested too deeply", what);
  lua_pushcfunction(State, RunTask);
  lua_pushlightuserdata(State, &task);
  ++Depth;
  const int status = lua_pcall(State, 1, 0, 0);
  --Depth;
  // Copied before the stack is cut back, which drops the error value.
  const std::string message = status != LUA_OK ? ErrorText(State, -1) : std::string();
  lua_settop(State, top);

  // Setting Stop here matters for nested calls too: the Error thrown below becomes a script error
  // in Trampoline, and if the script catches it with pcall, FinishProtectedCall sees Stop and
  // raises it again.
  if (status == LUA_ERRMEM && Stop.empty()) StopForMemory();
  // The stop comes first, as a kept exception or a message may only be its consequence. A kept
  // exception comes next, since lua_pcall reports success for it.
  if (!Stop.empty()) throw Error("{}", Stop);
  if (task.Failure) std::rethrow_exception(task.Failure);
  if (status != LUA_OK) throw Error("{}", message);
}

void LuaCore::LoadChunk(lua_State* state, std::string_view source, std::string_view name) {
  // The load below refuses compiled chunks too; this only says so more plainly.
  if (!source.empty() && source.front() == LUA_SIGNATURE[0]) {
    throw Error("{} is compiled code; scripts run only from their source text", name);
  }
  // The leading '@' tells Lua that the name is a file's, so messages show it as a path and not as
  // quoted source text.
  const std::string chunkName = fmt::format("@{}", name);
  if (luaL_loadbufferx(state, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(state);
}

// Leaves the file's result as one value on top of the stack, running the file only if it has not
// finished at this content revision. Later includes get the very same value, so a table is shared
// by all who include it.
void LuaCore::PushInclude(lua_State* state, const std::string& path) {
  CheckContentPath(path);
  if (Files == nullptr) throw Error("Cannot include \"{}\": these scripts have no content to include from", path);
  if (Files->Revision() != IncludedRevision) {
    // The content changed below the scripts: what was included is read again.
    lua_newtable(state);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kIncludedKey);
    Included.clear();
    IncludedRevision = Files->Revision();
  }
  if (const auto open = std::ranges::find(Including, path); open != Including.end()) {
    std::string cycle;
    // With a, b and c open and c including b, this reads "b -> c -> " and the message closes it
    // with "b".
    for (auto step = open; step != Including.end(); ++step) cycle += *step + " -> ";
    throw Error("Cannot include \"{}\": it includes itself ({}{})", path, cycle, path);
  }
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kIncludedKey);
  // The set is asked, not the table: a file that returns nil leaves no entry in a Lua table and
  // would otherwise run again at each include.
  if (Included.contains(path)) {
    lua_getfield(state, -1, path.c_str());
    lua_remove(state, -2);
    return;
  }
  lua_pop(state, 1);
  if (!Files->Exists(path)) throw Error("Cannot include \"{}\": there is no such content file", path);
  const std::string source = Files->Read(path);

  Including.push_back(path);
  // Lua's errors are exceptions here, so this runs however the include ends.
  struct Done {
    std::vector<std::string>& Including;
    ~Done() { Including.pop_back(); }
  } done{Including};
  LogDebug("Including {}", path);
  LoadChunk(state, source, path);
  lua_call(state, 0, 1);
  lua_rawgetp(state, LUA_REGISTRYINDEX, &kIncludedKey);
  lua_pushvalue(state, -2);
  lua_setfield(state, -2, path.c_str());
  lua_pop(state, 1);
  // Reached only when the file ran to its end, so one that failed is tried afresh next time.
  Included.insert(path);
}

// Leaves the value at the path on top of the stack. A missing last part gives nil without an
// error, but each part before it must be a table: for "a.b.c" with no b in a, the third round
// throws and names "a.b".
void LuaCore::PushPath(lua_State* state, std::string_view path) {
  const std::vector<std::string_view> parts = SplitPath(path);
  lua_pushglobaltable(state);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!lua_istable(state, -1)) {
      throw Error("Cannot reach {}: {} is {}", path,
                  fmt::join(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(i), "."), Describe(state, -1));
    }
    lua_pushlstring(state, parts[i].data(), parts[i].size());
    lua_gettable(state, -2);
    lua_remove(state, -2);
  }
}

// Sets what is on top of the stack at the path, making the tables on the way.
void LuaCore::SetAtPath(lua_State* state, std::string_view path) {
  const std::vector<std::string_view> parts = SplitPath(path);
  const int value = lua_gettop(state);
  lua_pushglobaltable(state);
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    lua_pushlstring(state, parts[i].data(), parts[i].size());
    lua_gettable(state, -2);
    if (lua_isnil(state, -1)) {
      lua_pop(state, 1);
      // The new table is stored under its key and also left on top, so the walk goes on inside it.
      // At lua_settable the stack holds parent, table, key, table, which puts the parent at -4.
      lua_newtable(state);
      lua_pushlstring(state, parts[i].data(), parts[i].size());
      lua_pushvalue(state, -2);
      lua_settable(state, -4);
    } else if (!lua_istable(state, -1)) {
      throw Error("Cannot set {}: {} is {}", path,
                  fmt::join(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(i) + 1, "."),
                  Describe(state, -1));
    }
    lua_remove(state, -2);
  }
  lua_pushlstring(state, parts.back().data(), parts.back().size());
  lua_pushvalue(state, value);
  lua_settable(state, -3);
  // Takes away the value as well as the tables walked through, so the caller's stack ends one
  // shorter.
  lua_settop(state, value - 1);
}

void LuaCore::PushFunction(lua_State* state, RawFunction function) {
  // Entries stay until the core is destroyed, because a script may keep a closure after its global
  // has been replaced.
  Functions.push_back(std::move(function));
  lua_pushlightuserdata(state, &Functions.back());
  lua_pushcclosure(state, Trampoline, 1);
}

// Tells which defined type the value at the index is an object of, or null for anything else, and
// leaves the stack unchanged. The mark is read raw, so no metamethod runs, and its presence is
// what permits reading the block as a LuaObject.
const LuaType* LuaCore::TypeOf(lua_State* state, int index) {
  if (lua_type(state, index) != LUA_TUSERDATA || lua_getmetatable(state, index) == 0) return nullptr;
  lua_rawgetp(state, -1, &kTypeKey);
  const auto* type = static_cast<const LuaType*>(lua_touserdata(state, -1));
  lua_pop(state, 2);
  return type;
}

// Pushes exactly one value. Empty functions and empty objects become nil.
void LuaCore::PushLuaValue(lua_State* state, const LuaValue& value) {
  if (value.IsPlain()) {
    PushValue(state, value.Plain());
  } else if (value.IsFunction()) {
    const LuaFunction& function = value.Function();
    if (function.IsEmpty()) {
      lua_pushnil(state);
      return;
    }
    // A reference is a slot number in one state's registry; in another sandbox the same number
    // would name something else.
    if (function._reference->Core.lock().get() != this)
      throw Error("A function cannot pass from one sandbox to another");
    lua_rawgeti(state, LUA_REGISTRYINDEX, function._reference->Reference);
  } else {
    const LuaObject& object = value.Object();
    if (object.IsEmpty()) {
      lua_pushnil(state);
      return;
    }
    const auto type = Types.find(object.Type());
    if (type == Types.end()) throw Error("An object of a type that was never defined for scripts cannot reach them");
    void* block = lua_newuserdatauv(state, sizeof(LuaObject), 0);
    // Built before the metatable is set, since the metatable brings the finalizer: the collector
    // must not find a block whose object does not exist yet. The copy belongs to the userdata and
    // ends in __gc.
    new (block) LuaObject(object);
    lua_rawgetp(state, LUA_REGISTRYINDEX, type->second.get());
    lua_setmetatable(state, -2);
  }
}

LuaValue LuaCore::ToLuaValue(lua_State* state, int index, std::string_view what, const SourcePlace& inherited) {
  if (lua_type(state, index) == LUA_TFUNCTION) return MakeFunction(state, index);
  if (TypeOf(state, index) != nullptr) return *static_cast<const LuaObject*>(lua_touserdata(state, index));
  return ToValue(state, index, what, inherited);
}

std::vector<LuaValue> LuaCore::Arguments(lua_State* state, int first, std::string_view name) {
  const SourcePlace caller = PlaceOfLevel(state, 1);
  std::vector<LuaValue> arguments;
  for (int i = first; i <= lua_gettop(state); ++i) {
    // Arguments are numbered as the script's author counts them. Methods pass 2 as first to leave
    // out the object, so stack slot 2 is reported as argument 1.
    arguments.push_back(ToLuaValue(state, i, fmt::format("argument {} of {}", i - first + 1, name), caller));
  }
  return arguments;
}

LuaFunction LuaCore::MakeFunction(lua_State* state, int index) {
  LuaFunction function;
  function._place = PlaceOfFunction(state, index);
  // luaL_ref takes its value off the stack, so it is given a copy and the caller's stack stays as
  // it was. Each call takes a slot of its own, even for the same function.
  lua_pushvalue(state, index);
  function._reference = std::make_shared<LuaReference>(weak_from_this(), luaL_ref(state, LUA_REGISTRYINDEX));
  return function;
}

Value LuaCore::CallReference(int reference, std::string_view what, std::span<const LuaValue> arguments) {
  Value result;
  Protected(what, [&](lua_State* state) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    luaL_checkstack(state, static_cast<int>(arguments.size()) + 1, "arguments");
    for (const LuaValue& argument : arguments) PushLuaValue(state, argument);
    // Exactly one result is asked for: further ones are dropped, and none at all becomes nil.
    lua_call(state, static_cast<int>(arguments.size()), 1);
    // Converted inside the protected call, because RunProtected clears the stack before it
    // returns.
    result = ToValue(state, -1, fmt::format("the result of {}", what));
  });
  return result;
}

// It changes the scripts' state, which the core only points at.
void LuaCore::Release(int reference) {  // NOLINT(readability-make-member-function-const)
  if (State == nullptr) return;
  // Protected, like everything that touches the state; a failure only leaves the function in place.
  lua_pushcfunction(State, [](lua_State* state) {
    luaL_unref(state, LUA_REGISTRYINDEX, static_cast<int>(lua_tointeger(state, 1)));
    return 0;
  });
  lua_pushinteger(State, reference);
  if (lua_pcall(State, 1, 0, 0) != LUA_OK) lua_pop(State, 1);
}

void LuaObject::ThrowWrongType() const {
  throw Error("Expected an object of another type, found {}", _target == nullptr ? "nothing" : "one of another type");
}

Value LuaFunction::Call(std::span<const LuaValue> arguments) const {
  // The locked pointer is held through the call, so the core stays alive even if the sandbox is
  // destroyed meanwhile.
  const auto core = _reference != nullptr ? _reference->Core.lock() : nullptr;
  if (core == nullptr) throw NullReferenceError("The scripts of this function are gone");
  const std::string what = _place.IsKnown() ? fmt::format("the function at {}", _place.ToString()) : "a function";
  return core->CallReference(_reference->Reference, what, arguments);
}

Value LuaFunction::Call(std::initializer_list<LuaValue> arguments) const {
  return Call(std::span<const LuaValue>(arguments.begin(), arguments.size()));
}

const Value& LuaValue::Plain() const {
  if (IsObject()) throw Error("Expected a plain value, found an object");
  if (IsFunction()) throw Error("Expected a plain value, found a function");
  return std::get<Value>(_data);
}

const LuaObject& LuaValue::Object() const {
  // Plain cannot throw here, as the value is neither an object nor a function by then.
  if (!IsObject()) throw Error("Expected an object, found {}", IsFunction() ? "a function" : Plain().ToString());
  return std::get<LuaObject>(_data);
}

const LuaFunction& LuaValue::Function() const {
  if (!IsFunction()) throw Error("Expected a function, found {}", IsObject() ? "an object" : Plain().ToString());
  return std::get<LuaFunction>(_data);
}

LuaSandbox::LuaSandbox(const ContentFiles* files, LuaLimits limits) : _core(std::make_shared<LuaCore>(files, limits)) {
  _core->Open();
}

LuaSandbox::~LuaSandbox() = default;

const LuaLimits& LuaSandbox::Limits() const { return _core->Limits; }

// The memory limit counts from the next allocation, and blocks already held above it stay. The
// instruction limit is compared at the next hook, but the hook's step is chosen anew only by the
// next outermost call.
void LuaSandbox::SetLimits(LuaLimits limits) { _core->Limits = limits; }

std::size_t LuaSandbox::MemoryUsed() const { return _core->MemoryUsed; }

Value LuaSandbox::Run(std::string_view source, std::string_view chunkName) {
  Value result;
  _core->Protected(chunkName, [&](lua_State* state) {
    _core->LoadChunk(state, source, chunkName);
    lua_call(state, 0, 1);
    result = ToValue(state, -1, fmt::format("the result of {}", chunkName));
  });
  return result;
}

// A file that has already been included is not run again, but its result is turned into a new
// Value each time.
Value LuaSandbox::Include(std::string_view path) {
  Value result;
  _core->Protected(path, [&](lua_State* state) {
    _core->PushInclude(state, std::string(path));
    result = ToValue(state, -1, fmt::format("the result of {}", path));
  });
  return result;
}

Value LuaSandbox::Call(std::string_view path, std::span<const LuaValue> arguments) {
  Value result;
  _core->Protected(path, [&](lua_State* state) {
    _core->PushPath(state, path);
    // Only real functions pass; a table with a __call metamethod is refused.
    if (!lua_isfunction(state, -1)) throw Error("Cannot call {}: it is {}", path, Describe(state, -1));
    luaL_checkstack(state, static_cast<int>(arguments.size()), "arguments");
    for (const LuaValue& argument : arguments) _core->PushLuaValue(state, argument);
    lua_call(state, static_cast<int>(arguments.size()), 1);
    result = ToValue(state, -1, fmt::format("the result of {}", path));
  });
  return result;
}

Value LuaSandbox::Call(std::string_view path, std::initializer_list<LuaValue> arguments) {
  return Call(path, std::span<const LuaValue>(arguments.begin(), arguments.size()));
}

LuaFunction LuaSandbox::GetFunction(std::string_view path) {
  LuaFunction function;
  _core->Protected(path, [&](lua_State* state) {
    _core->PushPath(state, path);
    if (!lua_isfunction(state, -1)) throw Error("{} is {}, not a function", path, Describe(state, -1));
    function = _core->MakeFunction(state, -1);
  });
  return function;
}

Value LuaSandbox::GetValue(std::string_view path) {
  Value result;
  _core->Protected(path, [&](lua_State* state) {
    _core->PushPath(state, path);
    result = ToValue(state, -1, path);
  });
  return result;
}

void LuaSandbox::SetValue(std::string_view path, const LuaValue& value) {
  _core->Protected(path, [&](lua_State* state) {
    // Pushed first because SetAtPath takes its value from the top of the stack.
    _core->PushLuaValue(state, value);
    _core->SetAtPath(state, path);
  });
}

void LuaSandbox::SetFunction(std::string_view path, PlainFunction function) {
  _core->Protected(path, [&](lua_State* state) {
    // Unlike the overload below, this one turns every argument into a plain Value, so the function
    // never gets a LuaFunction or a LuaObject.
    _core->PushFunction(state, [name = std::string(path), function = std::move(function)](lua_State* s) {
      const SourcePlace caller = PlaceOfLevel(s, 1);
      std::vector<Value> arguments;
      for (int i = 1; i <= lua_gettop(s); ++i) {
        arguments.push_back(ToValue(s, i, fmt::format("argument {} of {}", i, name), caller));
      }
      const Value result = function(arguments);
      PushValue(s, result);
      return 1;
    });
    _core->SetAtPath(state, path);
  });
}

void LuaSandbox::SetFunction(std::string_view path, Function function) {
  _core->Protected(path, [&](lua_State* state) {
    // The core is captured as a bare pointer: it owns this function, so a shared pointer would
    // make it own itself and never be freed.
    _core->PushFunction(state,
                        [core = _core.get(), name = std::string(path), function = std::move(function)](lua_State* s) {
                          const std::vector<LuaValue> arguments = core->Arguments(s, 1, name);
                          const LuaValue result = function(arguments);
                          core->PushLuaValue(s, result);
                          return 1;
                        });
    _core->SetAtPath(state, path);
  });
}

// Of use only inside a host function that a script called: level 0 is then that function and level
// 1 its caller.
SourcePlace LuaSandbox::CallerPlace() const { return PlaceOfLevel(_core->State, 1); }

// Builds the metatable that objects of the type share and files it in the registry under the
// LuaType's address, where PushLuaValue looks it up. The type is added to Types only once this has
// succeeded, and until then its objects cannot be pushed.
void LuaSandbox::DefineType(std::type_index type, std::string name,
                            std::vector<std::pair<std::string, Method>> methods) {
  if (_core->Types.contains(type)) throw Error("The type {} is defined for scripts already", name);
  auto owned = std::make_unique<LuaType>(LuaType{type, name});
  const LuaType* defined = owned.get();
  _core->Protected(name, [&](lua_State* state) {
    lua_createtable(state, 0, 5);
    lua_pushstring(state, name.c_str());
    lua_setfield(state, -2, "__name");
    lua_pushstring(state, lua_detail::kLockedMetatable);
    lua_setfield(state, -2, "__metatable");
    lua_pushcfunction(state, [](lua_State* s) {
      // Lua frees only the block, so the object in it has to be destroyed by hand.
      static_cast<LuaObject*>(lua_touserdata(s, 1))->~LuaObject();
      return 0;
    });
    lua_setfield(state, -2, "__gc");
    // Each push makes a new userdata, so without this the same target pushed twice would compare
    // as different.
    lua_pushcfunction(state, [](lua_State* s) {
      // Both are objects of this type, or Lua would not ask.
      const auto* a = static_cast<const LuaObject*>(lua_touserdata(s, 1));
      const auto* b = static_cast<const LuaObject*>(lua_touserdata(s, 2));
      lua_pushboolean(s, a != nullptr && b != nullptr && a->Target() == b->Target() ? 1 : 0);
      return 1;
    });
    lua_setfield(state, -2, "__eq");
    lua_pushlightuserdata(state, const_cast<LuaType*>(defined));
    lua_rawsetp(state, -2, &kTypeKey);

    lua_createtable(state, 0, static_cast<int>(methods.size()));
    for (auto& [methodName, method] : methods) {
      const std::string fullName = fmt::format("{}:{}", name, methodName);
      _core->PushFunction(state, [core = _core.get(), defined, fullName, method = std::move(method)](lua_State* s) {
        // Guards the cast below. Calling with '.' instead of ':' puts the first argument, or
        // nothing, where the object belongs, and TypeOf gives null for both unless that argument
        // is itself an object.
        if (core->TypeOf(s, 1) != defined) {
          throw Error("{} needs a {} before its arguments, found {}; call it with ':'", fullName, defined->Name,
                      Describe(s, 1));
        }
        const LuaObject self = *static_cast<const LuaObject*>(lua_touserdata(s, 1));
        const std::vector<LuaValue> arguments = core->Arguments(s, 2, fullName);
        const LuaValue result = method(self, arguments);
        core->PushLuaValue(s, result);
        return 1;
      });
      lua_setfield(state, -2, methodName.c_str());
    }
    // With the method table as __index, object:name finds its method there.
    lua_setfield(state, -2, "__index");
    lua_rawsetp(state, LUA_REGISTRYINDEX, defined);
  });
  _core->Types.emplace(type, std::move(owned));
}

}  // namespace engine

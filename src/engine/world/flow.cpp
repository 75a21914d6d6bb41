/*
 * Runs a content script in a Lua sandbox and passes named events to the functions in its `events`
 * table. Operations are gathered per world and copied into the sandbox when the script loads.
 * Loading happens on creation, and Trigger tries again if that failed. Script code runs inside the
 * world's Guard, whose result tells whether it got through.
 */
#include "engine/world/flow.h"

#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/world/content_access.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

ContentAccess& ContentAccess::Of(World& world) { return world.Statics<ContentAccess>(); }

FlowOperations& FlowOperations::Of(World& world) { return world.Statics<FlowOperations>(); }

// Must come before the flow script loads: a sandbox that is already filled does not receive later
// operations.
void FlowOperations::Expose(std::string path, LuaSandbox::PlainFunction operation) {
  _operations.emplace_back(std::move(path), std::move(operation));
}

void FlowOperations::InstallInto(LuaSandbox& sandbox) const {
  for (const auto& [path, operation] : _operations) sandbox.SetFunction(path, operation);
}

void FlowScript::Describe(TypeBuilder<FlowScript>& type) {
  type.Field("Script", &FlowScript::Script).Method("Trigger", &FlowScript::Trigger);
}

void FlowScript::OnCreate() { Load(); }

bool FlowScript::Load() {
  if (_sandbox) return true;
  const ContentFiles* files = ContentAccess::Of(GetWorld()).Files;
  if (files == nullptr || Script.empty()) {
    LogError("{}: the flow has no script to run", Path());
    return false;
  }
  // The flow only chooses the next scene: it needs little, and a fault in it is found quickly.
  auto sandbox =
      std::make_unique<LuaSandbox>(files, LuaLimits{.Instructions = 2'000'000, .Memory = std::size_t{32} << 20});
  // Installed before the script runs, so that its top-level code can use the operations too.
  FlowOperations::Of(GetWorld()).InstallInto(*sandbox);
  const bool loaded = GetWorld().Guard(Path(), fmt::format("the flow script {}", Script), [&] {
    // The table has to exist first, since the script adds its functions to it.
    sandbox->Run("events = {}", "the flow's set-up");
    sandbox->Include(Script);
  });
  // Kept only after a full load. A half-run script is dropped with its sandbox, and the next
  // Trigger starts afresh.
  if (loaded) _sandbox = std::move(sandbox);
  return loaded;
}

// Does not load the script: before a successful load the answer is false. A failed look-up leaves
// `found` nil, which also gives false.
bool FlowScript::Answers(std::string_view event) const {
  if (!_sandbox) return false;
  Value found;
  GetWorld().Guard(Path(), "looking up an event", [&] {
    found = _sandbox->Run(fmt::format("return type(events[\"{}\"]) == \"function\"", event), "the flow's look-up");
  });
  return found.IsBool() && found.AsBool();
}

bool FlowScript::Trigger(const std::string& event) { return TriggerWith(event, {}); }

// Two things can go wrong, and they are kept apart. If the look-up or the handler throws, `ran` is
// false and `answered` stays true, so the message about a missing answer is not added. If there is
// no such function, `ran` is true and `answered` false. Either way the result is false.
bool FlowScript::TriggerWith(std::string_view event, std::span<const Value> arguments) {
  if (!Load()) return false;
  LogDebug("{}: the flow hears {}", Path(), event);
  std::vector<LuaValue> passed(arguments.begin(), arguments.end());
  const std::string handler = fmt::format("events.{}", event);
  // A handler that is not there is reported as such, and not as a failure of the script.
  bool answered = true;
  const bool ran = GetWorld().Guard(Path(), fmt::format("the flow event {}", event), [&] {
    const Value kind = _sandbox->Run(fmt::format("return type(events[\"{}\"])", event), "the flow's look-up");
    if (!kind.IsText() || kind.AsText() != "function") {
      answered = false;
      return;
    }
    _sandbox->Call(handler, passed);
  });
  if (!answered) LogError("{}: the flow has no answer to {}", Path(), event);
  return ran && answered;
}

bool TriggerFlowEvent(World& world, std::string_view tag, const std::string& event) {
  Object* object = world.FindWithTag(tag);
  // A missing object and an object without a FlowScript both end in the same error below.
  FlowScript* flow = object != nullptr ? object->GetComponent<FlowScript>() : nullptr;
  if (flow == nullptr) {
    LogError("There is no flow tagged {} to hear {}", tag, event);
    return false;
  }
  return flow->Trigger(event);
}

}  // namespace engine

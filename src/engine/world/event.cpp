/*
 * Turns the calls written in content into bindings, makes them when an event is invoked, and
 * redirects them when an object is copied. Reading checks a method against its component type
 * where one is named; a bare method name can be checked only at the call, when the target's
 * components are known. Faults in reading go to the ReadContext, while faults in calling are
 * logged.
 */
#include "engine/world/event.h"

#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/object_builder.h"

namespace engine::detail {
namespace {

const Value* Entry(const Value& record, std::string_view key) { return record.Find(key); }

}  // namespace

// Components are tried in the target's order and the first match takes the call, so two components
// of the same type never both receive it.
void CallBinding(const Binding& binding, std::span<const Value> arguments) {
  Object* target = binding.Target.TryGet();
  if (target == nullptr) {
    LogError("A call of {} lost its object", binding.Method);
    return;
  }
  try {
    for (const auto& component : target->Components()) {
      if (component->IsDestroyed()) continue;
      const Component& each = *component;
      const TypeDescription* description = FindDescription(typeid(each));
      if (description == nullptr) continue;
      if (!binding.Component.empty() && description->Name() != binding.Component) continue;
      if (description->FindMethod(binding.Method) == nullptr) continue;
      // The flag decides, not whether the list is empty: with `args = {}` the method gets no
      // arguments even if the event has some.
      const std::span<const Value> given =
          binding.FixedArguments ? std::span<const Value>(binding.Arguments) : arguments;
      description->Call(description->Owner(component.get()), binding.Method, given);
      return;
    }
    LogError("{}: no component{} has the method {}", target->Path(),
             binding.Component.empty() ? std::string() : " " + binding.Component, binding.Method);
  } catch (const std::exception& error) {
    LogError("{}: the call of {} failed: {}", target->Path(), binding.Method, error.what());
  }
}

void ReadBindings(const Value& value, std::vector<Binding>& target, ReadContext& context,
                  std::vector<std::string>* targetPaths) {
  // An absent value leaves the target's present bindings as they are; an empty list replaces them
  // with none.
  if (value.IsNil()) return;
  if (!value.IsList()) return ReportWrongKind(context, "a list of calls", value);
  // Sized in full at the start because targets are resolved after this function returns: each
  // `Target` must stay where it is, and neither the loop nor the closing move shifts the elements.
  // A faulty entry keeps its place, so `targetPaths` stays in step.
  std::vector<Binding> bindings(value.AsList().size());
  if (targetPaths != nullptr) targetPaths->assign(bindings.size(), std::string());
  std::size_t index = 0;
  for (const Value& entry : value.AsList()) {
    Binding& binding = bindings[index++];
    // The index has already moved on, so the first call is reported as "[1]", while its path is
    // stored at index - 1.
    const ReadContext::Scope scope(context, fmt::format("[{}]", index), entry.Place());
    if (!entry.IsRecord()) {
      ReportWrongKind(context, "a call { target = path, method = \"Type.Method\", args = { ... } }", entry);
      continue;
    }
    const Value* method = Entry(entry, "method");
    if (method == nullptr || !method->IsText()) {
      context.Report("a call needs its method, as \"Method\" or \"Type.Method\"");
      continue;
    }
    const std::string& name = method->AsText();
    // Split at the last dot: "Button.Press" gives component "Button" and method "Press", and
    // "Press" alone leaves the component empty.
    const std::size_t dot = name.rfind('.');
    binding.Component = dot == std::string::npos ? std::string() : name.substr(0, dot);
    binding.Method = dot == std::string::npos ? name : name.substr(dot + 1);
    if (!binding.Component.empty()) {
      const TypeDescription* type = ComponentTypes::Find(binding.Component);
      if (type == nullptr)
        context.Report(fmt::format("there is no component {}", binding.Component));
      else if (type->FindMethod(binding.Method) == nullptr) {
        context.Report(fmt::format("{} has no method {}", binding.Component, binding.Method));
      }
    }
    if (const Value* arguments = Entry(entry, "args")) {
      if (arguments->IsList()) {
        binding.Arguments = arguments->AsList();
        // Set only for a well-formed `args`; after a wrong kind is reported the binding still
        // takes the event's arguments.
        binding.FixedArguments = true;
      } else if (arguments->IsRecord() && arguments->AsRecord().empty()) {
        // An empty table has nothing in it to tell a list from a record, so an empty record also
        // means no arguments.
        binding.FixedArguments = true;
      } else {
        ReportWrongKind(context, "a list of arguments", *arguments);
      }
    }
    for (const auto& [key, item] : entry.AsRecord()) {
      if (key != "method" && key != "args" && key != "target")
        context.Report(fmt::format("a call has no entry {}", key));
    }
    const Value* path = Entry(entry, "target");
    if (targetPaths == nullptr) {
      ReadReference(path != nullptr ? *path : Value("."), binding.Target, context);
    } else if (path != nullptr && !path->IsText()) {
      ReportWrongKind(context, "a path to an object", *path);
    } else if (path != nullptr) {
      (*targetPaths)[index - 1] = path->AsText();
    }
  }
  target = std::move(bindings);
}

void RemapBindings(std::vector<Binding>& bindings, const Remapper& remapper) {
  for (Binding& binding : bindings) {
    // A handle that is empty or whose object is gone is left as it is.
    if (Object* target = binding.Target.TryGet()) binding.Target = remapper.Map(target);
  }
}

}  // namespace engine::detail

/*
 * Builds an AnimatorController from a content value, reporting mistakes to the ReadContext and
 * reading on, so that one pass can show several of them. Parameters and states are read before the
 * default state and the transitions, because those look names up in the finished lists and keep
 * the indices. A controller file and an animator's field both end in AnimatorController::Read; the
 * file reader then calls ThrowIfFaulty, while the field reader leaves the faults in its caller's
 * context.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// Falls back to the enclosing value when the value itself has no known place, so a fault still
// points near its source. The result is a reference, so neither value may be gone before it is
// used.
const SourcePlace& PlaceOf(const Value& value, const Value& around) {
  return value.Place().IsKnown() ? value.Place() : around.Place();
}

// Reports each key outside the allowed ones and carries on, so a misspelt `sped` is not silently
// ignored. A reader that learns a new entry must add its key to the list it passes here.
void ReportUnknownEntries(const Value& record, std::initializer_list<std::string_view> allowed, std::string_view what,
                          ReadContext& context) {
  for (const auto& [key, item] : record.AsRecord()) {
    if (std::ranges::find(allowed, key) == allowed.end()) {
      const ReadContext::Scope scope(context, "." + key, PlaceOf(item, record));
      context.Report(fmt::format("{} has no entry {}", what, key));
    }
  }
}

// Text names a kind and leaves the start at 0; a value of another kind is itself the start and
// decides the kind. After a fault no parameter is added, so conditions that name it are reported
// too.
void ReadParameter(const std::string& name, const Value& value, AnimatorController& controller, ReadContext& context) {
  AnimatorParameter parameter{name, ParameterKind::Trigger, 0};
  if (value.IsText()) {
    const EnumDescription::Member* kind = EnumOf<ParameterKind>().Find(value.AsText(), /*ignoreCase=*/true);
    if (kind == nullptr) {
      return context.Report(
          fmt::format("{} is no kind of parameter; there are trigger, bool, int and float", value.ToString()));
    }
    parameter.Kind = static_cast<ParameterKind>(kind->Value);
  } else if (value.IsBool()) {
    parameter.Kind = ParameterKind::Bool;
    // Every kind keeps its value as a float, so a bool becomes 1 or 0, which IsSet and IsClear
    // test against 0.
    parameter.Default = value.AsBool() ? 1 : 0;
  } else if (value.IsInteger()) {
    // Tested before IsNumber, so that 2 makes an Int and 0.5 goes on to make a Float.
    parameter.Kind = ParameterKind::Int;
    parameter.Default = static_cast<float>(value.AsInteger());
  } else if (value.IsNumber()) {
    parameter.Kind = ParameterKind::Float;
    parameter.Default = static_cast<float>(value.AsNumber());
  } else {
    return detail::ReportWrongKind(context, "a kind of parameter or its starting value", value);
  }
  controller.Parameters.push_back(std::move(parameter));
}

// May return null once it has reported why; ReadState then puts an empty clip in its place. Text
// needs the Assets service in the context, while any other value is read as a clip written in
// place.
std::shared_ptr<const AnimationClip> ReadStateClip(const Value& value, ReadContext& context) {
  if (value.IsText()) {
    Assets* assets = context.Service<Assets>();
    if (assets == nullptr) {
      context.Report(
          fmt::format("the clip {} is named by its key, which can only be read with the assets at hand; "
                      "write the clip in place",
                      value.AsText()));
      return nullptr;
    }
    // Looked up before loading, so that a key nobody has and an asset that fails to load give
    // different messages.
    if (assets->Find(value.AsText()).empty()) {
      context.Report(fmt::format("there is no asset {}", value.AsText()));
      return nullptr;
    }
    Asset<AnimationClip> clip = assets->Load<AnimationClip>(value.AsText());
    if (!clip) context.Report(fmt::format("the clip {} cannot be loaded", value.AsText()));
    return clip.Shared();
  }
  return AnimationClip::Read(value, context);
}

// Adds the state even when parts of it are faulty, with an empty clip or a speed of 1 standing in.
// Transitions that name it then still find it, and one mistake does not bring a string of others.
void ReadState(const std::string& name, const Value& value, AnimatorController& controller, ReadContext& context) {
  AnimatorState state{name, nullptr, 1};
  if (!value.IsRecord()) {
    detail::ReportWrongKind(context, "a state { clip, speed }", value);
  } else {
    ReportUnknownEntries(value, {"name", "clip", "speed"}, "a state", context);
    if (const Value* clip = value.Find("clip")) {
      const ReadContext::Scope scope(context, ".clip", PlaceOf(*clip, value));
      state.Clip = ReadStateClip(*clip, context);
    } else {
      context.Report("a state needs its clip");
    }
    if (const Value* speed = value.Find("speed")) {
      const ReadContext::Scope scope(context, ".speed", PlaceOf(*speed, value));
      FieldTypeOf<float>().Read(*speed, &state.Speed, context);
      // A speed of 0 is accepted; one below it is reported and replaced by 1.
      if (state.Speed < 0) {
        context.Report("a state's speed cannot be below 0");
        state.Speed = 1;
      }
    }
  }
  // Must come before the state is added, or the state would find itself. A second state of the
  // same name is still added, but FindState gives the first.
  if (controller.FindState(name) >= 0) context.Report(fmt::format("there are two states {}", name));
  // Whichever way the clip failed above, the state leaves here with one, so code that plays it
  // need not test for null.
  if (!state.Clip) state.Clip = std::make_shared<AnimationClip>();
  controller.States.push_back(std::move(state));
}

struct Comparison {
  std::string_view Sign;
  ConditionTest Test;
};
// Signs are matched as whole texts, so `>=` is never taken for `>` and the order of the entries
// does not matter.
constexpr std::array<Comparison, 6> kComparisons{{{">", ConditionTest::Greater},
                                                  {"<", ConditionTest::Less},
                                                  {">=", ConditionTest::AtLeast},
                                                  {"<=", ConditionTest::AtMost},
                                                  {"==", ConditionTest::Equal},
                                                  {"!=", ConditionTest::NotEqual}}};

// One condition: a parameter's name and what it must be (true when only the name is written).
void ReadCondition(const std::string& name, const Value* expected, const AnimatorController& controller,
                   AnimatorTransition& transition, ReadContext& context) {
  // The condition keeps this index and not the name, so Parameters must not be reordered once
  // transitions have been read.
  const int index = controller.FindParameter(name);
  if (index < 0) return context.Report(fmt::format("there is no parameter {}", name));
  const AnimatorParameter& parameter = controller.Parameters[static_cast<std::size_t>(index)];
  // IsSet is already right for a switch written by name alone or with true; the branches below
  // change the test for the rest.
  AnimatorCondition condition{static_cast<std::size_t>(index), ConditionTest::IsSet, 0};
  const bool isSwitch = parameter.Kind == ParameterKind::Trigger || parameter.Kind == ParameterKind::Bool;
  if (isSwitch) {
    if (expected != nullptr && !expected->IsBool()) {
      return detail::ReportWrongKind(context, fmt::format("true or false for the {}", EnumName(parameter.Kind)),
                                     *expected);
    }
    // For a bool, `IsHide = false` becomes IsClear, which holds while the value is 0. A trigger is
    // refused here.
    if (expected != nullptr && !expected->AsBool()) {
      if (parameter.Kind == ParameterKind::Trigger) return context.Report("a trigger can only be waited for as set");
      condition.Test = ConditionTest::IsClear;
    }
  } else if (expected == nullptr) {
    return context.Report(fmt::format("the {} {} needs a value to compare with", EnumName(parameter.Kind), name));
  } else if (expected->IsNumber()) {
    // A bare number asks for equality: `Count = 2` holds at exactly 2.
    condition.Test = ConditionTest::Equal;
    condition.Threshold = static_cast<float>(expected->AsNumber());
  } else {
    const Value::List* items = detail::ListOf(*expected);
    // The size and both kinds are checked before the search, and a failed check gives the same
    // end() as an unknown sign, so the one test below catches both. `{ ">", 2 }` finds Greater and
    // takes 2 as its threshold.
    const auto* comparison = items != nullptr && items->size() == 2 && (*items)[0].IsText() && (*items)[1].IsNumber()
                                 ? std::ranges::find(kComparisons, (*items)[0].AsText(), &Comparison::Sign)
                                 : kComparisons.end();
    if (comparison == kComparisons.end()) {
      return detail::ReportWrongKind(context, "a number or a comparison such as { \">\", 2 }", *expected);
    }
    condition.Test = comparison->Test;
    condition.Threshold = static_cast<float>((*items)[1].AsNumber());
  }
  transition.Conditions.push_back(condition);
}

// Needs the parameters and states already in the controller. The transition is added only when
// both its states were found and it has something to wait for.
void ReadTransition(const Value& value, AnimatorController& controller, ReadContext& context) {
  if (!value.IsRecord()) return detail::ReportWrongKind(context, "a transition { from, to, when, exit, fade }", value);
  ReportUnknownEntries(value, {"from", "to", "when", "exit", "fade", "again"}, "a transition", context);
  AnimatorTransition transition;
  bool good = true;
  // Gives a state's index, kAnyState, or -2 for a fault already reported. The -2 matters because
  // FindState's own -1 for a missing name equals kAnyState, and a misspelt `from` would turn into
  // a way from every state.
  const auto state = [&](std::string_view key, bool anyAllowed) -> int {
    const Value* name = value.Find(key);
    if (name == nullptr || !name->IsText()) {
      context.Report(fmt::format("a transition needs {} as the name of a state", key));
      return -2;
    }
    const ReadContext::Scope scope(context, fmt::format(".{}", key), PlaceOf(*name, value));
    // Only `from` takes these words, and they win over a state of that name; in `to`, "any" is
    // looked up like other names.
    if (anyAllowed && (name->AsText() == "any" || name->AsText() == "*")) return AnimatorTransition::kAnyState;
    const int found = controller.FindState(name->AsText());
    if (found < 0) context.Report(fmt::format("there is no state {}", name->AsText()));
    return found < 0 ? -2 : found;
  };
  transition.From = state("from", true);
  // Read before either result is judged, so that faults in both ends are reported together.
  const int to = state("to", false);
  good = transition.From != -2 && to != -2;
  // Without the max, -2 would wrap to a huge index. The 0 put in its place is not used, since
  // `good` is then false.
  transition.To = static_cast<std::size_t>(std::max(to, 0));

  if (const Value* when = value.Find("when")) {
    const ReadContext::Scope scope(context, ".when", PlaceOf(*when, value));
    // In a list each entry is only a name, passed on without a value, so it must be a trigger or a
    // bool. An int or a float named here is reported as needing a value.
    if (const Value::List* names = detail::ListOf(*when)) {
      for (const Value& name : *names) {
        if (!name.IsText()) {
          detail::ReportWrongKind(context, "the name of a trigger or a bool", name);
          continue;
        }
        ReadCondition(name.AsText(), nullptr, controller, transition, context);
      }
    } else if (when->IsRecord()) {
      // Each key adds one condition, and all of them must hold, so the order in which the record
      // gives them makes no difference.
      for (const auto& [name, expected] : when->AsRecord()) {
        const ReadContext::Scope item(context, "." + name, PlaceOf(expected, *when));
        ReadCondition(name, &expected, controller, transition, context);
      }
    } else if (when->IsText()) {
      ReadCondition(when->AsText(), nullptr, controller, transition, context);
    } else {
      detail::ReportWrongKind(context, "conditions, as names or a record of values", *when);
    }
  }
  if (const Value* exit = value.Find("exit")) {
    const ReadContext::Scope scope(context, ".exit", PlaceOf(*exit, value));
    // Writing the entry is what turns the exit time on, so `exit = 0` differs from having no exit
    // at all.
    transition.HasExitTime = true;
    FieldTypeOf<float>().Read(*exit, &transition.ExitTime, context);
  }
  if (const Value* fade = value.Find("fade")) {
    const ReadContext::Scope scope(context, ".fade", PlaceOf(*fade, value));
    FieldTypeOf<float>().Read(*fade, &transition.Fade, context);
    if (transition.Fade < 0) context.Report("a fade cannot last less than no time");
  }
  if (const Value* again = value.Find("again")) {
    const ReadContext::Scope scope(context, ".again", PlaceOf(*again, value));
    FieldTypeOf<bool>().Read(*again, &transition.Again, context);
  }
  // An exit time alone is enough: `{ from = "Show", to = "Idle", exit = 1 }` has no conditions and
  // passes.
  if (!transition.HasExitTime && transition.Conditions.empty() && value.Find("when") == nullptr) {
    context.Report("a transition with neither conditions nor an exit time would be taken at once, always");
    good = false;
  }
  if (good) controller.Transitions.push_back(std::move(transition));
}

}  // namespace

// Takes the parameter's current value, with bools and triggers as 0 or not 0. With a threshold of
// 2, a value of 2 satisfies AtLeast, AtMost and Equal, but not Greater or Less.
bool AnimatorCondition::Holds(float value) const {
  switch (Test) {
    case ConditionTest::IsSet:
      return value != 0;
    case ConditionTest::IsClear:
      return value == 0;
    case ConditionTest::Greater:
      return value > Threshold;
    case ConditionTest::Less:
      return value < Threshold;
    case ConditionTest::AtLeast:
      return value >= Threshold;
    case ConditionTest::AtMost:
      return value <= Threshold;
    case ConditionTest::Equal:
      return value == Threshold;
    case ConditionTest::NotEqual:
      return value != Threshold;
  }
  // Reached only by a value outside the enumeration, since each named test returns above; such a
  // condition does not hold.
  return false;
}

// Compares names exactly, case included, and gives the first match.
int AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(States, name, &AnimatorState::Name);
  return found != States.end() ? static_cast<int>(found - States.begin()) : -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(Parameters, name, &AnimatorParameter::Name);
  return found != Parameters.end() ? static_cast<int>(found - Parameters.begin()) : -1;
}

// Never returns null: after faults the caller gets what could be read, and must look at the
// context to learn of them. Such a controller may have no states at all, and then DefaultState is
// not a valid index.
std::shared_ptr<const AnimatorController> AnimatorController::Read(const Value& value, ReadContext& context) {
  auto controller = std::make_shared<AnimatorController>();
  if (!value.IsRecord()) {
    detail::ReportWrongKind(context, "an animator controller { parameters, states, transitions, default }", value);
    return controller;
  }
  const ReadContext::Scope scope(context, "", value.Place());
  ReportUnknownEntries(value, {"parameters", "default", "states", "transitions"}, "an animator controller", context);

  if (const Value* parameters = value.Find("parameters")) {
    const ReadContext::Scope entry(context, ".parameters", PlaceOf(*parameters, value));
    if (parameters->IsRecord()) {
      for (const auto& [name, kind] : parameters->AsRecord()) {
        const ReadContext::Scope item(context, "." + name, PlaceOf(kind, *parameters));
        ReadParameter(name, kind, *controller, context);
      }
    } else if (detail::ListOf(*parameters) == nullptr || !detail::ListOf(*parameters)->empty()) {
      detail::ReportWrongKind(context, "a record of parameters { Name = \"trigger\" }", *parameters);
    }
  }

  const Value* states = value.Find("states");
  bool listed = false;
  if (states == nullptr) {
    context.Report("an animator controller needs at least one state");
  } else {
    const ReadContext::Scope entry(context, ".states", PlaceOf(*states, value));
    if (const Value::List* list = detail::ListOf(*states); list != nullptr && !list->empty()) {
      // As a list, each state says its name, and the first is the default.
      listed = true;
      std::size_t index = 0;
      for (const Value& state : *list) {
        // The index is raised before use, so paths count from 1 and the first state is `[1]`.
        const ReadContext::Scope item(context, fmt::format("[{}]", ++index), state.Place());
        const Value* name = state.Find("name");
        if (name == nullptr || !name->IsText()) {
          context.Report("a state in a list needs its name");
          continue;
        }
        ReadState(name->AsText(), state, *controller, context);
      }
    } else if (states->IsRecord()) {
      for (const auto& [name, state] : states->AsRecord()) {
        const ReadContext::Scope item(context, "." + name, PlaceOf(state, *states));
        ReadState(name, state, *controller, context);
      }
    } else {
      detail::ReportWrongKind(context, "states { Name = { clip = ... } }", *states);
    }
    // Held back when something has been reported already, as a state left out for its fault
    // explains the empty list by itself.
    if (controller->States.empty() && context.Faults().empty()) {
      context.Report("an animator controller needs at least one state");
    }
  }

  // Without this entry DefaultState stays 0: the first state of a list, or the only one of a
  // record.
  if (const Value* name = value.Find("default")) {
    const ReadContext::Scope entry(context, ".default", PlaceOf(*name, value));
    // A value that is not text counts as not found, which is why the message uses ToString and not
    // AsText.
    const int found = name->IsText() ? controller->FindState(name->AsText()) : -1;
    if (found < 0) {
      context.Report(fmt::format("there is no state {} to begin in", name->ToString()));
    } else {
      controller->DefaultState = static_cast<std::size_t>(found);
    }
  } else if (!listed && controller->States.size() > 1) {
    // The order of a script's record is not kept, so the first of several is not a choice.
    context.Report("an animator controller with several states needs its default state");
  }

  // Only a list is accepted, and the transitions that read well keep their written order in the
  // controller.
  if (const Value* transitions = value.Find("transitions")) {
    const ReadContext::Scope entry(context, ".transitions", PlaceOf(*transitions, value));
    if (const Value::List* list = detail::ListOf(*transitions)) {
      std::size_t index = 0;
      for (const Value& transition : *list) {
        const ReadContext::Scope item(context, fmt::format("[{}]", ++index), transition.Place());
        ReadTransition(transition, *controller, context);
      }
    } else {
      detail::ReportWrongKind(context, "a list of transitions", *transitions);
    }
  }
  return controller;
}

std::shared_ptr<const AnimatorController> AssetReader<AnimatorController>::Read(Assets& assets,
                                                                                const AssetEntry& entry) {
  ReadContext context;
  // Has to be set before reading, because clips named by key are loaded through this service.
  context.SetService(&assets);
  auto controller = AnimatorController::Read(ReadRecordFile(assets.Files(), entry.Path), context);
  // Stops a controller with faults from being handed out as an asset.
  context.ThrowIfFaulty();
  return controller;
}

namespace detail {

// The target must really be a shared pointer to a const controller, as the cast does not check.
// Nil clears the field, and a key that cannot be loaded leaves it as it was. A record replaces it
// even when faults were reported inside, so the caller has to look at the context.
void ControllerFieldType::Read(const Value& value, void* target, ReadContext& context) const {
  auto& controller = *static_cast<std::shared_ptr<const AnimatorController>*>(target);
  if (value.IsNil()) {
    controller.reset();
    return;
  }
  if (value.IsText()) {
    Assets* assets = context.Service<Assets>();
    if (assets == nullptr) return context.Report("assets cannot be loaded here");
    if (assets->Find(value.AsText()).empty())
      return context.Report(fmt::format("there is no asset {}", value.AsText()));
    Asset<AnimatorController> loaded = assets->Load<AnimatorController>(value.AsText());
    if (!loaded) return context.Report(fmt::format("the animator controller {} cannot be loaded", value.AsText()));
    controller = loaded.Shared();
    return;
  }
  if (!value.IsRecord()) return ReportWrongKind(context, Name(), value);
  controller = AnimatorController::Read(value, context);
}

}  // namespace detail

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"

namespace engine {

// A trigger stays set until a transition uses it or it is reset; the others hold what they were last set to.
VOSTEL_ENUM(ParameterKind, Trigger, Bool, Int, Float)

struct AnimatorParameter {
  std::string Name;
  ParameterKind Kind = ParameterKind::Trigger;
  float Default = 0;
};

enum class ConditionTest { IsSet, IsClear, Greater, Less, AtLeast, AtMost, Equal, NotEqual };

struct AnimatorCondition {
  std::size_t Parameter = 0;
  ConditionTest Test = ConditionTest::IsSet;
  float Threshold = 0;

  bool Holds(float value) const;
};

struct AnimatorState {
  std::string Name;
  // Never null: a state whose clip could not be read plays an empty one.
  std::shared_ptr<const AnimationClip> Clip;
  float Speed = 1;
};

// A way from one state, or from any, to another: taken when all its conditions hold and, if it has an exit time,
// once the state has played that far (in lengths of its clip, so 1 is the end). A fade of 0 switches at once.
struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int From = kAnyState;
  std::size_t To = 0;
  std::vector<AnimatorCondition> Conditions;
  bool HasExitTime = false;
  float ExitTime = 1;
  // Seconds of cross-fade.
  float Fade = 0;
  // Whether a way from any state may lead back into the state already playing, starting it again.
  bool Again = false;
};

// The states of an animator and the ways between them, as content writes them:
//   { parameters = { Hide = "trigger", IsHide = false, Count = 0, Weight = 0.5 },
//     default = "Show",
//     states = { Show = { clip = { ... } }, Idle = { clip = { ... }, speed = 0.5 }, Hide = { clip = { ... } } },
//     transitions = { { from = "Show", to = "Idle", exit = 1 },
//                     { from = "any", to = "Hide", when = { "Hide" }, fade = 0.2 },
//                     { from = "Idle", to = "Show", when = { IsHide = false, Count = { ">", 2 } } } } }
// A parameter is a kind ("trigger", "bool", "int", "float") or a starting value whose kind it takes. A condition
// names a trigger or a bool that must be set, or gives a value to compare with. A clip is a record, or the key
// of a clip asset where the assets can be reached. One controller is shared by every animator that uses it.
class AnimatorController {
 public:
  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorState> States;
  std::vector<AnimatorTransition> Transitions;
  std::size_t DefaultState = 0;

  static std::shared_ptr<const AnimatorController> Read(const Value& value, ReadContext& context);

  // -1 when there is none by the name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
};

template <>
struct AssetReader<AnimatorController> {
  static constexpr std::string_view kExtensions[] = {".lua", ".json"};
  static std::shared_ptr<const AnimatorController> Read(Assets& assets, const AssetEntry& entry);
};

namespace detail {

// Content gives an animator its controller by an asset's key or as a record in place.
class ControllerFieldType final : public FieldType {
 public:
  std::string Name() const override { return "an animator controller, by key or as a record"; }
  std::type_index Type() const override { return typeid(std::shared_ptr<const AnimatorController>); }
  void Read(const Value& value, void* target, ReadContext& context) const override;
  // Saved records hold no controllers.
  Value Write(const void* /*source*/) const override { return {}; }
  void Copy(const void* source, void* target) const override {
    *static_cast<std::shared_ptr<const AnimatorController>*>(target) =
        *static_cast<const std::shared_ptr<const AnimatorController>*>(source);
  }
};

}  // namespace detail

template <>
struct CustomFieldType<std::shared_ptr<const AnimatorController>> {
  static const FieldType& Get() {
    static const detail::ControllerFieldType type;
    return type;
  }
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "core/story/conditions.h"
#include "engine/world/component.h"

namespace core {

// The conditions under which the flow enters a scene that only some heroes see.
struct SceneCondition {
  std::string SceneName;
  std::vector<TriggerConditionByParameter> Condition;
  std::vector<TriggerConditionByStatus> ConditionsByStatus;
  std::vector<TriggerConditionByRelation> ConditionsByRelation;
  std::vector<TriggerConditionByObjective> ConditionsByObjective;

  static void Describe(engine::TypeBuilder<SceneCondition>& type);

  std::size_t Count() const;
};

// Whether a scene may be entered, by its entries (all of which must hold): false for a scene with no entry, or
// whose entries hold no condition at all. Names compare exactly. Stops at the first condition that fails.
bool SceneConditionsHold(const std::vector<SceneCondition>& entries, std::string_view sceneName);

// The authored conditions of scenes by scene name, which the flow asks before it enters one. The first collector
// to be created is the one in use, until it is destroyed.
class SceneConditionsCollector : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SceneConditionsCollector>& type);
  static SceneConditionsCollector* Instance();

  std::vector<SceneCondition> SceneConditions;

  bool GetConditionBySceneName(const std::string& sceneName) const;
  // The first entry of the scene, or nullptr; the trigger-scene popup lists its conditions.
  const SceneCondition* FindCondition(std::string_view sceneName) const;
  const SceneCondition* GetConditionsBySceneName(std::string_view sceneName) const { return FindCondition(sceneName); }
  std::string GetConditionText(std::string_view /*sceneName*/) const { return {}; }

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A developer's aid: lists the scenes that test Gloria.
  void LogGloriaConditions() const;
};

}  // namespace core

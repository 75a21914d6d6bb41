/*
 * Decides whether the conditions authored for a scene name hold, and gives access to the collector
 * that owns those entries. A query by name runs through the entries, joins the ones that match and
 * answers true only if at least one condition was met and none failed. The collector is reached
 * through a shared instance slot, which the first one created keeps. A key press logs the scenes
 * whose conditions concern one character.
 */
#include "core/story/scene_conditions.h"

#include <algorithm>

#include "core/hero/instance_slot.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"

namespace core {

void SceneCondition::Describe(engine::TypeBuilder<SceneCondition>& type) {
  type.Field("SceneName", &SceneCondition::SceneName)
      .Field("Condition", &SceneCondition::Condition)
      .Field("ConditionsByStatus", &SceneCondition::ConditionsByStatus)
      .Field("ConditionsByRelation", &SceneCondition::ConditionsByRelation)
      .Field("ConditionsByObjective", &SceneCondition::ConditionsByObjective);
}

std::size_t SceneCondition::Count() const {
  return Condition.size() + ConditionsByStatus.size() + ConditionsByRelation.size() + ConditionsByObjective.size();
}

// Entries with the same scene name add up: with two conditions in one and one in the other, all
// three must hold, and the count ends at 3. A name without entries, or with only empty ones, ends
// at 0 and gives false.
bool SceneConditionsHold(const std::vector<SceneCondition>& entries, std::string_view sceneName) {
  std::size_t evaluated = 0;
  for (const SceneCondition& entry : entries) {
    if (entry.SceneName != sceneName) continue;
    if (!AllHold(entry.Condition) || !AllHold(entry.ConditionsByStatus) || !AllHold(entry.ConditionsByRelation) ||
        !AllHold(entry.ConditionsByObjective)) {
      return false;
    }
    evaluated += entry.Count();
  }
  return evaluated > 0;
}

void SceneConditionsCollector::Describe(engine::TypeBuilder<SceneConditionsCollector>& type) {
  type.Field("SceneConditions", &SceneConditionsCollector::SceneConditions)
      .Method("GetConditionBySceneName", &SceneConditionsCollector::GetConditionBySceneName);
}

SceneConditionsCollector* SceneConditionsCollector::Instance() {
  return LatestInstance<SceneConditionsCollector>::Get();
}

void SceneConditionsCollector::OnCreate() {
  // A second collector leaves the slot alone, so its entries are not consulted through Instance.
  if (Instance() == nullptr) LatestInstance<SceneConditionsCollector>::Set(this);
}

// Passes itself, because a collector that never took the slot is destroyed through here as well.
void SceneConditionsCollector::OnDestroy() { LatestInstance<SceneConditionsCollector>::Forget(this); }

bool SceneConditionsCollector::GetConditionBySceneName(const std::string& sceneName) const {
  return SceneConditionsHold(SceneConditions, sceneName);
}

// Returns only the first entry of the name, whereas GetConditionBySceneName weighs them all. The
// pointer leads into SceneConditions and is invalid once that list is reallocated.
const SceneCondition* SceneConditionsCollector::FindCondition(std::string_view sceneName) const {
  const auto found = std::ranges::find(SceneConditions, sceneName, &SceneCondition::SceneName);
  return found != SceneConditions.end() ? &*found : nullptr;
}

void SceneConditionsCollector::Update() {
  constexpr int kKeyP = 'p';
  if (GetWorld().Statics<engine::InputState>().WasKeyPressed(kKeyP)) LogGloriaConditions();
}

// Lists what is authored without evaluating it, one line per matching condition, so a scene can
// appear several times.
void SceneConditionsCollector::LogGloriaConditions() const {
  for (const SceneCondition& entry : SceneConditions) {
    for (const TriggerConditionByRelation& condition : entry.ConditionsByRelation) {
      if (condition.Character == CharacterList::GloriaMoretti)
        engine::LogDebug("----= Gloria RELATION {}", entry.SceneName);
    }
    for (const TriggerConditionByStatus& condition : entry.ConditionsByStatus) {
      if (condition.Character == CharacterList::GloriaMoretti)
        engine::LogDebug("----= Gloria STATUS {}", entry.SceneName);
    }
  }
}

}  // namespace core

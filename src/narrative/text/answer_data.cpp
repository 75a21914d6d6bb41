/*
 * Carries answer data over to the components that use it, turning asset names into loaded assets
 * on the way. Names and entries are matched by position, so the order of a key list must follow
 * that of the list it belongs to. ParametersData fills a whole answer button, while
 * UniversalParametersData passes on objectives only. Loading goes through the resource loader of
 * the current world, so a world must be current when SetData runs.
 */
#include "core/managers/resource_loader.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "narrative/text/scene_key_injector.h"
#include "narrative/text/scenes_database.h"

namespace narrative {
namespace {

template <class T>
engine::Asset<T> Load(const std::string& name) {
  engine::World& world = engine::World::Current();
  return core::ResourceLoader::Of(world).LoadAsset<T>(world, name);
}

// Gives each entry the asset of the name at its place; an entry without a name keeps the asset it was read with.
template <class Entry, class T>
void Resolve(std::vector<Entry>& entries, const std::vector<std::string>& names, engine::Asset<T> Entry::*asset) {
  // Stops at the shorter list. With three entries and two names, the third entry keeps its own
  // asset; surplus names are ignored.
  for (std::size_t i = 0; i < entries.size() && i < names.size(); ++i) {
    if (!names[i].empty()) entries[i].*asset = Load<T>(names[i]);
  }
}

// Works like Resolve, for entries that hold their asset one level deeper, inside their Value
// member.
template <class Entry, class Value, class T>
void ResolveValues(std::vector<Entry>& entries, const std::vector<std::string>& names, engine::Asset<T> Value::*asset) {
  for (std::size_t i = 0; i < entries.size() && i < names.size(); ++i) {
    if (!names[i].empty()) entries[i].Value.*asset = Load<T>(names[i]);
  }
}

// Unlike Resolve, this skips no name, so the result has one asset per name in the same order.
std::vector<engine::Asset<core::Objective>> LoadObjectives(const std::vector<std::string>& names) {
  std::vector<engine::Asset<core::Objective>> objectives;
  objectives.reserve(names.size());
  for (const std::string& name : names) objectives.push_back(Load<core::Objective>(name));
  return objectives;
}

}  // namespace

void ParametersData::SetData(ParameterButtonChanger& parameterButtonChanger) {
  ParameterButtonChanger& button = parameterButtonChanger;
  // Each list is copied first and resolved in the button's copy, so the lists stored here keep the
  // assets they were read with.
  button.Parameters = Parameters;
  Resolve(button.Parameters, ParameterKeys, &ParameterButtonChanger::Param::Name);
  button.Relations = Relations;
  Resolve(button.Relations, RelationsKeys, &ParameterButtonChanger::Relation::Character);
  button.Statuses = Statuses;
  Resolve(button.Statuses, StatusesKeys, &ParameterButtonChanger::Status::Character);

  // The difficulty check's entries are resolved where they are stored, so they stay resolved for the whole run.
  button.DifficultConditions = DifficultConditions;
  // OrCondition is a member of this object and is changed here, which is why this SetData is not
  // const. It has to be resolved before the copies into OR_Condition below are made.
  ResolveValues(OrCondition.ByParameter, DifficultConditionByParameterKeys, &core::ConditionsByParameter::ParamName);
  ResolveValues(OrCondition.ByObjective, DifficultConditionByObjectiveKeys, &core::ConditionByObjective::Objective);
  ResolveValues(OrCondition.ByRelation, DifficultConditionByRelationKeys, &core::ConditionByRelation::Character);
  ResolveValues(OrCondition.ByStatus, DifficultConditionByStatusKeys, &core::ConditionByStatus::Character);
  // Starts from a fresh value, so anything not assigned below falls back to its default instead of
  // surviving from an earlier fill.
  button.OR_Condition = DifficultCondition{};
  button.OR_Condition.Expression = OrCondition.Expression;
  button.OR_Condition.ByParameter = OrCondition.ByParameter;
  button.OR_Condition.ByObjective = OrCondition.ByObjective;
  button.OR_Condition.ByRelation = OrCondition.ByRelation;
  button.OR_Condition.ByStatus = OrCondition.ByStatus;

  // These conditions and checks are copied as they were read, with no key list applied.
  button.Condition = Condition;
  button.ConditionByRelations = ConditionByRelations;
  button.ConditionsByStatus = ConditionsByStatus;
  button.ConditionByObjectives = ConditionByObjectives;
  button.Checks = Checks;

  if (ShowObjective) {
    button.SetObjectives(true, Load<core::Objective>(ObjectiveKey), LoadObjectives(ObjectiveKeys));
  } else {
    button.SetObjectives(false, {}, {});
  }
  std::vector<engine::Asset<core::GameEvent>> events;
  events.reserve(EventKeys.size());
  for (const std::string& name : EventKeys) events.push_back(Load<core::GameEvent>(name));
  button.SetEvents(std::move(events));
  std::vector<core::KeyChapterParameterModel> changes;
  // Both lists end up in one, the enable changes before the click changes. One enable change and
  // two click changes give three entries, with the enable change first.
  for (const auto* list : {&OnEnableParameterDatas, &OnClickParameterDatas}) {
    for (const KeyChapterParameterData& change : *list)
      changes.push_back({change.ParameterName, change.ParameterValue});
  }
  button.SetParameterChanges(std::move(changes));
  button.NeedCheckPossible = NeedCheckPossible;
}

void UniversalParametersData::SetData(UniversalParametersGenerator& parameterGenerator) const {
  // Returning here means that no objective is loaded when none is to be shown, even if keys are
  // present.
  if (!ShowObjective) {
    parameterGenerator.SetObjectives(false, {}, {});
    return;
  }
  parameterGenerator.SetObjectives(true, Load<core::Objective>(ObjectiveKey), LoadObjectives(ObjectiveKeys));
}

}  // namespace narrative

/*
 * Evaluates the story's conditions against the current state of the game and registers their
 * fields with the engine. Each overload of Holds turns its condition into one question for
 * ParametersManager or KeyChapterParametersController. Conditions that refer to assets first go
 * through Named to reach the asset's identity, while the Trigger conditions pass their identifiers
 * straight on. Nothing is cached between calls, so an answer follows the state at that moment. The
 * singletons a condition needs must exist before it is asked, otherwise a NullReferenceError is
 * thrown.
 */
#include "core/story/conditions.h"

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective.h"
#include "engine/base/error.h"

namespace core {
namespace {

// Turns a missing manager into an error that tells a condition was being answered, so the
// overloads below can use the reference without a check.
const ParametersManager& Manager() {
  const ParametersManager* manager = ParametersManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no ParametersManager to answer a condition");
  return *manager;
}

// Hands out a reference to the holder's own list, not a copy, so it must not be kept beyond the
// holder's life.
const std::vector<CharacterModel>& Characters() {
  const CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
  if (holder == nullptr) {
    throw engine::NullReferenceError("There is no CharacterParametersSerializeHelper to answer a condition");
  }
  return holder->Characters;
}

const KeyChapterParametersController& Story() {
  const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  if (story == nullptr) {
    throw engine::NullReferenceError("There is no KeyChapterParametersController to answer a condition");
  }
  return *story;
}

// Resolves an asset reference or throws; what only fills the message, as in "A condition names no
// parameter".
template <class T>
const T& Named(const engine::Asset<T>& asset, std::string_view what) {
  if (!asset) throw engine::NullReferenceError("A condition names no {}", what);
  return *asset.Get();
}

// The shared path of the three parameter conditions: the current value is read first and goes in
// as the left operand, the authored number as the right.
bool ParameterHolds(ParametersList parameter, Operations operation, int value) {
  const ParametersManager& manager = Manager();
  return manager.CompareParametersValue(parameter, manager.GetParameterValue(parameter), operation, value);
}

}  // namespace

// The strings are the registered names and are separate from the C++ members, so renaming a member
// does not rename its key.
void ConditionsByParameter::Describe(engine::TypeBuilder<ConditionsByParameter>& type) {
  type.Field("ParamName", &ConditionsByParameter::ParamName)
      .Field("Operations", &ConditionsByParameter::Operations)
      .Field("SecondValue", &ConditionsByParameter::SecondValue)
      .Field("MaxValue", &ConditionsByParameter::MaxValue)
      .Field("ItsDiapason", &ConditionsByParameter::ItsDiapason);
}

void ConditionByRelation::Describe(engine::TypeBuilder<ConditionByRelation>& type) {
  type.Field("Character", &ConditionByRelation::Character)
      .Field("Operations", &ConditionByRelation::Operations)
      .Field("Value", &ConditionByRelation::Value);
}

void ConditionByStatus::Describe(engine::TypeBuilder<ConditionByStatus>& type) {
  type.Field("Character", &ConditionByStatus::Character)
      .Field("Not", &ConditionByStatus::Not)
      .Field("Status", &ConditionByStatus::Status);
}

void ConditionByObjective::Describe(engine::TypeBuilder<ConditionByObjective>& type) {
  type.Field("Not", &ConditionByObjective::Not).Field("Objective", &ConditionByObjective::Objective);
}

void ConditionByKeyParameter::Describe(engine::TypeBuilder<ConditionByKeyParameter>& type) {
  type.Field("KeyParameter", &ConditionByKeyParameter::KeyParameter);
}

void Conditions::Describe(engine::TypeBuilder<Conditions>& type) {
  type.Field("ParamName", &Conditions::ParamName)
      .Field("Operations", &Conditions::Operations)
      .Field("SecondValue", &Conditions::SecondValue);
}

// The key here is the singular "Operation", unlike the "Operations" of the other conditions that
// compare.
void ConditionByTurn::Describe(engine::TypeBuilder<ConditionByTurn>& type) {
  type.Field("Operation", &ConditionByTurn::Operation).Field("Value", &ConditionByTurn::Value);
}

void TriggerConditionByParameter::Describe(engine::TypeBuilder<TriggerConditionByParameter>& type) {
  type.Field("ParametersList", &TriggerConditionByParameter::ParametersList)
      .Field("Operations", &TriggerConditionByParameter::Operations)
      .Field("SecondValue", &TriggerConditionByParameter::SecondValue);
}

void TriggerConditionByStatus::Describe(engine::TypeBuilder<TriggerConditionByStatus>& type) {
  type.Field("Character", &TriggerConditionByStatus::Character)
      .Field("Not", &TriggerConditionByStatus::Not)
      .Field("Status", &TriggerConditionByStatus::Status);
}

void TriggerConditionByRelation::Describe(engine::TypeBuilder<TriggerConditionByRelation>& type) {
  type.Field("Character", &TriggerConditionByRelation::Character)
      .Field("Operations", &TriggerConditionByRelation::Operations)
      .Field("Value", &TriggerConditionByRelation::Value);
}

void TriggerConditionByObjective::Describe(engine::TypeBuilder<TriggerConditionByObjective>& type) {
  type.Field("Not", &TriggerConditionByObjective::Not).Field("Objective", &TriggerConditionByObjective::Objective);
}

bool Holds(const ConditionsByParameter& condition) {
  return ParameterHolds(Named(condition.ParamName, "parameter").ParameterName, condition.Operations,
                        condition.SecondValue);
}

bool Holds(const Conditions& condition) {
  return ParameterHolds(Named(condition.ParamName, "parameter").ParameterName, condition.Operations,
                        condition.SecondValue);
}

bool Holds(const TriggerConditionByParameter& condition) {
  return ParameterHolds(condition.ParametersList, condition.Operations, condition.SecondValue);
}

// Differs from the Trigger overload only in getting the identifier from the asset through Name().
bool Holds(const ConditionByRelation& condition) {
  return Manager().CompareCharacterRelation(Named(condition.Character, "character").Name(), condition.Value,
                                            condition.Operations, Characters());
}

bool Holds(const TriggerConditionByRelation& condition) {
  return Manager().CompareCharacterRelation(condition.Character, condition.Value, condition.Operations, Characters());
}

// Not is handed to the manager, which takes part in the negation; the objective overloads apply it
// here themselves.
bool Holds(const ConditionByStatus& condition) {
  return Manager().CompareCharacterStatus(Named(condition.Character, "character").Name(), condition.Status,
                                          condition.Not, Characters());
}

bool Holds(const TriggerConditionByStatus& condition) {
  return Manager().CompareCharacterStatus(condition.Character, condition.Status, condition.Not, Characters());
}

// The inequality acts as an exclusive or: earned with Not unset gives true, earned with Not set
// gives false, and unearned with Not set gives true.
bool Holds(const ConditionByObjective& condition) {
  return Story().GetObjectiveStatus(Named(condition.Objective, "objective")) != condition.Not;
}

bool Holds(const TriggerConditionByObjective& condition) {
  return Story().GetObjectiveStatus(condition.Objective) != condition.Not;
}

// The match is exact and case-sensitive, so "yes" or "Yes " does not hold.
bool Holds(const ConditionByKeyParameter& condition) {
  return Story().GetKeyChapterParameterValue(condition.KeyParameter) == "Yes";
}

// The operation comes before the value in this call, the reverse of the relation calls above.
bool Holds(const ConditionByTurn& condition) {
  return Manager().GetConditionByTurn(condition.Operation, condition.Value);
}

}  // namespace core

#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/operations.h"
#include "core/hero/parameter.h"
#include "core/story/objective_enum.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"

namespace core {

class Objective;

// ---- Conditions authored inside objectives, answers and cases, which name the assets they test.

// Holds while the hero's value of the parameter compares so with SecondValue. MaxValue and ItsDiapason mark a
// range that only the insurrection side popup shows; every evaluator compares with SecondValue alone.
struct ConditionsByParameter {
  engine::Asset<Parameter> ParamName;
  core::Operations Operations = core::Operations::More;
  int SecondValue = 0;
  int MaxValue = 0;
  bool ItsDiapason = false;

  static void Describe(engine::TypeBuilder<ConditionsByParameter>& type);
};

// Holds while the hero's relation with the character compares so with Value.
struct ConditionByRelation {
  engine::Asset<core::Character> Character;
  core::Operations Operations = core::Operations::More;
  int Value = 0;

  static void Describe(engine::TypeBuilder<ConditionByRelation>& type);
};

// Holds while the character's status is Status, or is not when Not is set.
struct ConditionByStatus {
  engine::Asset<core::Character> Character;
  bool Not = false;
  CharacterStatus Status = CharacterStatus::Not;

  static void Describe(engine::TypeBuilder<ConditionByStatus>& type);
};

// Holds while the objective is earned, or is not when Not is set.
struct ConditionByObjective {
  bool Not = false;
  engine::Asset<core::Objective> Objective;

  static void Describe(engine::TypeBuilder<ConditionByObjective>& type);
};

// Holds while the key chapter parameter is exactly "Yes".
struct ConditionByKeyParameter {
  std::string KeyParameter;

  static void Describe(engine::TypeBuilder<ConditionByKeyParameter>& type);
};

// The parameter conditions of a case of the year: a parameter condition without a range.
struct Conditions {
  engine::Asset<Parameter> ParamName;
  core::Operations Operations = core::Operations::More;
  int SecondValue = 0;

  static void Describe(engine::TypeBuilder<Conditions>& type);
};

// Holds while the game manager's turn compares so with Value.
struct ConditionByTurn {
  Operations Operation = Operations::More;
  int Value = 0;

  static void Describe(engine::TypeBuilder<ConditionByTurn>& type);
};

// ---- Conditions of scenes, which name what they test by its identifier.

struct TriggerConditionByParameter {
  core::ParametersList ParametersList = core::ParametersList::Will;
  core::Operations Operations = core::Operations::More;
  int SecondValue = 0;

  static void Describe(engine::TypeBuilder<TriggerConditionByParameter>& type);
};

struct TriggerConditionByStatus {
  CharacterList Character = CharacterList::RobertVarnel;
  bool Not = false;
  CharacterStatus Status = CharacterStatus::Not;

  static void Describe(engine::TypeBuilder<TriggerConditionByStatus>& type);
};

struct TriggerConditionByRelation {
  CharacterList Character = CharacterList::RobertVarnel;
  core::Operations Operations = core::Operations::More;
  int Value = 0;

  static void Describe(engine::TypeBuilder<TriggerConditionByRelation>& type);
};

struct TriggerConditionByObjective {
  bool Not = false;
  ObjectiveEnum Objective = ObjectiveEnum::None;

  static void Describe(engine::TypeBuilder<TriggerConditionByObjective>& type);
};

// ---- The one evaluator
//
// Every condition of the story, whoever asks (answers, objectives, cases, tooltips, scenes), is answered here, from
// the hero's state in the managers and with the comparison of ParametersManager::Compare. A condition on something
// the state does not hold (a parameter outside the list, a character without a record, an objective that is not
// registered, a key that is missing, an asset that was not set) raises the error of the lookup that failed.

bool Holds(const ConditionsByParameter& condition);
bool Holds(const Conditions& condition);
bool Holds(const ConditionByRelation& condition);
bool Holds(const ConditionByStatus& condition);
bool Holds(const ConditionByObjective& condition);
bool Holds(const ConditionByKeyParameter& condition);
bool Holds(const ConditionByTurn& condition);
bool Holds(const TriggerConditionByParameter& condition);
bool Holds(const TriggerConditionByStatus& condition);
bool Holds(const TriggerConditionByRelation& condition);
bool Holds(const TriggerConditionByObjective& condition);

// Whether every condition of a list holds; stops at the first that does not.
template <class Condition>
bool AllHold(const std::vector<Condition>& conditions) {
  for (const Condition& condition : conditions) {
    if (!Holds(condition)) return false;
  }
  return true;
}

}  // namespace core

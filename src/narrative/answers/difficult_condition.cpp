/*
 * Turns the lettered terms of an OR-condition into true or false and combines the ones its
 * expression names. FormingDictionary evaluates the four lists into one map through AddLetter;
 * OrExpression then has the expression cut by ExpressionPieces and the pieces looked up by
 * OrOfLetters. GetDifficultConditionValue runs both in that order, while OrExpression alone reads
 * whatever the map held last. Faults in the letters or the expression leave as engine::Error.
 */
#include "narrative/answers/difficult_condition.h"

#include "engine/base/error.h"

namespace narrative {

void DifficultConditionByParameter::Describe(engine::TypeBuilder<DifficultConditionByParameter>& type) {
  type.Field("Letter", &DifficultConditionByParameter::Letter).Field("Value", &DifficultConditionByParameter::Value);
}
bool DifficultConditionByParameter::GetCompareValue() const { return core::Holds(Value); }

void DifficultConditionByRelation::Describe(engine::TypeBuilder<DifficultConditionByRelation>& type) {
  type.Field("Letter", &DifficultConditionByRelation::Letter).Field("Value", &DifficultConditionByRelation::Value);
}
bool DifficultConditionByRelation::GetCompareValue() const { return core::Holds(Value); }

void DifficultConditionByStatus::Describe(engine::TypeBuilder<DifficultConditionByStatus>& type) {
  type.Field("Letter", &DifficultConditionByStatus::Letter).Field("Value", &DifficultConditionByStatus::Value);
}
bool DifficultConditionByStatus::GetCompareValue() const { return core::Holds(Value); }

void DifficultConditionByObjective::Describe(engine::TypeBuilder<DifficultConditionByObjective>& type) {
  type.Field("Letter", &DifficultConditionByObjective::Letter).Field("Value", &DifficultConditionByObjective::Value);
}
bool DifficultConditionByObjective::GetCompareValue() const { return core::Holds(Value); }

void DifficultCondition::Describe(engine::TypeBuilder<DifficultCondition>& type) {
  type.Field("ByParameter", &DifficultCondition::ByParameter)
      .Field("ByRelation", &DifficultCondition::ByRelation)
      .Field("ByStatus", &DifficultCondition::ByStatus)
      .Field("ByObjective", &DifficultCondition::ByObjective)
      .Field("Expression", &DifficultCondition::Expression);
}

void DifficultCondition::FormingDictionary() {
  // AddLetter refuses a letter that is present already, so without this a second evaluation would
  // throw at its first term.
  _orComparisons.clear();
  const auto addAll = [this](const auto& terms) {
    for (const auto& term : terms) AddLetter(_orComparisons, term.Letter, term.GetCompareValue());
  };
  addAll(ByParameter);
  addAll(ByRelation);
  addAll(ByStatus);
  addAll(ByObjective);
}

bool DifficultCondition::OrExpression() const { return OrOfLetters(Expression, _orComparisons); }

bool DifficultCondition::GetDifficultConditionValue() {
  FormingDictionary();
  return OrExpression();
}

void AddLetter(std::map<std::string, bool, std::less<>>& comparisons, const std::string& letter, bool value) {
  // emplace leaves an existing entry alone and returns false, so the first term's value is still
  // in the map when the error is thrown.
  if (!comparisons.emplace(letter, value).second) {
    throw engine::Error("The letter \"{}\" names two terms of one OR-condition", letter);
  }
}

std::vector<std::string_view> ExpressionPieces(std::string_view expression) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t space = expression.find(' '); space != std::string_view::npos; space = expression.find(' ', start)) {
    pieces.push_back(expression.substr(start, space - start));
    start = space + 1;
  }
  // The rest after the last space is a piece too, so a text without spaces comes back whole. The
  // views point into the caller's text and must not outlive it.
  pieces.push_back(expression.substr(start));
  return pieces;
}

bool OrOfLetters(std::string_view expression, const std::map<std::string, bool, std::less<>>& comparisons) {
  bool result = false;
  for (const std::string_view piece : ExpressionPieces(expression)) {
    const auto found = comparisons.find(piece);
    if (found == comparisons.end()) {
      throw engine::Error("The OR-condition's expression \"{}\" names \"{}\", which no term has", expression, piece);
    }
    // There is no early exit once the result is true: for "A X" with A true and X unknown the loop
    // still reaches X and throws, so a wrong letter shows up whatever the hero's state.
    result = result || found->second;
  }
  return result;
}

}  // namespace narrative

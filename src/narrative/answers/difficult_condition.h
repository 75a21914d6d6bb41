#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/story/conditions.h"
#include "engine/content/description.h"

namespace narrative {

// One lettered term of an OR-condition: a plain condition of the core with the letter that the expression names.
struct DifficultConditionByParameter {
  std::string Letter;
  core::ConditionsByParameter Value;

  static void Describe(engine::TypeBuilder<DifficultConditionByParameter>& type);
  bool GetCompareValue() const;
};

struct DifficultConditionByRelation {
  std::string Letter;
  core::ConditionByRelation Value;

  static void Describe(engine::TypeBuilder<DifficultConditionByRelation>& type);
  bool GetCompareValue() const;
};

struct DifficultConditionByStatus {
  std::string Letter;
  core::ConditionByStatus Value;

  static void Describe(engine::TypeBuilder<DifficultConditionByStatus>& type);
  bool GetCompareValue() const;
};

struct DifficultConditionByObjective {
  std::string Letter;
  core::ConditionByObjective Value;

  static void Describe(engine::TypeBuilder<DifficultConditionByObjective>& type);
  bool GetCompareValue() const;
};

// An answer's difficulty check: it holds when at least one of the terms that its expression names holds. The
// expression lists letters separated by single spaces. Each letter belongs to one term and each piece of the
// expression names a term; anything else is a fault of the content, reported as an error.
struct DifficultCondition {
  std::vector<DifficultConditionByParameter> ByParameter;
  std::vector<DifficultConditionByRelation> ByRelation;
  std::vector<DifficultConditionByStatus> ByStatus;
  std::vector<DifficultConditionByObjective> ByObjective;
  std::string Expression;

  static void Describe(engine::TypeBuilder<DifficultCondition>& type);

  // Evaluates every term, in the order of the four lists, into the map of letters; starts from an empty map.
  // Throws for a letter used twice.
  void FormingDictionary();
  // The OR of the letters of the expression, each looked up. Throws for a piece that names no term.
  bool OrExpression() const;
  bool GetDifficultConditionValue();

  const std::map<std::string, bool, std::less<>>& Comparisons() const { return _orComparisons; }

 private:
  std::map<std::string, bool, std::less<>> _orComparisons;
};

// ---- Rules

// Adds a term's letter and value; throws for a letter the map holds already.
void AddLetter(std::map<std::string, bool, std::less<>>& comparisons, const std::string& letter, bool value);
// The pieces of an expression split at every single space, empty ones kept: "A  B" gives "A", "", "B".
std::vector<std::string_view> ExpressionPieces(std::string_view expression);
// The OR over the pieces; throws naming the first piece that has no letter in the map.
bool OrOfLetters(std::string_view expression, const std::map<std::string, bool, std::less<>>& comparisons);

}  // namespace narrative

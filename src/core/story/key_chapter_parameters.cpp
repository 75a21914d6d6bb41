/*
 * Ties the story's flags and typed choices to the field names that data uses for them, and builds
 * and searches the flag list. Each Describe pairs a text name with a member, so a member left out
 * of it has no name there. NewGameList turns the authored defaults into the list a game plays on,
 * and FindKey is the lookup through which entries of such a list are then read or changed.
 */
#include "core/story/key_chapter_parameters.h"

#include <algorithm>

namespace core {

void KeyChapterParameterModel::Describe(engine::TypeBuilder<KeyChapterParameterModel>& type) {
  type.Field("Name", &KeyChapterParameterModel::Name).Field("Value", &KeyChapterParameterModel::Value);
}

void KeyChapterParameterDefaultModel::Describe(engine::TypeBuilder<KeyChapterParameterDefaultModel>& type) {
  type.Field("Name", &KeyChapterParameterDefaultModel::Name).Field("Value", &KeyChapterParameterDefaultModel::Value);
}

void KeyChapterParametersDefault::Describe(engine::TypeBuilder<KeyChapterParametersDefault>& type) {
  type.Field("DefaultKeyParameters", &KeyChapterParametersDefault::DefaultKeyParameters);
}

// The texts are copied, so changes made to the returned list leave the authored defaults as they
// were. Repeated names are copied too.
std::vector<KeyChapterParameterModel> KeyChapterParametersDefault::NewGameList() const {
  std::vector<KeyChapterParameterModel> list;
  list.reserve(DefaultKeyParameters.size());
  for (const KeyChapterParameterDefaultModel& entry : DefaultKeyParameters) list.push_back({entry.Name, entry.Value});
  return list;
}

// Compares entry by entry from the front. The pointer leads into the list itself, so writing
// through it changes the flag, and adding or removing entries can leave it dangling. An empty list
// gives nullptr.
KeyChapterParameterModel* FindKey(std::vector<KeyChapterParameterModel>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &KeyChapterParameterModel::Name);
  return found != list.end() ? &*found : nullptr;
}

const KeyChapterParameterModel* FindKey(const std::vector<KeyChapterParameterModel>& list, std::string_view name) {
  // The cast only lets both overloads share one search: the list is not changed, and the result
  // turns back into a pointer to const.
  return FindKey(const_cast<std::vector<KeyChapterParameterModel>&>(list), name);
}

void KeyChapterParameters::Describe(engine::TypeBuilder<KeyChapterParameters>& type) {
  // Two names differ from their members by more than the underscore and first letter: "Final"
  // stands for _inquisitorFinal and "IsGtmFailure" for _isGTMFailure.
  type.Field("PlayerName", &KeyChapterParameters::_playerName)
      .Field("JudgeLucull", &KeyChapterParameters::_judgeLucull)
      .Field("Post", &KeyChapterParameters::_post)
      .Field("Side", &KeyChapterParameters::_side)
      .Field("BigDealStatus", &KeyChapterParameters::_bigDealStatus)
      .Field("ProhibitionOfDuels", &KeyChapterParameters::_prohibitionOfDuels)
      .Field("Imperator", &KeyChapterParameters::_imperator)
      .Field("PeaceTree", &KeyChapterParameters::_peaceTree)
      .Field("Heir", &KeyChapterParameters::_heir)
      .Field("SisterConspiracy", &KeyChapterParameters::_sisterConspiracy)
      .Field("BrotherConspiracy", &KeyChapterParameters::_brotherConspiracy)
      .Field("Final", &KeyChapterParameters::_inquisitorFinal)
      .Field("DoriyOttonChoise", &KeyChapterParameters::_doriyOttonChoise)
      .Field("WarTree", &KeyChapterParameters::_warTree)
      .Field("IsJerianInAnizotty", &KeyChapterParameters::_isJerianInAnizotty)
      .Field("IsGodChanged", &KeyChapterParameters::_isGodChanged)
      .Field("BattleWith", &KeyChapterParameters::_battleWith)
      .Field("IsGodsInlove", &KeyChapterParameters::_isGodsInlove)
      .Field("IsGtmFailure", &KeyChapterParameters::_isGTMFailure)
      .Field("IsInACollar", &KeyChapterParameters::_isInACollar)
      .Field("IsKillUlrikh", &KeyChapterParameters::_isKillUlrikh)
      .Field("IsOppose", &KeyChapterParameters::_isOppose)
      .Field("ObjectiveStatus", &KeyChapterParameters::_objectiveStatus);
}

}  // namespace core

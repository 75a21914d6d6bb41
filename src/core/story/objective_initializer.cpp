/*
 * Evaluates an objective's conditions and shows the objective as a row with icon and title. The
 * free functions gather the conditions of all its lines by kind, evaluate them and require that no
 * result is false; they keep nothing between calls. The component's own checks go the same way but
 * leave their results in Results. ConfigureObjective stores a copy of the objective, from which
 * the title is translated again when the language changes.
 */
#include "core/story/objective_initializer.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "engine/world/references.h"

namespace core {
namespace {

// Does not stop at the first false, so the result at index 2 belongs to the condition at index 2.
template <class Condition>
void Evaluate(const std::vector<Condition>& conditions, std::vector<bool>& results) {
  for (const Condition& condition : conditions) results.push_back(Holds(condition));
}

template <class Condition>
void Append(std::vector<Condition>& to, const std::vector<Condition>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

bool NoneFalse(const std::vector<bool>& results) {
  return std::ranges::all_of(results, [](bool r) { return r; });
}

}  // namespace

// An objective without conditions has five empty lists and therefore passes.
bool ConditionResults::AllHold() const {
  return NoneFalse(Checks) && NoneFalse(ChecksByRelation) && NoneFalse(ChecksByStatus) &&
         NoneFalse(ChecksByObjective) && NoneFalse(ChecksByKeyParameters);
}

ConditionResults EvaluateConditions(const ObjectiveConditions& conditions) {
  ConditionResults results;
  Evaluate(conditions.ByParameters, results.Checks);
  Evaluate(conditions.ByRelations, results.ChecksByRelation);
  Evaluate(conditions.ByStatuses, results.ChecksByStatus);
  Evaluate(conditions.ByObjectives, results.ChecksByObjective);
  Evaluate(conditions.ByKeyParameters, results.ChecksByKeyParameters);
  return results;
}

// Line boundaries and OrCondition are lost here: a line with one relation condition and a line
// with two give three entries in ByRelations, in line order.
ObjectiveConditions MergedConditions(const Objective& objective) {
  ObjectiveConditions merged;
  for (const ObjectiveCondition& line : objective.Condition()) {
    Append(merged.ByParameters, line.RealCondition.ByParameters);
    Append(merged.ByRelations, line.RealCondition.ByRelations);
    Append(merged.ByStatuses, line.RealCondition.ByStatuses);
    Append(merged.ByObjectives, line.RealCondition.ByObjectives);
    Append(merged.ByKeyParameters, line.RealCondition.ByKeyParameters);
  }
  return merged;
}

// Works on temporaries, so it can be asked without a row and leaves no row's Results changed.
bool IsReachable(const Objective& objective) { return EvaluateConditions(MergedConditions(objective)).AllHold(); }

void ObjectiveInitializer::Describe(engine::TypeBuilder<ObjectiveInitializer>& type) {
  type.Field("ObjectiveIcon", &ObjectiveInitializer::ObjectiveIcon)
      .Field("ObjectiveName", &ObjectiveInitializer::ObjectiveName)
      .Field("InactiveColor", &ObjectiveInitializer::_inactiveColor)
      .Field("ActiveColor", &ObjectiveInitializer::_activeColor)
      .Field("IconInactiveColor", &ObjectiveInitializer::_iconInactiveColor)
      .Field("IconActiveColor", &ObjectiveInitializer::_iconActiveColor);
}

void ObjectiveInitializer::Start() {
  Listen(kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
}

void ObjectiveInitializer::OnEnable() { ApplyFont(); }

void ObjectiveInitializer::ApplyFont() const {
  if (const GameManager* game = GameManager::Instance()) game->ChangeFontAsset(ObjectiveName.TryGet());
}

// The row shows the state at the time of this call: an objective earned later keeps its old
// colours here until it is configured again. The copy and _struck must be set before ShowTitle,
// which reads both.
void ObjectiveInitializer::ConfigureObjective(const core::Objective& obj, bool needCheck, bool isNot) {
  ApplyFont();
  _objective = obj;
  _struck = needCheck && isNot;
  engine::Image* icon = ObjectiveIcon.TryGet();
  // An objective without an icon leaves the picture already on the row.
  if (icon != nullptr && obj.Icon()) icon->SetPicture(obj.Icon());
  ShowTitle();
  ObjectiveDescription = Translate(GetWorld(), obj.DescriptionTerm());
  // Without the check, tints and capitals stay as they were, including those from an earlier call
  // on the same row.
  if (!needCheck) return;
  if (engine::Label* name = ObjectiveName.TryGet()) {
    name->Tint = obj.Unlocked() ? _activeColor : _inactiveColor;
    name->UpperCase = true;
  }
  if (icon != nullptr) icon->Tint = obj.Unlocked() ? _iconActiveColor : _iconInactiveColor;
}

void ObjectiveInitializer::ShowTitle() {
  engine::Label* name = ObjectiveName.TryGet();
  if (name == nullptr || !_objective) return;
  const std::string title = Translate(GetWorld(), _objective->TitleTerm());
  // The title is rebuilt from its term each time, so repeated calls never nest the strike tags.
  name->Text = _struck ? "<s>" + title + "</s>" : title;
}

// Overwrites Results, so read the results of an earlier check before calling this.
bool ObjectiveInitializer::GetObjectivePossibility(const core::Objective& obj) {
  return CheckCondition(MergedConditions(obj));
}

bool ObjectiveInitializer::CheckCondition(const ObjectiveConditions& conditions) {
  CalculateConditions(conditions);
  return Results.AllHold();
}

void ObjectiveInitializer::CalculateConditions(const ObjectiveConditions& conditions) {
  Results = {};
  Results = EvaluateConditions(conditions);
}

void ObjectiveInitializer::ChangeLanguageEventHandler() {
  // The language can change before the row has been given an objective; there is then no term to
  // translate.
  if (!_objective) return;
  ShowTitle();
  ApplyFont();
}

}  // namespace core

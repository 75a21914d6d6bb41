/*
 * Binds the fields of objectives, game events, their conditions and their saved state to text
 * names through a type builder, and settles how an objective is identified. Authored fields and
 * earned state sit side by side in one description. Asset names are in none of the descriptions,
 * so they reach an object only through SetAssetName; without that call, an objective lacking an
 * identifier has an empty stem for its terms.
 */
#include "core/story/objective.h"

namespace core {

void EventInfo::Describe(engine::TypeBuilder<EventInfo>& type) {
  type.Field("UnlockDate", &EventInfo::UnlockDate).Field("UnlockYear", &EventInfo::UnlockYear);
}

// A further kind of condition added here also needs its own list in ConditionResults and a line in
// MergedConditions, EvaluateConditions and AllHold; otherwise it would be loaded but have no
// effect on reachability.
void ObjectiveConditions::Describe(engine::TypeBuilder<ObjectiveConditions>& type) {
  type.Field("ByParameters", &ObjectiveConditions::ByParameters)
      .Field("ByRelations", &ObjectiveConditions::ByRelations)
      .Field("ByStatuses", &ObjectiveConditions::ByStatuses)
      .Field("ByObjectives", &ObjectiveConditions::ByObjectives)
      .Field("ByKeyParameters", &ObjectiveConditions::ByKeyParameters);
}

// The operands and operator are separate from RealCondition, and neither is derived from the
// other, so a changed threshold has to be edited in both.
void ObjectiveCondition::Describe(engine::TypeBuilder<ObjectiveCondition>& type) {
  type.Field("Icon", &ObjectiveCondition::Icon)
      .Field("Operand1", &ObjectiveCondition::Operand1)
      .Field("Operator", &ObjectiveCondition::Operator)
      .Field("Operand2", &ObjectiveCondition::Operand2)
      .Field("NeedOperandTranslate", &ObjectiveCondition::NeedOperandTranslate)
      .Field("OrCondition", &ObjectiveCondition::OrCondition)
      .Field("RealCondition", &ObjectiveCondition::RealCondition);
}

void Objective::Describe(engine::TypeBuilder<Objective>& type) {
  type.Field("Chapter", &Objective::_chapter)
      .Field("PeaceOrWar", &Objective::_peaceOrWar)
      .Field("Post", &Objective::_post)
      .Field("Order", &Objective::_order)
      .Field("Category", &Objective::_category)
      .Field("Picture", &Objective::_picture)
      .Field("Icon", &Objective::_icon)
      .Field("Name", &Objective::_name)
      .Field("Description", &Objective::_description)
      .Field("Condition", &Objective::_condition)
      .Field("Unlocked", &Objective::_unlocked)
      .Field("State", &Objective::_state)
      .Field("UnlockInfo", &Objective::UnlockInfo);
}

// Lawyer gives the stem "Lawyer" and so the title term "Lawyer.Title"; renaming an enum member
// therefore changes the translation keys too.
std::string Objective::TermStem() const { return _name == ObjectiveEnum::None ? _assetName : engine::EnumName(_name); }

// Asset names count only when both identifiers are None: two Lawyer objectives match even if their
// asset names differ.
bool Objective::IsSameAs(const Objective& other) const {
  if (_name != other._name) return false;
  return _name != ObjectiveEnum::None || _assetName == other._assetName;
}

void GameEvent::Describe(engine::TypeBuilder<GameEvent>& type) {
  type.Field("IsDeath", &GameEvent::IsDeath)
      .Field("CharacterPortret", &GameEvent::CharacterPortret)
      .Field("Category", &GameEvent::Category)
      .Field("Unlocked", &GameEvent::Unlocked)
      .Field("Chapter", &GameEvent::Chapter)
      .Field("Image", &GameEvent::Image)
      .Field("Info", &GameEvent::Info);
}

void ObjectiveStatuses::Describe(engine::TypeBuilder<ObjectiveStatuses>& type) {
  type.Field("Name", &ObjectiveStatuses::Name)
      .Field("Chapter", &ObjectiveStatuses::Chapter)
      .Field("Status", &ObjectiveStatuses::Status)
      .Field("UnlockDate", &ObjectiveStatuses::UnlockDate)
      .Field("UnlockYear", &ObjectiveStatuses::UnlockYear);
}

}  // namespace core

/*
 * Registers the authored story types' fields with the engine's type builder, applies authored
 * changes to the hero, and decides when a case or an interlude's conversion panel is available.
 * Changes go through ParametersManager, while relations and statuses also need the character list
 * kept by CharacterParametersSerializeHelper. The two checks only read their input and change
 * nothing.
 */
#include "core/hero/story_models.h"

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "engine/base/error.h"

namespace core {

void ParameterValue::Describe(engine::TypeBuilder<ParameterValue>& type) {
  type.Field("Name", &ParameterValue::Name).Field("Value", &ParameterValue::Value);
}

void RelationValue::Describe(engine::TypeBuilder<RelationValue>& type) {
  type.Field("Character", &RelationValue::Character).Field("Value", &RelationValue::Value);
}

void StatusValue::Describe(engine::TypeBuilder<StatusValue>& type) {
  type.Field("Character", &StatusValue::Character).Field("CurrentStatus", &StatusValue::CurrentStatus);
}

void ApplyChanges(const std::vector<ParameterValue>& parameters, const std::vector<RelationValue>& relations,
                  const std::vector<StatusValue>& statuses) {
  ParametersManager* manager = ParametersManager::Instance();
  CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
  // Tested before any change, so a missing manager leaves the hero untouched; it throws even when
  // all three lists are empty.
  if (manager == nullptr) throw engine::NullReferenceError("There is no ParametersManager to apply changes to");
  for (const ParameterValue& change : parameters) {
    // Entries are checked as they are reached, not up front, so those before a nameless one stay
    // applied.
    if (!change.Name) throw engine::NullReferenceError("A parameter change names no parameter");
    manager->SetParameterValue(*change.Name.Get(), change.Value);
  }
  // The holder matters only for relations and statuses, so a batch of parameters alone works
  // without it. When this throws, the parameter changes above have already been made.
  if ((!relations.empty() || !statuses.empty()) && holder == nullptr) {
    throw engine::NullReferenceError("There is no CharacterParametersSerializeHelper to apply changes to");
  }
  // A status change can create a character's record, but statuses run last, so a relation change
  // here cannot count on a record that the same batch would add.
  for (const RelationValue& change : relations) {
    if (!change.Character) throw engine::NullReferenceError("A relation change names no character");
    manager->SetCharacterRelation(*change.Character.Get(), change.Value, holder->Characters);
  }
  for (const StatusValue& change : statuses) {
    if (!change.Character) throw engine::NullReferenceError("A status change names no character");
    manager->SetParameterValue(*change.Character.Get(), change.CurrentStatus, holder->Characters);
  }
}

void Case::Describe(engine::TypeBuilder<Case>& type) {
  type.Field("TitleKey", &Case::_titleKey)
      .Field("DescriptionKey", &Case::_descriptionKey)
      .Field("Post", &Case::_post)
      .Field("Sides", &Case::_sides)
      .Field("NeedCheckPossible", &Case::_needCheckPossible)
      .Field("TextBlocks", &Case::_textBlocks)
      .Field("Image", &Case::_image)
      .Field("ParameterValue", &Case::ParameterValue)
      .Field("RelationValue", &Case::RelationValue)
      .Field("StatusValue", &Case::StatusValue)
      .Field("ConditionByParam", &Case::_conditionByParam)
      .Field("ConditionByRelation", &Case::_conditionByRelation)
      .Field("ConditionByStatus", &Case::_conditionByStatus)
      .Field("ConditionByObjectives", &Case::_conditionByObjectives)
      .Field("ConditionByTurn", &Case::_conditionByTurn);
}

bool IsCasePossible(const Case& offered) {
  // The turn condition binds even a case that does not ask to be checked; NeedCheckPossible only
  // switches the other four lists on or off.
  if (!Holds(offered.ByTurn())) return false;
  if (!offered.NeedCheckPossible()) return true;
  return AllHold(offered.ConditionByParam()) && AllHold(offered.ByRelation()) && AllHold(offered.ByStatus()) &&
         AllHold(offered.ConditionByObjectives());
}

void Interlude::Describe(engine::TypeBuilder<Interlude>& type) {
  type.Field("TitleKey", &Interlude::TitleKey)
      .Field("TextBlocks", &Interlude::TextBlocks)
      .Field("Image", &Interlude::Image)
      .Field("IsOpened", &Interlude::IsOpened)
      .Field("InterludeAudioClip", &Interlude::InterludeAudioClip)
      .Field("ParameterValue", &Interlude::ParameterValue)
      .Field("RelationValue", &Interlude::RelationValue)
      .Field("StatusValue", &Interlude::StatusValue)
      .Field("EnableConvertationParams", &Interlude::EnableConvertationParams);
}

bool Interlude::ShowsConversion(const ModelParameters& parameters) const {
  const bool hasChanges = !ParameterValue.empty() || !RelationValue.empty() || !StatusValue.empty();
  // Deriving adds sums to the youth skills, so running it again would count them twice. One
  // nonzero skill is enough to block it: with Valor at 3 and the other five at 0, this is false.
  const bool youthUntouched = parameters.Diplomacy == 0 && parameters.Manipulation == 0 && parameters.Theology == 0 &&
                              parameters.Valor == 0 && parameters.Sabotage == 0 && parameters.Preaching == 0;
  return !hasChanges && EnableConvertationParams && youthUntouched;
}

// The asset name is not registered here; it is set through SetAssetName.
void KeyParameterAsset::Describe(engine::TypeBuilder<KeyParameterAsset>& type) {
  type.Field("Key", &KeyParameterAsset::Key).Field("Value", &KeyParameterAsset::Value);
}

}  // namespace core

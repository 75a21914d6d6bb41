/*
 * Registers named operations with the flow, each a lambda that reads its arguments by position,
 * asks the object that holds the answer and wraps the result in an engine::Value. Text and Member
 * turn the flow's untyped values into strings and enum members, while Live turns an absent
 * controller, manager or helper into an error that names it. Those objects are looked up when an
 * operation runs, not when it is exposed, so registration does not need them to exist yet.
 */
#include "core/story/story_operations.h"

#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/story/final_fates.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/scene_conditions.h"
#include "engine/world/flow.h"

namespace core {
namespace {

using Arguments = std::span<const engine::Value>;

// The message derives the count from the index asked for: a missing index 1 reports that the
// operation takes 2 arguments. Arguments beyond those asked for are ignored.
const engine::Value& Argument(Arguments arguments, std::size_t index, std::string_view operation) {
  if (index >= arguments.size()) throw engine::Error("{} takes {} argument(s)", operation, index + 1);
  return arguments[index];
}

// An integer becomes its decimal digits, so 7 is read as "7"; other values go through AsText.
std::string Text(Arguments arguments, std::size_t index, std::string_view operation) {
  const engine::Value& value = Argument(arguments, index, operation);
  if (value.IsInteger()) return std::to_string(value.AsInteger());
  return value.AsText();
}

// Parses what Text returns, so an integer argument reaches ParseEnum as its digits rather than as
// an enum value.
template <engine::DescribedEnum E>
E Member(Arguments arguments, std::size_t index, std::string_view operation) {
  return engine::ParseEnum<E>(Text(arguments, index, operation));
}

// Callers get a reference and need no null check of their own; the name serves just for the error.
template <class T>
T& Live(T* instance, std::string_view name) {
  if (instance == nullptr) throw engine::NullReferenceError("There is no {}", name);
  return *instance;
}

KeyChapterParametersController& Story() {
  return Live(KeyChapterParametersController::Initiate(), "KeyChapterParametersController");
}
ParametersManager& Manager() { return Live(ParametersManager::Instance(), "ParametersManager"); }
CharacterParametersSerializeHelper& Holder() {
  return Live(CharacterParametersSerializeHelper::Initiate(), "CharacterParametersSerializeHelper");
}

}  // namespace

void ExposeStoryOperations(engine::FlowOperations& operations) {
  operations.Expose("KeyChapterParametersController.GetKeyChapterParameterValue", [](Arguments arguments) {
    return engine::Value(Story().GetKeyChapterParameterValue(Text(arguments, 0, "GetKeyChapterParameterValue")));
  });
  operations.Expose("KeyChapterParametersController.GetObjectiveStatus", [](Arguments arguments) {
    return engine::Value(Story().GetObjectiveStatus(Member<ObjectiveEnum>(arguments, 0, "GetObjectiveStatus")));
  });
  operations.Expose("KeyChapterParametersController.ChangePeaceTree", [](Arguments arguments) {
    Story().ChangePeaceTree(Text(arguments, 0, "ChangePeaceTree"));
    // An operation without a result still returns a Value, here an empty one.
    return engine::Value();
  });
  operations.Expose("ParametersManager.GetParameterValue", [](Arguments arguments) {
    const auto parameter = Member<ParametersList>(arguments, 0, "GetParameterValue");
    const ParametersManager& manager = Manager();
    const Parameter* asset = manager.GetParameterByName(parameter);
    // The parameter's asset is preferred; without one the manager is asked by the enum member
    // instead.
    return engine::Value(asset != nullptr ? manager.GetParameterValue(*asset) : manager.GetParameterValue(parameter));
  });
  operations.Expose("ParametersManager.GetCharacterStatus", [](Arguments arguments) {
    const auto character = Member<CharacterList>(arguments, 0, "GetCharacterStatus");
    return engine::Value(engine::EnumName(Manager().GetCharacterStatus(character, Holder().Characters)));
  });
  operations.Expose("ParametersManager.GetCharacterRelation", [](Arguments arguments) {
    const auto character = Member<CharacterList>(arguments, 0, "GetCharacterRelation");
    const CharacterModel* record = FindRecord(Holder().Characters, character);
    // A character with no record reads as 0, which the flow cannot tell from a recorded relation
    // of 0.
    return engine::Value(record != nullptr ? record->Relation : 0);
  });
  operations.Expose("CharacterParametersSerializeHelper.Characters", [](Arguments /*arguments*/) {
    // The whole list is written out through its field type, so what the flow receives follows
    // CharacterModel's description.
    return engine::FieldTypeOf<std::vector<CharacterModel>>().Write(&Holder().Characters);
  });
  operations.Expose("SceneConditionsCollector.GetConditionBySceneName", [](Arguments arguments) {
    const SceneConditionsCollector& collector = Live(SceneConditionsCollector::Instance(), "SceneConditionsCollector");
    return engine::Value(collector.GetConditionBySceneName(Text(arguments, 0, "GetConditionBySceneName")));
  });
  operations.Expose("FinalsScenesConditionsHelper.GetCharacterSceneCondition", [](Arguments arguments) {
    // LiveFateFacts is called on each request, so nothing is kept here between two questions.
    return engine::Value(CharacterFateHolds(Text(arguments, 0, "GetCharacterSceneCondition"),
                                            Text(arguments, 1, "GetCharacterSceneCondition"), LiveFateFacts()));
  });
  operations.Expose("FinalsScenesConditionsHelper.GetFamilySceneCondition", [](Arguments arguments) {
    return engine::Value(FamilyFateHolds(Text(arguments, 0, "GetFamilySceneCondition"), LiveFateFacts()));
  });
}

}  // namespace core

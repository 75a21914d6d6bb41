/*
 * Answers and changes the hero's state for the story: parameters, key parameters and character
 * records. Parameter assets supply names and bounds while the numbers live in Parameters, so a
 * change goes from the asset's name through ModelParameters::Find to a field, and is clamped on
 * the way for most parameters. Methods about a character's record take the list of CharacterModel
 * from the caller, and many of them reach the record through RecordOf, which throws when it is
 * missing. OnCreate has to run before assets are looked up by name, since it fills AllParameters
 * and AllCharacters.
 */
#include "core/hero/parameters_manager.h"

#include <algorithm>

#include "core/hero/labelled_assets.h"
#include "core/hero/story_links.h"
#include "core/hero/story_models.h"
#include "core/hero/translation.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/log.h"

namespace core {
namespace {

// The member's name, or its number when the value has none.
template <class E>
std::string MemberName(E value) {
  return engine::EnumName(value);
}

}  // namespace

void ParametersManager::Describe(engine::TypeBuilder<ParametersManager>& type) {
  type.Field("HeroName", &ParametersManager::_name)
      .Field("Age", &ParametersManager::_age)
      .Field("CuriosityParam", &ParametersManager::_curiosityParam)
      .Field("ActivityParam", &ParametersManager::_activityParam)
      .Field("DisciplineParam", &ParametersManager::_disciplineParam)
      .Field("CunningParam", &ParametersManager::_cunningParam)
      .Field("SpiritualityParam", &ParametersManager::_spiritualityParam)
      .Field("DiplomacyParam", &ParametersManager::_diplomacyParam)
      .Field("ManipulationParam", &ParametersManager::_manipulationParam)
      .Field("TheologyParam", &ParametersManager::_theologyParam)
      .Field("ValorParam", &ParametersManager::_valorParam)
      .Field("SabotageParam", &ParametersManager::_sabotageParam)
      .Field("PreachingParam", &ParametersManager::_preachingParam)
      .Field("RelationsDefault", &ParametersManager::_relationsDefault)
      .Method("CalculateChapterParams", &ParametersManager::CalculateChapterParams);
}

void ParametersManager::OnCreate() {
  Singleton<ParametersManager>::OnCreate();
  // Both lists come out empty when no content is open. Nothing fails here then, but later lookups
  // by name find no asset.
  AllParameters = LoadLabelled<Parameter>(GetWorld(), "Parameters");
  AllCharacters = LoadLabelled<core::Character>(GetWorld(), "Characters");
  GetWorld().DontDestroyOnLoad(GetObject());
}

// The asset set on the component wins; the loaded list is searched only when that is empty. It
// throws rather than return null, so the skill accessors can hand out references.
const Parameter& ParametersManager::Skill(const engine::Asset<Parameter>& asset, ParametersList parameter) const {
  if (asset) return *asset.Get();
  if (const Parameter* found = GetParameterByName(parameter)) return *found;
  throw engine::NullReferenceError("[ParametersManager] [{}] Параметр {} отсутсвует в модели",
                                   ActiveSceneName(GetWorld()), MemberName(parameter));
}

// ---- Parameters

int ParametersManager::GetParameterValue(const Parameter& param) const {
  // This overload adds logging and reads only the asset's name; the number itself comes from the
  // overload below, unclamped.
  engine::LogDebug("Get parameter value {}", param.DisplayText());
  const int value = GetParameterValue(param.ParameterName);
  if (param.ParameterName == ParametersList::Reputation) engine::LogDebug("Reputation value {}", value);
  return value;
}

int ParametersManager::GetParameterValue(ParametersList parameter) const {
  const int* field = Parameters.Find(parameter);
  if (field == nullptr) {
    throw engine::NullReferenceError("[ParametersManager ] [{}] Параметр {} отсутсвует в модели",
                                     ActiveSceneName(GetWorld()), MemberName(parameter));
  }
  return *field;
}

// What `value` means depends on the parameter: for most it is a change that is added and clamped,
// for some a change without bounds, and for others the new value itself. A parameter outside the
// list is ignored here, while GetParameterValue throws for it.
void ParametersManager::SetParameterValue(const Parameter& param, int value) {
  int* field = Parameters.Find(param.ParameterName);
  if (field == nullptr) return;
  switch (param.ParameterName) {
    // These two add without clamping: 95 changed by 10 becomes 105 whatever the asset's bounds
    // say.
    case ParametersList::FamilyReputation:
    case ParametersList::Profession:
      *field += value;
      break;
    // These three are replaced, not added to: an Heir of 1 set with 2 becomes 2, not 3.
    case ParametersList::ConspiracyBrother:
    case ParametersList::ConspiracySister:
    case ParametersList::Heir:
      *field = value;
      break;
    // With a maximum of 100, 95 changed by 10 gives 105 and is stored as 100; a negative change
    // stops at the minimum in the same way.
    default:
      *field = SetParameter(param, *field, value);
      break;
  }
  // Runs after the field has its new value, and is not reached when the parameter has no field.
  OnBeforeSerialize();
}

// Stores the value as given for every listed parameter: nothing is added, the bounds are not
// applied, and OnBeforeSerialize is not called. A later SetParameterValue on a clamped parameter
// brings an out-of-range value back within the bounds.
void ParametersManager::SetParameterValuePermanently(const Parameter& param, int value) {
  if (int* field = Parameters.Find(param.ParameterName)) *field = value;
}

int ParametersManager::SetParameter(const Parameter& parameter, int currentValue, int atr) {
  // The sum is formed as an int before clamping, so the two must add without overflow.
  return ClampToBounds(parameter, currentValue + atr);
}

// Returns the first asset with the name in the order of the loaded list, skipping empty entries.
// Callers have to handle nullptr, as Skill does.
const Parameter* ParametersManager::GetParameterByName(ParametersList name) const {
  for (const engine::Asset<Parameter>& asset : AllParameters) {
    if (asset && asset->ParameterName == name) return asset.Get();
  }
  return nullptr;
}

bool ParametersManager::CompareParametersValue(ParametersList param, int firstValue, Operations operation,
                                               int secondValue) const {
  // The parameter is only checked for being in the list. Its current value is not read: the caller
  // supplies both sides of the comparison.
  if (Parameters.Find(param) == nullptr) {
    throw engine::NullReferenceError("[ParametersManager] [{}] Параметр {} отсутсвует в модели",
                                     ActiveSceneName(GetWorld()), MemberName(param));
  }
  return Compare(operation, firstValue, secondValue);
}

// The order of the arguments matters: the current value goes left and the authored one right, so
// Less with 3 and 5 is true.
bool ParametersManager::Compare(Operations operation, int firstValue, int secondValue) {
  switch (operation) {
    case Operations::More:
      return firstValue > secondValue;
    case Operations::Less:
      return firstValue < secondValue;
    case Operations::Equal:
      return firstValue == secondValue;
    case Operations::MoreEqual:
      return firstValue >= secondValue;
    case Operations::LessEqual:
      return firstValue <= secondValue;
    case Operations::Not:
      return firstValue != secondValue;
  }
  // Reached only by a number outside the enum, since each member returns above. A new operation
  // needs its own case or it ends here.
  throw engine::NullReferenceError();
}

bool ParametersManager::GetConditionByTurn(Operations operation, int value) const {
  return Compare(operation, StoryTurn(GetWorld()), value);
}

// Raises six skills by the sums of pairs of five others. Curiosity 3 and Discipline 2 raise
// Diplomacy by 5, from 1 to 6 if its bounds allow. Because SetParameterValue adds, a second call
// raises the skills again, so it must run once for each intended increase.
void ParametersManager::CalculateChapterParams() {
  // Each step reads the two skills just before it adds their sum.
  const auto derive = [this](const Parameter& youth, const Parameter& first, const Parameter& second) {
    SetParameterValue(youth, SumParam(first, second));
  };
  // Curiosity and Activity are each paired with Discipline, Cunning and Spirituality in turn. With
  // each skill's asset naming its own parameter, no raised skill is a source of a later step, so
  // the order of the six does not change the result.
  derive(DiplomacyParam(), CuriosityParam(), DisciplineParam());
  derive(ValorParam(), ActivityParam(), DisciplineParam());
  derive(ManipulationParam(), CuriosityParam(), CunningParam());
  derive(SabotageParam(), ActivityParam(), CunningParam());
  derive(TheologyParam(), CuriosityParam(), SpiritualityParam());
  derive(PreachingParam(), ActivityParam(), SpiritualityParam());
}

int ParametersManager::SumParam(const Parameter& param1, const Parameter& param2) const {
  return GetParameterValue(param1.ParameterName) + GetParameterValue(param2.ParameterName);
}

std::string ParametersManager::CheckSegment(const Parameter& component, int value) const {
  const std::optional<std::string> term = SegmentTerm(component, value);
  // A value that lies in a gap between segments, or outside them, gives an empty string and no
  // error.
  return term ? Translate(GetWorld(), *term) : std::string();
}

// Builds a display name for heir numbers 0 to 3 and throws for any other. Cases 0 and 1 need the
// story controller and throw without it, while 2 and 3 only translate the member's name.
std::string ParametersManager::GetHeir(int heirId) const {
  engine::World& world = GetWorld();
  switch (heirId) {
    case 0: {
      const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
      if (story == nullptr) throw engine::NullReferenceError();
      // The spaces are added with each part, so the name is joined as name, particle, surname with
      // the noble sword, and as name, surname without it, with no double space between them.
      std::string name = _name + " ";
      if (story->GetNobleSwordStatus()) name += Translate(world, "SwordNobleEl") + " ";
      return name + Translate(world, "Surname");
    }
    case 1: {
      const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
      if (story == nullptr) throw engine::NullReferenceError();
      return story->GetCharacterTrueName(CharacterList::StefanElVarnel);
    }
    case 2:
      return Translate(world, MemberName(CharacterList::GloriaMoretti));
    case 3:
      return Translate(world, MemberName(CharacterList::NatanVarnel));
    default:
      throw engine::NullReferenceError();
  }
}

// Returns a copy of the stored text, so changing the result leaves the entry alone. An entry that
// does not exist is an error, not an empty value.
std::string ParametersManager::GetKeyParameterValue(const KeyParameterAsset& parameter) const {
  if (const KeyChapterParameterModel* entry = FindKey(AllKeyParameters, parameter.AssetName())) return entry->Value;
  throw engine::NullReferenceError("[ParametersManager] [{}] Параметра {} не существует!", ActiveSceneName(GetWorld()),
                                   parameter.AssetName());
}

// Changes only an entry that is already in AllKeyParameters; it throws for an unknown key and does
// not add one.
void ParametersManager::SetKeyParameterValue(const KeyParameterAsset& parameter, std::string value) {
  KeyChapterParameterModel* entry = FindKey(AllKeyParameters, parameter.Key);
  if (entry == nullptr) {
    throw engine::NullReferenceError("[ParametersManager] [{}] Параметра {} не существует!",
                                     ActiveSceneName(GetWorld()), parameter.Key);
  }
  entry->Value = std::move(value);
}

// ---- Characters

void ParametersManager::ThrowNoCharacter(CharacterList character) const {
  throw engine::NullReferenceError("[ParametersManager] [{}] Персонажа {} не существует!", ActiveSceneName(GetWorld()),
                                   MemberName(character));
}

// The reference points into the caller's vector, so it must not be kept across anything that adds
// a record, such as SetParameterValue with a status, because growth can move the elements.
CharacterModel& ParametersManager::RecordOf(CharacterList character, std::vector<CharacterModel>& list) const {
  CharacterModel* record = FindRecord(list, character);
  if (record == nullptr) ThrowNoCharacter(character);
  return *record;
}

const CharacterModel& ParametersManager::RecordOf(CharacterList character,
                                                  const std::vector<CharacterModel>& list) const {
  // Reuses the lookup above; the cast is only for the call, and the caller gets a const reference.
  return RecordOf(character, const_cast<std::vector<CharacterModel>&>(list));
}

// Collects pointers to all the loaded assets and leaves the choice to ChooseCharacterAsset, since
// several can share one identifier. The pointer array is temporary, but the reference returned is
// to the asset itself.
const core::Character& ParametersManager::GetCharacterByName(CharacterList character) const {
  std::vector<const core::Character*> assets;
  assets.reserve(AllCharacters.size());
  for (const engine::Asset<core::Character>& asset : AllCharacters) assets.push_back(asset.Get());
  const core::Character* chosen = ChooseCharacterAsset(assets, character);
  if (chosen == nullptr) ThrowNoCharacter(character);
  return *chosen;
}

int ParametersManager::GetCharacterRelation(const core::Character& character,
                                            const std::vector<CharacterModel>& list) const {
  // A record also answers to the asset's own name, so an asset whose identifier was set wrong still finds the
  // record named like its file.
  const auto found = std::ranges::find_if(list, [&](const CharacterModel& record) {
    // Either match is enough and the first such record in list order wins. An asset without a file
    // name is matched by identifier alone.
    return record.Character == character.Name() ||
           (!character.AssetName().empty() && MemberName(record.Character) == character.AssetName());
  });
  // A character without a record counts as relation 0, whereas CompareCharacterRelation throws for
  // one.
  return found != list.end() ? found->Relation : 0;
}

// `value` is a change that ClampRelation applies to the current relation. RecordOf comes first, so
// a character without a record throws here and does not start from 0.
void ParametersManager::SetCharacterRelation(const core::Character& character, int value,
                                             std::vector<CharacterModel>& list) const {
  CharacterModel& record = RecordOf(character.Name(), list);
  record.Relation = ClampRelation(GetCharacterRelation(character, list), value);
}

void ParametersManager::SetCharacterRelationPermanently(const core::Character& character, int value,
                                                        std::vector<CharacterModel>& list) const {
  // Stores the relation as given, without ClampRelation, and still requires a record.
  RecordOf(character.Name(), list).Relation = value;
}

// The character is unused because relations follow the same rule for everyone; it only selects
// this overload over the one for a Parameter.
int ParametersManager::SetParameter(const core::Character& /*parameter*/, int currentValue, int atr) {
  return ClampRelation(currentValue, atr);
}

CharacterStatus ParametersManager::GetCharacterStatus(const core::Character& character,
                                                      const std::vector<CharacterModel>& list) const {
  return GetCharacterStatus(character.Name(), list);
}

// Looks in three places in turn: the record in the list, then the authored default, then
// CharacterStatus::Not. It therefore answers for a character that has no record yet and does not
// throw.
CharacterStatus ParametersManager::GetCharacterStatus(CharacterList character,
                                                      const std::vector<CharacterModel>& list) const {
  if (const CharacterModel* record = FindRecord(list, character)) return record->Status;
  const RelationsDefaultModel* fallback = _relationsDefault ? _relationsDefault->Find(character) : nullptr;
  return fallback != nullptr ? fallback->Status : CharacterStatus::Not;
}

// Updates the status, or adds a record when the character has none; the other setters for
// characters throw in that case. An existing record keeps its relation, description and unlocked
// state.
void ParametersManager::SetParameterValue(const core::Character& character, CharacterStatus status,
                                          std::vector<CharacterModel>& list) const {
  if (CharacterModel* record = FindRecord(list, character.Name())) {
    record->Status = status;
    return;
  }
  const RelationsDefaultModel* fallback = _relationsDefault ? _relationsDefault->Find(character.Name()) : nullptr;
  // The new record takes relation and unlocked state from the authored default, or 0 and locked
  // without one, and its description from the asset. Name is not given, so it keeps its initial
  // value. Adding can move the vector's elements and invalidate references into the list.
  list.push_back({.Character = character.Name(),
                  .Relation = fallback != nullptr ? fallback->Relation : 0,
                  .Status = status,
                  .Description = character.Description(),
                  .IsUnlocked = fallback != nullptr && fallback->IsUnlocked});
}

bool ParametersManager::CompareCharacterStatus(const core::Character& character, CharacterStatus status, bool isNot,
                                               const std::vector<CharacterModel>& list) const {
  return CompareCharacterStatus(character.Name(), status, isNot, list);
}

bool ParametersManager::CompareCharacterStatus(CharacterList character, CharacterStatus status, bool isNot,
                                               const std::vector<CharacterModel>& list) const {
  // Requires a record, so a character that GetCharacterStatus would answer from the defaults
  // throws here.
  return CompareStatus(RecordOf(character, list).Status, status, isNot);
}

bool ParametersManager::CompareStatus(CharacterStatus currentStatus, CharacterStatus status, bool isNot) {
  // `isNot` reverses the answer: equal statuses give true with false, and false with true.
  return (currentStatus == status) != isNot;
}

bool ParametersManager::CompareCharacterRelation(const core::Character& character, int value, Operations operation,
                                                 const std::vector<CharacterModel>& list) const {
  return CompareCharacterRelation(character.Name(), value, operation, list);
}

bool ParametersManager::CompareCharacterRelation(CharacterList character, int value, Operations operation,
                                                 const std::vector<CharacterModel>& list) const {
  // The record's relation is the left side: with More, a relation of 20 against 10 is true.
  return Compare(operation, RecordOf(character, list).Relation, value);
}

std::string ParametersManager::GetCharacterStatusKey(const core::Character& character,
                                                     const std::vector<CharacterModel>& list) const {
  return GetCharacterStatusKey(character.Name(), list);
}

// Takes the status from the record and throws without one; the defaults are not consulted. The
// overloads that receive a status need no list and work for any character.
std::string ParametersManager::GetCharacterStatusKey(CharacterList character,
                                                     const std::vector<CharacterModel>& list) const {
  const CharacterModel* record = FindRecord(list, character);
  if (record == nullptr) throw engine::NullReferenceError();
  return StatusTerm(character, record->Status);
}

std::string ParametersManager::GetCharacterStatusKey(const core::Character& character, CharacterStatus status) {
  return StatusTerm(character.Name(), status);
}

std::string ParametersManager::GetCharacterStatusKey(CharacterList character, CharacterStatus status) {
  return StatusTerm(character, status);
}

// Returns a copy of the record's own description, which SetCharacterDescription may have changed
// since it was taken from the asset.
std::string ParametersManager::GetCharacterDescription(const core::Character& character,
                                                       const std::vector<CharacterModel>& list) const {
  return RecordOf(character.Name(), list).Description;
}

void ParametersManager::SetCharacterDescription(const core::Character& character, std::vector<CharacterModel>& list,
                                                std::string descriptionKey) const {
  RecordOf(character.Name(), list).Description = std::move(descriptionKey);
}

// Gives the name stored in the record, which can differ from the asset's identifier and is not
// translated here.
std::string ParametersManager::GetCharacterName(const core::Character& character,
                                                const std::vector<CharacterModel>& list) const {
  return RecordOf(character.Name(), list).Name;
}

void ParametersManager::SetCharacterName(const core::Character& character, std::vector<CharacterModel>& list,
                                         std::string name) const {
  RecordOf(character.Name(), list).Name = std::move(name);
}

engine::Asset<engine::Picture> ParametersManager::GetCharacterPortret(const core::Character& character,
                                                                      bool mini) const {
  // The age follows the story's current chapter, so the same character can show another portrait
  // later in the game.
  const PortraitAge age = AgeOfChapter(StoryChapter(GetWorld()));
  return ReturnSprite(character, character.Portrait(age, mini), mini);
}

engine::Asset<engine::Picture> ParametersManager::ReturnSprite(const core::Character& character,
                                                               const engine::Asset<engine::Picture>& sprite,
                                                               bool mini) {
  // The fallback keeps the requested size: a missing mini portrait gives the default mini one. The
  // result can still be empty if the default is not set either.
  return sprite ? sprite : character.Portrait(PortraitAge::Default, mini);
}

std::string ParametersManager::CheckParameterValue(float value) const {
  const std::optional<std::string_view> term = RelationWordTerm(value);
  // A value for which there is no word gives an empty string, as CheckSegment does for a value
  // without a segment.
  return term ? Translate(GetWorld(), *term) : std::string();
}

}  // namespace core

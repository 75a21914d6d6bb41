#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/model_parameters.h"
#include "core/hero/operations.h"
#include "core/hero/parameter.h"
#include "core/managers/singleton.h"
#include "core/story/key_chapter_parameters.h"
#include "engine/content/assets.h"

namespace core {

struct KeyParameterAsset;

// The manager of the hero's state: the 64 parameters with the hero's name and age, the operations that read,
// change and compare them, and the character operations over a list of saved characters. It lives for the whole
// run. Nothing here broadcasts: a change is a plain call, and views read the values again when they are next
// built. Every character operation takes the list it works on; the game passes the one its characters' holder
// keeps (CharacterParametersSerializeHelper::Initiate()->Characters).
class ParametersManager : public Singleton<ParametersManager> {
 public:
  static void Describe(engine::TypeBuilder<ParametersManager>& type);

  const std::string& HeroName() const { return _name; }
  void SetHeroName(std::string name) { _name = std::move(name); }
  int Age() const { return _age; }
  void SetAge(int age) { _age = age; }

  // The record in use. Loading a game replaces it; a new game's comes from ParametersDefault::ResetToDefault.
  ModelParameters Parameters;
  // Read only by the two key-parameter operations below, which nothing calls.
  std::vector<KeyChapterParameterModel> AllKeyParameters;
  // Every Parameter and Character asset of the content, loaded at creation.
  std::vector<engine::Asset<Parameter>> AllParameters;
  std::vector<engine::Asset<core::Character>> AllCharacters;

  const engine::Asset<core::RelationsDefault>& RelationsDefault() const { return _relationsDefault; }
  void SetRelationsDefault(engine::Asset<core::RelationsDefault> asset) { _relationsDefault = std::move(asset); }

  // The eleven skills the youth skills are derived from and into. Left unset in content, each is the asset of
  // its parameter.
  const Parameter& CuriosityParam() const { return Skill(_curiosityParam, ParametersList::Curiosity); }
  const Parameter& ActivityParam() const { return Skill(_activityParam, ParametersList::Activity); }
  const Parameter& DisciplineParam() const { return Skill(_disciplineParam, ParametersList::Discipline); }
  const Parameter& CunningParam() const { return Skill(_cunningParam, ParametersList::Cunning); }
  const Parameter& SpiritualityParam() const { return Skill(_spiritualityParam, ParametersList::Spirituality); }
  const Parameter& DiplomacyParam() const { return Skill(_diplomacyParam, ParametersList::Diplomacy); }
  const Parameter& ManipulationParam() const { return Skill(_manipulationParam, ParametersList::Manipulation); }
  const Parameter& TheologyParam() const { return Skill(_theologyParam, ParametersList::Theology); }
  const Parameter& ValorParam() const { return Skill(_valorParam, ParametersList::Valor); }
  const Parameter& SabotageParam() const { return Skill(_sabotageParam, ParametersList::Sabotage); }
  const Parameter& PreachingParam() const { return Skill(_preachingParam, ParametersList::Preaching); }

  // ---- Parameters

  // The hero's value; logs the request (and the value of Reputation) at debug level. The flow graphs call it.
  int GetParameterValue(const Parameter& param) const;
  int GetParameterValue(ParametersList parameter) const;
  // An additive change: most parameters add and clamp to the asset's bounds; FamilyReputation and Profession add
  // without bounds; ConspiracyBrother, ConspiracySister and Heir take the value. A value outside the list changes
  // nothing.
  void SetParameterValue(const Parameter& param, int value);
  // Sets any listed parameter to the value, without bounds; for the developer tools.
  void SetParameterValuePermanently(const Parameter& param, int value);
  // currentValue + atr clamped to the parameter's bounds.
  static int SetParameter(const Parameter& parameter, int currentValue, int atr);
  // The first asset of the parameter, or nullptr.
  const Parameter* GetParameterByName(ParametersList name) const;
  // Compare for a listed parameter whose value the caller has read.
  bool CompareParametersValue(ParametersList param, int firstValue, Operations operation, int secondValue) const;
  // The one comparison of every condition: the current value on the left, the authored one on the right.
  static bool Compare(Operations operation, int firstValue, int secondValue);
  // The game manager's turn compared with the value.
  bool GetConditionByTurn(Operations operation, int value) const;
  // Derives the six youth skills from the childhood and teen skills, adding each sum through SetParameterValue.
  void CalculateChapterParams();
  int SumParam(const Parameter& param1, const Parameter& param2) const;
  // The translation of the segment that holds the value; empty when none does or its term is missing.
  std::string CheckSegment(const Parameter& component, int value) const;
  // The name of the heir that the parameter Heir chooses (0 .. 3).
  std::string GetHeir(int heirId) const;
  // Kept for the developer tools, which call it after setting a parameter; the record needs no copy here.
  void OnBeforeSerialize() {}
  std::string GetKeyParameterValue(const KeyParameterAsset& parameter) const;
  void SetKeyParameterValue(const KeyParameterAsset& parameter, std::string value);

  // ---- Characters

  // The asset of an identifier; of two, the one whose file name has no digit. Throws when there is none.
  const core::Character& GetCharacterByName(CharacterList character) const;
  // The relation; 0 when the list holds no record. The flow graphs call it.
  int GetCharacterRelation(const core::Character& character, const std::vector<CharacterModel>& list) const;
  // Adds to the relation, within -5 .. 5.
  void SetCharacterRelation(const core::Character& character, int value, std::vector<CharacterModel>& list) const;
  // Sets the relation, without bounds; for the developer tools.
  void SetCharacterRelationPermanently(const core::Character& character, int value,
                                       std::vector<CharacterModel>& list) const;
  static int SetParameter(const core::Character& parameter, int currentValue, int atr);
  // The status; a character without a record has its default status, else Not. The flow graphs call it.
  CharacterStatus GetCharacterStatus(const core::Character& character, const std::vector<CharacterModel>& list) const;
  CharacterStatus GetCharacterStatus(CharacterList character, const std::vector<CharacterModel>& list) const;
  // Sets the status; a character without a record gets one, from its defaults and its asset's description.
  void SetParameterValue(const core::Character& character, CharacterStatus status,
                         std::vector<CharacterModel>& list) const;
  bool CompareCharacterStatus(const core::Character& character, CharacterStatus status, bool isNot,
                              const std::vector<CharacterModel>& list) const;
  bool CompareCharacterStatus(CharacterList character, CharacterStatus status, bool isNot,
                              const std::vector<CharacterModel>& list) const;
  static bool CompareStatus(CharacterStatus currentStatus, CharacterStatus status, bool isNot);
  bool CompareCharacterRelation(const core::Character& character, int value, Operations operation,
                                const std::vector<CharacterModel>& list) const;
  bool CompareCharacterRelation(CharacterList character, int value, Operations operation,
                                const std::vector<CharacterModel>& list) const;
  std::string GetCharacterStatusKey(const core::Character& character, const std::vector<CharacterModel>& list) const;
  std::string GetCharacterStatusKey(CharacterList character, const std::vector<CharacterModel>& list) const;
  static std::string GetCharacterStatusKey(const core::Character& character, CharacterStatus status);
  static std::string GetCharacterStatusKey(CharacterList character, CharacterStatus status);
  std::string GetCharacterDescription(const core::Character& character, const std::vector<CharacterModel>& list) const;
  void SetCharacterDescription(const core::Character& character, std::vector<CharacterModel>& list,
                               std::string descriptionKey) const;
  std::string GetCharacterName(const core::Character& character, const std::vector<CharacterModel>& list) const;
  void SetCharacterName(const core::Character& character, std::vector<CharacterModel>& list, std::string name) const;
  // The portrait for the game manager's chapter, or the default portrait when that age has none.
  engine::Asset<engine::Picture> GetCharacterPortret(const core::Character& character, bool mini) const;
  static engine::Asset<engine::Picture> ReturnSprite(const core::Character& character,
                                                     const engine::Asset<engine::Picture>& sprite, bool mini);
  // The translated word for a relation ("Hatred" .. "Friendship"); empty for a value outside every band.
  std::string CheckParameterValue(float value) const;

 protected:
  void OnCreate() override;

 private:
  const Parameter& Skill(const engine::Asset<Parameter>& asset, ParametersList parameter) const;
  [[noreturn]] void ThrowNoCharacter(CharacterList character) const;
  CharacterModel& RecordOf(CharacterList character, std::vector<CharacterModel>& list) const;
  const CharacterModel& RecordOf(CharacterList character, const std::vector<CharacterModel>& list) const;

  std::string _name;
  int _age = 0;
  engine::Asset<Parameter> _curiosityParam;
  engine::Asset<Parameter> _activityParam;
  engine::Asset<Parameter> _disciplineParam;
  engine::Asset<Parameter> _cunningParam;
  engine::Asset<Parameter> _spiritualityParam;
  engine::Asset<Parameter> _diplomacyParam;
  engine::Asset<Parameter> _manipulationParam;
  engine::Asset<Parameter> _theologyParam;
  engine::Asset<Parameter> _valorParam;
  engine::Asset<Parameter> _sabotageParam;
  engine::Asset<Parameter> _preachingParam;
  engine::Asset<core::RelationsDefault> _relationsDefault;
};

}  // namespace core

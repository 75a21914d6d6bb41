#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/model_parameters.h"
#include "core/hero/named_asset.h"
#include "core/hero/parameter.h"
#include "core/story/conditions.h"
#include "core/story/key_chapter_parameters.h"
#include "core/text_block.h"
#include "engine/content/description.h"
#include "engine/media/sound_asset.h"
#include "engine/ui/picture.h"

namespace core {

// ---- Changes to the hero, authored in lists and applied in their order

// Adds Value to the parameter by its rule.
struct ParameterValue {
  engine::Asset<Parameter> Name;
  int Value = 0;

  static void Describe(engine::TypeBuilder<ParameterValue>& type);
};

// Adds Value to the relation with the character, within -5 .. 5.
struct RelationValue {
  engine::Asset<core::Character> Character;
  int Value = 0;

  static void Describe(engine::TypeBuilder<RelationValue>& type);
};

// Gives the character a new status.
struct StatusValue {
  engine::Asset<core::Character> Character;
  CharacterStatus CurrentStatus = CharacterStatus::Not;

  static void Describe(engine::TypeBuilder<StatusValue>& type);
};

// Applies the changes of an answer, a case, an interlude or a consequence-only scene to the hero's state in the
// managers: the parameters first, then the relations, then the statuses, each list in order. A relation change for
// a character without a record raises the character error and leaves the rest of the lists unapplied.
void ApplyChanges(const std::vector<ParameterValue>& parameters, const std::vector<RelationValue>& relations,
                  const std::vector<StatusValue>& statuses);

// ---- Authored story outside the scenes

// A case of the year: a small matter the hero may take up in a year, offered by the case window when its post or
// side fits and its conditions hold, and shown in a popup of pages.
class Case {
 public:
  static void Describe(engine::TypeBuilder<Case>& type);

  const std::string& TitleKey() const { return _titleKey; }
  const std::string& Description() const { return _descriptionKey; }
  PostEnum Post() const { return _post; }
  core::Sides Sides() const { return _sides; }
  bool NeedCheckPossible() const { return _needCheckPossible; }
  const std::vector<TextBlock>& TextBlocks() const { return _textBlocks; }
  const engine::Asset<engine::Picture>& Image() const { return _image; }
  const std::vector<Conditions>& ConditionByParam() const { return _conditionByParam; }
  const std::vector<ConditionByRelation>& ByRelation() const { return _conditionByRelation; }
  const std::vector<ConditionByStatus>& ByStatus() const { return _conditionByStatus; }
  const std::vector<ConditionByObjective>& ConditionByObjectives() const { return _conditionByObjectives; }
  const ConditionByTurn& ByTurn() const { return _conditionByTurn; }
  void SetByTurn(ConditionByTurn condition) { _conditionByTurn = condition; }
  void SetNeedCheckPossible(bool value) { _needCheckPossible = value; }
  void SetConditionByParam(std::vector<Conditions> conditions) { _conditionByParam = std::move(conditions); }

  std::vector<core::ParameterValue> ParameterValue;
  std::vector<core::RelationValue> RelationValue;
  std::vector<core::StatusValue> StatusValue;

 private:
  std::string _titleKey;
  std::string _descriptionKey;
  PostEnum _post = PostEnum::None;
  core::Sides _sides = core::Sides::None;
  bool _needCheckPossible = false;
  std::vector<TextBlock> _textBlocks;
  engine::Asset<engine::Picture> _image;
  std::vector<Conditions> _conditionByParam;
  std::vector<ConditionByRelation> _conditionByRelation;
  std::vector<ConditionByStatus> _conditionByStatus;
  std::vector<ConditionByObjective> _conditionByObjectives;
  ConditionByTurn _conditionByTurn;
};

// Whether a case may be offered now: its turn condition holds and, when it asks to be checked, so do its
// parameter, relation, status and objective conditions.
bool IsCasePossible(const Case& offered);

// An interlude between scenes: pages with a picture and music, whose changes apply when its popup closes.
struct Interlude {
  std::string TitleKey;
  std::vector<TextBlock> TextBlocks;
  engine::Asset<engine::Picture> Image;
  // Set in memory when its popup opens.
  bool IsOpened = false;
  engine::Asset<engine::SoundClip> InterludeAudioClip;
  std::vector<core::ParameterValue> ParameterValue;
  std::vector<core::RelationValue> RelationValue;
  std::vector<core::StatusValue> StatusValue;
  // Without changes of its own, closing it derives the youth skills while none of them has a value yet.
  bool EnableConvertationParams = false;

  static void Describe(engine::TypeBuilder<Interlude>& type);

  // Whether closing it shows the panel that derives the youth skills, given the hero's six youth skills.
  bool ShowsConversion(const ModelParameters& parameters) const;
};

// A named text pair, read only by the two key-parameter operations of ParametersManager.
struct KeyParameterAsset {
  std::string Key;
  std::string Value;

  static void Describe(engine::TypeBuilder<KeyParameterAsset>& type);

  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }

 private:
  std::string _assetName;
};

}  // namespace core

VOSTEL_NAMED_ASSET(core::KeyParameterAsset)

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hero/character.h"
#include "core/story/objective_enum.h"
#include "engine/world/component.h"

namespace core {

// What the fate rules read of the hero's state.
class FateFacts {
 public:
  virtual ~FateFacts() = default;
  virtual bool IsEarned(ObjectiveEnum objective) const = 0;
  // A character without a saved record has its default status.
  virtual CharacterStatus StatusOf(CharacterList character) const = 0;
  virtual std::string KeyValue(std::string_view key) const = 0;
  virtual int Chapter() const = 0;
};

// The facts of the running game, read through the managers; a missing objective or key raises its lookup's error.
class LiveFateFacts final : public FateFacts {
 public:
  bool IsEarned(ObjectiveEnum objective) const override;
  CharacterStatus StatusOf(CharacterList character) const override;
  std::string KeyValue(std::string_view key) const override;
  int Chapter() const override;
};

// "070.010.030_RobertFate3": the key of a fate of a group.
std::string FateKey(int group, std::string_view stem, int fate);

// Whether the fate of `key` applies, within the group chosen by the selector ("Robert", "Person", "Sofja" ...).
// A selector or key outside the tables gives false.
bool CharacterFateHolds(std::string_view selector, std::string_view key, const FateFacts& facts);
// Whether the family fate of `key` applies.
bool FamilyFateHolds(std::string_view key, const FateFacts& facts);
// Every key of a selector's group in order, or of the family's when the selector is empty; for tests and tools.
std::vector<std::string> FateKeys(std::string_view selector);

// Answers the finals' flow, fate by fate, whether a fate applies to the hero, the characters around the hero or
// the family, from the state as it stands; it keeps nothing itself.
class FinalsScenesConditionsHelper : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FinalsScenesConditionsHelper>& type);

  bool GetCharacterSceneCondition(const std::string& name, const std::string& key) const;
  bool GetFamilySceneCondition(const std::string& key) const;
};

}  // namespace core

#pragma once

#include <vector>

#include "core/hero/character.h"
#include "engine/content/assets.h"
#include "engine/world/component.h"

namespace core {

// The holder of the characters' state in use: the saved list of CharacterModel that every character operation
// works on, and every Character asset. The game reaches it through Initiate, the instance made last; it does not
// outlive a scene change by itself, so it sits on an object that does.
class CharacterParametersSerializeHelper : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterParametersSerializeHelper>& type);
  static CharacterParametersSerializeHelper* Initiate();

  // Replaced whole by a loaded game or a new one, changed in place by the character operations.
  std::vector<CharacterModel> Characters;
  // Every Character asset, loaded when the helper starts.
  std::vector<engine::Asset<Character>> CharacterObjects;

  // Marks the character unlocked in the game manager's current year. Throws when it has no record.
  void UnlockCharacter(const Character& character);
  bool GetCharacterUnlockStatus(const Character& character) const;
  // The family role of the first asset of the identifier; None when there is none.
  WhoIs GetCharacterSocialStatus(CharacterList currentCharacter) const;
  // The character's estate in the game manager's chapter.
  Estates GetCharacterEstate(const Character& character) const;
  std::vector<engine::Asset<Character>> GetAllCharacterObjects() const;

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  CharacterModel& RecordOf(const Character& character);
};

// Unlocks its character when it starts, so placing it in a scene unlocks that character with the scene.
class UnlockCharacter : public engine::Component {
 public:
  engine::Asset<core::Character> Character;

  static void Describe(engine::TypeBuilder<UnlockCharacter>& type);

 protected:
  void Start() override;
};

// Gives its character a new description term when it starts.
class CharacterDescriptionSetter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CharacterDescriptionSetter>& type);

 protected:
  void Start() override;

 private:
  engine::Asset<core::Character> _character;
  std::string _newDescriptionKey;
};

}  // namespace core

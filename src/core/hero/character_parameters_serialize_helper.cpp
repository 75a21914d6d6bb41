/*
 * Keeps the live list of character records and answers questions about unlocking, family role and
 * estate, joining those records with the character assets and the story's state. The newest holder
 * registers itself on creation, and the two small components below reach it through Initiate when
 * their scene starts. Characters holds the changing records, while CharacterObjects holds the
 * authored assets and is filled in Start. Lookups by record throw when the character has none.
 */
#include "core/hero/character_parameters_serialize_helper.h"

#include <algorithm>

#include "core/hero/instance_slot.h"
#include "core/hero/labelled_assets.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/story_links.h"
#include "core/story/key_chapter_parameters_controller.h"

namespace core {

void CharacterParametersSerializeHelper::Describe(engine::TypeBuilder<CharacterParametersSerializeHelper>& type) {
  type.Field("Characters", &CharacterParametersSerializeHelper::Characters);
}

CharacterParametersSerializeHelper* CharacterParametersSerializeHelper::Initiate() {
  return LatestInstance<CharacterParametersSerializeHelper>::Get();
}

void CharacterParametersSerializeHelper::OnCreate() { LatestInstance<CharacterParametersSerializeHelper>::Set(this); }

// Passes itself along, so that the registration being dropped is named by instance.
void CharacterParametersSerializeHelper::OnDestroy() {
  LatestInstance<CharacterParametersSerializeHelper>::Forget(this);
}

void CharacterParametersSerializeHelper::Start() { CharacterObjects = GetAllCharacterObjects(); }

std::vector<engine::Asset<Character>> CharacterParametersSerializeHelper::GetAllCharacterObjects() const {
  return LoadLabelled<Character>(GetWorld(), "Characters");
}

// The reference leads into Characters, so it must not be kept while records are added or removed.
// A character without a record is an error here, not a locked character.
CharacterModel& CharacterParametersSerializeHelper::RecordOf(const Character& character) {
  CharacterModel* record = FindRecord(Characters, character.Name());
  if (record == nullptr) throw engine::NullReferenceError();
  return *record;
}

// Unlocking again overwrites the date with the current story year, so UnlockDate tells the latest
// unlocking and not the first.
void CharacterParametersSerializeHelper::UnlockCharacter(const Character& character) {
  CharacterModel& record = RecordOf(character);
  record.IsUnlocked = true;
  record.UnlockDate = std::to_string(StoryYear(GetWorld()));
}

// The cast only gives access to RecordOf, and the record is just read. A character without a
// record throws instead of reading as locked.
bool CharacterParametersSerializeHelper::GetCharacterUnlockStatus(const Character& character) const {
  return const_cast<CharacterParametersSerializeHelper*>(this)->RecordOf(character).IsUnlocked;
}

// Searches the loaded assets and not the records, so before Start has filled CharacterObjects the
// answer is None, the same as for a character without a family role.
WhoIs CharacterParametersSerializeHelper::GetCharacterSocialStatus(CharacterList currentCharacter) const {
  for (const engine::Asset<Character>& asset : CharacterObjects) {
    if (asset && asset->Name() == currentCharacter) return asset->WhoIs();
  }
  return WhoIs::None;
}

Estates CharacterParametersSerializeHelper::GetCharacterEstate(const Character& character) const {
  const int chapter = StoryChapter(GetWorld());
  EstateFacts facts;
  // Only the chapters where estates change read the story's state.
  if (chapter == 4 || chapter == 5) {
    // In these chapters the controller is required for every character, even one whose estate does
    // not depend on the story.
    const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
    if (story == nullptr) throw engine::NullReferenceError();
    const bool asks = character.Name() == CharacterList::RobertVarnel ||
                      character.Name() == CharacterList::StefanElVarnel ||
                      character.Name() == CharacterList::OktaviaMilanid;
    if (asks) {
      // Facts that are not asked for keep their defaults, which is enough because EstateInChapter
      // reads each fact only for the characters it concerns.
      facts.HeroHoldsSwordNobility = story->GetNobleSwordStatus();
      if (character.Name() == CharacterList::StefanElVarnel) {
        const ParametersManager* manager = ParametersManager::Instance();
        if (manager == nullptr) throw engine::NullReferenceError();
        // The status is asked for with this holder's own list, so it follows the current records.
        facts.StefanStatus = manager->GetCharacterStatus(CharacterList::StefanElVarnel, Characters);
      }
      if (character.Name() == CharacterList::OktaviaMilanid) {
        facts.OctaviaIsLaTari = story->GetKeyChapterParameterValue("OctaviaLaTari") == "Yes";
      }
    }
  }
  return EstateInChapter(character, chapter, facts);
}

void UnlockCharacter::Describe(engine::TypeBuilder<UnlockCharacter>& type) {
  type.Field("Character", &UnlockCharacter::Character);
}

void UnlockCharacter::Start() {
  // An unset character means there is nothing to unlock and is passed over, whereas a missing
  // holder is an error.
  if (!Character) return;
  CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
  if (holder == nullptr) throw engine::NullReferenceError();
  holder->UnlockCharacter(*Character.Get());
}

void CharacterDescriptionSetter::Describe(engine::TypeBuilder<CharacterDescriptionSetter>& type) {
  type.Field("Character", &CharacterDescriptionSetter::_character)
      .Field("NewDescriptionKey", &CharacterDescriptionSetter::_newDescriptionKey);
}

void CharacterDescriptionSetter::Start() {
  CharacterParametersSerializeHelper* holder = CharacterParametersSerializeHelper::Initiate();
  const ParametersManager* manager = ParametersManager::Instance();
  // Unlike UnlockCharacter, an unset character throws here, before any description is changed.
  if (holder == nullptr || manager == nullptr || !_character) throw engine::NullReferenceError();
  manager->SetCharacterDescription(*_character.Get(), holder->Characters, _newDescriptionKey);
}

}  // namespace core

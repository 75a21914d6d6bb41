/*
 * Holds the data of the characters and the rules worked out from it: portraits, starting records,
 * relation limits and words, status terms and estates. Authored data (Character, RelationsDefault)
 * is kept apart from the changing CharacterModel records, which NewGameCharacters creates and
 * FindRecord looks up by identifier. The free functions work only on their arguments; the caller
 * gathers the story's state and passes it in, as with EstateFacts.
 */
#include "core/hero/character.h"

#include <algorithm>

namespace core {

// _assetName has no entry here: it comes through SetAssetName and not from the described fields.
void Character::Describe(engine::TypeBuilder<Character>& type) {
  type.Field("Name", &Character::_name)
      .Field("WhoIs", &Character::_whoIs)
      .Field("Estates", &Character::_estates)
      .Field("Description", &Character::_description)
      .Field("Unlocked", &Character::_unlocked)
      .Field("TooltipPortret", &Character::_tooltipPortret)
      .Field("Category", &Character::_category)
      .Field("IsFamily", &Character::_isFamily)
      .Field("NoTooltip", &Character::_noTooltip)
      .Field("AdditionalCharacter", &Character::_additionalCharacter)
      .Field("DefaultSprite", &Character::_defaultSprite)
      .Field("DefaultSpriteMini", &Character::_defaultSpriteMini)
      .Field("ChildSprite", &Character::_childSprite)
      .Field("ChildSpriteMini", &Character::_childSpriteMini)
      .Field("TeenSprite", &Character::_teenSprite)
      .Field("TeenSpriteMini", &Character::_teenSpriteMini)
      .Field("YouthSprite", &Character::_youthSprite)
      .Field("YouthSpriteMini", &Character::_youthSpriteMini)
      .Field("PeaceSprite", &Character::_peaceSprite)
      .Field("PeaceSpriteMini", &Character::_peaceSpriteMini)
      .Field("WarSprite", &Character::_warSprite)
      .Field("WarSpriteMini", &Character::_warSpriteMini);
}

// Default leaves the switch and shares the last return with any value that has no case, so a slot
// is always returned.
engine::Asset<engine::Picture>& Character::PortraitField(PortraitAge age, bool mini) {
  switch (age) {
    case PortraitAge::Child:
      return mini ? _childSpriteMini : _childSprite;
    case PortraitAge::Teen:
      return mini ? _teenSpriteMini : _teenSprite;
    case PortraitAge::Youth:
      return mini ? _youthSpriteMini : _youthSprite;
    case PortraitAge::Peace:
      return mini ? _peaceSpriteMini : _peaceSprite;
    case PortraitAge::War:
      return mini ? _warSpriteMini : _warSprite;
    case PortraitAge::Default:
      break;
  }
  return mini ? _defaultSpriteMini : _defaultSprite;
}

// The cast lets the reading side share PortraitField's switch; nothing is written through it. An
// empty small portrait gives way to the full one of the same age, not to the default age, so the
// result can still be empty. The reference points into this character, and a later SetPortrait on
// that slot changes what it shows.
const engine::Asset<engine::Picture>& Character::Portrait(PortraitAge age, bool mini) const {
  auto& self = const_cast<Character&>(*this);
  const engine::Asset<engine::Picture>& full = self.PortraitField(age, false);
  if (!mini) return full;
  const engine::Asset<engine::Picture>& small = self.PortraitField(age, true);
  return small ? small : full;
}

void Character::SetPortrait(PortraitAge age, bool mini, engine::Asset<engine::Picture> picture) {
  PortraitField(age, mini) = std::move(picture);
}

std::string Character::DisplayText() const {
  return (_assetName.empty() ? engine::EnumName(_name) : _assetName) + " (Character)";
}

// These names and their order are the layout of the saved records, so renaming or moving an entry
// changes what saved games hold.
void CharacterModel::Describe(engine::TypeBuilder<CharacterModel>& type) {
  type.Field("Character", &CharacterModel::Character)
      .Field("Relation", &CharacterModel::Relation)
      .Field("Status", &CharacterModel::Status)
      .Field("Name", &CharacterModel::Name)
      .Field("Description", &CharacterModel::Description)
      .Field("UnlockDate", &CharacterModel::UnlockDate)
      .Field("IsUnlocked", &CharacterModel::IsUnlocked);
}

void RelationsDefaultModel::Describe(engine::TypeBuilder<RelationsDefaultModel>& type) {
  type.Field("Character", &RelationsDefaultModel::Character)
      .Field("Relation", &RelationsDefaultModel::Relation)
      .Field("Status", &RelationsDefaultModel::Status)
      .Field("Description", &RelationsDefaultModel::Description)
      .Field("IsUnlocked", &RelationsDefaultModel::IsUnlocked);
}

void RelationsDefault::Describe(engine::TypeBuilder<RelationsDefault>& type) {
  type.Field("Characters", &RelationsDefault::Characters);
}

const RelationsDefaultModel* RelationsDefault::Find(CharacterList character) const {
  const auto found = std::ranges::find(Characters, character, &RelationsDefaultModel::Character);
  return found != Characters.end() ? &*found : nullptr;
}

// Name and UnlockDate stay empty, even for an entry that starts unlocked. An identifier entered
// twice gives two records, of which FindRecord returns the first.
std::vector<CharacterModel> RelationsDefault::NewGameCharacters() const {
  std::vector<CharacterModel> list;
  list.reserve(Characters.size());
  for (const RelationsDefaultModel& entry : Characters) {
    list.push_back({.Character = entry.Character,
                    .Relation = entry.Relation,
                    .Status = entry.Status,
                    .Description = entry.Description,
                    .IsUnlocked = entry.IsUnlocked});
  }
  return list;
}

// The pointer leads into the vector, so it must not be kept across anything that adds or removes
// records.
CharacterModel* FindRecord(std::vector<CharacterModel>& list, CharacterList character) {
  const auto found = std::ranges::find(list, character, &CharacterModel::Character);
  return found != list.end() ? &*found : nullptr;
}

// The cast only borrows the search above; the result is const again, so the list stays unchanged.
const CharacterModel* FindRecord(const std::vector<CharacterModel>& list, CharacterList character) {
  return FindRecord(const_cast<std::vector<CharacterModel>&>(list), character);
}

// A relation of 4 changed by 3 gives 7 and is held at 5; -4 changed by -3 is held at -5.
int ClampRelation(int current, int change) { return std::clamp(current + change, kMinRelation, kMaxRelation); }

std::optional<std::string_view> RelationWordTerm(float value) {
  struct Band {
    float From;
    float To;
    std::string_view Term;
  };
  static constexpr Band kBands[] = {
      {-5, -4, "Hatred"}, {-3, -2, "Dislike"}, {-1, 1, "Indifference"}, {2, 3, "Sympathy"}, {4, 5, "Friendship"},
  };
  // Both ends of a band belong to it, and the bands leave gaps between whole numbers: -3 gives
  // "Dislike", while -3.5 matches no band. Every whole relation from -5 to 5 has a word.
  for (const Band& band : kBands) {
    if (band.From <= value && value <= band.To) return band.Term;
  }
  return std::nullopt;
}

std::string StatusTerm(CharacterList character, CharacterStatus status) {
  return engine::EnumName(character) + "." + engine::EnumName(status);
}

const Character* ChooseCharacterAsset(const std::vector<const Character*>& assets, CharacterList character) {
  std::vector<const Character*> found;
  for (const Character* asset : assets) {
    if (asset != nullptr && asset->Name() == character) found.push_back(asset);
  }
  // A digit counts against an asset only when there is a rival, so a single numbered asset is
  // still used. Of "Tommas", "Tommas1" and "Tommas2" only "Tommas1" is removed, and the first one
  // left, "Tommas", is returned. With "Tommas1" and "Tommas2" alone, the result is "Tommas2".
  if (found.size() > 1) {
    const auto numbered = std::ranges::find_if(found, [](const Character* asset) {
      return std::ranges::any_of(asset->AssetName(), [](char c) { return c >= '0' && c <= '9'; });
    });
    if (numbered != found.end()) found.erase(numbered);
  }
  return found.empty() ? nullptr : found.front();
}

PortraitAge AgeOfChapter(int chapter) {
  switch (chapter) {
    case 2:
      return PortraitAge::Teen;
    case 3:
      return PortraitAge::Youth;
    case 4:
      return PortraitAge::Peace;
    case 5:
      return PortraitAge::War;
    default:
      return PortraitAge::Child;
  }
}

// In chapters 1 to 5 the characters named in the switch take their estate from these rules and
// their authored one is ignored; everyone else, and every other chapter, keeps the authored
// estate. Robert with the sword facts set is NobleMantle in chapter 3 and NobleSword in chapter 4,
// because the facts count only in the late chapters.
core::Estates EstateInChapter(const Character& character, int chapter, const EstateFacts& facts) {
  const bool early = chapter >= 1 && chapter <= 3;
  const bool late = chapter == 4 || chapter == 5;
  if (!early && !late) return character.Estates();
  switch (character.Name()) {
    case CharacterList::RobertVarnel:
      return late && facts.HeroHoldsSwordNobility ? Estates::NobleSword : Estates::NobleMantle;
    case CharacterList::StefanElVarnel:
      // The hero's sword nobility reaches Stefan too, unless his status is exactly Dead2; Dead and
      // Dead3 do not hold it back.
      return late && facts.HeroHoldsSwordNobility && facts.StefanStatus != CharacterStatus::Dead2
                 ? Estates::NobleSword
                 : Estates::NobleMantle;
    case CharacterList::Tommas:
      return late ? Estates::NobleMantle : Estates::Commoner;
    case CharacterList::Jeanne:
      return late ? Estates::Cleric : Estates::CommonerWoman;
    case CharacterList::OktaviaMilanid:
      return late && facts.OctaviaIsLaTari ? Estates::LaTari : Estates::Arkn;
    default:
      return character.Estates();
  }
}

}  // namespace core

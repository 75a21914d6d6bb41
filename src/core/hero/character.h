#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hero/named_asset.h"
#include "core/hero/parameter.h"
#include "engine/content/description.h"
#include "engine/ui/picture.h"

namespace core {

// Everyone the hero can have a relation with. A member's name is the character's term (display name) and the stem
// of its status terms ("Tommas.Dead") and description term ("Tommas.Description"); some are spelled in Cyrillic.
VOSTEL_ENUM(CharacterList, RobertVarnel, LidiaVarnel, StefanElVarnel, GloriaMoretti, Tommas, ElBorn, Egmond, Mark,
            Felippe, Jeanne, Hero, Sofia, ElCrua, Arkrayt, FlaviyTempest, JerianTempest, KornaliyTempest, EgeriyMonrog,
            DoriyOtton, OktaviaMilanid, TarkviniyMilanid, Utter2Tempest, NatanVarnel, GregorVarnel, Lennart,
            UniyDiamant, Luka, Kassiy, Ulrikh, Foma, RemiElVerman, GuyTempest, AmaliaElBorn, Arianna, IeremiyaHaag,
            КарлоФокграбен, ГуставЭльАвилла, БазильЮнг, КапитанЛинад, АланЭльКорвио, ЖозеЭльПелетье, ОливерМосс,
            ИгнасисАвертини, ФридемундШмидт, КапитанЛегиона, АннаШтайнер, ЭльВерже, АлидаСирин, ФридрихЭльЛаберий,
            АннаМонрог, АнтонийФесс, СильванСамоста, Айлис, ДавидАгароним, КетринТерельман, МатильдаТерельман, Ньюман,
            Фуад, АлексисЭльЛанс, Густав, OMilanidHood, OMilanidLATARI, Ариаделла, Монах, Главарь, Старик)

// What a character is to the hero and the story at the moment; the member's name is the second half of its term.
// `Not` is also the status of a character the game knows nothing about.
VOSTEL_ENUM(CharacterStatus, Not, Dead, Danger, Arrested, Exile, Duty, Wedding, Break, Good, Support, Opposition,
            Mockery, Consent, Hatred, Despair, Anger, Left, Moderation, Stubbornness, Despotism, Interest, Acquaintance,
            Perplexity, Patronage, Promise, Deal, Accused, Master, Betrayed, Friendship, FriendshipBreak, Hope,
            UnderCover, Intimacy, Offended, Healed, Saved, Teacher, Recruited, Captivity, Free, Actress, Fidelity,
            Rebel, DefenderOfTheEmpire, Escape, LeaderOfTheRebellion, Preacher, Love, Enemy, Union, Mistrust,
            InTheHouse, Duel, Lose, Dead2, Dead3, Engagement)

// A character's place in the hero's family; the member's name is the term shown as the role.
VOSTEL_ENUM(WhoIs, None, Mother, Father, Sister, Brother, Grandfather, Exwife)

// A character's social estate.
VOSTEL_ENUM(Estates, None, NobleSword, NobleMantle, Arkn, Commoner, Cleric, NobleSwordWoman, NobleMantleWoman,
            CommonerWoman, LaTari)

// The ages a character is drawn at, besides the default portrait.
VOSTEL_ENUM(PortraitAge, Default, Child, Teen, Youth, Peace, War)

// The relation a change can reach, either way.
inline constexpr int kMinRelation = -5;
inline constexpr int kMaxRelation = 5;

// What the story says of one character: who it is, its family role and estate, its description term and its
// portraits at each age. One asset per character under assets/characters; the hero's relation with it and its
// status live apart, in CharacterModel, because they change and are saved.
class Character {
 public:
  static void Describe(engine::TypeBuilder<Character>& type);

  CharacterList Name() const { return _name; }
  void SetName(CharacterList name) { _name = name; }
  core::WhoIs WhoIs() const { return _whoIs; }
  void SetWhoIs(core::WhoIs whoIs) { _whoIs = whoIs; }
  core::Estates Estates() const { return _estates; }
  void SetEstates(core::Estates estates) { _estates = estates; }
  const std::string& Description() const { return _description; }
  void SetDescription(std::string description) { _description = std::move(description); }
  bool Unlocked() const { return _unlocked; }
  const engine::Asset<engine::Picture>& TooltipPortret() const { return _tooltipPortret; }
  core::ParameterCategory Category() const { return _category; }
  bool IsFamily() const { return _isFamily; }
  bool NoTooltip() const { return _noTooltip; }
  bool AdditionalCharacter() const { return _additionalCharacter; }

  // The portrait of an age; the small one falls back to the full one of its age when it is not drawn.
  const engine::Asset<engine::Picture>& Portrait(PortraitAge age, bool mini) const;
  void SetPortrait(PortraitAge age, bool mini, engine::Asset<engine::Picture> picture);

  // The file's name, which may differ from the identifier.
  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }
  // "Tommas (Character)".
  std::string DisplayText() const;

 private:
  engine::Asset<engine::Picture>& PortraitField(PortraitAge age, bool mini);

  CharacterList _name = CharacterList::RobertVarnel;
  core::WhoIs _whoIs = core::WhoIs::None;
  core::Estates _estates = core::Estates::None;
  std::string _description;
  bool _unlocked = false;
  engine::Asset<engine::Picture> _tooltipPortret;
  core::ParameterCategory _category = core::ParameterCategory::Relations;
  bool _isFamily = false;
  bool _noTooltip = false;
  bool _additionalCharacter = false;
  engine::Asset<engine::Picture> _defaultSprite;
  engine::Asset<engine::Picture> _defaultSpriteMini;
  engine::Asset<engine::Picture> _childSprite;
  engine::Asset<engine::Picture> _childSpriteMini;
  engine::Asset<engine::Picture> _teenSprite;
  engine::Asset<engine::Picture> _teenSpriteMini;
  engine::Asset<engine::Picture> _youthSprite;
  engine::Asset<engine::Picture> _youthSpriteMini;
  engine::Asset<engine::Picture> _peaceSprite;
  engine::Asset<engine::Picture> _peaceSpriteMini;
  engine::Asset<engine::Picture> _warSprite;
  engine::Asset<engine::Picture> _warSpriteMini;
  std::string _assetName;
};

// The saved state of one character. Saved games keep the list as a JSON array whose keys are these names in this
// order, with the enumerations as their numbers.
struct CharacterModel {
  CharacterList Character = CharacterList::RobertVarnel;
  int Relation = 0;
  CharacterStatus Status = CharacterStatus::Not;
  // Set by the scene step that renames a character; empty when never set.
  std::string Name;
  // The description term in use.
  std::string Description;
  // The in-game year of unlocking as decimal text; empty while locked.
  std::string UnlockDate;
  bool IsUnlocked = false;

  static void Describe(engine::TypeBuilder<CharacterModel>& type);
};

// One character as a new game finds it.
struct RelationsDefaultModel {
  CharacterList Character = CharacterList::RobertVarnel;
  int Relation = 0;
  CharacterStatus Status = CharacterStatus::Not;
  std::string Description;
  bool IsUnlocked = false;

  static void Describe(engine::TypeBuilder<RelationsDefaultModel>& type);
};

// The authored starting state of every character. A new game's character list holds one record per entry, and a
// character without a record reads its status from here.
struct RelationsDefault {
  std::vector<RelationsDefaultModel> Characters;

  static void Describe(engine::TypeBuilder<RelationsDefault>& type);

  // The first entry of the identifier, or nullptr.
  const RelationsDefaultModel* Find(CharacterList character) const;
  // The records a new game starts with, in the order of the entries.
  std::vector<CharacterModel> NewGameCharacters() const;
};

// ---- Rules over plain values

// The first record of the identifier in a list, or nullptr. Every character operation looks records up this way.
CharacterModel* FindRecord(std::vector<CharacterModel>& list, CharacterList character);
const CharacterModel* FindRecord(const std::vector<CharacterModel>& list, CharacterList character);

// current + change, kept within -5 .. 5.
int ClampRelation(int current, int change);

// The term of the word for a relation ("Hatred" .. "Friendship"); nothing for a value outside every band, such as
// 1.5 or 6.
std::optional<std::string_view> RelationWordTerm(float value);

// "Tommas.Dead".
std::string StatusTerm(CharacterList character, CharacterStatus status);

// Of the assets with one identifier, the one in use: when there are several, the first whose file name holds a
// digit gives way (only one does). nullptr when none has the identifier.
const Character* ChooseCharacterAsset(const std::vector<const Character*>& assets, CharacterList character);

// The age a chapter draws characters at: the child in chapters 0 and 1 (and any chapter outside 2 .. 5), then teen,
// youth, peace and war.
PortraitAge AgeOfChapter(int chapter);

// What the estate rule needs to know of the story besides the chapter.
struct EstateFacts {
  bool HeroHoldsSwordNobility = false;
  CharacterStatus StefanStatus = CharacterStatus::Not;
  bool OctaviaIsLaTari = false;
};
// A character's estate in a chapter: a few characters rise with the story from chapter 4 on.
core::Estates EstateInChapter(const Character& character, int chapter, const EstateFacts& facts);

}  // namespace core

VOSTEL_NAMED_ASSET(core::Character)

#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "engine/content/description.h"

namespace core {

// One of the story's named flags, such as ("Post", "Judge"). Names compare exactly, letter case included. Saved
// games keep the list as a JSON array of these two keys.
struct KeyChapterParameterModel {
  std::string Name;
  std::string Value;

  static void Describe(engine::TypeBuilder<KeyChapterParameterModel>& type);
};

// One flag as a new game finds it.
struct KeyChapterParameterDefaultModel {
  std::string Name;
  std::string Value;

  static void Describe(engine::TypeBuilder<KeyChapterParameterDefaultModel>& type);
};

// The authored flags of a new game. A new game's list is built from it, and a loaded list is completed from it,
// so every flag the story reads must be named here.
struct KeyChapterParametersDefault {
  std::vector<KeyChapterParameterDefaultModel> DefaultKeyParameters;

  static void Describe(engine::TypeBuilder<KeyChapterParametersDefault>& type);

  // A new game's list, in the authored order.
  std::vector<KeyChapterParameterModel> NewGameList() const;
};

// The first entry of the name, or nullptr; duplicates are not prevented, and every lookup takes the first.
KeyChapterParameterModel* FindKey(std::vector<KeyChapterParameterModel>& list, std::string_view name);
const KeyChapterParameterModel* FindKey(const std::vector<KeyChapterParameterModel>& list, std::string_view name);

VOSTEL_ENUM(PostEnum, None, Judge, Inquisitor, Rebel)
VOSTEL_ENUM(Sides, Royalist, Revolutionary, None)
VOSTEL_ENUM(BigDealStatusesEnum, Not, InProcess, LukullConvict, LukullFree)
VOSTEL_ENUM(DuelStatusesEnum, Ignore, Executed)
VOSTEL_ENUM(ImperatorList, None, Uter, Kornely, Jerian, Flavy)
VOSTEL_ENUM(PeaceTree, Family, Noble, Inquisitor, Rebel)
VOSTEL_ENUM(Heir, Hero, Stefan, Gloria)
VOSTEL_ENUM(InquisitorFinals, Final2, Final3, Final4)
VOSTEL_ENUM(DoriyOtton, None, Close, Denounce, Deal)
VOSTEL_ENUM(WarTree, Family, Revolutioner, Royalist)
VOSTEL_ENUM(BattleWith, Monrog, GTM, Anizotti)
// What the two typed messenger events "Post" and "JudgeLucull" say they change.
VOSTEL_ENUM(KeyChapterParamsEnum, None, DuelWithBrother, Post, BigDealStatus, JudgeLucull, ProhibitionOfDuels,
            Achievement)

// The story's choices kept as types rather than text, for the few windows that read them directly. It is
// authored on the controller and not saved; the key list is what the story relies on. Only the player's name, the
// post, the judgement of Lucull and the branch of the war are written by the game; the rest keep their authored
// values.
class KeyChapterParameters {
 public:
  static void Describe(engine::TypeBuilder<KeyChapterParameters>& type);

  const std::string& PlayerName() const { return _playerName; }
  void SetPlayerName(std::string name) { _playerName = std::move(name); }
  bool JudgeLucull() const { return _judgeLucull; }
  void SetJudgeLucull(bool value) { _judgeLucull = value; }
  PostEnum Post() const { return _post; }
  void SetPost(PostEnum post) { _post = post; }
  Sides Side() const { return _side; }
  void SetSide(Sides side) { _side = side; }
  BigDealStatusesEnum BigDealStatus() const { return _bigDealStatus; }
  void SetBigDealStatus(BigDealStatusesEnum status) { _bigDealStatus = status; }
  DuelStatusesEnum ProhibitionOfDuels() const { return _prohibitionOfDuels; }
  void SetProhibitionOfDuels(DuelStatusesEnum status) { _prohibitionOfDuels = status; }
  ImperatorList Imperator() const { return _imperator; }
  void SetImperator(ImperatorList imperator) { _imperator = imperator; }
  core::PeaceTree PeaceTree() const { return _peaceTree; }
  void SetPeaceTree(core::PeaceTree tree) { _peaceTree = tree; }
  core::Heir Heir() const { return _heir; }
  void SetHeir(core::Heir heir) { _heir = heir; }
  bool SisterConspiracy() const { return _sisterConspiracy; }
  void SetSisterConspiracy(bool value) { _sisterConspiracy = value; }
  bool BrotherConspiracy() const { return _brotherConspiracy; }
  void SetBrotherConspiracy(bool value) { _brotherConspiracy = value; }
  InquisitorFinals Final() const { return _inquisitorFinal; }
  void SetFinal(InquisitorFinals ending) { _inquisitorFinal = ending; }
  core::DoriyOtton DoriyOttonChoise() const { return _doriyOttonChoise; }
  void SetDoriyOttonChoise(core::DoriyOtton choice) { _doriyOttonChoise = choice; }
  core::WarTree WarTree() const { return _warTree; }
  void SetWarTree(core::WarTree tree) { _warTree = tree; }
  bool IsJerianInAnizotty() const { return _isJerianInAnizotty; }
  void SetIsJerianInAnizotty(bool value) { _isJerianInAnizotty = value; }
  bool IsGodChanged() const { return _isGodChanged; }
  void SetIsGodChanged(bool value) { _isGodChanged = value; }
  core::BattleWith BattleWith() const { return _battleWith; }
  void SetBattleWith(core::BattleWith battle) { _battleWith = battle; }
  bool IsGodsInlove() const { return _isGodsInlove; }
  void SetIsGodsInlove(bool value) { _isGodsInlove = value; }
  bool IsGtmFailure() const { return _isGTMFailure; }
  void SetIsGtmFailure(bool value) { _isGTMFailure = value; }
  bool IsInACollar() const { return _isInACollar; }
  void SetIsInACollar(bool value) { _isInACollar = value; }
  bool IsKillUlrikh() const { return _isKillUlrikh; }
  void SetIsKillUlrikh(bool value) { _isKillUlrikh = value; }
  bool IsOppose() const { return _isOppose; }
  void SetIsOppose(bool value) { _isOppose = value; }
  std::vector<ObjectiveStatuses>& ObjectiveStatus() { return _objectiveStatus; }
  const std::vector<ObjectiveStatuses>& ObjectiveStatus() const { return _objectiveStatus; }

 private:
  std::string _playerName;
  bool _judgeLucull = false;
  PostEnum _post = PostEnum::None;
  Sides _side = Sides::Royalist;
  BigDealStatusesEnum _bigDealStatus = BigDealStatusesEnum::Not;
  DuelStatusesEnum _prohibitionOfDuels = DuelStatusesEnum::Ignore;
  ImperatorList _imperator = ImperatorList::None;
  core::PeaceTree _peaceTree = core::PeaceTree::Family;
  core::Heir _heir = core::Heir::Hero;
  bool _sisterConspiracy = false;
  bool _brotherConspiracy = false;
  InquisitorFinals _inquisitorFinal = InquisitorFinals::Final2;
  core::DoriyOtton _doriyOttonChoise = core::DoriyOtton::None;
  core::WarTree _warTree = core::WarTree::Family;
  bool _isJerianInAnizotty = false;
  bool _isGodChanged = false;
  core::BattleWith _battleWith = core::BattleWith::Monrog;
  bool _isGodsInlove = false;
  bool _isGTMFailure = false;
  bool _isInACollar = false;
  bool _isKillUlrikh = false;
  bool _isOppose = false;
  std::vector<ObjectiveStatuses> _objectiveStatus;
};

}  // namespace core

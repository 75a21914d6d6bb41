#pragma once

#include <string>
#include <vector>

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
VOSTEL_ENUM(PeaceTree, Family, Noble, Inquisitor, Rebel)
VOSTEL_ENUM(InquisitorFinals, Final2, Final3, Final4)
VOSTEL_ENUM(DoriyOtton, None, Close, Denounce, Deal)
VOSTEL_ENUM(WarTree, Family, Revolutioner, Royalist)
// What the two typed messenger events "Post" and "JudgeLucull" say they change.
VOSTEL_ENUM(KeyChapterParamsEnum, None, DuelWithBrother, Post, BigDealStatus, JudgeLucull, ProhibitionOfDuels,
            Achievement)

// The story's choices kept as types rather than text, for the few windows that read them directly. It is
// authored on the controller and not saved; the key list is what the story relies on.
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
  core::PeaceTree PeaceTree() const { return _peaceTree; }
  bool SisterConspiracy() const { return _sisterConspiracy; }
  bool BrotherConspiracy() const { return _brotherConspiracy; }
  InquisitorFinals Final() const { return _inquisitorFinal; }
  core::DoriyOtton DoriyOttonChoise() const { return _doriyOttonChoise; }
  core::WarTree WarTree() const { return _warTree; }
  void SetWarTree(core::WarTree tree) { _warTree = tree; }
  bool IsInACollar() const { return _isInACollar; }
  bool IsKillUlrikh() const { return _isKillUlrikh; }
  bool IsOppose() const { return _isOppose; }

 private:
  std::string _playerName;
  bool _judgeLucull = false;
  PostEnum _post = PostEnum::None;
  Sides _side = Sides::Royalist;
  core::PeaceTree _peaceTree = core::PeaceTree::Family;
  bool _sisterConspiracy = false;
  bool _brotherConspiracy = false;
  InquisitorFinals _inquisitorFinal = InquisitorFinals::Final2;
  core::DoriyOtton _doriyOttonChoise = core::DoriyOtton::None;
  core::WarTree _warTree = core::WarTree::Family;
  bool _isInACollar = false;
  bool _isKillUlrikh = false;
  bool _isOppose = false;
};

}  // namespace core

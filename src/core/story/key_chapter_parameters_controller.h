#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/story/key_chapter_parameters.h"
#include "core/story/objective.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"

namespace core {

// The owner of the story's named flags (the key chapter parameters), of the typed record of story choices, and of
// the registries of objectives and game events, which it earns. The names of the three characters whose names
// change with the story are built here too. The game reaches it through Initiate, the instance made last; it does
// not outlive a scene change by itself, so it sits on an object that does.
//
// The registries hold copies of the authored assets: the copies carry whether each was earned and when, which the
// saved game writes and restores, while the assets stay as authored.
class KeyChapterParametersController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<KeyChapterParametersController>& type);
  static KeyChapterParametersController* Initiate();

  // The live flags. Loading a game or starting a new one replaces the whole list.
  std::vector<KeyChapterParameterModel> AllKeyParameters;
  core::KeyChapterParameters KeyChapterParameters;

  // ---- Key list

  // The value of the first entry of the name. Throws the key error when there is none. The flow graphs call it.
  const std::string& GetKeyChapterParameterValue(std::string_view parameterName) const;
  // Sets the first entry of the name; never adds one. Throws the key error when there is none.
  void SetKeyChapterParameterValue(std::string_view parameterName, std::string value);
  // Sets "PeaceTree"; the flow graphs call it.
  void ChangePeaceTree(std::string tree);

  // ---- Typed record

  void SetCharacterName(std::string name) { KeyChapterParameters.SetPlayerName(std::move(name)); }
  const std::string& GetCharacterParameters() const { return KeyChapterParameters.PlayerName(); }
  void PostHandler(KeyChapterParamsEnum /*parameter*/, PostEnum value) { KeyChapterParameters.SetPost(value); }
  void JudgeLucullHandler(KeyChapterParamsEnum /*parameter*/, bool value) {
    KeyChapterParameters.SetJudgeLucull(value);
  }
  // Throws for a value outside the three branches of the war.
  void ChangeWarTree(WarTree tree);
  PostEnum GetCurrentPost() const { return KeyChapterParameters.Post(); }
  PeaceTree GetCurrentPeaceTree() const { return KeyChapterParameters.PeaceTree(); }
  WarTree GetCurrentWarTree() const { return KeyChapterParameters.WarTree(); }
  bool GetBrotherConspiracy() const { return KeyChapterParameters.BrotherConspiracy(); }
  bool GetSisterConspiracy() const { return KeyChapterParameters.SisterConspiracy(); }
  DoriyOtton GetOttonChoice() const { return KeyChapterParameters.DoriyOttonChoise(); }
  InquisitorFinals GetInquisitorFinals() const { return KeyChapterParameters.Final(); }
  Sides GetWarSide() const { return KeyChapterParameters.Side(); }
  bool GetKillUlrikhChoice() const { return KeyChapterParameters.IsKillUlrikh(); }
  bool GetIsInACollarChoice() const { return KeyChapterParameters.IsInACollar(); }
  bool GetOpposeChoice() const { return KeyChapterParameters.IsOppose(); }

  // ---- Names

  // Whether the hero holds the sword nobility (the objective ДворянствоМеча). Throws when it is not registered.
  bool GetNobleSwordStatus() const;
  // The displayed name of a character, with the "<el>" of the sword nobility where it belongs.
  std::string GetCharacterTrueName(CharacterList character) const;
  // Whether Stefan has left the family: Left, Dead, Dead2 or FriendshipBreak.
  bool CheckStefanStatus() const;
  // The translated name of a character, by status for Gloria.
  std::string GetNameByStatus(CharacterList character) const;
  std::string GetNameByStatus(const Character& character) const { return GetNameByStatus(character.Name()); }

  // ---- Objectives and game events

  std::vector<Objective>& AllGameObjectives() { return _allGameObjectives; }
  const std::vector<Objective>& AllGameObjectives() const { return _allGameObjectives; }
  std::vector<GameEvent>& AllGameEvents() { return _allGameEvents; }
  const std::vector<GameEvent>& AllGameEvents() const { return _allGameEvents; }
  // Copies of every objective asset under the label "Objectives", and of every game event under "EventPopups".
  std::vector<Objective> GetAllGameObjective() const;
  std::vector<GameEvent> GetAllGameEvents() const;
  // Fills the registries with those copies, replacing them.
  void LoadRegistries();
  void SetRegistries(std::vector<Objective> objectives, std::vector<GameEvent> events);

  // The first registered objective of the identifier, or nullptr.
  Objective* GetObjectiveByName(ObjectiveEnum name);
  const Objective* GetObjectiveByName(ObjectiveEnum name) const;
  // Whether the registered objective is earned. Throws when it is not registered. The flow graphs call it.
  bool GetObjectiveStatus(const Objective& objective) const;
  bool GetObjectiveStatus(ObjectiveEnum objective) const;
  // Earns the objective and opens its popup, after which the story goes on; an objective already earned only lets
  // the story go on. Throws when it is not registered.
  void EarnObjective(const Objective& objective);
  // Unlocks the game event of the same asset name, once; no popup follows. Throws when there is none.
  void EarnGameEvent(const GameEvent& gameEvent);
  // Waits, a second at a time, for the popup slot to be free, then opens the objective's popup.
  engine::Routine CheckSlot(Objective objective);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  [[noreturn]] void ThrowMissingKey(std::string_view name) const;
  // Robert's and Stefan's names, which carry the "<el>" of the sword nobility.
  std::string SwordNobleName(CharacterList character) const;
  const Objective& Registered(const Objective& objective) const;
  std::string UnlockDateNow() const;

  std::vector<Objective> _allGameObjectives;
  std::vector<GameEvent> _allGameEvents;
};

// Sets one authored flag when the pointer goes down on it.
class KeyChapterParametersChanger : public engine::Component, public engine::IPointerDownHandler {
 public:
  KeyChapterParameterModel Parameter;

  static void Describe(engine::TypeBuilder<KeyChapterParametersChanger>& type);
  void OnPointerDown(const engine::PointerEvent& event) override;
};

// Sets one authored flag each time it is enabled.
class KeyChapterParametersOnEnableChanger : public engine::Component {
 public:
  KeyChapterParameterModel Parameter;

  static void Describe(engine::TypeBuilder<KeyChapterParametersOnEnableChanger>& type);

 protected:
  void OnEnable() override;
};

}  // namespace core

#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/hero/parameter.h"
#include "core/story/conditions.h"
#include "core/story/key_chapter_parameters.h"
#include "core/story/objective.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"
#include "narrative/answers/difficult_condition.h"

namespace narrative {

class ButtonSelected;
class ParameterButtonPreprocessor;
class SceneController;
class SceneConsequenceGenerator;
class SceneKeyInjector;

// One answer of a story scene, on a button of the answers panel. When the scene is set up the key injector writes
// the answer's authored data into it and calls Init: the answer shows itself only when the scene has a text for it,
// evaluates its conditions and shows itself locked or unlocked. A first press selects it, so that its tooltips can
// be read, even when it is locked; a second press on the selected, unlocked answer chooses it: its key chapter
// parameter changes are made at once and "GoToConsequenceEvent" hands the rest to the scene controller.
class ParameterButtonChanger : public engine::Component {
 public:
  // A parameter change: added to the hero's value.
  struct Param {
    engine::Asset<core::Parameter> Name;
    int Value = 0;
    static void Describe(engine::TypeBuilder<Param>& type);
  };
  // A relation change: added to the hero's relation with the character.
  struct Relation {
    engine::Asset<core::Character> Character;
    int Value = 0;
    static void Describe(engine::TypeBuilder<Relation>& type);
  };
  // A status the character gets.
  struct Status {
    engine::Asset<core::Character> Character;
    core::CharacterStatus CurrentStatus = core::CharacterStatus::Not;
    static void Describe(engine::TypeBuilder<Status>& type);
  };
  // The plain conditions, which must all hold. They are the core's records, and the core answers them.
  using Conditions = core::Conditions;
  struct ConditionsByRelations {
    engine::Asset<core::Character> Character;
    core::Operations Operation = core::Operations::More;
    int Value = 0;
    static void Describe(engine::TypeBuilder<ConditionsByRelations>& type);
  };
  using ConditionByStatus = core::ConditionByStatus;
  using ConditionByObjective = core::ConditionByObjective;

  // ---- Authored, or written from the scene's database entry
  engine::Handle<engine::Object> MainContainer;
  std::string ButtonTextKey;
  // Counted from 1.
  int ButtonIndex = 0;
  std::vector<Param> Parameters;
  std::vector<Relation> Relations;
  std::vector<Status> Statuses;
  engine::Asset<engine::SoundClip> UnlockSfx;
  engine::Handle<engine::Image> ConditionIcon;
  engine::Handle<engine::Button> ConfirmButton;
  bool DifficultConditions = false;
  // NOLINTNEXTLINE(readability-identifier-naming): as content names it
  DifficultCondition OR_Condition;
  std::vector<Conditions> Condition;
  std::vector<ConditionsByRelations> ConditionByRelations;
  std::vector<ConditionByStatus> ConditionsByStatus;
  std::vector<ConditionByObjective> ConditionByObjectives;
  bool NeedCheckPossible = false;
  engine::Handle<engine::Object> Dots;
  bool UseConsequence = true;
  engine::Handle<engine::Object> Consequence;
  engine::Handle<engine::Label> ButtonText;
  bool FamilyExterminatus = false;
  bool WithFamilyAllOkay = false;
  bool NoConsequence = false;
  // NOLINTNEXTLINE(readability-identifier-naming): as content names it
  engine::Handle<SceneKeyInjector> textController;

  // ---- Results, one per condition, in the order of the conditions
  std::vector<bool> Checks;
  std::vector<bool> ChecksByStatus;
  std::vector<bool> ChecksByRelation;
  std::vector<bool> ChecksByObjective;
  bool ChecksByDifficultConditions = false;

  // ---- Set when the answer is chosen
  bool IsButtonSelected = false;
  std::string ActiveButtonDescriptionText;

  static void Describe(engine::TypeBuilder<ParameterButtonChanger>& type);

  void Init();
  void Button_Click();  // NOLINT(readability-identifier-naming): as content names it
  void InitAnimator();
  void DeselectButton();
  void SetObjectives(bool show, engine::Asset<core::Objective> objective,
                     std::vector<engine::Asset<core::Objective>> objectives);
  void SetEvents(std::vector<engine::Asset<core::GameEvent>> events) { _events = std::move(events); }
  void SetParameterChanges(std::vector<core::KeyChapterParameterModel> changes) {
    _parameterChanges = std::move(changes);
  }
  bool GetButtonInteractbleStatus() const { return _isButtonInteractable; }
  bool GetButtonState() const { return _isButtonInteractable; }
  void PlayButtonUnlockSFX() const;
  void DisactiveAnimator() {}

  // ---- Conditions
  // Evaluates every condition afresh and shows the lock state.
  void CheckUnlocked();
  // The plain conditions into the four result lists, each emptied first.
  void CalculateConditions();
  bool CheckByDifficultCondition();
  // Whether the answer is unlocked, from the results already computed.
  bool BlockButtonByConditions() const;
  void CheckSpecificConditions();
  void DoFamilyExterminatus();
  void DoFamilyHappy();

  bool ShowObjectives() const { return _showObjectives; }
  const engine::Asset<core::Objective>& MainObjective() const { return _objective; }
  const std::vector<engine::Asset<core::Objective>>& Objectives() const { return _objectives; }
  const std::vector<engine::Asset<core::GameEvent>>& Events() const { return _events; }
  const std::vector<core::KeyChapterParameterModel>& ParameterChanges() const { return _parameterChanges; }
  SceneConsequenceGenerator* ConsequenceGenerator() const;
  ButtonSelected* Selector() const { return _selected.TryGet(); }

 protected:
  void OnCreate() override;

 private:
  void ShowText();
  void CopyObjectivesToConsequence() const;
  void Confirm();

  bool _isButtonInteractable = false;
  engine::Handle<SceneController> _sceneController;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<SceneConsequenceGenerator> _sceneConsequenceGenerator;
  bool _showObjectives = false;
  engine::Asset<core::Objective> _objective;
  std::vector<engine::Asset<core::Objective>> _objectives;
  std::vector<engine::Asset<core::GameEvent>> _events;
  std::vector<core::KeyChapterParameterModel> _parameterChanges;
  engine::Handle<ButtonSelected> _selected;
  engine::Handle<ParameterButtonPreprocessor> _preprocessor;
};

// The answers panel's memory of the answer that is selected. Selecting one first lets the previous one go: its
// tooltips close and its text takes its plain colour again.
class ButtonSelected : public engine::Component {
 public:
  bool rebuild = false;  // NOLINT(readability-identifier-naming): as content names it

  static void Describe(engine::TypeBuilder<ButtonSelected>& type);

  ParameterButtonChanger* CurrentSelected() const { return _currentSelected.TryGet(); }
  void SetCurrentSelected(ParameterButtonChanger* newSelected);
  void ResetCurrentSelected();

 protected:
  void Update() override;

 private:
  engine::Handle<ParameterButtonChanger> _currentSelected;
};

// Drops some of an answer's changes before the scene uses them; the base drops nothing.
class ParameterButtonPreprocessor : public engine::Component {
 public:
  bool processComplete = false;  // NOLINT(readability-identifier-naming): as content names it

  static void Describe(engine::TypeBuilder<ParameterButtonPreprocessor>& type);
  void PreprocessParameterButton(ParameterButtonChanger& button);

 protected:
  virtual void PreprocessParameterButtonInternal(ParameterButtonChanger& /*button*/) {}
};

// Keeps an answer from giving a status to a character who has left the hero's home for good.
class ProtectHomeParamterPreprocessor : public ParameterButtonPreprocessor {
 public:
  static void Describe(engine::TypeBuilder<ProtectHomeParamterPreprocessor>& type);

 protected:
  void PreprocessParameterButtonInternal(ParameterButtonChanger& button) override;
};

// Changes an unlocked answer's condition icon under the pointer.
class ConditionSpriteSwapper : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
 public:
  engine::Handle<narrative::ParameterButtonChanger> ParameterButtonChanger;
  engine::Handle<engine::Image> Icon;
  engine::Asset<engine::Picture> InactiveSprite;
  engine::Asset<engine::Picture> EnterSprite;
  engine::Asset<engine::Picture> ExitSprite;

  static void Describe(engine::TypeBuilder<ConditionSpriteSwapper>& type);
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 protected:
  void Start() override;
};

// ---- Rules over plain values

// The statuses under which a character counts as gone, for each filter of an answer's changes.
bool GoneForFamilyExterminatus(core::CharacterStatus status);
bool GoneForFamilyHappy(core::CharacterStatus status);
bool GoneForProtectedHome(core::CharacterStatus status);

// The "<el>" rule of answer texts and titles: with the sword nobility each marker becomes its word; without it the
// marker goes and the double spaces it leaves become one.
std::string SubstituteEl(std::string text, bool nobleSword, const std::string& elWord);

// The rule of the lock, in its order: god mode unlocks; else every result must hold, and the OR-condition when
// there is one. Returns the rule that locked the answer, or nothing when it is unlocked.
enum class LockReason { None, Parameter, Relation, Status, Objective, Difficult };
LockReason FirstLock(bool godMode, const std::vector<bool>& checks, const std::vector<bool>& byRelation,
                     const std::vector<bool>& byStatus, const std::vector<bool>& byObjective, bool hasDifficult,
                     bool difficultHolds);

}  // namespace narrative

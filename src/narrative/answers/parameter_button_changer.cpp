/*
 * Runs one answer of a story scene from set-up to choice. Init shows the text, drops changes for
 * characters who are gone, evaluates the conditions and stores whether the answer is unlocked.
 * Presses then go through ButtonSelected, which holds the one selected answer of a panel: a first
 * press selects and opens the tooltips, a second press on the same answer confirms it. Confirming
 * writes the chapter parameters, marks the SceneController as answered and broadcasts the move to
 * the consequence. The preprocessors filter an answer's changes during Init, and
 * ConditionSpriteSwapper draws the lock state on the icon.
 */
#include "narrative/answers/parameter_button_changer.h"

#include <algorithm>
#include <array>

#include "core/events.h"
#include "core/hero/character_parameters_serialize_helper.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/scene_controller.h"
#include "narrative/answers/scene_lookup.h"
#include "narrative/answers/text_color_swapper.h"
#include "narrative/consequences/scene_consequence_generator.h"
#include "narrative/events.h"
#include "narrative/text/scene_key_injector.h"
#include "ui/events.h"
#include "ui/notifications.h"

namespace narrative {

namespace {

using core::CharacterStatus;

constexpr std::array kFamilyExterminatusSet{
    CharacterStatus::Dead, CharacterStatus::Exile,           CharacterStatus::Wedding,
    CharacterStatus::Left, CharacterStatus::FriendshipBreak, CharacterStatus::Preacher,
    CharacterStatus::Dead2};
// Differs from the set above by Preacher alone: such a character loses the status changes under
// FamilyExterminatus but keeps the relation changes under WithFamilyAllOkay.
constexpr std::array kFamilyHappySet{CharacterStatus::Dead, CharacterStatus::Exile,           CharacterStatus::Wedding,
                                     CharacterStatus::Left, CharacterStatus::FriendshipBreak, CharacterStatus::Dead2};
// Not an extension of the other two sets: Dead, Wedding and Left are absent here, so changes for
// characters in those states stay.
constexpr std::array kProtectedHomeSet{
    CharacterStatus::Exile,    CharacterStatus::FriendshipBreak, CharacterStatus::Free,      CharacterStatus::Escape,
    CharacterStatus::Preacher, CharacterStatus::Enemy,           CharacterStatus::Mistrust,  CharacterStatus::Duel,
    CharacterStatus::Dead2,    CharacterStatus::Dead3,           CharacterStatus::Engagement};

template <std::size_t N>
bool In(const std::array<CharacterStatus, N>& set, CharacterStatus status) {
  return std::ranges::find(set, status) != set.end();
}

// How far the consequence tooltip of an answer without a preview stands from its place.
constexpr engine::Vec2 kAsideTooltip{490, 0};

constexpr engine::Color kUnlockedText{0, 0, 0, 1};
constexpr engine::Color kLockedText{0.5F, 0.5F, 0.5F, 1};

// Turns a missing manager into an error that names it, so callers can use the reference without a
// check of their own.
const core::ParametersManager& Hero() {
  const core::ParametersManager* manager = core::ParametersManager::Instance();
  if (manager == nullptr) throw engine::NullReferenceError("There is no ParametersManager");
  return *manager;
}

const std::vector<core::CharacterModel>& Characters() {
  const auto* holder = core::CharacterParametersSerializeHelper::Initiate();
  if (holder == nullptr) throw engine::NullReferenceError("There is no CharacterParametersSerializeHelper");
  return holder->Characters;
}

// The current status of a change's character; a change that names none counts as not gone.
template <class Change>
CharacterStatus StatusOf(const Change& change) {
  // Ends the whole filtering with an error, since WithoutGone does not catch it; a change in a
  // filtered list therefore has to name a character.
  if (!change.Character) throw engine::NullReferenceError("An answer's change names no character");
  return Hero().GetCharacterStatus(*change.Character.Get(), Characters());
}

// Copies the changes whose character's present status is not in the gone set, in their old order.
// Callers assign the result over the authored list, so a dropped change does not return on a later
// Init, even if the character's status has changed back.
template <class Change, class Gone>
std::vector<Change> WithoutGone(const std::vector<Change>& changes, Gone gone) {
  std::vector<Change> kept;
  for (const Change& change : changes) {
    if (!gone(StatusOf(change))) kept.push_back(change);
  }
  return kept;
}

bool HeroHoldsNobleSword() {
  const auto* story = core::KeyChapterParametersController::Initiate();
  // A missing story controller counts as not holding the sword, so texts can still be shown
  // without one; Confirm, in contrast, throws when it needs the controller and finds none.
  return story != nullptr && story->GetNobleSwordStatus();
}

void ReplaceAll(std::string& text, std::string_view mark, std::string_view by) {
  // The search goes on behind the inserted text, so a replacement that contains the mark is not
  // replaced again. It is a single pass: with two spaces replaced by one, a run of four spaces
  // becomes two.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

}  // namespace

bool GoneForFamilyExterminatus(CharacterStatus status) { return In(kFamilyExterminatusSet, status); }
bool GoneForFamilyHappy(CharacterStatus status) { return In(kFamilyHappySet, status); }
bool GoneForProtectedHome(CharacterStatus status) { return In(kProtectedHomeSet, status); }

std::string SubstituteEl(std::string text, bool nobleSword, const std::string& elWord) {
  if (nobleSword) {
    // The word goes in exactly where the mark stood; the spaces around it are left as they are.
    ReplaceAll(text, "<el>", elWord);
  } else {
    ReplaceAll(text, "<el>", "");
    // Taking the mark out leaves the spaces of both sides next to each other: "a <el> b" becomes
    // "a  b" and then "a b". The order matters, because the double space appears only once the
    // mark is gone. Double spaces elsewhere in the text are reduced as well.
    ReplaceAll(text, "  ", " ");
  }
  return text;
}

// Reports the first obstacle in a fixed order: parameter, relation, status, objective,
// OR-condition. With checks {true, true}, byRelation {false} and byStatus {false} the answer is
// Relation, and the failed status goes unmentioned. An empty list holds no false and so locks
// nothing.
LockReason FirstLock(bool godMode, const std::vector<bool>& checks, const std::vector<bool>& byRelation,
                     const std::vector<bool>& byStatus, const std::vector<bool>& byObjective, bool hasDifficult,
                     bool difficultHolds) {
  const auto anyFalse = [](const std::vector<bool>& results) {
    return std::ranges::find(results, false) != results.end();
  };
  // Stands ahead of the other tests, so that god mode unlocks the answer whatever the results say.
  if (godMode) return LockReason::None;
  if (anyFalse(checks)) return LockReason::Parameter;
  if (anyFalse(byRelation)) return LockReason::Relation;
  if (anyFalse(byStatus)) return LockReason::Status;
  if (anyFalse(byObjective)) return LockReason::Objective;
  // The OR-condition's result counts only for an answer that uses one; otherwise difficultHolds
  // may hold anything.
  if (hasDifficult && !difficultHolds) return LockReason::Difficult;
  return LockReason::None;
}

// ---- Records

void ParameterButtonChanger::Param::Describe(engine::TypeBuilder<Param>& type) {
  type.Name("ParameterButtonChanger.Param").Field("Name", &Param::Name).Field("Value", &Param::Value);
}

void ParameterButtonChanger::Relation::Describe(engine::TypeBuilder<Relation>& type) {
  type.Name("ParameterButtonChanger.Relation")
      .Field("Character", &Relation::Character)
      .Field("Value", &Relation::Value);
}

void ParameterButtonChanger::Status::Describe(engine::TypeBuilder<Status>& type) {
  type.Name("ParameterButtonChanger.Status")
      .Field("Character", &Status::Character)
      .Field("CurrentStatus", &Status::CurrentStatus);
}

void ParameterButtonChanger::ConditionsByRelations::Describe(engine::TypeBuilder<ConditionsByRelations>& type) {
  type.Name("ParameterButtonChanger.ConditionsByRelations")
      .Field("Character", &ConditionsByRelations::Character)
      .Field("Operation", &ConditionsByRelations::Operation)
      .Field("Value", &ConditionsByRelations::Value);
}

// ---- ParameterButtonChanger

void ParameterButtonChanger::Describe(engine::TypeBuilder<ParameterButtonChanger>& type) {
  using P = ParameterButtonChanger;
  // The strings are independent of the C++ names: renaming a member leaves its described name as
  // it was, and changing a string changes the name that the description offers.
  type.Field("MainContainer", &P::MainContainer)
      .Field("ButtonTextKey", &P::ButtonTextKey)
      .Field("ButtonIndex", &P::ButtonIndex)
      .Field("Parameters", &P::Parameters)
      .Field("Relations", &P::Relations)
      .Field("Statuses", &P::Statuses)
      .Field("UnlockSfx", &P::UnlockSfx)
      .Field("ConditionIcon", &P::ConditionIcon)
      .Field("ConfirmButton", &P::ConfirmButton)
      .Field("DifficultConditions", &P::DifficultConditions)
      .Field("OR_Condition", &P::OR_Condition)
      .Field("Condition", &P::Condition)
      .Field("ConditionByRelations", &P::ConditionByRelations)
      .Field("ConditionsByStatus", &P::ConditionsByStatus)
      .Field("ConditionByObjectives", &P::ConditionByObjectives)
      .Field("ChecksByDifficultConditions", &P::ChecksByDifficultConditions)
      .Field("NeedCheckPossible", &P::NeedCheckPossible)
      .Field("Dots", &P::Dots)
      .Field("UseConsequence", &P::UseConsequence)
      .Field("IsButtonSelected", &P::IsButtonSelected)
      .Field("Consequence", &P::Consequence)
      .Field("ButtonText", &P::ButtonText)
      .Field("ActiveButtonDescriptionText", &P::ActiveButtonDescriptionText)
      .Field("FamilyExterminatus", &P::FamilyExterminatus)
      .Field("WithFamilyAllOkay", &P::WithFamilyAllOkay)
      .Field("NoConsequence", &P::NoConsequence)
      .Field("textController", &P::textController)
      .Field("_sceneConsequenceGenerator", &P::_sceneConsequenceGenerator)
      .Field("_preprocessor", &P::_preprocessor)
      .Method("Init", &P::Init)
      .Method("Button_Click", &P::Button_Click)
      .Method("InitAnimator", &P::InitAnimator)
      .Method("DeselectButton", &P::DeselectButton)
      .Method("GetButtonInteractbleStatus", &P::GetButtonInteractbleStatus)
      .Method("GetButtonState", &P::GetButtonState)
      .Method("PlayButtonUnlockSFX", &P::PlayButtonUnlockSFX)
      .Method("DisactiveAnimator", &P::DisactiveAnimator)
      .Method("CheckUnlocked", &P::CheckUnlocked)
      .Method("BlockButtonByConditions", &P::BlockButtonByConditions)
      .Method("CheckSpecificConditions", &P::CheckSpecificConditions);
}

void ParameterButtonChanger::OnCreate() {
  // Hidden parents are searched too, since the panel may not be showing yet when its answers are
  // created. Button_Click throws if no panel was found.
  _selected = GetObject().GetComponentInParent<ButtonSelected>(/*includeHidden=*/true);
  if (!_preprocessor) _preprocessor = GetObject().GetComponent<ParameterButtonPreprocessor>();
  // The text is translated once and stored in the label, so a change of language has to build it
  // again. Answers without a key have no text to rebuild.
  Listen(core::kChangeLanguageEvent, [this] {
    if (!ButtonTextKey.empty()) ShowText();
  });
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(ButtonText.TryGet());
  // The confirm button stays hidden until Button_Click selects this answer and finds it unlocked.
  if (engine::Button* confirm = ConfirmButton.TryGet()) confirm->GetObject().SetActive(false);
}

void ParameterButtonChanger::ShowText() {
  engine::Label* label = ButtonText.TryGet();
  if (label == nullptr) return;
  engine::World& world = GetWorld();
  // The sword is asked about at each call, so the text follows the hero's state at that moment and
  // not the state at creation.
  label->Text = SubstituteEl(core::Translate(world, ButtonTextKey), HeroHoldsNobleSword(),
                             core::Translate(world, "SwordNobleEl"));
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label);
}

void ParameterButtonChanger::Init() {
  // Hidden first and shown again only with a text key, so a slot without a key disappears. The
  // steps below still run for it.
  GetObject().SetActive(false);
  if (!ButtonTextKey.empty()) {
    GetObject().SetActive(true);
    ShowText();
    if (ParameterButtonPreprocessor* preprocessor = _preprocessor.TryGet()) {
      // Runs ahead of the filters in CheckSpecificConditions, which then work on the list that the
      // preprocessor has left.
      preprocessor->PreprocessParameterButton(*this);
    }
  }
  if (engine::Object* dots = Dots.TryGet()) dots->SetActive(!ButtonTextKey.empty());
  _sceneController = FindInScene<SceneController>(GetObject().GetScene());
  // Has to precede CheckUnlocked, which reads _animator and would otherwise leave the animation of
  // a first set-up untouched.
  _animator = GetObject().GetComponent<engine::Animator>();
  CheckUnlocked();
  CheckSpecificConditions();
}

void ParameterButtonChanger::CheckSpecificConditions() {
  if (FamilyExterminatus) DoFamilyExterminatus();
  if (WithFamilyAllOkay) DoFamilyHappy();
}

// Filters the status changes only; DoFamilyHappy below filters the relation changes only. An
// answer with both flags gets both.
void ParameterButtonChanger::DoFamilyExterminatus() { Statuses = WithoutGone(Statuses, GoneForFamilyExterminatus); }

void ParameterButtonChanger::DoFamilyHappy() { Relations = WithoutGone(Relations, GoneForFamilyHappy); }

void ParameterButtonChanger::SetObjectives(bool show, engine::Asset<core::Objective> objective,
                                           std::vector<engine::Asset<core::Objective>> objectives) {
  // Only kept here: the objectives reach the consequence generator when the answer is pressed,
  // through CopyObjectivesToConsequence.
  _showObjectives = show;
  _objective = std::move(objective);
  _objectives = std::move(objectives);
}

SceneConsequenceGenerator* ParameterButtonChanger::ConsequenceGenerator() const {
  // An authored generator wins over one found below the Consequence object. The result is null
  // when neither exists, and the callers then skip their step.
  if (SceneConsequenceGenerator* authored = _sceneConsequenceGenerator.TryGet()) return authored;
  const engine::Object* consequence = Consequence.TryGet();
  return consequence != nullptr ? consequence->GetComponentInChildren<SceneConsequenceGenerator>(true) : nullptr;
}

// ---- Conditions

void ParameterButtonChanger::CheckUnlocked() {
  // Cleared here as well as in CalculateConditions, because an answer that needs no check returns
  // without calling that method.
  Checks.clear();
  engine::Image* icon = ConditionIcon.TryGet();
  engine::Label* label = GetObject().GetComponentInChildren<engine::Label>(/*includeHidden=*/true);
  engine::Animator* animator = _animator.TryGet();
  if (NeedCheckPossible) {
    if (icon != nullptr) icon->GetObject().SetActive(true);
    CalculateConditions();
    // Has to come before BlockButtonByConditions, which reads the stored result. Without an
    // OR-condition the old value stays, and FirstLock ignores it.
    if (DifficultConditions) ChecksByDifficultConditions = CheckByDifficultCondition();
    // This stored result, and not the button's own interactable flag, is what decides in
    // Button_Click whether a second press confirms.
    _isButtonInteractable = BlockButtonByConditions();
    // A locked answer stays pressable, so that it can be selected and its conditions read.
    if (auto* button = GetObject().GetComponentInChildren<engine::Button>(true)) button->SetInteractable(true);
    if (label != nullptr) label->Tint = _isButtonInteractable ? kUnlockedText : kLockedText;
    if (animator != nullptr) {
      animator->SetBool("NeedCheck", true);
      animator->SetBool("Unlock", _isButtonInteractable);
      animator->SetTrigger("StartButtonAnimation");
      animator->SetEnabled(true);
    }
    return;
  }
  if (icon != nullptr) icon->GetObject().SetActive(false);
  if (label != nullptr) label->Tint = kUnlockedText;
  // Without a check the answer is open, whatever conditions it lists; they are not even evaluated.
  _isButtonInteractable = true;
  if (animator != nullptr) {
    animator->SetEnabled(false);
    animator->SetBool("NeedCheck", false);
    animator->SetBool("Unlock", false);
    animator->SetTrigger("StartButtonAnimation");
  }
}

void ParameterButtonChanger::CalculateConditions() {
  // Each set-up evaluates afresh: results of an earlier one never linger.
  Checks.clear();
  ChecksByStatus.clear();
  ChecksByRelation.clear();
  ChecksByObjective.clear();
  const std::string& name = GetObject().Name();
  // One result is stored per condition, in the order of the list. A failed parameter writes no log
  // line, unlike the three kinds below.
  for (const Conditions& condition : Condition) Checks.push_back(core::Holds(condition));
  for (const ConditionByStatus& condition : ConditionsByStatus) {
    ChecksByStatus.push_back(core::Holds(condition));
    if (!ChecksByStatus.back()) engine::LogDebug("{} calculate conditions status false", name);
  }
  for (const ConditionsByRelations& condition : ConditionByRelations) {
    // The answer has its own record type for relations, so its three values are repacked into the
    // core's condition to share the core's evaluation.
    ChecksByRelation.push_back(
        core::Holds(core::ConditionByRelation{condition.Character, condition.Operation, condition.Value}));
    if (!ChecksByRelation.back()) engine::LogDebug("{} calculate conditions relations false", name);
  }
  for (const ConditionByObjective& condition : ConditionByObjectives) {
    ChecksByObjective.push_back(core::Holds(condition));
    if (!ChecksByObjective.back()) engine::LogDebug("{} calculate conditions objective false", name);
  }
}

bool ParameterButtonChanger::CheckByDifficultCondition() {
  try {
    return OR_Condition.GetDifficultConditionValue();
  } catch (const engine::Error& error) {
    // The inner error knows only the letter or the expression; the answer and scene names are
    // added so that the faulty content can be found.
    throw engine::Error("The answer {} of {}: {}", GetObject().Name(), GetObject().GetScene().Name(), error.what());
  }
}

// Returns true when nothing blocks the answer, the reverse of what the name suggests. It evaluates
// no condition itself: it judges the results last stored by CheckUnlocked, together with god mode
// as it is now. If there is no GameManager, god mode counts as off.
bool ParameterButtonChanger::BlockButtonByConditions() const {
  const core::GameManager* game = core::GameManager::Instance();
  const LockReason reason = FirstLock(game != nullptr && game->GodMode, Checks, ChecksByRelation, ChecksByStatus,
                                      ChecksByObjective, DifficultConditions, ChecksByDifficultConditions);
  const std::string& name = GetObject().Name();
  switch (reason) {
    case LockReason::Status:
      engine::LogDebug("{} block conditions status false", name);
      break;
    case LockReason::Objective:
      engine::LogDebug("{} block conditions objective false", name);
      break;
    case LockReason::Difficult:
      engine::LogDebug("{} block conditions difficult false", name);
      break;
    // Parameter and Relation land here without a message; a failed relation has already been
    // logged by CalculateConditions.
    default:
      break;
  }
  return reason == LockReason::None;
}

// ---- Presses

void ParameterButtonChanger::InitAnimator() {
  engine::Animator* animator = _animator.TryGet();
  // Logged ahead of the null test, so that an answer without an animator also leaves a trace, with
  // an empty path.
  engine::LogDebug("{} InitAnimator : animator={}({}),interactible={}", GetObject().Name(),
                   animator != nullptr ? animator->Path() : std::string(),
                   animator != nullptr ? (animator->IsEnabled() ? "True" : "False") : "",
                   _isButtonInteractable ? "True" : "False");
  if (animator == nullptr) return;
  animator->SetBool("NeedCheck", NeedCheckPossible);
  // An answer without a check gets NeedCheck set to false and nothing more; CheckUnlocked has
  // switched its animator off, and it stays off.
  if (!NeedCheckPossible) return;
  animator->SetEnabled(true);
  animator->KeepStateWhenHidden = true;
  animator->SetTrigger("StartButtonAnimation");
  animator->SetBool("Unlock", _isButtonInteractable);
  animator->Advance(0);
}

void ParameterButtonChanger::CopyObjectivesToConsequence() const {
  // Overwrites whatever the generator held. Pressing answer A and then B leaves B's objectives in
  // place if both use the same generator.
  SceneConsequenceGenerator* generator = ConsequenceGenerator();
  if (generator == nullptr) return;
  generator->ShowObjective = _showObjectives;
  generator->Objective = _objective;
  generator->Objectives = _objectives;
}

// Works in two presses. Pressing A selects it, and pressing A again confirms it. Pressing A and
// then B moves the selection to B, which needs a further press of its own. A locked answer can be
// selected, but its second press does nothing.
void ParameterButtonChanger::Button_Click() {
  // One answer per scene: once one is chosen, further presses, however fast, change nothing.
  if (const SceneController* controller = _sceneController.TryGet();
      controller != nullptr && (controller->IsButtonClicked || controller->SelectedButton)) {
    return;
  }
  // Done on the selecting press already, before the tooltips open, so that a consequence preview
  // can find this answer's objectives in the generator.
  CopyObjectivesToConsequence();
  ButtonSelected* selected = _selected.TryGet();
  if (selected == nullptr) throw engine::NullReferenceError("{} lies in no answers panel", GetObject().Path());
  if (selected->CurrentSelected() != this) {
    // Comes before the confirm button is switched on: selecting clears the previous selection,
    // which hides that answer's confirm button, and the two answers may refer to the same one.
    selected->SetCurrentSelected(this);
    if (engine::Button* confirm = ConfirmButton.TryGet()) confirm->GetObject().SetActive(BlockButtonByConditions());
    return;
  }
  if (!_isButtonInteractable) return;
  Confirm();
}

// Carries out the choice. Button_Click calls it after checking that the panel exists and the
// answer is unlocked, which is why _selected is used here without a test.
void ParameterButtonChanger::Confirm() {
  engine::World& world = GetWorld();
  SceneController* controller = _sceneController.TryGet();
  if (controller == nullptr) throw engine::NullReferenceError("{} has no scene controller", GetObject().Path());
  // The story controller is required only when there is something to write, so an answer without
  // parameter changes works without it.
  if (!_parameterChanges.empty()) {
    auto* story = core::KeyChapterParametersController::Initiate();
    if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
    for (const core::KeyChapterParameterModel& change : _parameterChanges) {
      story->SetKeyChapterParameterValue(change.Name, change.Value);
    }
  }
  // Closes the tooltips and the confirm button while this answer is still the panel's selection;
  // ResetCurrentSelected finds what to close through that selection.
  _selected->ResetCurrentSelected();
  // Handed over before the broadcast below, so that the generator has the events when the
  // consequence is opened.
  if (SceneConsequenceGenerator* generator = ConsequenceGenerator()) generator->Events = _events;
  engine::Object* description = world.FindObject("ChoiseDescription", /*includeHidden=*/true);
  controller->SetButtonClickedState();
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && sound->UIElementsSoundSFX) {
    sound->PlaySingle(*sound->UIElementsSoundSFX.Get());
  }
  // Button_Click's guard tests this together with IsButtonClicked; from here on, presses on
  // answers of the same controller return at once. It is set before the broadcast, so a listener
  // can read which answer was chosen.
  controller->SelectedButton = this;
  // The term is made of the scene and object names: an object "Answer2" in a scene "Chapter1"
  // looks up "Chapter1_Answer2". Renaming either one therefore needs the translation renamed too.
  const std::string descriptionTerm = core::ActiveSceneName(world) + "_" + GetObject().Name();
  if (engine::Label* label =
          description != nullptr ? description->GetComponentInChildren<engine::Label>(true) : nullptr) {
    label->Text = SubstituteEl(core::Translate(world, descriptionTerm), HeroHoldsNobleSword(),
                               core::Translate(world, "SwordNobleEl"));
  } else {
    // A missing description is only logged; the choice goes on to the consequence without its
    // text.
    engine::LogError("[ParameterButtonChanger] The scene has no ChoiseDescription with a label to describe {}",
                     GetObject().Path());
  }
  IsButtonSelected = true;
  ActiveButtonDescriptionText = descriptionTerm;
  core::GameManager* game = core::GameManager::Instance();
  if (game != nullptr) game->CurrentConsequene = GetObject().Name();
  engine::UiSystem::Of(world).SetSelected(nullptr);
  world.GetMessenger().Broadcast(kGoToConsequenceEvent);
  // The name was stored before the broadcast and the index is stored after it, so code that reacts
  // during the broadcast can count on the name only.
  if (game != nullptr) game->SetLastSelectedOption(ButtonIndex);
}

void ParameterButtonChanger::DeselectButton() {
  // Clears the panel's selection even if another answer holds it, not just this one's.
  if (ButtonSelected* selected = _selected.TryGet()) selected->ResetCurrentSelected();
  if (engine::Button* confirm = ConfirmButton.TryGet()) confirm->GetObject().SetActive(false);
}

void ParameterButtonChanger::PlayButtonUnlockSFX() const {
  // Without a sound manager or an authored clip the unlocking is silent.
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && UnlockSfx) {
    sound->PlaySingle(*UnlockSfx.Get());
  }
}

// ---- ButtonSelected

void ButtonSelected::Describe(engine::TypeBuilder<ButtonSelected>& type) {
  type.Field("rebuild", &ButtonSelected::rebuild).Method("ResetCurrentSelected", &ButtonSelected::ResetCurrentSelected);
}

void ButtonSelected::SetCurrentSelected(ParameterButtonChanger* newSelected) {
  // The old answer's exit messages go out before the new one's enter messages; the other way
  // round, the old exits would follow the new tooltips and could close them. Passing null
  // therefore simply clears the selection.
  ResetCurrentSelected();
  _currentSelected = newSelected;
  if (newSelected == nullptr) return;
  engine::Messenger& messenger = GetWorld().GetMessenger();
  engine::Object& answer = newSelected->GetObject();
  const core::GameManager* game = core::GameManager::Instance();
  // An answer without a consequence to preview, or any in story mode, shows its tooltip aside.
  const bool aside = newSelected->NoConsequence || (game != nullptr && game->StoryMode);
  messenger.Broadcast(ui::kBigConsequenceEnter, ui::TooltipNotifications::BigConsequenceEnter, &answer,
                      aside ? kAsideTooltip : engine::Vec2{});
  // Follows the reset above, which deselects the swappers of the whole world and would undo this
  // highlight if it came later.
  if (auto* swapper = answer.GetComponentInChildren<TextColorSwapper>(true)) swapper->SelectButton();
  messenger.Broadcast(ui::kFixedDescriptionEnter, ui::TooltipNotifications::FixedDescriptionEnter, &answer,
                      ui::CanvasPositionOf(answer));
}

// Can be called with nothing selected: no message is sent then. The exit messages name the answer
// but carry the position of this panel.
void ButtonSelected::ResetCurrentSelected() {
  if (ParameterButtonChanger* selected = _currentSelected.TryGet()) {
    engine::Messenger& messenger = GetWorld().GetMessenger();
    engine::Object* answer = &selected->GetObject();
    const engine::Vec2 own = ui::CanvasPositionOf(GetObject());
    messenger.Broadcast(ui::kBigConsequenceExit, ui::TooltipNotifications::BigConsequenceExit, answer, own);
    messenger.Broadcast(ui::kFixedDescriptionExit, ui::TooltipNotifications::FixedDescriptionExit, answer, own);
    // Goes through the swappers of the whole world and not just this answer's, so a highlight left
    // on any other found text is removed too.
    for (TextColorSwapper* swapper : GetWorld().FindComponents<TextColorSwapper>()) swapper->DeselectButton();
    if (engine::Button* confirm = selected->ConfirmButton.TryGet()) confirm->GetObject().SetActive(false);
  }
  // Outside the test, so that a handle whose answer no longer exists is dropped as well.
  _currentSelected.Reset();
}

void ButtonSelected::Update() {
  if (!rebuild) return;
  // Lowered before the layout runs, so one request gives one placement, and a request raised
  // during the placement is kept for the next frame.
  rebuild = false;
  engine::UiSystem::PlaceNow(GetObject());
}

// ---- Preprocessors and the condition icon

void ParameterButtonPreprocessor::Describe(engine::TypeBuilder<ParameterButtonPreprocessor>& type) {
  type.Field("processComplete", &ParameterButtonPreprocessor::processComplete);
}

void ParameterButtonPreprocessor::PreprocessParameterButton(ParameterButtonChanger& button) {
  // The flag is only read here; when it is set, the answer's changes pass through untouched.
  // Derived classes supply the work in PreprocessParameterButtonInternal.
  if (!processComplete) PreprocessParameterButtonInternal(button);
}

void ProtectHomeParamterPreprocessor::Describe(engine::TypeBuilder<ProtectHomeParamterPreprocessor>& type) {
  type.Base<ParameterButtonPreprocessor>();
}

void ProtectHomeParamterPreprocessor::PreprocessParameterButtonInternal(ParameterButtonChanger& button) {
  // Looks at the characters' statuses during Init, so a status that changes afterwards has no
  // effect until the next Init.
  button.Statuses = WithoutGone(button.Statuses, GoneForProtectedHome);
}

void ConditionSpriteSwapper::Describe(engine::TypeBuilder<ConditionSpriteSwapper>& type) {
  type.Field("ParameterButtonChanger", &ConditionSpriteSwapper::ParameterButtonChanger)
      .Field("Icon", &ConditionSpriteSwapper::Icon)
      .Field("InactiveSprite", &ConditionSpriteSwapper::InactiveSprite)
      .Field("EnterSprite", &ConditionSpriteSwapper::EnterSprite)
      .Field("ExitSprite", &ConditionSpriteSwapper::ExitSprite);
}

void ConditionSpriteSwapper::Start() {
  engine::Image* icon = Icon.TryGet();
  if (icon == nullptr) return;
  // Read once, so the answer has to be evaluated by then. A later change of the lock leaves the
  // picture as it is until the pointer next enters or leaves an unlocked answer.
  const bool unlocked = ParameterButtonChanger->GetButtonInteractbleStatus();
  icon->SetPicture(unlocked ? ExitSprite : InactiveSprite);
}

void ConditionSpriteSwapper::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  // A locked answer keeps its inactive picture under the pointer. The icon may be absent, but
  // ParameterButtonChanger has to be set whenever there is one.
  if (engine::Image* icon = Icon.TryGet(); icon != nullptr && ParameterButtonChanger->GetButtonInteractbleStatus()) {
    icon->SetPicture(EnterSprite);
  }
}

void ConditionSpriteSwapper::OnPointerExit(const engine::PointerEvent& /*event*/) {
  if (engine::Image* icon = Icon.TryGet(); icon != nullptr && ParameterButtonChanger->GetButtonInteractbleStatus()) {
    icon->SetPicture(ExitSprite);
  }
}

}  // namespace narrative

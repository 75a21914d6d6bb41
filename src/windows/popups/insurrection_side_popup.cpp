/*
 * Builds the peace and war columns of one side's conditions and shows that view either as a popup
 * or, with _itsTooltip set, as a reusable tooltip. ConfigureToolltip refreshes the fonts and
 * headings, picks the side and has BuildSide replace the elements of the last build with new ones.
 * Objective elements and parameter rows are instantiated from templates, and their handles are
 * kept in _objectives and _conditionElements for the next build to clear. The popup form closes
 * through a hide animation or a close event, both ending in DisactivePopup, while the tooltip form
 * ignores that call.
 */
#include "windows/popups/insurrection_side_popup.h"

#include <fmt/format.h>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective_initializer.h"
#include "engine/world/world.h"
#include "narrative/consequences/row_fields.h"
#include "ui/notifications.h"
#include "ui/popups/popup_events.h"
#include "ui/popups/popup_text.h"

namespace windows {

// The sign is chosen from the first number alone. From -5 to -2 gives "-5...-2", each minus coming
// from the number itself, and a start of 0 writes no plus on either end.
std::string SideRangeText(int from, int to) {
  const char* sign = from > 0 ? "+" : "";
  return fmt::format("{0}{1}...{2}{3}", sign, from, sign, to);
}

bool SideConditionMet(const core::ConditionsByParameter& condition, int value, bool empireTaken) {
  using core::Operations;
  using core::ParametersManager;
  // Only a single bound uses the condition's own operation. A range ignores it, and both of its
  // ends count as met.
  if (!condition.ItsDiapason) return ParametersManager::Compare(condition.Operations, value, condition.SecondValue);
  // The empire's range is read downwards: with SecondValue -2 and MaxValue -5, a value of -3
  // passes because -3 <= -2 and -3 >= -5. Read upwards, the same pair would ask for at least -2
  // and at most -5, which no value can meet.
  if (empireTaken) {
    return ParametersManager::Compare(Operations::LessEqual, value, condition.SecondValue) &&
           ParametersManager::Compare(Operations::MoreEqual, value, condition.MaxValue);
  }
  return ParametersManager::Compare(Operations::MoreEqual, value, condition.SecondValue) &&
         ParametersManager::Compare(Operations::LessEqual, value, condition.MaxValue);
}

// The strings are the names scene data binds to, so they keep their spelling even where a member
// is renamed.
void InsurrectionSidePopupController::Describe(engine::TypeBuilder<InsurrectionSidePopupController>& type) {
  using T = InsurrectionSidePopupController;
  type.Field("_hidePopupSfx", &T::_hidePopupSfx)
      .Field("_peaceByParameter", &T::_peaceByParameter)
      .Field("_peaceByObjective", &T::_peaceByObjective)
      .Field("_peaceRebelByParameter", &T::_peaceRebelByParameter)
      .Field("_peaceRebelByObjective", &T::_peaceRebelByObjective)
      .Field("_warByParameter", &T::_warByParameter)
      .Field("_warByObjective", &T::_warByObjective)
      .Field("_warRebelByParameter", &T::_warRebelByParameter)
      .Field("_warRebelByObjective", &T::_warRebelByObjective)
      .Field("_objectiveElement", &T::_objectiveElement)
      .Field("_conditionComponent", &T::_conditionComponent)
      .Field("_statusComponent", &T::_statusComponent)
      .Field("_peaceContainer", &T::_peaceContainer)
      .Field("_warContainer", &T::_warContainer)
      .Field("_empireObjective", &T::_empireObjective)
      .Field("_rebelObjective", &T::_rebelObjective)
      .Field("_itsTooltip", &T::_itsTooltip)
      .Field("_title", &T::_title)
      .Field("_subtitle", &T::_subtitle)
      .Field("_leftSide", &T::_leftSide)
      .Field("_rightSide", &T::_rightSide)
      .Field("_titleKey", &T::_titleKey)
      .Field("_subtitleEmpireKey", &T::_subtitleEmpireKey)
      .Field("_subtitleRebelKey", &T::_subtitleRebelKey)
      .Field("_leftSideKey", &T::_leftSideKey)
      .Field("_rightSideKey", &T::_rightSideKey)
      .Field("_inactiveColor", &T::_inactiveColor)
      .Field("_activeColor", &T::_activeColor)
      .Field("_iconInactiveColor", &T::_iconInactiveColor)
      .Field("_iconActiveColor", &T::_iconActiveColor)
      .Method("ClosePopupButton_Click", &T::ClosePopupButton_Click)
      .Method("PlayHidePopupSfx", &T::PlayHidePopupSfx)
      .Method("DisactivePopup", &T::DisactivePopup);
}

void InsurrectionSidePopupController::OnEnable() { ApplyFont(); }

void InsurrectionSidePopupController::ApplyFont() const {
  ui::ApplyCurrentFont({_title.TryGet(), _subtitle.TryGet(), _leftSide.TryGet(), _rightSide.TryGet()});
}

void InsurrectionSidePopupController::Start() {
  _animator = GetObject().GetComponent<engine::Animator>();
  // Only the popup form announces itself with a sound; the tooltip form opens silently.
  if (!_itsTooltip) {
    core::SoundManager* sound = core::SoundManager::Instance();
    if (sound != nullptr && sound->InterludeSoundSFX) sound->PlaySingle(*sound->InterludeSoundSFX.Get());
  }
  SetTexts();
  engine::Messenger& messenger = GetWorld().GetMessenger();
  // This path closes at once, without the hide animation that ClosePopupButton_Click plays first.
  _closePopup = messenger.Listen(ui::kClosePopupEvent, std::function<void()>([this] { DisactivePopup(); }));
  _languageChanged = messenger.Listen(core::kChangeLanguageEvent, std::function<void()>([this] { SetTexts(); }));
}

// An objective left unset counts as not unlocked, so a popup configured with one side only still
// works. A missing story controller is an error instead, since no answer could be given for an
// objective that is set.
bool InsurrectionSidePopupController::Unlocked(const engine::Asset<core::Objective>& objective) const {
  if (!objective) return false;
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
  return story->GetObjectiveStatus(*objective.Get());
}

void InsurrectionSidePopupController::SetTexts() {
  engine::World& world = GetWorld();
  ui::ShowTerm(world, _title, _titleKey);
  ui::ShowTerm(world, _leftSide, _leftSideKey);
  ui::ShowTerm(world, _rightSide, _rightSideKey);
  // The empire is asked first and so wins if both objectives are unlocked. With neither unlocked
  // the subtitle is left as it stands, and BuildSide writes the one for the side it shows.
  if (Unlocked(_empireObjective)) {
    ui::ShowTerm(world, _subtitle, _subtitleEmpireKey);
  } else if (Unlocked(_rebelObjective)) {
    ui::ShowTerm(world, _subtitle, _subtitleRebelKey);
  }
}

// The sender's object name, "Rebel" or "Empire", picks the side while none is taken, so renaming
// those objects in the scene changes what is shown. SetTexts runs before BuildSide because
// BuildSide has the last word on the subtitle.
void InsurrectionSidePopupController::ConfigureToolltip(engine::Object& sender) {
  ApplyFont();
  SetTexts();
  // The empire's side, once taken, is the only one shown; before, the side under the pointer.
  const bool empireTaken = Unlocked(_empireObjective);
  // Four cases: empire unlocked shows the empire whatever the sender; otherwise rebels unlocked
  // shows the rebels whatever the sender; otherwise the sender's name decides; and a sender of
  // another name builds nothing, leaving the previous columns in place.
  if (!empireTaken && (Unlocked(_rebelObjective) || sender.Name() == "Rebel")) {
    BuildSide(Side::Rebels);
  } else if (empireTaken || sender.Name() == "Empire") {
    BuildSide(Side::Empire);
  }
  // As a tooltip it stays wholly inside the dialog canvas, as the other tooltips do.
  if (_itsTooltip) {
    // Done after the build, so that the fitting follows the new content.
    if (auto* rect = GetObject().GetComponent<engine::RectTransform>()) FitToCanvas(*rect);
  }
}

// Replaces both columns entirely. The handles are looked up with TryGet because an element may
// already be gone, and both lists are emptied before the new elements are added, so they hold just
// the current build.
void InsurrectionSidePopupController::BuildSide(Side side) {
  engine::World& world = GetWorld();
  for (const engine::Handle<engine::Object>& element : _objectives) {
    if (engine::Object* object = element.TryGet()) world.Destroy(*object);
  }
  for (const engine::Handle<engine::RectTransform>& row : _conditionElements) {
    if (engine::RectTransform* rect = row.TryGet()) world.Destroy(rect->GetObject());
  }
  _objectives.clear();
  _conditionElements.clear();
  const bool empire = side == Side::Empire;
  // Each container is optional; one that is missing drops its own column and leaves the other.
  if (engine::RectTransform* peace = _peaceContainer.TryGet()) {
    Column(empire ? _peaceByObjective : _peaceRebelByObjective, empire ? _peaceByParameter : _peaceRebelByParameter,
           *peace);
  }
  if (engine::RectTransform* war = _warContainer.TryGet()) {
    Column(empire ? _warByObjective : _warRebelByObjective, empire ? _warByParameter : _warRebelByParameter, *war);
  }
  ui::ShowTerm(world, _subtitle, empire ? _subtitleEmpireKey : _subtitleRebelKey);
}

// Objectives go in first, so they come before the parameter rows among the column's children.
void InsurrectionSidePopupController::Column(const std::vector<core::ConditionByObjective>& objectives,
                                             const std::vector<core::ConditionsByParameter>& parameters,
                                             engine::RectTransform& column) {
  for (const core::ConditionByObjective& condition : objectives) ObjectiveElement(condition, column);
  for (const core::ConditionsByParameter& condition : parameters) ParameterRow(condition, column);
}

void InsurrectionSidePopupController::ObjectiveElement(const core::ConditionByObjective& condition,
                                                       engine::RectTransform& column) {
  // Without a template or an objective the condition is skipped and the rest of the column is
  // still built.
  if (!_objectiveElement || !condition.Objective) return;
  engine::Object& element = GetWorld().Instantiate(*_objectiveElement, &column.GetObject());
  // The element here only names the objective; it opens no tooltip of its own.
  if (auto* notification = element.GetComponent<ui::Notification>()) GetWorld().Destroy(*notification);
  element.SetActive(true);
  // Resets any scale the template carries, so that the element is drawn at the column's own size.
  if (auto* rect = element.GetComponent<engine::RectTransform>()) rect->Scale = {1, 1};
  auto* initializer = element.GetComponentInChildren<core::ObjectiveInitializer>(/*includeHidden=*/true);
  if (initializer == nullptr) throw engine::Error("{} shows no objective", element.Path());
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  // The objective registered with the story under this name is preferred. The condition's own
  // asset is the fallback when there is no controller or the lookup finds nothing.
  const core::Objective* registered =
      story != nullptr ? story->GetObjectiveByName(condition.Objective->Name()) : nullptr;
  // A negated condition is passed on as such in the tooltip form only; in the popup form the last
  // argument is false whatever condition.Not says.
  initializer->ConfigureObjective(registered != nullptr ? *registered : *condition.Objective.Get(),
                                  /*needCheck=*/true, _itsTooltip && condition.Not);
  _objectives.emplace_back(&element);
}

// Makes one row with the parameter's name and operation, its bound or range, and its icon, all
// tinted by whether the hero meets the condition at this moment. The tint is not updated
// afterwards; it takes another build to change it.
void InsurrectionSidePopupController::ParameterRow(const core::ConditionsByParameter& condition,
                                                   engine::RectTransform& column) {
  if (!_conditionComponent || !condition.ParamName) return;
  engine::World& world = GetWorld();
  const core::Parameter& parameter = *condition.ParamName.Get();
  // The hero's value is read before the row is instantiated, so a missing manager throws without
  // leaving an unfilled row in the column.
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("There is no parameters manager");
  const int value = hero->GetParameterValue(parameter);
  engine::Object& row = world.Instantiate(*_conditionComponent, &column.GetObject());
  if (auto* holder = row.GetComponentInChildren<narrative::ParameterGetSet>(/*includeHidden=*/true)) {
    // Set before the row is activated, so that the holder already names its parameter by then.
    holder->Parameter = condition.ParamName;
  }
  row.SetActive(true);
  auto* rect = row.GetComponent<engine::RectTransform>();
  if (rect != nullptr) rect->Scale = {1, 1};
  auto* fields = row.GetComponentInChildren<ConsequenceComponent>(/*includeHidden=*/true);
  if (fields == nullptr) throw engine::Error("{} is not a condition's row", row.Path());
  // A range shows "=" since its value text carries both ends, for example a name followed by "=
  // +2...+5". A single bound shows the translated name of its operation.
  const std::string operation =
      condition.ItsDiapason ? "=" : core::Translate(world, engine::EnumName(condition.Operations));
  // Whether the empire is taken, not which side is being built, decides the direction in which a
  // range is read.
  const bool met = SideConditionMet(condition, value, Unlocked(_empireObjective));
  if (engine::Label* name = fields->ParamName.TryGet()) {
    name->Text = core::Translate(world, engine::EnumName(parameter.ParameterName)) + " " + operation;
    name->Tint = met ? _activeColor : _inactiveColor;
  }
  if (engine::Label* shown = fields->Value.TryGet()) {
    shown->Text = condition.ItsDiapason ? SideRangeText(condition.SecondValue, condition.MaxValue)
                                        : std::to_string(condition.SecondValue);
    shown->Tint = met ? _activeColor : _inactiveColor;
  }
  if (engine::Image* icon = fields->Icon.TryGet()) {
    icon->SetPicture(parameter.Icon);
    icon->Tint = met ? _iconActiveColor : _iconInactiveColor;
    // A parameter drawn without an icon leaves no blank square in the column.
    icon->SetEnabled(static_cast<bool>(parameter.Icon));
  }
  // Recorded so that the next BuildSide removes this row.
  if (rect != nullptr) _conditionElements.emplace_back(rect);
  ui::ApplyCurrentFont({fields->ParamName.TryGet(), fields->Value.TryGet()});
}

// Adds a row for a character's status. It joins _conditionElements like the parameter rows, so the
// next BuildSide clears it, but its labels and icon are not tinted by whether the condition holds.
void InsurrectionSidePopupController::GenerateStatus(const core::ConditionByStatus& condition,
                                                     engine::RectTransform& container) {
  if (!_statusComponent || !condition.Character) return;
  engine::World& world = GetWorld();
  engine::Object& row = world.Instantiate(*_statusComponent, &container.GetObject());
  row.SetActive(true);
  auto* fields = row.GetComponentInChildren<ConsequenceComponent>(/*includeHidden=*/true);
  if (fields == nullptr) throw engine::Error("{} is not a condition's row", row.Path());
  const std::string name = core::Translate(world, engine::EnumName(condition.Character->Name()));
  if (engine::Label* label = fields->ParamName.TryGet()) {
    // A negated condition puts the translated "NotOperation" term between name and status; a plain
    // one puts a colon after the name.
    label->Text = condition.Not ? name + " " + core::Translate(world, "NotOperation") : name + ":";
  }
  if (engine::Label* label = fields->Value.TryGet()) {
    label->Text = core::Translate(
        world, core::ParametersManager::GetCharacterStatusKey(*condition.Character.Get(), condition.Status));
  }
  if (engine::Image* icon = fields->Icon.TryGet()) icon->SetPicture(condition.Character->TooltipPortret());
  if (auto* rect = row.GetComponent<engine::RectTransform>()) _conditionElements.emplace_back(rect);
  ui::ApplyCurrentFont({fields->ParamName.TryGet(), fields->Value.TryGet()});
}

// Uses the same row template as the parameters, with the character's name and portrait in place of
// the parameter's name and icon. It is cleared by the next BuildSide as well.
void InsurrectionSidePopupController::GenerateRelation(const core::ConditionByRelation& condition,
                                                       engine::RectTransform& container) {
  if (!_conditionComponent || !condition.Character) return;
  engine::World& world = GetWorld();
  engine::Object& row = world.Instantiate(*_conditionComponent, &container.GetObject());
  row.SetActive(true);
  auto* fields = row.GetComponentInChildren<ConsequenceComponent>(/*includeHidden=*/true);
  if (fields == nullptr) throw engine::Error("{} is not a condition's row", row.Path());
  if (engine::Label* label = fields->ParamName.TryGet()) {
    label->Text = core::Translate(world, engine::EnumName(condition.Character->Name())) + " " +
                  core::Translate(world, engine::EnumName(condition.Operations));
  }
  if (engine::Label* label = fields->Value.TryGet()) label->Text = std::to_string(condition.Value);
  if (engine::Image* icon = fields->Icon.TryGet()) icon->SetPicture(condition.Character->TooltipPortret());
  if (auto* rect = row.GetComponent<engine::RectTransform>()) _conditionElements.emplace_back(rect);
  ui::ApplyCurrentFont({fields->ParamName.TryGet(), fields->Value.TryGet()});
}

// DisactivePopup is handed over as the callback, so the state machine moves on when the hide has
// finished, not at the press.
void InsurrectionSidePopupController::ClosePopupButton_Click() {
  PlayHide(GetObject(), [this] { DisactivePopup(); });
}

void InsurrectionSidePopupController::PlayHidePopupSfx() const {
  if (_hidePopupSfx) PlayPopupSound(_hidePopupSfx);
}

void InsurrectionSidePopupController::DisactivePopup() {
  // The tooltip view stays in its scene, to be built again.
  if (_itsTooltip || _closed) return;
  // Set before the broadcast, so that a close event raised by a listener, or the end of a hide
  // already running, finds the popup closed and does not end the step twice.
  _closed = true;
  GetWorld().GetMessenger().Broadcast(core::kCheckEventsInState);
  GetWorld().Destroy(GetObject());
}

}  // namespace windows

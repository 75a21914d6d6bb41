/*
 * Fills one tooltip view with either an objective or a game event and keeps its panel within the
 * canvas. The objective fill clears the rows of the last one, writes texts and pictures, then for
 * each display condition runs its checks and builds a row whose colour tells the result. The lists
 * of checks are shared scratch space: they are overwritten per condition, so after a fill they
 * hold the results of the last one. The unlocked flag has to be set before the rows are built,
 * because they read it.
 */
#include "windows/tooltips/objective_tooltip.h"

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/conditions.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/parameter_button_changer.h"
#include "windows/tooltips/tooltip_rules.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

namespace {

using parts::GiveLanguageFont;
using parts::SetText;
using parts::Show;

// Shows a picture, or hides it when there is none to show; with its frame, everything between it and the view.
void ShowPicture(const engine::Handle<engine::Image>& image, const engine::Asset<engine::Picture>& picture,
                 const engine::Object& view, bool withFrame) {
  // An unset or destroyed image leaves the view as it is.
  engine::Image* shown = image.TryGet();
  if (shown == nullptr) return;
  shown->SetPicture(picture);
  // With its frame, the climb stops at the direct child of the view: for view, frame, mask, image
  // it is the frame that gets hidden. The view itself is not touched.
  engine::Object* hidden = &shown->GetObject();
  while (withFrame && hidden->Parent() != nullptr && hidden->Parent() != &view) hidden = hidden->Parent();
  hidden->SetActive(static_cast<bool>(picture));
}

// One flag per condition, in the order of the conditions; an empty list gives an empty result.
template <class Condition>
std::vector<bool> Results(const std::vector<Condition>& conditions) {
  std::vector<bool> results;
  results.reserve(conditions.size());
  for (const Condition& condition : conditions) results.push_back(core::Holds(condition));
  return results;
}

// False while there is no story controller, so operands can be shown without one.
bool HeroHoldsNobleSword() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  return story != nullptr && story->GetNobleSwordStatus();
}

// An operand as the row shows it: its translation, with the sword nobility's "<el>".
std::string Operand(engine::World& world, const std::string& operand) {
  // The marker stands in the translated text, so the translation has to come before the
  // substitution.
  return narrative::SubstituteEl(core::Translate(world, operand), HeroHoldsNobleSword(),
                                 core::Translate(world, "SwordNobleEl"));
}

}  // namespace

// ---- AutoAdjustSize

void AutoAdjustSize::AdjustSize(engine::Object& container) const {
  // A container without a parent has no panel to fit and is left alone.
  engine::Object* panel = container.Parent();
  if (panel == nullptr) return;
  if (auto* rect = panel->GetComponent<engine::RectTransform>()) FitToCanvas(*rect);
}

// ---- ObjectiveConditionComponent

void ObjectiveConditionComponent::Describe(engine::TypeBuilder<ObjectiveConditionComponent>& type) {
  // The strings are the names the scenes use, so renaming a member must leave its string as it is.
  type.Field("ParamIcon", &ObjectiveConditionComponent::ParamIcon)
      .Field("ParamName", &ObjectiveConditionComponent::ParamName)
      .Field("Operator", &ObjectiveConditionComponent::Operator)
      .Field("ParamValue", &ObjectiveConditionComponent::ParamValue);
}

// ---- ObjectiveTooltipComponent

void ObjectiveTooltipComponent::Describe(engine::TypeBuilder<ObjectiveTooltipComponent>& type) {
  type.Field("Objective", &ObjectiveTooltipComponent::Objective)
      .Field("Title", &ObjectiveTooltipComponent::Title)
      .Field("ObjectiveConditionComponent", &ObjectiveTooltipComponent::ObjectiveConditionComponent)
      .Field("ObjectiveStatusConditionComponent", &ObjectiveTooltipComponent::ObjectiveStatusConditionComponent)
      .Field("ConditionBlock", &ObjectiveTooltipComponent::ConditionBlock)
      .Field("ConditionContainer", &ObjectiveTooltipComponent::ConditionContainer)
      .Field("OrConditionContainer", &ObjectiveTooltipComponent::OrConditionContainer)
      .Field("ObjectiveIcon", &ObjectiveTooltipComponent::ObjectiveIcon)
      .Field("ObjectivePicture", &ObjectiveTooltipComponent::ObjectivePicture)
      .Field("Description", &ObjectiveTooltipComponent::Description)
      .Field("adjuster", &ObjectiveTooltipComponent::adjuster)
      .Method("CloseTooltip", &ObjectiveTooltipComponent::CloseTooltip);
}

// Runs at each activation rather than once, so the two labels get their font again whenever the
// view is enabled. The rows get theirs as they are generated.
void ObjectiveTooltipComponent::OnEnable() {
  GiveLanguageFont(Title);
  GiveLanguageFont(Description);
}

void ObjectiveTooltipComponent::SetTooltipInfo(const core::Objective& objective) {
  // Generating only appends rows, so without this the conditions of the last objective would stay
  // above the new ones.
  ClearConditionsList();
  // An event fill hides the icon and the condition parts, so they are shown again here. The icon
  // may still be hidden below when the objective has none.
  Show(ObjectiveIcon, true);
  Show(ConditionContainer, true);
  Show(OrConditionContainer, false);
  Show(ConditionBlock, true);
  engine::World& world = GetWorld();
  SetText(Title, core::Translate(world, objective.TitleTerm()));
  // Set before the loop, since each generated row reads it to choose its colours.
  _shownUnlocked = objective.Unlocked();
  ShowPicture(ObjectiveIcon, objective.Icon(), GetObject(), false);
  ShowPicture(ObjectivePicture, objective.Picture(), GetObject(), true);
  SetText(Description, core::Translate(world, objective.DescriptionTerm()));
  // The alternatives' container stays hidden unless a row went into it: with OrCondition false,
  // false, true, two rows go to the main container, one to the other, and both are visible.
  bool anyAlternative = false;
  for (const core::ObjectiveCondition& condition : objective.Condition()) {
    GenerateObjectiveCondition(condition, CheckCondition(condition.RealCondition));
    anyAlternative = anyAlternative || condition.OrCondition;
  }
  Show(OrConditionContainer, anyAlternative);
}

void ObjectiveTooltipComponent::SetTooltipInfo(const core::GameEvent& gameEvent) {
  Show(ObjectiveIcon, false);
  Show(ConditionContainer, false);
  Show(ConditionBlock, false);
  engine::World& world = GetWorld();
  // The terms are built from the asset's name: an event asset named Flood reads Flood.Title and
  // Flood.Description.
  SetText(Title, core::Translate(world, gameEvent.AssetName() + ".Title"));
  ShowPicture(ObjectivePicture, gameEvent.Image, GetObject(), true);
  SetText(Description, core::Translate(world, gameEvent.AssetName() + ".Description"));
}

// Replaces the results of the previous call instead of adding to them.
void ObjectiveTooltipComponent::CalculateConditions(const core::ObjectiveConditions& conditions) {
  Checks = Results(conditions.ByParameters);
  ChecksByStatus = Results(conditions.ByStatuses);
  ChecksByRelation = Results(conditions.ByRelations);
  ChecksByObjective = Results(conditions.ByObjectives);
  // The key parameters' checks join the objectives' list.
  for (bool held : Results(conditions.ByKeyParameters)) ChecksByObjective.push_back(held);
  // Left empty because its results already stand in the objectives' list: two objectives and one
  // key parameter give three entries there and none here.
  ChecksByKeyParameters.clear();
}

// Besides returning the verdict, this leaves the single results in the public lists until the next
// call or clear.
bool ObjectiveTooltipComponent::CheckCondition(const core::ObjectiveConditions& conditions) {
  CalculateConditions(conditions);
  return AllHold({Checks, ChecksByStatus, ChecksByRelation, ChecksByObjective, ChecksByKeyParameters});
}

void ObjectiveTooltipComponent::GenerateObjectiveCondition(const core::ObjectiveCondition& condition, bool isActive) {
  const bool translated = condition.NeedOperandTranslate;
  // The flag that picks the template also decides below whether the second operand is translated
  // or shown as written, such as a plain number.
  const engine::Handle<windows::ObjectiveConditionComponent>& rowTemplate =
      translated ? ObjectiveStatusConditionComponent : ObjectiveConditionComponent;
  engine::Object& container = (condition.OrCondition ? OrConditionContainer : ConditionContainer)->GetObject();
  engine::Object& copy = GetWorld().Instantiate(rowTemplate->GetObject(), &container);
  // The copy is activated explicitly, so the template itself may stand hidden in the scene.
  copy.SetActive(true);
  auto& row = *copy.GetComponent<windows::ObjectiveConditionComponent>();
  engine::World& world = GetWorld();
  if (engine::Image* icon = row.ParamIcon.TryGet()) {
    // Without an icon the image component is switched off, while its object stays active in the
    // row.
    icon->SetEnabled(static_cast<bool>(condition.Icon));
    icon->SetPicture(condition.Icon);
  }
  SetText(row.ParamName, Operand(world, condition.Operand1));
  SetText(row.Operator, OperatorText(condition.Operator, condition.Operand2, translated));
  SetText(row.ParamValue, translated ? Operand(world, condition.Operand2) : condition.Operand2);
  // An unlocked objective shows its rows lit whatever the checks say now. For a locked one, a
  // failed check gives grey ink at 0.4 and an icon at half opacity.
  const bool lit = _shownUnlocked || isActive;
  const engine::Color ink = lit ? engine::Color{0, 0, 0, 1} : engine::Color{0.4F, 0.4F, 0.4F, 1};
  if (engine::Image* icon = row.ParamIcon.TryGet()) icon->Tint = {1, 1, 1, lit ? 1.0F : 0.5F};
  for (const engine::Handle<engine::Label>* label : {&row.ParamName, &row.Operator, &row.ParamValue}) {
    if (engine::Label* shown = label->TryGet()) shown->Tint = ink;
    GiveLanguageFont(*label);
  }
  // Without a second operand the row is a bare statement: the operator is blanked and the name set
  // in capitals. With "!=" the name is struck through instead, since the operator that negates it
  // is no longer shown.
  if (condition.Operand2.empty()) {
    SetText(row.Operator, "");
    if (engine::Label* name = row.ParamName.TryGet()) {
      name->UpperCase = true;
      if (condition.Operator == "!=") name->Text = "<s>" + name->Text + "</s>";
    }
  }
  // Remembered so that the next clear can find the copy.
  _conditions.emplace_back(&copy);
  if (engine::RectTransform* box = ConditionContainer.TryGet()) box->AnchoredPosition.X = 0;
}

void ObjectiveTooltipComponent::ClearConditionsList() {
  // Each row leaves its container at once, so that a fill in the same frame finds only its own.
  for (const engine::Handle<engine::Object>& row : _conditions) {
    // A row that was already destroyed elsewhere gives nullptr and is skipped.
    if (engine::Object* object = row.TryGet()) {
      object->SetParent(nullptr);
      GetWorld().Destroy(*object);
    }
  }
  _conditions.clear();
  Checks.clear();
  ChecksByStatus.clear();
  ChecksByRelation.clear();
  ChecksByObjective.clear();
  ChecksByKeyParameters.clear();
}

// Only hides the view; the rows stay until the next objective fill clears them.
void ObjectiveTooltipComponent::CloseTooltip() { GetObject().SetActive(false); }

void ObjectiveTooltipComponent::AdjustSize() {
  // Looked up on first use, or added when the object has none, then kept for the following frames.
  if (!adjuster) {
    adjuster = GetObject().GetComponent<AutoAdjustSize>();
    if (!adjuster) adjuster = GetObject().AddComponent<AutoAdjustSize>();
  }
  // The adjuster fits the parent of what it is given. The parent of the first child is this
  // object, so the tooltip's own rectangle is fitted; without children nothing is.
  if (GetObject().ChildCount() > 0) adjuster->AdjustSize(GetObject().Child(0));
}

}  // namespace windows

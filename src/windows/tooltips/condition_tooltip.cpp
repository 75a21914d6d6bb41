/*
 * Lists the conditions of an answer as rows copied from template rows and inked by whether each
 * condition is met. The three row setters share the same course: AddRow picks the container and
 * records the copy, the setter writes texts, icon and marker, and Paint comes last. Closing only
 * hides the view, so the rows have to be cleared by a separate call before it is filled anew.
 * ShowCondition stands apart from this and looks up the active scene's condition record once, when
 * it starts.
 */
#include "windows/tooltips/condition_tooltip.h"
#include "windows/tooltips/tooltip_sections.h"

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/story/scene_conditions.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace windows {

namespace {

using parts::GiveLanguageFont;
using parts::SetText;

}  // namespace

void ConditionTooltipComponent::Describe(engine::TypeBuilder<ConditionTooltipComponent>& type) {
  type.Field("OrConditionTitle", &ConditionTooltipComponent::OrConditionTitle)
      .Field("ConditionTitle", &ConditionTooltipComponent::ConditionTitle)
      .Field("ConditionComponent", &ConditionTooltipComponent::ConditionComponent)
      .Field("StatusComponent", &ConditionTooltipComponent::StatusComponent)
      .Field("OrConditionElementsContainer", &ConditionTooltipComponent::OrConditionElementsContainer)
      .Field("offset", &ConditionTooltipComponent::offset)
      .Base<ConditionSections>()
      .Field("_inactiveColor", &ConditionTooltipComponent::_inactiveColor)
      .Field("_activeColor", &ConditionTooltipComponent::_activeColor)
      .Field("_iconInactiveColor", &ConditionTooltipComponent::_iconInactiveColor)
      .Field("_iconActiveColor", &ConditionTooltipComponent::_iconActiveColor)
      .Method("ClearTooltipWindow", &ConditionTooltipComponent::ClearTooltipWindow)
      .Method("CloseTooltip", &ConditionTooltipComponent::CloseTooltip);
}

void ConditionTooltipComponent::OnEnable() {
  // Both component slots are templates for copying and would otherwise stand among the real rows.
  if (ConsequenceComponent* row = ConditionComponent.TryGet()) row->GetObject().SetActive(false);
  if (ConsequenceComponent* row = StatusComponent.TryGet()) row->GetObject().SetActive(false);
  // Runs at each opening, so the sections shown follow what they hold at that moment.
  ConditionRefs().ShowFilled();
  GiveLanguageFont(ConditionTitle);
}

// The common first step of the row setters. It returns the copy with its texts still unset and
// already listed for clearing.
ConsequenceComponent& ConditionTooltipComponent::AddRow(bool itsStatus, bool orCondition,
                                                        core::ParameterCategory category) {
  // An alternative goes into the shared group whatever its category, and no category section is
  // opened for it. OrConditionElementsContainer must be set before such a row is asked for.
  engine::Object& container = orCondition ? *OrConditionElementsContainer : SetParameterContainer(category);
  ConsequenceComponent& row = CopyRow(itsStatus ? StatusComponent : ConditionComponent, container);
  _conditionElements.emplace_back(row.GetObject().GetComponent<engine::RectTransform>());
  return row;
}

// Has to follow ShowIcon and the texts, so that the tint given here is the one that stays. With
// the default colours an unmet condition is drawn at alpha 0.5 and a met one at 1, in the same
// hue.
void ConditionTooltipComponent::Paint(ConsequenceComponent& row, bool isActive) const {
  if (engine::Image* icon = row.Icon.TryGet()) icon->Tint = isActive ? _iconActiveColor : _iconInactiveColor;
  const engine::Color ink = isActive ? _activeColor : _inactiveColor;
  if (engine::Label* name = row.ParamName.TryGet()) name->Tint = ink;
  if (engine::Label* value = row.Value.TryGet()) value->Tint = ink;
  GiveLanguageFont(row.ParamName);
  GiveLanguageFont(row.Value);
}

void ConditionTooltipComponent::SetConditionRow(const std::string& text, const std::string& value,
                                                const engine::Asset<engine::Picture>& icon,
                                                core::ParameterCategory category, bool /*positive*/, bool itsStatus,
                                                bool isActive, bool orCondition) {
  ConsequenceComponent& row = AddRow(itsStatus, orCondition, category);
  SetText(row.ParamName, text);
  SetText(row.Value, value);
  ShowIcon(row, icon);
  // Switches off the image alone; the marker's object stays active, unlike in the heir row.
  if (engine::Image* marker = row.Row.TryGet()) marker->SetEnabled(false);
  Paint(row, isActive);
}

void ConditionTooltipComponent::SetConditionHeirRow(const std::string& text, const std::string& value,
                                                    const engine::Asset<engine::Picture>& icon,
                                                    core::ParameterCategory category, bool /*positive*/, bool itsStatus,
                                                    bool isActive, bool orCondition) {
  ConsequenceComponent& row = AddRow(itsStatus, orCondition, category);
  SetText(row.ParamName, text);
  SetText(row.Value, value);
  // The value is a name and is shown in capitals through the label's flag; the string itself is
  // left as passed.
  if (engine::Label* shown = row.Value.TryGet()) shown->UpperCase = true;
  ShowIcon(row, icon);
  // Here the marker's whole object goes, together with anything beneath it.
  if (engine::Image* marker = row.Row.TryGet()) marker->GetObject().SetActive(false);
  Paint(row, isActive);
}

// An objective is never a status row and belongs to the Objectives category, unless orCondition
// sends it to the group of alternatives.
void ConditionTooltipComponent::SetObjectiveConditionRow(const core::Objective& objective, bool isActive, bool isNot,
                                                         bool orCondition) {
  ConsequenceComponent& row = AddRow(false, orCondition, core::ParameterCategory::Objectives);
  const std::string title = core::Translate(GetWorld(), objective.TitleTerm());
  SetText(row.ParamName, title);
  if (engine::Label* name = row.ParamName.TryGet()) name->UpperCase = true;
  if (engine::Label* struck = row.ParamNameStrikethrough.TryGet()) {
    // The struck copy stands over the name only for an objective that must not be reached.
    struck->GetObject().SetActive(isNot);
    if (isNot) {
      GiveLanguageFont(row.ParamNameStrikethrough);
      // A template with a strikethrough label must have a name label too, because the struck copy
      // takes its measures from it.
      const engine::Label& name = *row.ParamName;
      // The copy is the name itself, so that the line lies exactly over it.
      struck->Text = "<s>" + title + "</s>";
      struck->FontSize = name.FontSize;
      struck->AutoSize = name.AutoSize;
      struck->MinFontSize = name.MinFontSize;
      struck->MaxFontSize = name.MaxFontSize;
      struck->UpperCase = true;
      // Paint does not reach the struck label, so its ink is chosen here by the same rule.
      struck->Tint = isActive ? _activeColor : _inactiveColor;
    }
  }
  ShowIcon(row, objective.Icon());
  if (engine::Image* marker = row.Row.TryGet()) {
    marker->SetEnabled(false);
    // The marker's parent is hidden as well, so nothing that frames the marker is left in the row.
    if (engine::Object* holder = marker->GetObject().Parent()) holder->SetActive(false);
  }
  // An objective has no value; this wipes any text the copy brought from the template.
  SetText(row.Value, "");
  Paint(row, isActive);
}

engine::Object& ConditionTooltipComponent::SetParameterContainer(core::ParameterCategory category) {
  return ConditionRefs().Open(category);
}

// Leaves the view open and its headline untouched; ClearTooltipWindow leads here too.
void ConditionTooltipComponent::ClearConditionList() { ClearRows(_conditionElements); }

void ConditionTooltipComponent::CloseTooltip() { GetObject().SetActive(false); }

// Update calls this, so the fit is renewed while the view is active and the row setters need not
// ask for it. A view without a RectTransform is left alone.
void ConditionTooltipComponent::AdjustSize() {
  if (auto* rect = GetObject().GetComponent<engine::RectTransform>()) FitToCanvas(*rect);
}

// ---- ShowCondition

void ShowCondition::Describe(engine::TypeBuilder<ShowCondition>& type) {
  type.Field("ParamsContainer", &ShowCondition::ParamsContainer)
      .Field("Parameter", &ShowCondition::Parameter)
      .Field("Relation", &ShowCondition::Relation)
      .Field("Status", &ShowCondition::Status);
}

void ShowCondition::Start() {
  _sceneName = core::ActiveSceneName(GetWorld());
  // The name must be read before the lookup that uses it. Without a collector the condition stays
  // null, so readers of Condition() must check it. The record is only pointed to, not owned, and
  // is not looked up again if the active scene changes later.
  const core::SceneConditionsCollector* collector = core::SceneConditionsCollector::Instance();
  _condition = collector != nullptr ? collector->FindCondition(_sceneName) : nullptr;
}

}  // namespace windows

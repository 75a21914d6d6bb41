#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "core/story/scene_conditions.h"
#include "core/ui/popup_contracts.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

// The tooltip of an answer's conditions: one row per condition, sorted into the category sections, the answer's
// alternatives in a group of their own, a met condition in full ink and an unmet one faded. The tooltip handler
// says which rows to add and sets the headline; the view lays them out and keeps itself inside the canvas.
class ConditionTooltipComponent : public engine::Component, public core::ITooltip, public ConditionSections {
 public:
  engine::Handle<engine::Object> OrConditionTitle;
  engine::Handle<engine::Label> ConditionTitle;
  engine::Handle<ConsequenceComponent> ConditionComponent;
  engine::Handle<ConsequenceComponent> StatusComponent;
  engine::Handle<engine::Object> OrConditionElementsContainer;
  // How far the tooltip handler moved the view from its authored place on its last request.
  engine::Vec2 offset;  // NOLINT(readability-identifier-naming): as the scenes name it
  // NOLINTBEGIN(readability-identifier-naming): as the scenes name them
  // The inks of an unmet and a met condition's texts and icon.
  engine::Color _inactiveColor{0, 0, 0, 0.5F};
  engine::Color _activeColor{0, 0, 0, 1};
  engine::Color _iconInactiveColor{1, 1, 1, 0.5F};
  engine::Color _iconActiveColor{1, 1, 1, 1};
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<ConditionTooltipComponent>& type);

  // `positive` is not read: conditions carry no marker.
  void SetConditionRow(const std::string& text, const std::string& value, const engine::Asset<engine::Picture>& icon,
                       core::ParameterCategory category, bool positive, bool itsStatus, bool isActive,
                       bool orCondition);
  // The row of a condition on the heir, whose value is a name.
  void SetConditionHeirRow(const std::string& text, const std::string& value,
                           const engine::Asset<engine::Picture>& icon, core::ParameterCategory category, bool positive,
                           bool itsStatus, bool isActive, bool orCondition);
  void SetObjectiveConditionRow(const core::Objective& objective, bool isActive, bool isNot, bool orCondition);
  engine::Object& SetParameterContainer(core::ParameterCategory category);
  void ClearConditionList();
  void ClearTooltipWindow() override { ClearConditionList(); }
  void CloseTooltip() override;
  void AdjustSize();

  std::size_t RowCount() const { return _conditionElements.size(); }

 protected:
  void OnEnable() override;
  void Update() override { AdjustSize(); }

 private:
  ConsequenceComponent& AddRow(bool itsStatus, bool orCondition, core::ParameterCategory category);
  void Paint(ConsequenceComponent& row, bool isActive) const;

  std::vector<engine::Handle<engine::RectTransform>> _conditionElements;
};

// On a story page: the scene's condition record, found when the page starts.
class ShowCondition : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> ParamsContainer;
  engine::Handle<engine::Object> Parameter;
  engine::Handle<engine::Object> Relation;
  engine::Handle<engine::Object> Status;

  static void Describe(engine::TypeBuilder<ShowCondition>& type);

  const std::string& SceneName() const { return _sceneName; }
  const core::SceneCondition* Condition() const { return _condition; }

 protected:
  void Start() override;

 private:
  std::string _sceneName;
  const core::SceneCondition* _condition = nullptr;
};

}  // namespace windows

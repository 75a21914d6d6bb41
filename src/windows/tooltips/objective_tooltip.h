#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace windows {

// Keeps a panel inside the dialog canvas by the fit rule: the objective and event tooltips and the objective popup
// carry it.
class AutoAdjustSize : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AutoAdjustSize>& /*type*/) {}

  // Fits the parent of the container.
  void AdjustSize(engine::Object& container) const;
};

// A row of an objective's display conditions: an icon, two operands and the operator between them.
class ObjectiveConditionComponent : public engine::Component {
 public:
  engine::Handle<engine::Image> ParamIcon;
  engine::Handle<engine::Label> ParamName;
  engine::Handle<engine::Label> Operator;
  engine::Handle<engine::Label> ParamValue;

  static void Describe(engine::TypeBuilder<ObjectiveConditionComponent>& type);
};

// The tooltip of an objective (its title, picture, icon, description and one row per display condition, faded while
// that condition's checks fail) and, filled otherwise, of a game event (title, picture and description).
class ObjectiveTooltipComponent : public engine::Component, public core::ITooltip {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as the scenes name them
  engine::Asset<core::Objective> Objective;
  engine::Handle<engine::Label> Title;
  engine::Handle<windows::ObjectiveConditionComponent> ObjectiveConditionComponent;
  engine::Handle<windows::ObjectiveConditionComponent> ObjectiveStatusConditionComponent;
  engine::Handle<engine::Object> ConditionBlock;
  engine::Handle<engine::RectTransform> ConditionContainer;
  engine::Handle<engine::RectTransform> OrConditionContainer;
  engine::Handle<engine::Image> ObjectiveIcon;
  engine::Handle<engine::Image> ObjectivePicture;
  engine::Handle<engine::Label> Description;
  std::vector<bool> Checks;
  std::vector<bool> ChecksByStatus;
  std::vector<bool> ChecksByRelation;
  std::vector<bool> ChecksByObjective;
  std::vector<bool> ChecksByKeyParameters;
  engine::Handle<AutoAdjustSize> adjuster;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<ObjectiveTooltipComponent>& type);

  void SetTooltipInfo(const core::Objective& objective);
  void SetTooltipInfo(const core::GameEvent& gameEvent);
  bool CheckCondition(const core::ObjectiveConditions& conditions);
  void CalculateConditions(const core::ObjectiveConditions& conditions);
  void GenerateObjectiveCondition(const core::ObjectiveCondition& condition, bool isActive);
  void ClearConditionsList();
  void CloseTooltip() override;
  void AdjustSize();

  std::size_t RowCount() const { return _conditions.size(); }

 protected:
  void OnEnable() override;
  void Update() override { AdjustSize(); }

 private:
  std::vector<engine::Handle<engine::Object>> _conditions;
  bool _shownUnlocked = false;
};

}  // namespace windows

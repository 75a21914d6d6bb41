#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/base/geometry.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"

namespace core {

// The results of evaluating an objective's conditions, one list per kind in authored order.
struct ConditionResults {
  std::vector<bool> Checks;
  std::vector<bool> ChecksByRelation;
  std::vector<bool> ChecksByStatus;
  std::vector<bool> ChecksByObjective;
  std::vector<bool> ChecksByKeyParameters;

  // True when no result is false, which includes having none.
  bool AllHold() const;
};

// Evaluates every condition, each kind into its own list.
ConditionResults EvaluateConditions(const ObjectiveConditions& conditions);
// The conditions of every line of an objective together. A line shown as an alternative is not treated as one:
// every condition of every line must hold.
ObjectiveConditions MergedConditions(const Objective& objective);
// Whether the objective can be reached from the hero's state now.
bool IsReachable(const Objective& objective);

// One objective as a row of a window: its icon, its translated title and description, coloured by whether it has
// been earned, and whether it can still be reached.
class ObjectiveInitializer : public engine::Component, public IGameEventComponent {
 public:
  static void Describe(engine::TypeBuilder<ObjectiveInitializer>& type);

  engine::Handle<engine::Image> ObjectiveIcon;
  engine::Handle<engine::Label> ObjectiveName;
  // The translated description, which windows read.
  std::string ObjectiveDescription;
  // The results of the last evaluation.
  ConditionResults Results;

  const core::Objective* Objective() const { return _objective ? &*_objective : nullptr; }
  IObjective* GetGameEvent() override { return _objective ? &*_objective : nullptr; }

  // Shows the objective. With needCheck the title and icon are coloured by whether it is earned, and the title is
  // in capitals, struck through when `isNot` is set (the objective is one to avoid).
  void ConfigureObjective(const core::Objective& obj, bool needCheck, bool isNot);
  bool GetObjectivePossibility(const core::Objective& obj);
  bool CheckCondition(const ObjectiveConditions& conditions);
  void CalculateConditions(const ObjectiveConditions& conditions);
  // The objective shown, for the windows that reach the item behind a row; nullptr before one is shown.
  const IObjective* GetGameEvent() const { return Objective(); }
  void ChangeLanguageEventHandler();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowTitle();
  // The title is drawn in the font of the language in force.
  void ApplyFont() const;

  std::optional<core::Objective> _objective;
  bool _struck = false;
  engine::Color _inactiveColor{0, 0, 0, 0.5F};
  engine::Color _activeColor{0, 0, 0, 1};
  engine::Color _iconInactiveColor{1, 1, 1, 0.5F};
  engine::Color _iconActiveColor{1, 1, 1, 1};
};

}  // namespace core

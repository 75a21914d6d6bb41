#pragma once

#include <string>
#include <vector>

#include "core/story/conditions.h"
#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/base/geometry.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "windows/popups/story_popup.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The two columns of what a side of the insurrection asks of the hero, in peace and in war, each condition in full
// ink when the hero meets it now and faded when not. Shown once per game as a popup when the hero has taken a side,
// and, with its tooltip flag, as the tooltip over the two sides before one is taken.
class InsurrectionSidePopupController : public engine::Component, public core::IInsurrectionSidePopup {
 public:
  SoundClipAsset _hidePopupSfx;
  std::vector<core::ConditionsByParameter> _peaceByParameter;
  std::vector<core::ConditionByObjective> _peaceByObjective;
  std::vector<core::ConditionsByParameter> _peaceRebelByParameter;
  std::vector<core::ConditionByObjective> _peaceRebelByObjective;
  std::vector<core::ConditionsByParameter> _warByParameter;
  std::vector<core::ConditionByObjective> _warByObjective;
  std::vector<core::ConditionsByParameter> _warRebelByParameter;
  std::vector<core::ConditionByObjective> _warRebelByObjective;
  engine::Handle<engine::Object> _objectiveElement;
  engine::Handle<engine::Object> _conditionComponent;
  engine::Handle<engine::Object> _statusComponent;
  engine::Handle<engine::RectTransform> _peaceContainer;
  engine::Handle<engine::RectTransform> _warContainer;
  engine::Asset<core::Objective> _empireObjective;
  engine::Asset<core::Objective> _rebelObjective;
  bool _itsTooltip = false;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _subtitle;
  engine::Handle<engine::Label> _leftSide;
  engine::Handle<engine::Label> _rightSide;
  std::string _titleKey;
  std::string _subtitleEmpireKey;
  std::string _subtitleRebelKey;
  std::string _leftSideKey;
  std::string _rightSideKey;
  engine::Color _inactiveColor{0, 0, 0, 0.5F};
  engine::Color _activeColor{0, 0, 0, 1};
  engine::Color _iconInactiveColor{1, 1, 1, 0.5F};
  engine::Color _iconActiveColor{1, 1, 1, 1};

  static void Describe(engine::TypeBuilder<InsurrectionSidePopupController>& type);

  void ConfigureToolltip(engine::Object& sender) override;
  void ClosePopupButton_Click();
  void PlayHidePopupSfx() const;
  void DisactivePopup();
  void GenerateStatus(const core::ConditionByStatus& condition, engine::RectTransform& container);
  void GenerateRelation(const core::ConditionByRelation& condition, engine::RectTransform& container);
  // What the last build made.
  const std::vector<engine::Handle<engine::Object>>& Objectives() const { return _objectives; }
  const std::vector<engine::Handle<engine::RectTransform>>& ConditionElements() const { return _conditionElements; }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  enum class Side { Empire, Rebels };
  void SetTexts();
  void BuildSide(Side side);
  void Column(const std::vector<core::ConditionByObjective>& objectives,
              const std::vector<core::ConditionsByParameter>& parameters, engine::RectTransform& column);
  void ObjectiveElement(const core::ConditionByObjective& condition, engine::RectTransform& column);
  void ParameterRow(const core::ConditionsByParameter& condition, engine::RectTransform& column);
  bool Unlocked(const engine::Asset<core::Objective>& objective) const;
  void ApplyFont() const;

  std::vector<engine::Handle<engine::Object>> _objectives;
  std::vector<engine::Handle<engine::RectTransform>> _conditionElements;
  engine::Handle<engine::Animator> _animator;
  engine::Connection _closePopup;
  engine::Connection _languageChanged;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

// A range's value: "+2...+5" when it starts above 0, else "0...3"; both signs follow the first number.
std::string SideRangeText(int from, int to);
// Whether a side's parameter condition is met: a single bound by its operation; a range from the first number to
// the second, or for the empire, once it is the hero's side, from the second down to the first.
bool SideConditionMet(const core::ConditionsByParameter& condition, int value, bool empireTaken);

}  // namespace windows

#pragma once

#include <string>
#include <vector>

#include "core/ui/popup_contracts.h"
#include "windows/tooltips/tooltip_sections.h"

namespace windows {

// The description block of the big-consequence tooltip, which the view keeps hidden.
class ConsequenceTooltipDescriptionComponent : public engine::Component {
 public:
  engine::Handle<engine::Label> Description;

  static void Describe(engine::TypeBuilder<ConsequenceTooltipDescriptionComponent>& type) {
    type.Field("Description", &ConsequenceTooltipDescriptionComponent::Description);
  }
};

// The tooltip of what choosing an answer will change: each parameter and relation change with its gain or loss
// marker and the present value, each status that will be set, the heir and the objectives that will be reached,
// sorted into the category sections. Its condition half stays hidden, since the condition tooltip shows it.
class BigConsequenceTooltipComponent : public engine::Component,
                                       public core::ITooltip,
                                       public ConditionSections,
                                       public ConsequenceSections {
 public:
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Object> Condition;
  engine::Handle<engine::Object> OrConditionTitle;
  engine::Handle<engine::Object> Consequence;
  engine::Handle<ConsequenceTooltipDescriptionComponent> Description;
  engine::Asset<engine::Picture> PositiveRow;
  engine::Asset<engine::Picture> NegativeRow;
  engine::Handle<engine::Label> ConditionTitle;
  engine::Handle<windows::ConsequenceComponent> ConditionComponent;
  engine::Handle<windows::ConsequenceComponent> ConsequenceComponent;
  engine::Handle<windows::ConsequenceComponent> StatusComponent;
  engine::Handle<engine::Object> OrConditionElementsContainer;

  static void Describe(engine::TypeBuilder<BigConsequenceTooltipComponent>& type);

  void SetConsequenceRow(const std::string& text, const std::string& value, const engine::Asset<engine::Picture>& icon,
                         core::ParameterCategory category, bool positive, bool itsStatus);
  void SetConsequenceHeirRow(const std::string& text, const std::string& value,
                             const engine::Asset<engine::Picture>& icon, core::ParameterCategory category,
                             bool positive, bool itsStatus);
  // `positive` is not read.
  engine::Object& SetParameterContainer(core::ParameterCategory category, bool positive);
  void ClearTooltipWindow() override;
  void CloseTooltip() override;
  void AdjustSize();

  std::size_t RowCount() const { return _consequenceElements.size(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override { AdjustSize(); }

 private:
  windows::ConsequenceComponent& AddRow(bool itsStatus, core::ParameterCategory category, const std::string& text,
                                        const std::string& value, const engine::Asset<engine::Picture>& icon);

  std::vector<engine::Handle<engine::RectTransform>> _conditionElements;
  std::vector<engine::Handle<engine::RectTransform>> _consequenceElements;
};

// A line of the plain list tooltip.
class ConsequenceTooltipRow : public engine::Component {
 public:
  engine::Handle<engine::Label> Text;
  engine::Handle<engine::RectTransform> Rect;

  static void Describe(engine::TypeBuilder<ConsequenceTooltipRow>& type) {
    type.Field("Text", &ConsequenceTooltipRow::Text).Field("Rect", &ConsequenceTooltipRow::Rect);
  }
};

// A tooltip that lists lines of text, one row each. It registers itself so that it can be found while hidden.
class ConsequenceTooltip : public engine::Component {
 public:
  engine::Handle<ConsequenceTooltipRow> Row;
  engine::Handle<engine::RectTransform> Container;
  int Offset = 20;

  static void Describe(engine::TypeBuilder<ConsequenceTooltip>& type);

  void SetRow(const std::string& text);
  void ClearTooltip();
  void ClearTooltipWindow() { ClearTooltip(); }

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  std::vector<engine::Handle<engine::RectTransform>> _elements;
  float _curY = 0;
};

}  // namespace windows

#pragma once

#include <string>
#include <vector>

#include "core/hero/character.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace windows {

// The tooltip of a character: name, place in the family, relation to the hero with its word, status and
// description, and on request a portrait with a skull over it when the character is dead.
class RelationTooltipComponent : public engine::Component, public core::ITooltip {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as the scenes name them
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Image> _portret;
  engine::Handle<engine::Image> _scullImage;
  engine::Handle<engine::Label> _whoIsValue;
  engine::Handle<engine::Label> _relationText;
  engine::Handle<engine::Label> _relationValue;
  engine::Handle<engine::Label> _statusText;
  engine::Handle<engine::Label> _statusValue;
  engine::Handle<engine::Label> _characterDescription;
  engine::Handle<engine::Object> _infoPanel;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<RelationTooltipComponent>& type);

  void ConfigureTooltip(const core::Character& character, bool showPortret);
  void CloseTooltip() override;

 protected:
  void OnEnable() override;
};

// A row of the parameter-value tooltip: one segment of the parameter's scale.
class ScaleComponent : public engine::Component {
 public:
  engine::Handle<engine::Object> Panel;
  engine::Handle<engine::Object> Marks;
  engine::Handle<engine::Label> Value;
  engine::Handle<engine::Label> Description;
  engine::Handle<engine::RectTransform> Rect;

  static void Describe(engine::TypeBuilder<ScaleComponent>& type);
};

// The tooltip of a parameter: its icon, name and description, and one row per segment of its scale, the segment
// that holds the present value marked.
class ParameterValueTooltipComponent : public engine::Component, public core::ITooltip {
 public:
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> Description;
  engine::Handle<ScaleComponent> Row;
  engine::Handle<engine::RectTransform> Parent;
  int Offset = 20;

  static void Describe(engine::TypeBuilder<ParameterValueTooltipComponent>& type);

  void SetRow(const std::string& text, const std::string& description, bool showMarks);
  void ClearTooltip() override;
  void ClearTooltipWindow() override { ClearTooltip(); }
  void CloseTooltip() override;

  std::size_t RowCount() const { return _elements.size(); }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  std::vector<engine::Handle<engine::RectTransform>> _elements;
  float _curY = 0;
};

// A character card of the family and relations windows: a portrait, a name and a role. The window selects one card
// at a time; the card asks for the relation tooltip of its character.
class RelationCharacterComponent : public engine::Component,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler {
 public:
  engine::Handle<engine::Image> Portret;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Image> Delimeter;
  engine::Handle<engine::Image> DeathImage;
  engine::Handle<engine::Label> WhoIs;
  bool NeedDelimeter = false;
  bool NeedPortret = false;

  static void Describe(engine::TypeBuilder<RelationCharacterComponent>& type);

  void SelectCharacter();
  void DeselectCharacter();
  void ChangeLanguageEventHandler();
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;

 protected:
  void Start() override;
};

}  // namespace windows

/*
 * Ties the fields of small interface components to the names that content knows them by, so that a
 * screen can fill them and other code can read them. Each type lists its fields in a static
 * Describe. Param and MyStruct are plain records, not components: they are the entries of the
 * lists in CustomButton and Conditions. The last three components have no fields, so their
 * presence on an object is all they tell.
 */
#pragma once

#include <string>
#include <vector>

#include "core/story/conditions.h"
#include "core/story/objective_enum.h"
#include "engine/content/description.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

// Components that only hold references or values for other components to read; they do nothing themselves.
namespace ui {

// What a book's page is, by which the chapter books choose its texts.
VOSTEL_ENUM(PanelType, ObjectivePanel, ObjectivePanelPerson, ObjectivePanelFamily, ObjectivePanelWork,
            ObjectivePanelFinal, ParameterPanel, NewFeaturesPanel, NextButtonPanel, ObjectivePanelSide,
            ObjectivePanelFamilyFinals, WillDeathPanel, ObjectivePanelFinalYouth)

class ConditionComponent : public engine::Component {
 public:
  // A handle may refer to nothing, so a reader has to test what it gets from it before use.
  engine::Handle<engine::RectTransform> RectTransform;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Text;

  // The quoted names belong to the data and the members to the code. A member can be renamed
  // freely, but a changed string no longer matches what the content holds.
  static void Describe(engine::TypeBuilder<ConditionComponent>& type) {
    type.Field("RectTransform", &ConditionComponent::RectTransform)
        .Field("Icon", &ConditionComponent::Icon)
        .Field("Text", &ConditionComponent::Text);
  }
};

// On each row container of a consequence panel: the category panel that opening the container shows.
class ConsequenceCategoryComponent : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> parent;  // NOLINT(readability-identifier-naming): as the screens name it

  static void Describe(engine::TypeBuilder<ConsequenceCategoryComponent>& type) {
    type.Field("parent", &ConsequenceCategoryComponent::parent);
  }
};

// On each slider of a parameter row: where the row puts the copy of its parameter's scale.
class ParameterSliderComponent : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> ScaleContainer;

  static void Describe(engine::TypeBuilder<ParameterSliderComponent>& type) {
    type.Field("ScaleContainer", &ParameterSliderComponent::ScaleContainer);
  }
};

// The heir's row of the consequence screens.
class HeirParameterComponent : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> TextValue;

  static void Describe(engine::TypeBuilder<HeirParameterComponent>& type) {
    type.Field("Rect", &HeirParameterComponent::Rect)
        .Field("Icon", &HeirParameterComponent::Icon)
        .Field("Name", &HeirParameterComponent::Name)
        .Field("TextValue", &HeirParameterComponent::TextValue);
  }
};

// Marks a page with its kind. A page whose content names no kind counts as an ObjectivePanel.
class CaseOfYearPanelType : public engine::Component {
 public:
  // The member has the same name as its type, so the type needs the ui:: in front: inside this
  // class a plain PanelType means the member.
  ui::PanelType PanelType = ui::PanelType::ObjectivePanel;

  static void Describe(engine::TypeBuilder<CaseOfYearPanelType>& type) {
    type.Field("PanelType", &CaseOfYearPanelType::PanelType);
  }
};

// Carries one text, which comes from content under "_description" or from code through
// SetDescription.
class ActionButton : public engine::Component {
 public:
  // Returns a reference to the member, so a caller that needs the text after the next
  // SetDescription, or after the component is gone, has to copy it.
  const std::string& Description() const { return _description; }
  void SetDescription(std::string description) { _description = std::move(description); }

  static void Describe(engine::TypeBuilder<ActionButton>& type) {
    type.Field("_description", &ActionButton::_description);
  }

 private:
  std::string _description;
};

// Names one objective as an achievement for other code to read; it awards nothing itself.
class GetAchievement : public engine::Component {
 public:
  core::ObjectiveEnum Achievement() const { return _achievement; }
  void SetAchievement(core::ObjectiveEnum achievement) { _achievement = achievement; }

  static void Describe(engine::TypeBuilder<GetAchievement>& type) {
    type.Field("_achievement", &GetAchievement::_achievement);
  }

 private:
  // None stands until content or SetAchievement puts another value here.
  core::ObjectiveEnum _achievement = core::ObjectiveEnum::None;
};

// One parameter of a CustomButton.
struct Param {
  std::string Name;
  int Value = 0;
  int ScenePointer = 0;

  // CustomButton describes a list of Param, so this description is what gives the entries of that
  // list their field names.
  static void Describe(engine::TypeBuilder<Param>& type) {
    type.Field("Name", &Param::Name).Field("Value", &Param::Value).Field("ScenePointer", &Param::ScenePointer);
  }
};

// Carries the settings of a set of buttons. Nothing here ties ButtonsCount to the lengths of
// parameters, ButtonsText and ButtonsResultText, or those lengths to each other, so a reader has
// to check an index against the very list it reads.
class CustomButton : public engine::Component {
 public:
  int ButtonsCount = 0;
  // NOLINTNEXTLINE(readability-identifier-naming): as the scenes name it
  std::vector<Param> parameters;
  engine::Handle<engine::Object> Result;
  engine::Handle<engine::Object> CheckIcon;
  bool NeedCheckPossible = false;
  std::vector<std::string> ButtonsText;
  std::vector<std::string> ButtonsResultText;

  static void Describe(engine::TypeBuilder<CustomButton>& type) {
    type.Field("ButtonsCount", &CustomButton::ButtonsCount)
        .Field("parameters", &CustomButton::parameters)
        .Field("Result", &CustomButton::Result)
        .Field("CheckIcon", &CustomButton::CheckIcon)
        .Field("NeedCheckPossible", &CustomButton::NeedCheckPossible)
        .Field("ButtonsText", &CustomButton::ButtonsText)
        .Field("ButtonsResultText", &CustomButton::ButtonsResultText);
  }
};

// One line of a Conditions component.
struct MyStruct {
  std::string FirstParamName;
  int FirstParamValue = 0;
  // A line starts with More, so data that names no operation leaves that one in place.
  core::Operations Operation = core::Operations::More;
  int Value = 0;

  static void Describe(engine::TypeBuilder<MyStruct>& type) {
    type.Field("FirstParamName", &MyStruct::FirstParamName)
        .Field("FirstParamValue", &MyStruct::FirstParamValue)
        .Field("Operation", &MyStruct::Operation)
        .Field("Value", &MyStruct::Value);
  }
};

// Holds its lines as data only; no code in this class evaluates them.
class Conditions : public engine::Component {
 public:
  std::vector<MyStruct> MyStructs;

  static void Describe(engine::TypeBuilder<Conditions>& type) { type.Field("MyStructs", &Conditions::MyStructs); }

  // It never grants access.
  static bool CheckAccessable(int /*value*/) { return false; }
};

// A marker without fields. The empty Describe gives it the same static function as the other
// components have.
class ModulePictureComponent : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ModulePictureComponent>& /*type*/) {}
};

// A marker too: an object is told apart by having it, and what a click does is not decided here.
class StartButton : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<StartButton>& /*type*/) {}
};

// Holds no settings and runs no code of its own, so adding it to an object changes no resolution
// by itself.
class ScreenResolutionAdapter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ScreenResolutionAdapter>& /*type*/) {}
};

}  // namespace ui

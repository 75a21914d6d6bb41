#pragma once

#include "core/hero/parameter.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"

// The rows' components that only hold what their users fill in.
namespace narrative {

// The parameter a row stands for; the row reads it from here.
class ParameterGetSet : public engine::Component {
 public:
  engine::Asset<core::Parameter> Parameter;

  static void Describe(engine::TypeBuilder<ParameterGetSet>& type) {
    type.Field("Parameter", &ParameterGetSet::Parameter);
  }
};

// The three rows of a condition: a name, an operator and a value, without a slider.
template <class Row>
void DescribeConditionRow(engine::TypeBuilder<Row>& type) {
  type.Field("Rect", &Row::Rect)
      .Field("Icon", &Row::Icon)
      .Field("Name", &Row::Name)
      .Field("Operation", &Row::Operation)
      .Field("TextValue", &Row::TextValue);
}

class ParameterWithoutProgressComponent : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Operation;
  engine::Handle<engine::Label> TextValue;

  static void Describe(engine::TypeBuilder<ParameterWithoutProgressComponent>& type) { DescribeConditionRow(type); }
};

class RelationWithoutSlider : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Operation;
  engine::Handle<engine::Label> TextValue;

  static void Describe(engine::TypeBuilder<RelationWithoutSlider>& type) { DescribeConditionRow(type); }
};

class StatusWithoutSlider : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Operation;
  engine::Handle<engine::Label> TextValue;

  static void Describe(engine::TypeBuilder<StatusWithoutSlider>& type) { DescribeConditionRow(type); }
};

}  // namespace narrative

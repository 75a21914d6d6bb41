#pragma once

#include <optional>
#include <string>

#include "core/hero/parameter.h"
#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "ui/parameter_rows.h"

namespace ui {
class ParameterSliderComponent;
}

namespace narrative {

// Gives a label the font of the language in force; a missing label is ignored.
void ApplyLanguageFont(const engine::Handle<engine::Label>& label);

// A row whose slider is carried from the value before a change to the value after it. The consequence screens
// gather such rows while they build a page and start them once the page is in view.
class ISliderAnimation {
 public:
  virtual ~ISliderAnimation() = default;
  // paramTotal is where the slider ends (the value now), paramValue the change that led there: its sign gives the
  // direction. parameter is the row itself; without it the slider only jumps to the total.
  virtual void StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) = 0;
  virtual engine::Object* GetRowObject() = 0;
};

// The speed of every row's slider, in slider units a second, whatever the frame rate.
inline constexpr float kSliderUnitsPerSecond = 2;

// Where a moving slider stands after one more frame, or nothing once it has arrived, when it is set to the total
// exactly. It has arrived when it has passed the total, or when a step leaves it where it was because it stands at
// a bound of its range.
std::optional<float> NextSliderValue(float value, float total, bool rising, double frameSeconds, float minValue,
                                     float maxValue);

// The moving part that parameter and relation rows share: the slider they carry and the routine that carries it.
class SliderAnimation : public engine::Component, public ISliderAnimation {
 public:
  // The row's own object, which GetRowObject gives.
  engine::Handle<engine::Object> Parameter;
  engine::Handle<engine::Slider> AnimatedSlider;

  static void Describe(engine::TypeBuilder<SliderAnimation>& type);

  // Does nothing when the slider's range is the single value paramTotal.
  void StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) override;
  engine::Object* GetRowObject() override { return Parameter.TryGet(); }

 private:
  engine::Routine MoveSlider(bool hasRow, float total, bool rising);
};

// Whether a parameter's slider is the two-sided one: a range symmetric about 0.
bool UsesTwoSidedSlider(const core::Parameter& parameter);

// One parameter on a consequence page, in a chapter book or a window: its icon, name, value and segment, and a
// slider that is one-sided or symmetric about 0 as the parameter's range asks. Death and the heir have no slider.
// The windows fill it through the one row fill of the interface's floor.
class ParameterComponent : public SliderAnimation, public ui::IParameterRow {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Image> ArrowImg;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Object> ActiveSlider;
  engine::Handle<engine::Object> SimpleSlider;
  engine::Handle<engine::Object> TwoSideSlider;
  engine::Handle<engine::Label> TextValue;
  engine::Handle<engine::Label> Descr;
  engine::Asset<engine::Picture> PossitiveArrow;
  engine::Asset<engine::Picture> NegativeArrow;

  static void Describe(engine::TypeBuilder<ParameterComponent>& type);

  // Takes the slider of ActiveSlider first.
  void StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) override;
  engine::Object* GetRowObject() override;

  // Chooses the two-sided or the simple slider object and keeps it as ActiveSlider, without showing or hiding
  // either; a parameter with a segment strip gets a copy of it under the chosen slider on every call.
  engine::Object* GetActiveSlider(const core::Parameter& parameter);
  void SetMinMaxValues(engine::Object* sliderObject, float minValue, float maxValue) const;
  // The negative arrow for a change below 1, so a change of 0 points down.
  const engine::Asset<engine::Picture>& GetParameterArrow(int value) const;
  std::string CheckSegment(const core::Parameter& component, int value) const;
  void CreateScale(const core::Parameter& parameter, ui::ParameterSliderComponent& sliderComponent);
  // Fills the row from its ParameterGetSet with the hero's present value, as the chapter books show it.
  void ConfigureParameterComponent();
  void ChangeLanguageEventHandler();

  const core::Parameter* ShownParameter() const { return _parameter.Get(); }

  // ---- ui::IParameterRow
  const core::Parameter* RowParameter() const override { return AuthoredParameter(); }
  engine::Slider* ChooseSlider(const core::Parameter& parameter) override;
  engine::Slider* PresetSlider() override;
  engine::Image* RowIcon() override { return Icon.TryGet(); }
  engine::Label* RowName() override { return Name.TryGet(); }
  engine::Label* RowValue() override { return TextValue.TryGet(); }
  engine::Label* RowSegment() override { return Descr.TryGet(); }

 protected:
  void OnCreate() override;

 private:
  const core::Parameter* AuthoredParameter() const;

  engine::Asset<core::Parameter> _parameter;
};

// One relation on a consequence page: the character's portrait, the change, the relation now and its slider.
class RelationComponent : public SliderAnimation {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Current;
  engine::Handle<engine::Slider> Slider;
  // The change the row shows.
  int Value = 0;

  static void Describe(engine::TypeBuilder<RelationComponent>& type);

  // Takes the slider of Slider first.
  void StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) override;
  engine::Object* GetRowObject() override;

 protected:
  void OnEnable() override;
};

// One status on a consequence page. It shows the status before the answer first; its animation, authored with the
// row, turns the text to the new one.
class StatusComponent : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Rect;
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Label> Name;
  engine::Handle<engine::Label> Value;
  // The term of the new status.
  std::string NewValue;

  static void Describe(engine::TypeBuilder<StatusComponent>& type);
  void ChangeStatusText();

 protected:
  void OnEnable() override;
};

}  // namespace narrative

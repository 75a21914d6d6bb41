/*
 * Fills the parameter, relation and status rows and moves their sliders from the old value to the
 * new one. A parameter row picks one of its two sliders from the parameter's range, and the row's
 * StartSliderAnimation points AnimatedSlider at the right slider before handing over to the shared
 * SliderAnimation. That starts a routine which steps the slider once a frame through
 * NextSliderValue and finishes by writing the exact total. Texts are translated from keys when
 * they are set, so the parameter row sets its name and description again when the language
 * changes.
 */
#include "narrative/consequences/rows.h"

#include <algorithm>
#include <cmath>

#include "core/events.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "engine/base/error.h"
#include "engine/world/content_access.h"
#include "engine/world/object.h"
#include "engine/world/templates.h"
#include "engine/world/world.h"
#include "narrative/consequences/row_fields.h"
#include "ui/holders.h"
#include "ui/layout_widgets.h"

namespace narrative {

void ApplyLanguageFont(const engine::Handle<engine::Label>& label) {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(label.TryGet());
}

// Gives the slider's value for the next frame, or nothing once it should stop. The value may step
// past the total: rising to 5 in steps of 0.5, 4.8 becomes 5.3, the next call returns nothing, and
// MoveSlider then writes 5.
std::optional<float> NextSliderValue(float value, float total, bool rising, double frameSeconds, float minValue,
                                     float maxValue) {
  if (rising ? value > total : value < total) return std::nullopt;
  const float step = kSliderUnitsPerSecond * static_cast<float>(frameSeconds);
  // std::clamp needs its lower bound first, so the bounds are sorted in case the slider's range is
  // given in reverse.
  const float next =
      std::clamp(rising ? value + step : value - step, std::min(minValue, maxValue), std::max(minValue, maxValue));
  // A slider pressed against the end of its range can never pass a total that lies at or beyond
  // that end; without this check the routine would run forever.
  if (next == value) return std::nullopt;
  return next;
}

// ---- SliderAnimation

void SliderAnimation::Describe(engine::TypeBuilder<SliderAnimation>& type) {
  type.Field("Parameter", &SliderAnimation::Parameter).Field("slider", &SliderAnimation::AnimatedSlider);
}

void SliderAnimation::StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) {
  const engine::Slider* moved = AnimatedSlider.Get();
  const auto total = static_cast<float>(paramTotal);
  // A range that consists of the total alone leaves the slider nowhere to move.
  if (moved->MinValue == total && moved->MaxValue == total) return;
  // The sign of the change picks the direction: 1 or more rises, 0 or less falls.
  StartRoutine(MoveSlider(parameter != nullptr, total, paramValue >= 1));
}

// Without a row the loop is skipped and the slider jumps straight to the total.
engine::Routine SliderAnimation::MoveSlider(bool hasRow, float total, bool rising) {
  while (hasRow) {
    // The handle is resolved again on every pass, because the slider may have gone away while the
    // routine waited for the next frame.
    engine::Slider* moved = AnimatedSlider.TryGet();
    if (moved == nullptr) co_return;
    const std::optional<float> next =
        NextSliderValue(moved->Value, total, rising, GetWorld().DeltaTime(), moved->MinValue, moved->MaxValue);
    if (!next) break;
    moved->SetValue(*next);
    co_await engine::NextFrame();
  }
  // The loop can stop past the total or short of it, so the exact value is written last.
  if (engine::Slider* moved = AnimatedSlider.TryGet()) moved->SetValue(total);
}

// ---- ParameterComponent

bool UsesTwoSidedSlider(const core::Parameter& parameter) {
  // True only for a range that is symmetric around zero: -10 to 10 qualifies, while 0 to 10 and -5
  // to 10 get the simple slider.
  return parameter.MinValue < 0 && parameter.MaxValue == std::fabs(parameter.MinValue);
}

namespace {

bool HasNoSlider(const core::Parameter& parameter) {
  return parameter.ParameterName == core::ParametersList::Death ||
         parameter.ParameterName == core::ParametersList::Heir;
}

// Hidden children are searched too, since OnCreate looks the slider up before it shows the object
// that holds it.
engine::Slider* SliderOf(engine::Object* sliderObject) {
  return sliderObject != nullptr ? sliderObject->GetComponentInChildren<engine::Slider>(/*includeHidden=*/true)
                                 : nullptr;
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* found = label.TryGet()) found->Text = std::move(text);
}

}  // namespace

void ParameterComponent::Describe(engine::TypeBuilder<ParameterComponent>& type) {
  type.Base<SliderAnimation>()
      .Field("Rect", &ParameterComponent::Rect)
      .Field("Icon", &ParameterComponent::Icon)
      .Field("ArrowImg", &ParameterComponent::ArrowImg)
      .Field("Name", &ParameterComponent::Name)
      .Field("ActiveSlider", &ParameterComponent::ActiveSlider)
      .Field("SimpleSlider", &ParameterComponent::SimpleSlider)
      .Field("TwoSideSlider", &ParameterComponent::TwoSideSlider)
      .Field("TextValue", &ParameterComponent::TextValue)
      .Field("Descr", &ParameterComponent::Descr)
      .Field("PossitiveArrow", &ParameterComponent::PossitiveArrow)
      .Field("NegativeArrow", &ParameterComponent::NegativeArrow)
      .Method("ConfigureParameterComponent", &ParameterComponent::ConfigureParameterComponent)
      .Method("ChangeLanguageEventHandler", &ParameterComponent::ChangeLanguageEventHandler);
}

// Reads the ParameterGetSet on the row's own object; null when there is no such component, which
// ChangeLanguageEventHandler skips and ConfigureParameterComponent treats as an error.
const core::Parameter* ParameterComponent::AuthoredParameter() const {
  const auto* holder = GetObject().GetComponent<ParameterGetSet>();
  return holder != nullptr ? holder->Parameter.Get() : nullptr;
}

// Prepares the row from the parameter its holder already has. One slider is shown and the other
// hidden, or both are hidden for Death and Heir; without a parameter the sliders stay as they were
// authored, and only the listener and the fonts are set up.
void ParameterComponent::OnCreate() {
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  if (const auto* holder = GetObject().GetComponent<ParameterGetSet>()) _parameter = holder->Parameter;
  if (const core::Parameter* parameter = _parameter.Get()) {
    if (HasNoSlider(*parameter)) {
      SetShown(SimpleSlider, false);
      SetShown(TwoSideSlider, false);
    } else {
      const bool twoSided = UsesTwoSidedSlider(*parameter);
      ActiveSlider = twoSided ? TwoSideSlider : SimpleSlider;
      AnimatedSlider = SliderOf(ActiveSlider.TryGet());
      SetShown(ActiveSlider, true);
      SetShown(twoSided ? SimpleSlider : TwoSideSlider, false);
      SetMinMaxValues(ActiveSlider.TryGet(), parameter->MinValue, parameter->MaxValue);
    }
  }
  ApplyLanguageFont(Name);
  ApplyLanguageFont(TextValue);
  ApplyLanguageFont(Descr);
}

void ParameterComponent::StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) {
  // GetActiveSlider may have switched ActiveSlider since OnCreate, so the slider to move is looked
  // up again at each start.
  AnimatedSlider = SliderOf(ActiveSlider.TryGet());
  SliderAnimation::StartSliderAnimation(parameter, paramTotal, paramValue);
}

engine::Object* ParameterComponent::GetRowObject() {
  Parameter = &GetObject();
  return &GetObject();
}

// Chooses the slider object by the parameter's range and, when the parameter names a ScalePrefab,
// builds that scale inside the strip. Each call instantiates the scale anew, so call it once per
// filling of a row and use PresetSlider to reach the slider afterwards.
engine::Object* ParameterComponent::GetActiveSlider(const core::Parameter& parameter) {
  ActiveSlider = UsesTwoSidedSlider(parameter) ? TwoSideSlider : SimpleSlider;
  engine::Object* chosen = ActiveSlider.TryGet();
  if (chosen != nullptr && !parameter.ScalePrefab.empty()) {
    if (auto* strip = chosen->GetComponentInChildren<ui::ParameterSliderComponent>(/*includeHidden=*/true)) {
      CreateScale(parameter, *strip);
    }
  }
  return chosen;
}

engine::Slider* ParameterComponent::ChooseSlider(const core::Parameter& parameter) {
  return SliderOf(GetActiveSlider(parameter));
}

// Takes the slider of ActiveSlider as it stands, without choosing again or building a scale.
engine::Slider* ParameterComponent::PresetSlider() { return SliderOf(ActiveSlider.TryGet()); }

void ParameterComponent::SetMinMaxValues(engine::Object* sliderObject, float minValue, float maxValue) const {
  if (engine::Slider* range = SliderOf(sliderObject)) {
    range->MinValue = minValue;
    range->MaxValue = maxValue;
  }
}

// Takes the change, not the resulting value; a change of 0 gets the negative arrow, in line with
// the direction the slider moves.
const engine::Asset<engine::Picture>& ParameterComponent::GetParameterArrow(int value) const {
  return value >= 1 ? PossitiveArrow : NegativeArrow;
}

// A value that has no segment term gives an empty description.
std::string ParameterComponent::CheckSegment(const core::Parameter& component, int value) const {
  const std::optional<std::string> term = core::SegmentTerm(component, value);
  return term ? core::Translate(GetWorld(), *term) : std::string();
}

void ParameterComponent::CreateScale(const core::Parameter& parameter, ui::ParameterSliderComponent& sliderComponent) {
  engine::ContentTrees* trees = engine::ContentAccess::Of(GetWorld()).Trees;
  if (trees == nullptr) throw engine::NullReferenceError();
  trees->Instantiate(GetWorld(), parameter.ScalePrefab, &sliderComponent.ScaleContainer->GetObject());
}

// Fills the row with the hero's present value, with no animation. It needs a ParameterGetSet that
// already holds its parameter and throws otherwise.
void ParameterComponent::ConfigureParameterComponent() {
  const core::Parameter* parameter = AuthoredParameter();
  if (parameter == nullptr) throw engine::NullReferenceError();
  const core::ParametersManager& hero = *core::ParametersManager::Instance();
  engine::Object* chosen = GetActiveSlider(*parameter);
  // The range goes on before SetValue below, so that the value is placed within this parameter's
  // limits and not the authored ones.
  SetMinMaxValues(chosen, parameter->MinValue, parameter->MaxValue);
  if (engine::Image* icon = Icon.TryGet()) icon->SetPicture(parameter->Icon);
  // Death shows no number, though its slider still receives the value.
  const bool death = parameter->ParameterName == core::ParametersList::Death;
  SetText(TextValue, death ? std::string() : std::to_string(hero.GetParameterValue(*parameter)));
  if (engine::Slider* range = SliderOf(chosen)) range->SetValue(static_cast<float>(hero.GetParameterValue(*parameter)));
  SetText(Name, core::Translate(GetWorld(), engine::EnumName(parameter->ParameterName)));
  // The holder may have been filled only after OnCreate ran, in which case the parameter is picked
  // up here; one that is already known is kept.
  if (!_parameter) _parameter = GetObject().GetComponent<ParameterGetSet>()->Parameter;
  SetText(Descr, CheckSegment(*_parameter.Get(), hero.GetParameterValue(*_parameter.Get())));
  // The book reads the row's size as soon as it is filled.
  ui::LayoutRecalculator::PlaceNow(GetObject());
}

// Only the translated texts are renewed; the number in TextValue reads the same in every language.
void ParameterComponent::ChangeLanguageEventHandler() {
  if (const core::Parameter* parameter = AuthoredParameter()) {
    SetText(Name, core::Translate(GetWorld(), engine::EnumName(parameter->ParameterName)));
  }
  if (const core::Parameter* shown = _parameter.Get()) {
    SetText(Descr, CheckSegment(*shown, core::ParametersManager::Instance()->GetParameterValue(*shown)));
  }
}

// ---- RelationComponent

void RelationComponent::Describe(engine::TypeBuilder<RelationComponent>& type) {
  type.Base<SliderAnimation>()
      .Field("Rect", &RelationComponent::Rect)
      .Field("Icon", &RelationComponent::Icon)
      .Field("Name", &RelationComponent::Name)
      .Field("Current", &RelationComponent::Current)
      .Field("Slider", &RelationComponent::Slider)
      .Field("Value", &RelationComponent::Value);
}

void RelationComponent::StartSliderAnimation(ISliderAnimation* parameter, int paramTotal, int paramValue) {
  // A relation row has a single slider, so there is nothing to choose; it still has to be set
  // before the base call, which reads AnimatedSlider.
  AnimatedSlider = Slider;
  SliderAnimation::StartSliderAnimation(parameter, paramTotal, paramValue);
}

engine::Object* RelationComponent::GetRowObject() {
  Parameter = &GetObject();
  return &GetObject();
}

void RelationComponent::OnEnable() {
  ApplyLanguageFont(Name);
  ApplyLanguageFont(Current);
}

// ---- StatusComponent

void StatusComponent::Describe(engine::TypeBuilder<StatusComponent>& type) {
  type.Field("Rect", &StatusComponent::Rect)
      .Field("Icon", &StatusComponent::Icon)
      .Field("Name", &StatusComponent::Name)
      .Field("Value", &StatusComponent::Value)
      .Field("NewValue", &StatusComponent::NewValue)
      .Method("ChangeStatusText", &StatusComponent::ChangeStatusText);
}

// NewValue holds a translation key, not finished text, and is translated at the moment of the
// call; until then Value keeps its earlier text.
void StatusComponent::ChangeStatusText() { SetText(Value, core::Translate(GetWorld(), NewValue)); }

void StatusComponent::OnEnable() {
  ApplyLanguageFont(Name);
  ApplyLanguageFont(Value);
}

}  // namespace narrative

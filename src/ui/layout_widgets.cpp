/*
 * Drives small interface behaviours: layout on demand, sizes kept in ratio or in step, two-way
 * slider bars, fades, spins and a popup that a tap beside it closes. Describe methods register
 * members by name, Start or OnCreate settles handles and the starting state, and Update does the
 * per-frame work where there is any. The arithmetic sits in free functions that touch no
 * component; the methods apply their results to rectangles. RelationPopup and InvisibleBGCtrl work
 * as a pair: the popup builds the background and passes itself to it, and a click there comes back
 * as hide.
 */
#include "ui/layout_widgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/error.h"
#include "engine/ui/ui_system.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace ui {

// ---- LayoutRecalculator

void LayoutRecalculator::RunLayoutPasses(engine::LayoutGroup& layout) {
  for (int axis = 0; axis < 2; ++axis) {
    layout.CalculateLayout(axis);
    layout.SetLayout(axis);
  }
}

void LayoutRecalculator::PlaceNow(engine::Object& object) { engine::UiSystem::PlaceNow(object); }

void LayoutRecalculator::UpdateAllCanvases() const { engine::UiSystem::Of(GetWorld()).Layout(GetWorld()); }

void LayoutRecalculator::RecalculateLayout(const std::vector<engine::Object*>& parameterPanels) {
  for (engine::LayoutGroup* group : GetObject().GetComponentsInChildren<engine::LayoutGroup>(/*includeHidden=*/true)) {
    // The passes settle the group's sizes first; only then is its own object placed, so the
    // placement works from the new figures.
    RunLayoutPasses(*group);
    PlaceNow(group->GetObject());
  }
  for (engine::Object* panel : parameterPanels) {
    // An empty entry is skipped, so a caller may pass a list with gaps.
    if (panel == nullptr) continue;
    if (auto* vertical = panel->GetComponent<engine::VerticalLayoutGroup>()) {
      RunLayoutPasses(*vertical);
      PlaceNow(*panel);
    }
    if (auto* horizontal = panel->GetComponent<engine::HorizontalLayoutGroup>()) {
      RunLayoutPasses(*horizontal);
      PlaceNow(*panel);
    }
  }
  // Comes last, once the groups and panels have their final sizes.
  PlaceNow(GetObject());
}

// ---- AutoscaleSizeUI

engine::Vec2 AutoscaledSize(engine::Vec2 size, bool scaleOnHeight, float scaleXonY) {
  // The ratio multiplies whichever side is kept, so its meaning turns with the flag. With 1.5, a
  // size of 10 by 40 becomes 60 by 40 when the height is kept, and 10 by 15 when the width is.
  if (scaleOnHeight) return {size.Y * scaleXonY, size.Y};
  return {size.X, size.X * scaleXonY};
}

// The strings are the names the scenes use, so a member renamed in code must keep its string here.
void AutoscaleSizeUI::Describe(engine::TypeBuilder<AutoscaleSizeUI>& type) {
  type.Field("scaleOnHeight", &AutoscaleSizeUI::scaleOnHeight)
      .Field("scaleXonY", &AutoscaleSizeUI::scaleXonY)
      .Field("rescaleChildren", &AutoscaleSizeUI::rescaleChildren)
      .Method("Rescale", &AutoscaleSizeUI::Rescale)
      .Method("RescaleChildrens", &AutoscaleSizeUI::RescaleChildrens)
      .Method("Recalculate", &AutoscaleSizeUI::Recalculate);
}

// Reads the current size and writes it back with one side replaced. The kept side does not change,
// so calling it again gives the same result.
void AutoscaleSizeUI::Rescale() {
  auto* rect = GetObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) throw engine::Error("{}: there is no rectangle to keep in ratio", Path());
  rect->SetSize(AutoscaledSize(rect->Size(), scaleOnHeight, scaleXonY));
}

void AutoscaleSizeUI::RescaleChildrens() {
  // The flag is read on every level, so a child that has it off is still resized by its parent but
  // ends the descent there.
  if (!rescaleChildren) return;
  for (engine::Object* child : GetObject().Children()) {
    auto* scaler = child->GetComponent<AutoscaleSizeUI>();
    // Once the flag is on, every direct child needs the component. Children earlier in the order
    // have already been resized when this throws.
    if (scaler == nullptr) throw engine::Error("{}: a child to rescale has no AutoscaleSizeUI", child->Path());
    scaler->Rescale();
    scaler->RescaleChildrens();
  }
}

// This object goes first, then the tree below it; each child works from its own flags and ratio,
// not from this one's.
void AutoscaleSizeUI::Recalculate() {
  Rescale();
  RescaleChildrens();
}

// ---- SizeRepeater

void SizeRepeater::Describe(engine::TypeBuilder<SizeRepeater>& type) {
  type.Field("target", &SizeRepeater::target)
      .Field("rect", &SizeRepeater::rect)
      .Method("UpdateSize", &SizeRepeater::UpdateSize);
}

void SizeRepeater::Start() {
  // Replaces whatever the scene stored in rect: the rectangle resized is this object's own.
  rect = GetObject().GetComponent<engine::RectTransform>();
  // Without a target the rectangle repeats its own size, which leaves it as it is.
  if (!target) target = rect;
}

void SizeRepeater::UpdateSize() const {
  // Runs every frame, so a missing rectangle on either side means no change rather than an error.
  if (!rect || !target) return;
  rect->SetSize(target->Size());
}

// ---- SliderSwitcher

TwoWayBar TwoWayBarOf(float minValue, float maxValue, float value) {
  // The full width stands for the whole range, so the two ends must differ. From -10 to 10 a unit
  // is 205 / 20 = 10.25 wide: a value of 4 gives 41 unflipped, and -4 gives 41 flipped.
  const float perUnit = kTwoWayBarSpan / (maxValue - minValue);
  if (value > 0) return {perUnit * value, false};
  // The minus makes the width of a negative value positive; the direction travels in the flag
  // alone. Zero lands here too, with no width to show.
  return {-(perUnit * value), true};
}

void SliderSwitcher::Describe(engine::TypeBuilder<SliderSwitcher>& type) {
  type.Field("_slider", &SliderSwitcher::_slider)
      .Field("_sliderSize", &SliderSwitcher::_sliderSize)
      .Method("UpdateSliderSense", &SliderSwitcher::UpdateSliderSense);
}

// Reads the slider afresh on each call, so changes to its range or value show at the next one. The
// slider handle must be set, and the slider must have a fill.
void SliderSwitcher::UpdateSliderSense() {
  engine::Slider& slider = *_slider;
  engine::RectTransform* fill = slider.FillRect.TryGet();
  if (fill == nullptr) throw engine::Error("{}: the slider has no fill to draw", Path());
  const TwoWayBar bar = TwoWayBarOf(slider.MinValue, slider.MaxValue, slider.Value);
  _sliderSize = kTwoWayBarSpan / (slider.MaxValue - slider.MinValue);
  // Turned back first every frame, so that the flip never adds up.
  fill->Rotation = 0;
  const engine::Object* area = fill->GetObject().Parent();
  const auto* areaRect = area != nullptr ? area->GetComponent<engine::RectTransform>() : nullptr;
  if (areaRect != nullptr) fill->Pivot = {areaRect->AnchoredPosition.X, fill->Pivot.Y};
  // Half a turn swaps the side the bar extends to, so the width set below can stay positive.
  if (bar.Flipped) fill->Rotation = 180;
  fill->SetSizeAlong(0, bar.Width);
}

// ---- ObjectiveContainerBehaviour

void ObjectiveContainerBehaviour::Describe(engine::TypeBuilder<ObjectiveContainerBehaviour>& type) {
  type.Field("Container", &ObjectiveContainerBehaviour::Container);
}

void ObjectiveContainerBehaviour::Start() {
  // An unset container counts as empty. The check is made once, at the start; rows added later do
  // not bring the object back by themselves.
  const bool hasRows = Container && Container->GetObject().ChildCount() > 0;
  GetObject().SetActive(hasRows);
}

// ---- PanelHideAnimator

void PanelHideAnimator::Describe(engine::TypeBuilder<PanelHideAnimator>& type) {
  type.Field("AlphaSpeed", &PanelHideAnimator::AlphaSpeed)
      .Field("_canvasGroup", &PanelHideAnimator::_canvasGroup)
      .Method("HidePanel", &PanelHideAnimator::HidePanel);
}

void PanelHideAnimator::HidePanel() {
  // Looked up on every call, so a group added after the scene was loaded is found as well.
  _canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) throw engine::Error("{}: there is no canvas group to fade", Path());
  StartRoutine(Fade());
}

// The handle is tested again after every wait, so the routine ends when the canvas group has gone
// instead of reaching through an empty handle.
engine::Routine PanelHideAnimator::Fade() {
  // The alpha stops at 0 and the routine goes on holding it there until the panel goes.
  while (_canvasGroup && _canvasGroup->Alpha >= 0) {
    // The step is per frame, not per second: at 0.05 a fully opaque panel takes about 20 frames,
    // whatever their length.
    _canvasGroup->Alpha = std::max(0.0F, _canvasGroup->Alpha - AlphaSpeed);
    co_await engine::NextFrame();
  }
}

// ---- Rotate and Rotation

void Rotate::Describe(engine::TypeBuilder<Rotate>& type) { type.Field("angle", &Rotate::angle); }

// Takes degrees: 60 gives 0.5, 90 gives about 0, and 120 gives -0.5, which draws the object
// mirrored at half width.
float SpinWidthScale(float degrees) { return std::cos(degrees * std::numbers::pi_v<float> / 180); }

void Rotate::Start() {
  // The spin starts from the object's look: unturned, unless it is drawn mirrored.
  if (const auto* rect = GetObject().GetComponent<engine::RectTransform>()) angle = rect->Scale.X < 0 ? 180.0F : 0.0F;
}

// A full turn takes 360 / 100 = 3.6 seconds at any frame rate. The horizontal scale is
// overwritten, not multiplied, so the widest look is a scale of 1 whatever the scene gave.
void Rotate::Update() {
  angle += static_cast<float>(GetWorld().DeltaTime()) * kDegreesPerSecond;
  if (auto* rect = GetObject().GetComponent<engine::RectTransform>()) rect->Scale.X = SpinWidthScale(angle);
}

void Rotation::Describe(engine::TypeBuilder<Rotation>& type) { type.Field("RotateVector", &Rotation::RotateVector); }

void Rotation::Update() {
  auto* rect = GetObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  // The step adds the z part of the current turn as a quaternion, sin(turn / 2), to the fixed one, so the spin
  // quickens and slows a little as it goes round.
  const float quaternionZ = std::sin(rect->Rotation * std::numbers::pi_v<float> / 360);
  // With RotateVector 2, a turn of 180 adds sin(90°) = 1 and steps by 3 degrees, while a turn of
  // 540 adds -1 and steps by 1. The step is per frame and takes no account of frame time.
  rect->Rotation += quaternionZ + RotateVector;
}

// ---- SpriteOutline

void SpriteOutline::Describe(engine::TypeBuilder<SpriteOutline>& type) {
  type.Field("color", &SpriteOutline::color)
      .Field("Sensitivity", &SpriteOutline::Sensitivity)
      .Field("EnableOutline", &SpriteOutline::EnableOutline)
      .Field("OutlineThickness", &SpriteOutline::OutlineThickness);
}

// ---- GameTag and DestroyGameObject

void GameTag::Describe(engine::TypeBuilder<GameTag>& type) {
  type.Field("_gameTag", &GameTag::_gameTag).Field("_gameTagText", &GameTag::_gameTagText);
}

void GameTag::Start() {
  // The handle may be empty, in which case there is nothing to hide.
  if (engine::Object* tag = _gameTag.TryGet()) tag->SetActive(false);
}

void DestroyGameObject::Describe(engine::TypeBuilder<DestroyGameObject>& type) {
  type.Method("DestroyGO", &DestroyGameObject::DestroyGO);
}

void DestroyGameObject::DestroyGO() { GetWorld().Destroy(GetObject()); }

// ---- RelationPopup

void RelationPopup::Describe(engine::TypeBuilder<RelationPopup>& type) {
  type.Field("_shouldStartVisible", &RelationPopup::_shouldStartVisible)
      .Field("_myGameObj", &RelationPopup::_myGameObj)
      .Field("_invisibleBg", &RelationPopup::_invisibleBg)
      .Field("Parent", &RelationPopup::Parent)
      .Method("Show", &RelationPopup::Show)
      .Method("hide", &RelationPopup::hide)
      .Method("setupInvisibleBG", &RelationPopup::setupInvisibleBG);
}

// The order matters: hide works through the two handles, so the background must exist and
// _myGameObj must be set before a popup that starts hidden is switched off.
void RelationPopup::OnCreate() {
  setupInvisibleBG();
  _myGameObj = &GetObject();
  if (!_shouldStartVisible) hide();
}

// Keeps the background in step when the popup is switched on by something other than Show.
void RelationPopup::OnEnable() {
  if (engine::Object* background = _invisibleBg.TryGet()) background->SetActive(true);
}

void RelationPopup::setupInvisibleBG() {
  engine::Object& popup = GetObject();
  engine::Object* parent = popup.Parent();
  if (parent == nullptr) throw engine::Error("{}: the popup needs a parent to lay its background under", Path());
  // Taken before the background exists, since it is the place the background will take over.
  const std::size_t at = popup.SiblingIndex();
  engine::Object& background = GetWorld().CreateObject("InvisibleBG", parent);
  background.AddComponent<engine::RectTransform>()->Stretch();
  // Transparent, but it catches the pointer.
  background.AddComponent<engine::Image>()->Tint = {1, 1, 1, 0};
  // Gives the background its way back to this popup; without it a click would find nothing to
  // close.
  background.AddComponent<InvisibleBGCtrl>()->setParentCtrl(this);
  // Taking the popup's old index moves the popup one further on, so it draws above the background.
  // A popup at index 2 ends at 3, with the background at 2.
  background.SetSiblingIndex(at);
  _invisibleBg = &background;
}

void RelationPopup::Show() {
  if (engine::Object* popup = _myGameObj.TryGet()) popup->SetActive(true);
  if (engine::Object* background = _invisibleBg.TryGet()) background->SetActive(true);
  // This is the Parent field set from outside, not the parent in the object tree that holds the
  // background.
  if (engine::Object* parent = Parent.TryGet()) parent->SetActive(false);
}

void RelationPopup::hide() {
  // The background goes off together with the popup, as it would otherwise go on catching taps
  // meant for what lies beneath.
  for (const engine::Handle<engine::Object>* each : {&_myGameObj, &_invisibleBg, &Parent}) {
    if (engine::Object* object = each->TryGet()) object->SetActive(false);
  }
}

void InvisibleBGCtrl::Describe(engine::TypeBuilder<InvisibleBGCtrl>& type) {
  type.Field("_parentCtrl", &InvisibleBGCtrl::_parentCtrl);
}

void InvisibleBGCtrl::setParentCtrl(RelationPopup* ctrl) { _parentCtrl = ctrl; }

// The popup is held by handle, so a click that comes when it no longer exists does nothing.
void InvisibleBGCtrl::OnPointerClick(const engine::PointerEvent& /*event*/) {
  if (RelationPopup* popup = _parentCtrl.TryGet()) popup->hide();
}

}  // namespace ui

/*
 * Registers keyboard and gamepad navigation for authored controls by handing them to the input
 * manager. The Describe functions bind fields and methods to the names scene data uses; the
 * OnCreate hooks then act on the filled-in fields. The list builder waits across frames for the
 * manager, whereas the slider builder needs it at creation. Afterwards the slider's two callbacks
 * switch context through the manager.
 */
#include "input/builders.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/world/object.h"
#include "input/control_items.h"
#include "input/input_action_ids.h"
#include "input/tirel_input_manager.h"

namespace input {

void ControlItemInfo::Describe(engine::TypeBuilder<ControlItemInfo>& type) {
  // World::Instantiate copies described fields, so a field left out here would not reach a copy.
  type.Field("button", &ControlItemInfo::button)
      .Field("orderIndex", &ControlItemInfo::orderIndex)
      .Field("inputAction", &ControlItemInfo::inputAction)
      .Field("useEffectsOnHotkey", &ControlItemInfo::useEffectsOnHotkey);
}

// ---- TirelControlItemsBuilder

void TirelControlItemsBuilder::Describe(engine::TypeBuilder<TirelControlItemsBuilder>& type) {
  type.Field("buildHorizontalNavigation", &TirelControlItemsBuilder::buildHorizontalNavigation)
      .Field("buildVerticalNavigation", &TirelControlItemsBuilder::buildVerticalNavigation)
      .Field("contextName", &TirelControlItemsBuilder::contextName)
      .Field("buttons", &TirelControlItemsBuilder::buttons);
}

void TirelControlItemsBuilder::OnCreate() { StartRoutine(TryToBuild()); }

// Missing controls are logged and skipped, and the rest are still built. Entries added to the list
// after this has run get no control item.
engine::Routine TirelControlItemsBuilder::TryToBuild() {
  while (TirelInputManager::Instance() == nullptr) co_await engine::NextFrame();
  TirelInputManager& manager = *TirelInputManager::Instance();
  int from = 0;
  int to = 0;
  for (const ControlItemInfo& entry : buttons) {
    // Both bounds start at 0, so the range always includes 0: indices 3 and 5 give 0 to 5, while
    // -1 and 2 give -1 to 2. An entry whose control is missing still widens the range.
    from = std::min(from, entry.orderIndex);
    to = std::max(to, entry.orderIndex);
    engine::Object* object = entry.button.TryGet();
    if (object == nullptr) {
      engine::LogError("{}: a control of the context '{}' is missing", Path(), contextName);
      continue;
    }
    manager.CreateTirelControlItemForButton(*object, contextName, entry.orderIndex, entry.inputAction);
  }
  // A row wins over a column when both are asked for.
  if (buildHorizontalNavigation) {
    // Linking comes after the loop, once the items exist and the range is final.
    manager.BuildHorizontalNavigationForContext(contextName, from, to);
  } else if (buildVerticalNavigation) {
    manager.BuildVerticalNavigationForContext(contextName, from, to);
  }
}

// ---- SliderBuilder

void SliderBuilder::Describe(engine::TypeBuilder<SliderBuilder>& type) {
  type.Field("sliderProxy", &SliderBuilder::sliderProxy)
      .Field("slider", &SliderBuilder::slider)
      .Method("SelectSliderKnob", &SliderBuilder::SelectSliderKnob)
      .Method("MoveBackFromSlider", &SliderBuilder::MoveBackFromSlider);
}

// If the manager, proxy or slider is missing, nothing is registered and there is no later attempt.
void SliderBuilder::OnCreate() {
  TirelInputManager* manager = TirelInputManager::Instance();
  engine::Button* proxy = sliderProxy.TryGet();
  engine::Slider* knob = slider.TryGet();
  if (manager == nullptr || proxy == nullptr || knob == nullptr) {
    engine::LogError("{}: a slider's navigation needs the input manager, its proxy button and its slider", Path());
    return;
  }
  _proxyClick = proxy->OnClick.AddListener([this] { SelectSliderKnob(); });
  manager->CreateTirelControlItemForButton(proxy->GetObject(), "Pause", 100, 0, false);
  manager->CreateTirelControlItemForButton(knob->GetObject(), "MouseSpeedSlider", 0, 0);
  // The hotkey sits on the slider's own object, and its context, action and callback are set
  // before the manager receives it.
  auto* back = knob->GetObject().AddComponent<TirelHotkeyItem>();
  back->targetContext = "MouseSpeedSlider";
  back->inputAction = InputActionIds::UICancel;
  _back = back->callback.AddListener([this] { MoveBackFromSlider(); });
  manager->AddHotkeyToContext(back);
}

// Looks the manager up on each call, and does nothing when there is none.
void SliderBuilder::SelectSliderKnob() {
  if (TirelInputManager* manager = TirelInputManager::Instance()) {
    manager->ActivateContext("MouseSpeedSlider", SelectOnSwitch::Default);
  }
}

// Names no context to return to; that choice is left to the manager.
void SliderBuilder::MoveBackFromSlider() {
  if (TirelInputManager* manager = TirelInputManager::Instance()) manager->PressedCancelButton();
}

// ---- NintendoSwitchLayoutHelper

void NintendoSwitchLayoutHelper::Describe(engine::TypeBuilder<NintendoSwitchLayoutHelper>& type) {
  // These texts are only described here; the class overrides no hook that would apply a layout.
  type.Field("mapCategory", &NintendoSwitchLayoutHelper::mapCategory)
      .Field("normalLayout", &NintendoSwitchLayoutHelper::normalLayout)
      .Field("switchLayout", &NintendoSwitchLayoutHelper::switchLayout);
}

}  // namespace input

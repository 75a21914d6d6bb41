#pragma once

#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// One control of a builder's list.
struct ControlItemInfo {
  engine::Handle<engine::Object> button;
  int orderIndex = 0;
  int inputAction = 0;
  // Authored, and read by nothing.
  bool useEffectsOnHotkey = false;

  static void Describe(engine::TypeBuilder<ControlItemInfo>& type);
};

// Makes control items of one context from an authored list of controls and links them in a row or a column, so
// that a screen needs no code for keyboard and gamepad navigation. It waits for the input manager when it comes
// first, and builds once.
class TirelControlItemsBuilder : public engine::Component {
 public:
  bool buildHorizontalNavigation = false;
  bool buildVerticalNavigation = false;
  std::string contextName;
  std::vector<ControlItemInfo> buttons;

  static void Describe(engine::TypeBuilder<TirelControlItemsBuilder>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Routine TryToBuild();
};

// Gives a settings slider two levels of navigation: in the "Pause" context a proxy button stands for it, and
// submitting the proxy opens the "MouseSpeedSlider" context, where left and right move the slider's value and the
// cancel action goes back.
class SliderBuilder : public engine::Component {
 public:
  engine::Handle<engine::Button> sliderProxy;
  engine::Handle<engine::Slider> slider;

  static void Describe(engine::TypeBuilder<SliderBuilder>& type);

  void SelectSliderKnob();
  void MoveBackFromSlider();

 protected:
  void OnCreate() override;

 private:
  engine::Connection _proxyClick;
  engine::Connection _back;
};

// The names of the map category and the two gamepad layouts that a console with its buttons the other way round
// would switch between.
class NintendoSwitchLayoutHelper : public engine::Component {
 public:
  std::string mapCategory = "Inventory";
  std::string normalLayout = "Default";
  std::string switchLayout = "Nintendo Switch";

  static void Describe(engine::TypeBuilder<NintendoSwitchLayoutHelper>& type);
};

// NOLINTEND(readability-identifier-naming)

}  // namespace input

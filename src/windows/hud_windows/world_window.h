#pragma once

#include "core/ui/popup_contracts.h"
#include "engine/world/component.h"
#include "ui/hud_window.h"

namespace windows {

// The base of the windows about the hero's world: the window manager opens each from its HUD button, which the one
// HudWindowButton draws pressed while the window is open.
class WorldWindow : public engine::Component, public core::IButtonEvents {
 public:
  void OnSelect(engine::Object* button) override { _hudButton.Press(button); }
  void OnDeselect() override { _hudButton.Release(); }
  engine::Object* HudButton() const { return _hudButton.Button(); }

 private:
  ui::HudWindowButton _hudButton;
};

}  // namespace windows

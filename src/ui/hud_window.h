#pragma once

#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/references.h"

// What every HUD window does towards the HUD, written once: it draws the button that opened it pressed while it is
// open, and its close control brings the story's page back as the HUD's main button does.
namespace ui {

// The HUD button of an open window. A window keeps one and hands it the button that the window manager gives its
// OnSelect, and releases it in OnDeselect. A window opened without a button (from a consequence page, say) has
// nothing to press or release.
class HudWindowButton {
 public:
  // Keeps the button and draws it pressed, when it is a HUD button.
  void Press(engine::Object* button);
  // Draws the kept button normal again.
  void Release();
  engine::Object* Button() const { return _button.TryGet(); }

 private:
  engine::Handle<engine::Object> _button;
};

// On a window's close control: closes the open window and shows the story's page, through the HUD's main button
// when there is a HUD, so that the back button, the sound and the HUD's callback follow as they would from the HUD.
class HudWindowClose : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<HudWindowClose>& type);

  void Close();
};

}  // namespace ui

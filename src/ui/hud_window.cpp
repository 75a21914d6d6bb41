/*
 * Draws the button that opened a window pressed until the window releases it, and closes the
 * window by running the HUD's main button handler, or through the window manager where no HUD is
 * loaded.
 */
#include "ui/hud_window.h"

#include "core/ui/ui_manager.h"
#include "engine/base/error.h"
#include "engine/world/world.h"
#include "ui/hud.h"

namespace ui {

void HudWindowButton::Press(engine::Object* button) {
  _button = button;
  if (auto* behavior = button != nullptr ? button->GetComponent<HudButtonBehavior>() : nullptr) behavior->PressButton();
}

void HudWindowButton::Release() {
  // The handle is kept after release, so Button() still answers; without an earlier Press there is
  // nothing to release.
  engine::Object* button = _button.TryGet();
  if (auto* behavior = button != nullptr ? button->GetComponent<HudButtonBehavior>() : nullptr)
    behavior->NormalButton();
}

void HudWindowClose::Describe(engine::TypeBuilder<HudWindowClose>& type) {
  type.Method("Close", &HudWindowClose::Close);
}

void HudWindowClose::Close() {
  // With a HUD present its handler alone decides, so a blocked HUD leaves the window open.
  if (HudController* hud = HudController::Find(GetWorld())) {
    hud->WindowMainButton_Click(nullptr);
    return;
  }
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr)
    throw engine::NullReferenceError("{}: there is no window manager to close the window", Path());
  windows->ShowWindow(core::WindowsList::ChapterWindow, nullptr);
}

}  // namespace ui

/*
 * Answers a press of the profile button by opening the profile through PQuorvService and freezing
 * the button for a while.
 */
#include "platform/pquorv_main_menu.h"

#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "platform/pquorv_service.h"

namespace platform {

void PQuorvMainMenu::Describe(engine::TypeBuilder<PQuorvMainMenu>& type) {
  using Self = PQuorvMainMenu;
  type.Field("ProfileButton", &Self::ProfileButton).Method("OnProfileButtonPress", &Self::PressProfileButton);
}

void PQuorvMainMenu::OnProfileButtonPress(engine::Button* button) {
  if (button != nullptr) StartRoutine(FreezButton(button, kFreezeSeconds));
  PQuorvService::Instance().ShowProfile();
}

engine::Routine PQuorvMainMenu::FreezButton(engine::Handle<engine::Button> button, double seconds) {
  engine::UiSystem::Of(GetWorld()).SetSelected(nullptr);
  if (engine::Button* pressed = button.TryGet()) pressed->SetInteractable(false);
  co_await engine::Seconds(seconds);
  // The handle is asked again after the wait, because the button may have been destroyed in the
  // meantime, and then there is nothing to re-enable.
  if (engine::Button* pressed = button.TryGet()) pressed->SetInteractable(true);
}

}  // namespace platform

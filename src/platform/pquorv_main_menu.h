#pragma once

#include "engine/content/description.h"
#include "engine/ui/button.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace platform {

// The main menu's way to the SDK's profile screen. A press opens the screen and takes the button out of play for a
// second, so that a second tap while the screen comes up does not open it twice.
class PQuorvMainMenu final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PQuorvMainMenu>& type);

  // The button that content binds to the press, when the press comes without one.
  engine::Handle<engine::Button> ProfileButton;

  void OnProfileButtonPress(engine::Button* button);
  // The press as content calls it, with the profile button.
  void PressProfileButton() { OnProfileButtonPress(ProfileButton.TryGet()); }
  // Clears the interface's selection and makes the button non-interactive for the seconds of game time given.
  engine::Routine FreezButton(engine::Handle<engine::Button> button, double seconds);

  static constexpr double kFreezeSeconds = 1;
};

}  // namespace platform

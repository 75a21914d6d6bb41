#pragma once

#include "engine/ui/selectable.h"
#include "engine/world/event.h"

namespace engine {

// A control that does one thing when it is clicked, tapped, or submitted from keys or a gamepad.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> OnClick;

  static void Describe(TypeBuilder<Button>& type);

  // Clicks it as the player would; nothing happens while it is not interactable.
  void Press();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
};

}  // namespace engine

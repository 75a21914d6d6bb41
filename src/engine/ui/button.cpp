/*
 * Turns pointer clicks and submits into one guarded Press, which fires OnClick.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Selectable>().Field("OnClick", &Button::OnClick).Method("Press", &Button::Press);
}

void Button::Press() {
  if (IsInteractable()) OnClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (event.Button == 1) Press();
}

void Button::OnSubmit() {
  // Checked before the flash, which Press's own check would come too late for.
  if (!IsInteractable()) return;
  FlashPressed();
  Press();
}

}  // namespace engine

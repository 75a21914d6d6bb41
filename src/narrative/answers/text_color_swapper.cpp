/*
 * Tints an answer's label from two facts: whether the answer is selected, and whether its button
 * changer reports it unlocked. Describe exposes SelectButton and DeselectButton by name, and both
 * go through Paint. The lock state is read afresh on each call and nothing is stored here, so a
 * colour stays as painted until the next call.
 */
#include "narrative/answers/text_color_swapper.h"

#include "engine/text/label.h"
#include "engine/world/object.h"
#include "narrative/answers/parameter_button_changer.h"

namespace narrative {

engine::Color AnswerTextColor(bool selected, bool unlocked) {
  if (selected) return unlocked ? engine::Color{0.76F, 0.25F, 0, 1} : engine::Color{0.54F, 0.18F, 0, 1};
  return unlocked ? engine::Color{0, 0, 0, 1} : engine::Color{0.5F, 0.5F, 0.5F, 1};
}

void TextColorSwapper::Describe(engine::TypeBuilder<TextColorSwapper>& type) {
  type.Field("_buttonChanger", &TextColorSwapper::_buttonChanger)
      .Method("SelectButton", &TextColorSwapper::SelectButton)
      .Method("DeselectButton", &TextColorSwapper::DeselectButton);
}

namespace {

void Paint(const TextColorSwapper& swapper, bool selected) {
  // Every swapper of the loaded scenes is let go together: one without its answer must not stop the others.
  const ParameterButtonChanger* answer = swapper._buttonChanger.TryGet();
  // Hidden labels count too, so an answer can be recoloured while its text is switched off.
  engine::Label* label = swapper.GetObject().GetComponentInChildren<engine::Label>(/*includeHidden=*/true);
  if (answer == nullptr || label == nullptr) return;
  label->Tint = AnswerTextColor(selected, answer->GetButtonInteractbleStatus());
}

}  // namespace

void TextColorSwapper::SelectButton() const { Paint(*this, true); }

void TextColorSwapper::DeselectButton() const { Paint(*this, false); }

}  // namespace narrative

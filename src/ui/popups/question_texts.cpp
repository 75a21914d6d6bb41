/*
 * Fills the four labels of a question popup from their terms and gives them the current font;
 * labels that are not set are skipped when texts are filled.
 */
#include "ui/popups/question_texts.h"

#include "ui/popups/popup_text.h"

namespace ui {

void QuestionTexts::ShowTexts(engine::World& world) const {
  ShowTerm(world, _title, _titleKey);
  ShowTerm(world, _description, _descriptionKey);
  ShowTerm(world, _confirmButtonText, _confirmButtonKey);
  ShowTerm(world, _cancelButtonText, _cancelButtonKey);
}

void QuestionTexts::ShowTexts(engine::World& world, const std::string& title) const {
  // Must come first, since it also writes the title from _titleKey and would overwrite the given
  // one.
  ShowTexts(world);
  if (engine::Label* label = _title.TryGet()) label->Text = title;
}

void QuestionTexts::ApplyFont() const {
  ApplyCurrentFont({_title.TryGet(), _description.TryGet(), _confirmButtonText.TryGet(), _cancelButtonText.TryGet()});
}

}  // namespace ui

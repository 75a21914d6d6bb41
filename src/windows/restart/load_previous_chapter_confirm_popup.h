#pragma once

#include <string>

#include "core/ui/popup_contracts.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "ui/popups/question_texts.h"

namespace windows {

// Asks whether to restart a chapter from its start, since everything after it is lost. Confirming restores the
// chapter's snapshot; cancelling puts the loading screen's time line back where the saved game stands.
class LoadPreviousChapterConfirmPopup : public engine::Component,
                                        public ui::QuestionTexts,
                                        public core::ILoadPreviousChapterConfirmPopup {
 public:
  static void Describe(engine::TypeBuilder<LoadPreviousChapterConfirmPopup>& type);

  void ConfigurePopup(int chapterId) override;
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void ConfirmButton_Click();
  void CancelButton_Click();
  // NOLINTEND(readability-identifier-naming)
  int ChapterId() const { return _chapterId; }

 protected:
  void OnEnable() override;

 private:
  int _chapterId = 0;
};

// The restart title: the title term's text, a space, and the chapter's name in straight double quotation marks.
std::string RestartChapterTitle(std::string_view title, std::string_view chapterName);

}  // namespace windows

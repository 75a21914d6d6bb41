#pragma once

#include <vector>

#include "core/hero/story_models.h"
#include "core/text_block.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "narrative/consequences/universal_parameters_generator.h"
#include "narrative/text/page_checker.h"
#include "windows/popups/story_popup.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// A short illustrated story told between scenes, paged over the book with a speaker's row, and at its end the
// changes it makes to the hero. Closing applies them once and hands over to the consequence panel, which lists
// them; when the player leaves the panel the popup hides and the state machine goes on. An interlude without
// changes may instead open the panel that derives the youth skills, while none of them has a value yet.
class InterludePopupController : public narrative::PageChecker, public core::IInterludePopup {
 public:
  SoundClipAsset _hidePopupSfx;
  engine::Handle<engine::Object> MainInterludePanel;
  engine::Handle<engine::Object> ParamsGenerator;
  engine::Handle<engine::Object> NameRow;
  engine::Handle<engine::Image> CharacterPortret;
  engine::Handle<engine::Label> CharacterName;
  engine::Handle<engine::Image> PreviousButton;
  engine::Handle<engine::Image> NextButton;
  engine::Handle<engine::Label> TitleTMP;
  engine::Handle<engine::Image> Picture;
  engine::Handle<engine::Label> Text;
  engine::Handle<engine::Object> ClosePopupButton;
  engine::Handle<engine::Object> ParametersConverationPanel;
  engine::Asset<engine::Picture> disActiveButton;
  engine::Asset<engine::Picture> activeButton;

  static void Describe(engine::TypeBuilder<InterludePopupController>& type);

  void ConfigureInterludePopupHandler(core::Interlude& interlude) override;
  void PreviousPage();
  void NextPage();
  void TextPanelClick();
  void ClosePopupButton_Click();
  void CloseInterludePopup();
  void PlayHidePopupSfx() const;
  void DisactivePopup();
  bool IsOpened() const { return _isOpened; }
  void SetIsOpened(bool opened) { _isOpened = opened; }
  int PageIndex() const { return _pageIndex; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::string BlockText(std::size_t block) const;
  void SetTextByKey();
  void ShowPageButton(const engine::Handle<engine::Image>& button, bool active) const;
  bool PageButtonInteractable(const engine::Handle<engine::Image>& button) const;
  void ChangeLanguage();
  engine::Routine PressAnimation(engine::Handle<engine::Image> button);
  engine::Routine FormateFirstBlock();

  int _pageIndex = 0;
  int _pageCount = 0;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Animator> _windowAnimator;
  bool _isOpened = false;
  std::vector<core::TextBlock> _textBlock;
  core::Interlude* _interlude = nullptr;
  narrative::IUniversalParametersGenerator* _universalParametersGenerator = nullptr;
  engine::Connection _languageChanged;
  engine::Connection _panelClosed;
  bool _changesApplied = false;
  bool _hiding = false;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows

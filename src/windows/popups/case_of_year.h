#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hero/story_models.h"
#include "core/text_block.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/references.h"
#include "narrative/consequences/universal_parameters_generator.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

class CaseForYearEnabler;

// The book of the cases the hero may take up this year, in the peace and war chapters: those of the hero's post,
// ten on the left page and the rest on the right. Choosing one asks for confirmation; confirming opens the case's
// popup, and the book closes when that popup has.
class CaseForYearWindow : public engine::Component {
 public:
  engine::Event<std::string, std::string> showConfirmPopup;
  std::optional<core::Case> SelectedCase;
  std::vector<engine::Asset<core::Case>> PeaceCases;
  std::vector<engine::Asset<core::Case>> WarCases;
  engine::Handle<engine::RectTransform> _leftPage;
  engine::Handle<engine::RectTransform> _rightPage;
  int _casesOnPageCount = 10;
  engine::Handle<engine::Object> _caseOfYearComponent;

  static void Describe(engine::TypeBuilder<CaseForYearWindow>& type);

  void GenerateCases(const std::vector<engine::Asset<core::Case>>& cases);
  void ShowPopup(const std::string& titleKey, const std::string& mainTextKey);
  void ShowCaseOfYearPopup();
  void CaseOfYearPopupClosedHandler();
  const std::vector<engine::Handle<CaseForYearEnabler>>& Entries() const { return _entries; }

 protected:
  void Start() override;

 private:
  engine::Connection _confirm;
  engine::Connection _showCase;
  engine::Connection _caseClosed;
  std::vector<engine::Handle<CaseForYearEnabler>> _entries;
};

// One case in the book: its title, greyed and refusing presses when the hero does not meet its conditions, and
// hidden when it is not the time of the year for it.
class CaseForYearEnabler : public engine::Component {
 public:
  engine::Handle<engine::Object> ParentObj;
  std::optional<core::Case> CurrentCase;
  engine::Handle<engine::Label> ButtonText;
  std::vector<bool> Checks;
  std::vector<bool> ChecksByStatus;
  std::vector<bool> ChecksByRelations;
  std::vector<bool> ChecksByObjective;

  static void Describe(engine::TypeBuilder<CaseForYearEnabler>& type);

  void InitializeCaseOfYear();
  void CheckChapter();
  void Button_Click();
  void SendBroadcast();
  bool IsButtonInteractable() const { return _isButtonInteractable; }

 protected:
  void Start() override;

 private:
  bool _isButtonInteractable = false;
  engine::Handle<CaseForYearWindow> _caseForYearWindow;
};

// The case itself: its picture, title and pages of text. Closing applies its changes once and shows them on the
// consequence panel; when the player leaves the panel the popup hides, hands the story on and closes the book.
class CaseOfYearPopupController : public engine::Component, public core::ICaseOfYearPopup {
 public:
  engine::Handle<engine::Object> MainCasePanel;
  engine::Handle<engine::Object> ParamsGenerator;
  engine::Handle<engine::Object> PreviousButton;
  engine::Handle<engine::Object> NextButton;
  engine::Handle<engine::Object> ClickPanel;
  engine::Handle<engine::Object> ClosePopupButton;
  engine::Handle<engine::Label> TitleTMP;
  engine::Handle<engine::Label> Text;
  engine::Handle<engine::Image> Picture;

  static void Describe(engine::TypeBuilder<CaseOfYearPopupController>& type);

  void ConfigureCaseOfYearPopupHandler(const core::Case& yearCase) override;
  void PreviousPage();
  void NextPage();
  void ClosePopupButton_Click();
  void CloseInterludePopup();
  void DisactivePopup();
  void CalculateParams();
  void UpdateButtons() const;
  bool IsOpened() const { return _isOpened; }
  void SetIsOpened(bool opened) { _isOpened = opened; }
  int PageIndex() const { return _pageIndex; }

 protected:
  void Start() override;

 private:
  void ShowBlock();

  narrative::IUniversalParametersGenerator* _universalParametersGenerator = nullptr;
  int _pageIndex = 0;
  int _pageCount = 0;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Animator> _windowAnimator;
  std::vector<core::TextBlock> _textBlock;
  std::optional<core::Case> _case;
  bool _isOpened = false;
  engine::Connection _panelClosed;
  bool _closing = false;
  bool _closed = false;
};

// NOLINTEND(readability-identifier-naming)

// Whether the book lists a case for the hero's post: the case's post is the hero's, or no post at all.
bool CaseFitsPost(const core::Case& offered, std::string_view post);
// Whether an entry's container shows in a chapter: in the peace chapter by post, in the war chapter by post or by
// having no side; elsewhere as it is.
std::optional<bool> CaseContainerShown(const core::Case& offered, int chapter, std::string_view post);

}  // namespace windows

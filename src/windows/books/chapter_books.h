#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "core/ui/popup_contracts.h"
#include "engine/animation/page_curl_book.h"
#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "narrative/consequences/rows.h"
#include "narrative/text/page_checker.h"
#include "ui/holders.h"

namespace windows {

// Where the two chapter books part ways. Everything else about them (paging, dots, page texts, the objective rows,
// the parameter rows, the estate picture, the hand-over) is the same book.
struct BookStyle {
  // The final book's first page is the chapter's timeline, and its book is what a loaded game reopens.
  bool Final = false;
};

// The open book that starts and ends each chapter: on the left the chapter's title, subtitle and a paged text; on the
// right a sequence of pages (the timeline of the chapter, the objectives by category, then pages prepared in the
// scene) with dots and arrows. It takes part in its scene's state machine: the pages show and paging is free once the
// pregame state ends. It hands the story on by marking its scene as shown, hiding, and sending "Click" to the flow.
// One class serves both books; ChapterStartWindowController and ChapterFinalWindowController only name its fields
// as their scenes do and choose its style.
class ChapterBook : public narrative::PageChecker, public core::IButtonEvents {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the names that scene content calls them by
  void NextButton_Click();
  void PreviousButton_Click();
  // The left page's own text, one display page on or back.
  void NextPage();
  void PreviePage();
  // One page of the left page's text, forwards or back.
  void TurnTextPage(bool forward);
  void NextSceneButton_Click(engine::Button& button);
  void NextSceneAt(const std::string& path);
  // NOLINTEND(readability-identifier-naming)
  void EndHideAnimation();
  // Sends "Click" to the flow.
  void EndOfGame();
  engine::Routine PageTurnAnim();
  void StartPageTurnAnim() { StartRoutine(PageTurnAnim()); }

  void LoadObjectives();
  // A row in its category's container for every objective of the chapter (the final book: every earned one).
  void GenerateObjectives();
  void GenerateObjective(const core::Objective& objective);
  void AddAllPanelsInList();
  void GeneratePageDots();
  void SetPageText(engine::Object& panel);
  void UpdateButtons();
  void RecalculateLayout();
  void GenerateChapterParameters();
  void GeneratePersonalParameters();
  // nullptr when the book has no container for the objective's category.
  engine::RectTransform* GetObjectiveContainer(const core::Objective& objective);
  void InitiateSceneAnimation();
  void GameSetup();
  void ChangeLanguageEventHandler();

  // IButtonEvents: the HUD button that opened the book as a window.
  void OnSelect(engine::Object* button) override;
  void OnDeselect() override;

  int CurrentPage() const { return _currentPage; }
  const std::vector<engine::Handle<engine::Object>>& Panels() const { return _panels; }
  const std::vector<core::Objective>& Objectives() const { return _objectives; }
  bool PagesBlocked() const { return _blockPages; }

 protected:
  explicit ChapterBook(BookStyle style) : _style(style) {}

  // Describes the fields both books name alike.
  template <class T>
  static void DescribeShared(engine::TypeBuilder<T>& type);

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Set by the scene
  std::string _pageTitle;
  std::string _pageDescription;
  std::string _subtitle;
  std::string _firstPageDescription;
  std::string _secondPageDescription;
  std::string _thirdPageDescription;
  std::string _firstPageTitle;
  std::string _secondPageTitle;
  std::string _thirdPageTitle;
  engine::Handle<engine::Object> DotContainer;
  engine::Handle<engine::Object> Dot;
  engine::Handle<engine::Object> ObjectiveElement;
  engine::Handle<engine::RectTransform> PersonObjectivesContainer;
  engine::Handle<engine::RectTransform> FamilyObjectivesContainer;
  engine::Handle<engine::RectTransform> WorkObjectivesContainer;
  engine::Handle<engine::RectTransform> FamilyFinalsObjectivesContainer;
  engine::Handle<engine::RectTransform> FinalObjectivesContainer;
  engine::Handle<engine::Object> TimeLinePanel;
  engine::Handle<engine::Object> PersonObjectivesPanel;
  engine::Handle<engine::Object> FamilyObjectivesPanel;
  engine::Handle<engine::Object> WorkObjectivesPanel;
  engine::Handle<engine::Object> FamilyFinalsObjectivesPanel;
  engine::Handle<engine::Object> FinalObjectivesPanel;
  std::vector<engine::Handle<engine::Object>> AnotherPanels;
  engine::Handle<engine::Label> Title;
  engine::Handle<engine::Label> ShortDescription;
  engine::Handle<engine::Label> Subtitle;
  // The left page's paged text: the start book's short description, the final book's own text.
  engine::Handle<engine::Label> Text;
  engine::Handle<engine::Label> PageTitle;
  engine::Handle<engine::Label> PageDescription;
  engine::Handle<engine::CanvasGroup> PageDescriptionContainer;
  engine::Handle<engine::Button> NextButton;
  engine::Handle<engine::Button> PreviousButton;
  std::vector<engine::Handle<narrative::ParameterComponent>> ChildhoodParameters;
  std::vector<engine::Handle<narrative::ParameterComponent>> PersonalParameters;
  // The current page's dot is drawn at this scale.
  engine::Vec2 ActiveDotSize{1.4F, 1.4F};
  engine::Handle<engine::PageCurlBook> BookAnimation;
  engine::Handle<engine::Object> _leftPage;
  engine::Handle<engine::Object> _rightPage;
  engine::Asset<engine::SoundClip> SceneSFX;
  bool _itsPeaceChater = false;
  engine::Handle<engine::Image> _picture;
  // Noble, cleric, bourgeois.
  std::vector<engine::Asset<engine::Picture>> _chapterSprites;
  // The paged text's buttons.
  engine::Handle<engine::Image> _textLeftButton;
  engine::Handle<engine::Image> _textRightButton;
  engine::Asset<engine::Picture> _disactiveButton;
  engine::Asset<engine::Picture> _activeButton;

 private:
  void TurnTo(int page);
  void SetButton(const engine::Handle<engine::Image>& image, bool active) const;
  void FillRows(const std::vector<engine::Handle<narrative::ParameterComponent>>& rows) const;
  void ShowEstatePicture();
  void ApplyFonts() const;
  void FormatPagedText();
  engine::Routine FormatOnceLaidOut(engine::Handle<engine::Label> text);
  void SetTimelineEnabled(bool enabled) const;
  void HandOver(const engine::Handle<engine::Button>& button);
  engine::Routine LayoutAgain();

  BookStyle _style;
  std::vector<engine::Handle<engine::Object>> _panels;
  std::vector<core::Objective> _objectives;
  int _currentPage = 0;
  bool _blockPages = true;
  std::vector<engine::Handle<engine::RectTransform>> _dots;
  engine::Handle<engine::Object> _hudButton;
  bool _handingOver = false;
  bool _textFormatted = false;
};

// The book that opens a chapter: its objectives, the hero's parameters and what is new, and the button that starts
// the chapter. Opening it saves the snapshot from which the chapter can be restarted.
class ChapterStartWindowController final : public ChapterBook {
 public:
  ChapterStartWindowController() : ChapterBook(BookStyle{.Final = false}) {}
  static void Describe(engine::TypeBuilder<ChapterStartWindowController>& type);
};

// The book that closes a chapter: the chapter's timeline, the objectives earned, where the hero stands, and the
// button that goes on. A loaded game reopens it, and it asks the platform for a store review.
class ChapterFinalWindowController final : public ChapterBook {
 public:
  ChapterFinalWindowController() : ChapterBook(BookStyle{.Final = true}) {}
  static void Describe(engine::TypeBuilder<ChapterFinalWindowController>& type);
};

// The scroll view of the books, which behaves as every scroll view does.
class ScrollRectFix final : public engine::ScrollView {
 public:
  static void Describe(engine::TypeBuilder<ScrollRectFix>& type);
};

}  // namespace windows

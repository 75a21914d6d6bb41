/*
 * Runs the books that open and close a chapter from one set of ChapterBook methods, with
 * _style.Final choosing between the start and the final book. OnCreate works in a fixed order: it
 * loads the chapter's objectives, makes their rows, lists the pages whose containers got a row,
 * then makes one dot per page. Page turns go through TurnTo, which keeps _currentPage, _panels and
 * _dots in step, while TurnTextPage separately pages the text inside the Text label. Leaving the
 * book runs from NextSceneButton_Click, past an advert in early chapters, to HandOver,
 * EndHideAnimation and the flow event in EndOfGame.
 */
#include "windows/books/chapter_books.h"

#include <algorithm>

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/story/objective_initializer.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/ui/layout_group.h"
#include "engine/world/flow.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "input/input_package.h"
#include "narrative/events.h"
#include "platform/ads_manager.h"
#include "platform/pquorv.h"
#include "save/save_load_manager.h"
#include "ui/hud.h"
#include "ui/layout_widgets.h"
#include "windows/menus/menu_shell.h"
#include "windows/timelines/timeline_events.h"
#include "windows/timelines/timelines.h"

namespace windows {

namespace {

constexpr int kSpaceKey = ' ';
// Seconds that LayoutAgain waits after a forward turn before it lays the book out once more.
constexpr double kLayoutAgain = 0.1;
constexpr engine::Color kWhite{1, 1, 1, 1};
// Channels run from 0 to 1, so byte values are divided by 255. The divisor must be a float: 205 /
// 255 in integers would give 0, while 205 / 255.0F gives about 0.80.
constexpr engine::Color kCurrentDot{205 / 255.0F, 152 / 255.0F, 93 / 255.0F, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// Throws instead of returning null, so callers use the result unchecked. The same holds for
// Windows() and Story(); the sound, save and advert managers are treated as optional and skipped
// when absent.
core::GameManager& Game() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *game;
}

core::UIManager& Windows() {
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("There is no window manager");
  return *windows;
}

core::KeyChapterParametersController& Story() {
  core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
  return *story;
}

// Calls play at once, before returning, so a lambda passed here may safely capture this or locals
// by reference. Without a sound manager play is not called, so nothing but sound belongs in it.
template <class Play>
void WithSound(Play&& play) {
  if (core::SoundManager* sound = core::SoundManager::Instance()) play(*sound);
}

// An unset or destroyed label is skipped, so a book may leave out labels it has no place for. The
// text is taken by value to be moved into the label.
void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* found = label.TryGet()) found->Text = std::move(text);
}

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

// A null object counts as childless, which keeps a page with an unset container out of the page
// list.
bool HasChild(const engine::Object* object) { return object != nullptr && object->ChildCount() > 0; }

// Lets AddAllPanelsInList ask the same question of a container and of a panel. An Object is asked
// directly, while a component such as a RectTransform is asked through the object it sits on; the
// choice is made at compile time because the two pointer types differ.
template <class T>
bool HasChild(const engine::Handle<T>& handle) {
  const T* found = handle.TryGet();
  if constexpr (std::is_same_v<T, engine::Object>) {
    return HasChild(found);
  } else {
    return found != nullptr && HasChild(&found->GetObject());
  }
}

}  // namespace

// ---- Rules of the page texts

namespace {

// Which of the book's own page terms a type takes: the first pair (0), the second (1) or the third (2); or its
// type's own ".Title" and ".Description" terms (-1); or none, which leaves the texts as they were (-2).
int PageTermsOf(ui::PanelType type, bool final) {
  using ui::PanelType;
  // The result indexes the pairs array in SetPageText when it is 0 or more. For example
  // ParameterPanel gives 1, so the page shows _secondPageTitle and _secondPageDescription. A new
  // panel type that needs texts must be added here, or it falls to the default.
  switch (type) {
    case PanelType::ObjectivePanel:
      return 0;
    case PanelType::ParameterPanel:
      return 1;
    case PanelType::NewFeaturesPanel:
      return 2;
    case PanelType::ObjectivePanelPerson:
    case PanelType::ObjectivePanelFamily:
    case PanelType::ObjectivePanelWork:
    case PanelType::ObjectivePanelFinal:
    case PanelType::WillDeathPanel:
      return -1;
    case PanelType::ObjectivePanelSide:
    case PanelType::ObjectivePanelFamilyFinals:
    case PanelType::ObjectivePanelFinalYouth:
      // The final book has no texts of its own for these: the page before's stay.
      return final ? -2 : -1;
    // Types without terms, NextButtonPanel among them, leave both labels with the text of the page
    // shown before.
    default:
      return -2;
  }
}

}  // namespace

// ---- Descriptions

template <class T>
void ChapterBook::DescribeShared(engine::TypeBuilder<T>& type) {
  // NOLINTBEGIN(readability-identifier-naming)
  type.Method("NextButton_Click", &T::NextButton_Click)
      .Method("PreviousButton_Click", &T::PreviousButton_Click)
      .Method("NextPage", &T::NextPage)
      .Method("NextSceneButton_Click", &T::NextSceneAt)
      .Method("EndHideAnimation", &T::EndHideAnimation)
      .Method("LoadObjectives", &T::LoadObjectives)
      .Method("GenerateObjectives", &T::GenerateObjectives)
      .Method("AddAllPanelsInList", &T::AddAllPanelsInList)
      .Method("GeneratePageDots", &T::GeneratePageDots)
      .Method("UpdateButtons", &T::UpdateButtons)
      .Method("RecalculateLayout", &T::RecalculateLayout)
      .Method("GenerateChapterParameters", &T::GenerateChapterParameters)
      .Method("GeneratePersonalParameters", &T::GeneratePersonalParameters)
      .Method("InitiateSceneAnimation", &T::InitiateSceneAnimation)
      .Method("GameSetup", &T::GameSetup)
      .Method("ChangeLanguageEventHandler", &T::ChangeLanguageEventHandler);
  // NOLINTEND(readability-identifier-naming)
}

// Each string is the name a member is registered under, and it need not match the member: here
// "ShortDescription" leads to Text, "PageSubtitle" to Subtitle and "PageTurnAnim" to
// StartPageTurnAnim. Rename a member freely, but treat a change of its string as a change of the
// registered name.
void ChapterStartWindowController::Describe(engine::TypeBuilder<ChapterStartWindowController>& type) {
  using T = ChapterStartWindowController;
  type.Field("_pageTitle", &T::_pageTitle)
      .Field("_pageDescription", &T::_pageDescription)
      .Field("_pageSubtitle", &T::_subtitle)
      .Field("_firstPageDescription", &T::_firstPageDescription)
      .Field("_secondPageDescription", &T::_secondPageDescription)
      .Field("_thirdPageDescription", &T::_thirdPageDescription)
      .Field("_firstPageTitle", &T::_firstPageTitle)
      .Field("_secondPageTitle", &T::_secondPageTitle)
      .Field("_thirdPageTitle", &T::_thirdPageTitle)
      .Field("DotContainer", &T::DotContainer)
      .Field("ObjectiveElement", &T::ObjectiveElement)
      .Field("PersonObjectivesContainer", &T::PersonObjectivesContainer)
      .Field("FamilyObjectivesContainer", &T::FamilyObjectivesContainer)
      .Field("WorkObjectivesContainer", &T::WorkObjectivesContainer)
      .Field("FamilyFinalsObjectivesContainer", &T::FamilyFinalsObjectivesContainer)
      .Field("FinalObjectivesContainer", &T::FinalObjectivesContainer)
      .Field("PersonObjectivesPanel", &T::PersonObjectivesPanel)
      .Field("FamilyObjectivesPanel", &T::FamilyObjectivesPanel)
      .Field("WorkObjectivesPanel", &T::WorkObjectivesPanel)
      .Field("FamilyFinalsObjectivesPanel", &T::FamilyFinalsObjectivesPanel)
      .Field("FinalObjectivesPanel", &T::FinalObjectivesPanel)
      .Field("AnotherPanels", &T::AnotherPanels)
      .Field("Title", &T::Title)
      .Field("ShortDescription", &T::Text)
      .Field("PageTitle", &T::PageTitle)
      .Field("PageSubtitle", &T::Subtitle)
      .Field("PageDescription", &T::PageDescription)
      .Field("PageDescriptionContainer", &T::PageDescriptionContainer)
      .Field("Dot", &T::Dot)
      .Field("NextButton", &T::NextButton)
      .Field("PreviousButton", &T::PreviousButton)
      .Field("ChildhoodParameters", &T::ChildhoodParameters)
      .Field("PersonalParameters", &T::PersonalParameters)
      .Field("ActiveDotSize", &T::ActiveDotSize)
      .Field("BookAnimation", &T::BookAnimation)
      .Field("_leftPage", &T::_leftPage)
      .Field("_rightPage", &T::_rightPage)
      .Field("SceneSFX", &T::SceneSFX)
      .Field("_itsPeaceChater", &T::_itsPeaceChater)
      .Field("_picture", &T::_picture)
      .Field("_chapterSprites", &T::_chapterSprites)
      .Field("shortDescriptionLeftButton", &T::_textLeftButton)
      .Field("shortDescriptionRightButton", &T::_textRightButton)
      .Field("disActiveButton", &T::_disactiveButton)
      .Field("activeButton", &T::_activeButton)
      .Method("PreviePage", &T::PreviePage)
      .Method("PageTurnAnim", &T::StartPageTurnAnim);
  // The handlers common to both books are registered against the concrete type, so each book's
  // description carries its own full set.
  DescribeShared(type);
}

// The names differ from the start book's even where the members are the same: the row template is
// "ObjectiveComponent" here and "ObjectiveElement" there, and "ShortDescription" is a label of its
// own here rather than Text. No container for family finals is registered, which matches
// GetObjectiveContainer returning null for that category.
void ChapterFinalWindowController::Describe(engine::TypeBuilder<ChapterFinalWindowController>& type) {
  using T = ChapterFinalWindowController;
  type.Field("PersonObjectivesContainer", &T::PersonObjectivesContainer)
      .Field("FamilyObjectivesContainer", &T::FamilyObjectivesContainer)
      .Field("WorkObjectivesContainer", &T::WorkObjectivesContainer)
      .Field("FinalObjectivesContainer", &T::FinalObjectivesContainer)
      .Field("TimeLinePanel", &T::TimeLinePanel)
      .Field("PersonObjectivesPanel", &T::PersonObjectivesPanel)
      .Field("FamilyObjectivesPanel", &T::FamilyObjectivesPanel)
      .Field("WorkObjectivesPanel", &T::WorkObjectivesPanel)
      .Field("FinalObjectivesPanel", &T::FinalObjectivesPanel)
      .Field("AnotherPanels", &T::AnotherPanels)
      .Field("DotContainer", &T::DotContainer)
      .Field("Dot", &T::Dot)
      .Field("Title", &T::Title)
      .Field("Subtitle", &T::Subtitle)
      .Field("ShortDescription", &T::ShortDescription)
      .Field("Text", &T::Text)
      .Field("PageTitle", &T::PageTitle)
      .Field("PageDescription", &T::PageDescription)
      .Field("PageDescriptionContainer", &T::PageDescriptionContainer)
      .Field("NextButton", &T::NextButton)
      .Field("PreviousButton", &T::PreviousButton)
      .Field("ChildhoodParameters", &T::ChildhoodParameters)
      .Field("PersonalParameters", &T::PersonalParameters)
      .Field("ActiveDotSize", &T::ActiveDotSize)
      .Field("_pageTitle", &T::_pageTitle)
      .Field("_pageDescription", &T::_pageDescription)
      .Field("_subtitleKey", &T::_subtitle)
      .Field("_firstPageDescription", &T::_firstPageDescription)
      .Field("_secondPageDescription", &T::_secondPageDescription)
      .Field("_thirdPageDescription", &T::_thirdPageDescription)
      .Field("_firstPageTitle", &T::_firstPageTitle)
      .Field("_secondPageTitle", &T::_secondPageTitle)
      .Field("_thirdPageTitle", &T::_thirdPageTitle)
      .Field("_leftPage", &T::_leftPage)
      .Field("_rightPage", &T::_rightPage)
      .Field("ObjectiveComponent", &T::ObjectiveElement)
      .Field("SceneSFX", &T::SceneSFX)
      .Field("_itsPeaceChater", &T::_itsPeaceChater)
      .Field("_picture", &T::_picture)
      .Field("_chapterSprites", &T::_chapterSprites)
      .Field("buttonRight", &T::_textRightButton)
      .Field("buttonLeft", &T::_textLeftButton)
      .Field("_disactiveButton", &T::_disactiveButton)
      .Field("_activeButton", &T::_activeButton)
      .Method("PreviewPage", &T::PreviePage)
      .Method("EndOfGame", &T::EndOfGame);
  DescribeShared(type);
}

// Adds no field or method of its own; what it describes comes from the ScrollView base.
void ScrollRectFix::Describe(engine::TypeBuilder<ScrollRectFix>& type) { type.template Base<engine::ScrollView>(); }

// ---- Opening

void ChapterBook::OnCreate() {
  const core::GameManager& game = Game();
  if (_style.Final) {
    SetButton(_textLeftButton, false);
    SetButton(_textRightButton, true);
    // A loaded game reopens this book: its own scene, whichever scene was active while it loaded.
    Game().SetLastOpenScene(GetObject().GetScene().Name());
  }
  // Makes this book's object the window manager's current scene before the rest of the setup runs.
  Windows().CurrentScenePrefab = &GetObject();
  SetText(Title, core::Translate(GetWorld(), _pageTitle));
  SetText(Subtitle, core::Translate(GetWorld(), _subtitle));
  // The description goes to ShortDescription in the final book and to Text in the start book. Text
  // is the label that gets paged in both, so the final book's paged text is not set from
  // _pageDescription.
  SetText(_style.Final ? ShortDescription : Text, core::Translate(GetWorld(), _pageDescription));
  // The final book fills its parameter rows at once; the start book waits for
  // InitiateSceneAnimation to do it.
  if (_style.Final) {
    GenerateChapterParameters();
    GeneratePersonalParameters();
  }
  // Must come before GenerateObjectives, which reads the _objectives list filled here.
  LoadObjectives();
  // The start book lists the chapter's objectives; the final book, those the hero earned in it.
  GenerateObjectives();
  // Must follow the rows: a page is listed when its container has a child, so listing earlier
  // would leave the objective pages out.
  AddAllPanelsInList();
  if (!_style.Final && game.Chapter() >= 3) {
    // True death has a row but never a page of its own: the page list is already made.
    const auto& all = Story().AllGameObjectives();
    // LoadObjectives took this objective out of _objectives for the start book, so it is looked up
    // in the story's full list. In chapters 1 and 2 this block is skipped and the row is not made.
    const auto found = std::ranges::find(all, core::ObjectiveEnum::ИстиннаяСмерть, &core::Objective::Name);
    if (found != all.end()) GenerateObjective(*found);
  }
  // An empty book is logged and setup goes on. UpdateButtons then finds a last page of -1 and
  // turns both arrows off, since neither 0 > 0 nor 0 < -1 holds.
  if (_panels.empty()) {
    engine::LogError("{}: the book has no page: its chapter has no objective and no prepared page", Path());
  } else {
    Show(_panels.front(), true);
    GeneratePageDots();
    // The final book's opening page takes the first pair of terms directly, without asking the
    // page for its panel type as the start book does.
    if (_style.Final) {
      SetText(PageTitle, core::Translate(GetWorld(), _firstPageTitle));
      SetText(PageDescription, core::Translate(GetWorld(), _firstPageDescription));
    } else {
      SetPageText(*_panels[static_cast<std::size_t>(_currentPage)].Get());
    }
  }
  ShowEstatePicture();
  // This event completes the opening: its handler unblocks page input, shows the left and right
  // pages and retries the text formatting.
  Listen(narrative::kPregameStateFinished, [this] { InitiateSceneAnimation(); });
  Listen(core::kStartGameSetupStateEvent, [this] { GameSetup(); });
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
  if (!_style.Final) {
    // The chapter's state is saved when the start book opens; the final book does not save here.
    if (save::SaveLoadManager* saves = save::SaveLoadManager::Instance()) saves->SaveChapterState();
    SetButton(_textLeftButton, false);
    SetButton(_textRightButton, true);
  }
  // Fonts go before the formatting, because the font decides how much text fits on a page and so
  // where the breaks fall.
  ApplyFonts();
  FormatPagedText();
  // Needs the finished page list, as the arrows depend on _panels.size().
  UpdateButtons();
  RecalculateLayout();
  if (_style.Final) {
    platform::PQuorv::GetInstance().ForcedAppReview();
    // Loaded ahead because NextSceneButton_Click may ask for an interstitial when the player
    // leaves this book.
    if (platform::AdsManager* ads = platform::AdsManager::Instance()) ads->PreloadAd();
    // A text of one page has 1 >= 1, so its right arrow goes out at once. FormatOnceLaidOut sets
    // both arrows again when the final page count is known.
    if (engine::Label* text = Text.TryGet(); text != nullptr && text->Page >= text->PageCount()) {
      SetButton(_textRightButton, false);
    }
  }
  // Last, so that music the chapter lacks costs the book nothing but its sound.
  WithSound([this](core::SoundManager& sound) {
    if (SceneSFX) sound.PlaySingle(*SceneSFX.Get());
    sound.PlaySituationMusicClip();
  });
}

void ChapterBook::FormatPagedText() {
  // A text on a hidden page has no size to break its pages by; it is broken once its page is shown.
  engine::Label* text = Text.TryGet();
  // Called from OnCreate and again from InitiateSceneAnimation; whichever call first finds the
  // label visible does the work.
  if (text == nullptr || _textFormatted || !text->GetObject().IsActiveInHierarchy()) return;
  // Set before the routine starts, not when it ends. The routine waits over several frames, and a
  // second call in that time would otherwise start another one.
  _textFormatted = true;
  StartRoutine(FormatOnceLaidOut(text));
}

// Holds the label by handle, not by pointer, since it may be destroyed while the routine waits.
// That is why the handle is tested again after each wait before it is used.
engine::Routine ChapterBook::FormatOnceLaidOut(engine::Handle<engine::Label> text) {
  // A page just shown is measured by the next layout; its pages are known after it.
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  if (!text) co_return;
  FormateText(text.Get(), /*monolog=*/false, narrative::FormatStyle::KeepPageSize);
  // The formatting changes the text, so one more layout has to pass before PageCount can be relied
  // on for the arrows.
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  if (!text) co_return;
  // On page 1 of 3 the left arrow is off and the right one on; on page 1 of 1 both are off. Pages
  // count from 1 here, unlike _currentPage, which counts from 0.
  SetButton(_textLeftButton, text->Page > 1);
  SetButton(_textRightButton, text->Page < text->PageCount());
}

void ChapterBook::ApplyFonts() const {
  const core::GameManager& game = Game();
  // The list holds the addresses of the handles, which avoids copying them. An unset label reaches
  // ChangeFontAsset as a null pointer.
  for (const auto* label : {&Text, &Title, &ShortDescription, &PageDescription, &Subtitle, &PageTitle}) {
    game.ChangeFontAsset(label->TryGet());
  }
}

void ChapterBook::ShowEstatePicture() {
  if (!_itsPeaceChater) return;
  engine::Image* picture = _picture.TryGet();
  if (picture == nullptr) return;
  // The order pairs each estate with the sprite at the same index of _chapterSprites: noble 0,
  // cleric 1, bourgeois 2. Reordering either side shows the wrong picture.
  const core::ObjectiveEnum estates[] = {core::ObjectiveEnum::NobleObjective, core::ObjectiveEnum::ClericObjective,
                                         core::ObjectiveEnum::BourgeoisObjective};
  const core::KeyChapterParametersController& story = Story();
  // Bounded by both lists, so with two sprites the bourgeois estate is not looked at. A later
  // unlocked estate overrides an earlier one: with noble and bourgeois unlocked and three sprites,
  // the picture ends as sprite 2. With none unlocked it stays as it was.
  for (std::size_t i = 0; i < std::size(estates) && i < _chapterSprites.size(); ++i) {
    const core::Objective* estate = story.GetObjectiveByName(estates[i]);
    if (estate != nullptr && estate->Unlocked()) picture->SetPicture(_chapterSprites[i]);
  }
}

// ---- Objectives and pages

void ChapterBook::LoadObjectives() {
  const int chapter = Game().Chapter();
  core::KeyChapterParametersController& story = Story();
  // Emptied first, so a repeated call rebuilds the list rather than doubling it.
  _objectives.clear();
  // In these two chapters the objectives also depend on the hero's post and are sorted by Order;
  // in the other chapters they keep the story's order.
  if (chapter == 4 || chapter == 5) {
    const std::string& post = story.GetKeyChapterParameterValue("Post");
    for (const core::Objective& objective : story.AllGameObjectives()) {
      // An objective with an empty post belongs to every post. With the post "A", objectives
      // marked "A" or unmarked are kept and those marked "B" are dropped.
      if (objective.Chapter() == chapter && (objective.Post().empty() || objective.Post() == post)) {
        _objectives.push_back(objective);
      }
    }
    // A stable sort keeps objectives of equal Order in the story's sequence, so rows do not change
    // places between openings.
    std::ranges::stable_sort(_objectives, {}, &core::Objective::Order);
  } else {
    for (const core::Objective& objective : story.AllGameObjectives()) {
      if (objective.Chapter() == chapter) _objectives.push_back(objective);
    }
  }
  // The start book must not open a page on account of this objective alone; OnCreate adds its row
  // after the pages are listed. The final book keeps it, subject to the unlocked test in
  // GenerateObjectives.
  if (!_style.Final)
    std::erase_if(_objectives, [](const core::Objective& objective) {
      return objective.Name() == core::ObjectiveEnum::ИстиннаяСмерть;
    });
}

// Appends rows without emptying the containers, so a second call would add a second set.
void ChapterBook::GenerateObjectives() {
  for (const core::Objective& objective : _objectives) {
    if (_style.Final && !objective.Unlocked()) continue;
    GenerateObjective(objective);
  }
}

void ChapterBook::GenerateObjective(const core::Objective& objective) {
  // A missing row template stops the book with an exception, while a missing container merely
  // drops this one row. The template is checked first, so it throws even for an objective that has
  // no container.
  const engine::Object* rowTemplate = ObjectiveElement.TryGet();
  if (rowTemplate == nullptr) throw engine::NullReferenceError("{}: the objective row is not set", Path());
  engine::RectTransform* container = GetObjectiveContainer(objective);
  if (container == nullptr) {
    engine::LogDebug("{}: the book has no page for the objective {}", Path(), objective.TermStem());
    return;
  }
  engine::Object& row = GetWorld().Instantiate(*rowTemplate, &container->GetObject());
  // Switches the copy on whatever the state of the template, which may itself be hidden.
  row.SetActive(true);
  // Puts the copy at normal size, whatever scale it took from the template or its new parent.
  if (auto* rect = row.GetComponent<engine::RectTransform>()) rect->Scale = {1, 1};
  auto* initializer = row.GetComponent<core::ObjectiveInitializer>();
  if (initializer == nullptr) throw engine::NullReferenceError("{} shows no objective", row.Path());
  initializer->ConfigureObjective(objective, /*needCheck=*/!_style.Final, /*isNot=*/false);
  // Comes after ConfigureObjective, so the final book's tints win over whatever that call set.
  if (_style.Final) {
    if (engine::Label* name = initializer->ObjectiveName.TryGet()) name->Tint = kBlack;
    if (engine::Image* icon = initializer->ObjectiveIcon.TryGet()) icon->Tint = kWhite;
  }
}

// Picks the container, and through it the page, by category. Null tells GenerateObjective to make
// no row.
engine::RectTransform* ChapterBook::GetObjectiveContainer(const core::Objective& objective) {
  switch (objective.Category()) {
    case core::EventCategoryEnum::Person:
      return PersonObjectivesContainer.TryGet();
    case core::EventCategoryEnum::Family:
      return FamilyObjectivesContainer.TryGet();
    case core::EventCategoryEnum::Work:
      return WorkObjectivesContainer.TryGet();
    case core::EventCategoryEnum::FamilyFinal:
      if (_style.Final) return nullptr;
      return FamilyFinalsObjectivesContainer.TryGet();
    case core::EventCategoryEnum::Final:
      return FinalObjectivesContainer.TryGet();
    // An unknown category is dropped in the final book. In the start book it is logged as an error
    // and still shown, on the person page, so the player does not lose the objective.
    default:
      if (_style.Final) return nullptr;
      engine::LogError("Отсутсвует категория для обджективы {}!", engine::EnumName(objective.Name()));
      return PersonObjectivesContainer.TryGet();
  }
}

// The order of the pushes is the order of the pages. A final book with a timeline and one earned
// family objective, and no other filled panel, gets two pages: the timeline as 0 and the family as
// 1.
void ChapterBook::AddAllPanelsInList() {
  _panels.clear();
  const auto addWhenFilled = [this](const engine::Handle<engine::Object>& panel, bool filled) {
    if (filled && panel.TryGet() != nullptr) _panels.push_back(panel);
  };
  if (_style.Final) {
    // The timeline needs no child to be listed, and it comes first: PreviousButton_Click relies on
    // it being page 0.
    if (TimeLinePanel.TryGet() != nullptr) _panels.push_back(TimeLinePanel);
    addWhenFilled(PersonObjectivesPanel, HasChild(PersonObjectivesContainer));
    addWhenFilled(FamilyObjectivesPanel, HasChild(FamilyObjectivesContainer));
    addWhenFilled(WorkObjectivesPanel, HasChild(WorkObjectivesContainer));
    addWhenFilled(FinalObjectivesPanel, HasChild(FinalObjectivesContainer));
  } else {
    // The start book runs nearly the other way round, with the final goals first and the person's
    // own last.
    addWhenFilled(FinalObjectivesPanel, HasChild(FinalObjectivesContainer));
    addWhenFilled(FamilyFinalsObjectivesPanel, HasChild(FamilyFinalsObjectivesContainer));
    addWhenFilled(FamilyObjectivesPanel, HasChild(FamilyObjectivesContainer));
    addWhenFilled(WorkObjectivesPanel, HasChild(WorkObjectivesContainer));
    addWhenFilled(PersonObjectivesPanel, HasChild(PersonObjectivesContainer));
  }
  // These panels have no separate container, so the panel's own children decide.
  for (const auto& panel : AnotherPanels) addWhenFilled(panel, HasChild(panel));
}

void ChapterBook::GeneratePageDots() {
  engine::Object* dot = Dot.TryGet();
  engine::Object* container = DotContainer.TryGet();
  // Without a template or container the book works without dots; TurnTo checks the size of _dots
  // before using it.
  if (dot == nullptr || container == nullptr) return;
  _dots.clear();
  for (std::size_t i = 0; i < _panels.size(); ++i) {
    engine::Object& copy = GetWorld().Instantiate(*dot, container);
    copy.SetActive(true);
    auto* rect = copy.GetComponent<engine::RectTransform>();
    if (rect != nullptr) rect->Scale = {1, 1};
    // Added even when the copy has no rect, so that dot i keeps matching page i.
    _dots.emplace_back(rect);
  }
  // The template is hidden after the copies are made, leaving one visible dot per page.
  dot->SetActive(false);
  // Marks the first dot, as the book opens on page 0; later changes of the mark are made by
  // TurnTo.
  if (engine::RectTransform* current = _dots.empty() ? nullptr : _dots.front().TryGet()) {
    current->Scale = ActiveDotSize;
    if (auto* image = current->GetObject().GetComponent<engine::Image>()) image->Tint = kCurrentDot;
  }
}

void ChapterBook::SetPageText(engine::Object& panel) {
  const auto* kind = panel.GetComponent<ui::CaseOfYearPanelType>();
  // A page without a type component is treated as an objective page and takes the first pair of
  // terms.
  const ui::PanelType type = kind != nullptr ? kind->PanelType : ui::PanelType::ObjectivePanel;
  if (engine::CanvasGroup* holder = PageDescriptionContainer.TryGet()) {
    // Set on every call, so the description hidden for a NextButtonPanel returns on the next page
    // of another type.
    holder->GetObject().SetActive(type != ui::PanelType::NextButtonPanel);
  }
  const std::string* pairs[][2] = {{&_firstPageTitle, &_firstPageDescription},
                                   {&_secondPageTitle, &_secondPageDescription},
                                   {&_thirdPageTitle, &_thirdPageDescription}};
  const int terms = PageTermsOf(type, _style.Final);
  if (terms >= 0) {
    SetText(PageTitle, core::Translate(GetWorld(), *pairs[terms][0]));
    SetText(PageDescription, core::Translate(GetWorld(), *pairs[terms][1]));
  } else if (terms == -1) {
    // The terms are built from the enumerator's name, so a WillDeathPanel page asks for
    // "WillDeathPanel.Title" and "WillDeathPanel.Description". Renaming an enumerator therefore
    // changes the terms that are looked up.
    const std::string name = engine::EnumName(type);
    SetText(PageTitle, core::Translate(GetWorld(), name + ".Title"));
    SetText(PageDescription, core::Translate(GetWorld(), name + ".Description"));
  }
}

// Changes the picture and the clickability together so that they cannot disagree. An image with no
// Selectable beside it changes its look alone.
void ChapterBook::SetButton(const engine::Handle<engine::Image>& image, bool active) const {
  engine::Image* found = image.TryGet();
  if (found == nullptr) return;
  found->SetPicture(active ? _activeButton : _disactiveButton);
  if (auto* button = found->GetObject().GetComponent<engine::Selectable>()) button->SetInteractable(active);
}

void ChapterBook::UpdateButtons() {
  const auto imageOf = [](const engine::Handle<engine::Button>& button) {
    engine::Button* found = button.TryGet();
    // An unset button yields an empty handle, which SetButton ignores.
    return engine::Handle<engine::Image>(found != nullptr ? found->GetObject().GetComponent<engine::Image>() : nullptr);
  };
  // The cast comes before the subtraction: an empty list gives -1, where subtracting from the
  // unsigned size would wrap to a huge number. With three pages last is 2, so page 0 has just Next
  // lit, page 1 both and page 2 just Previous.
  const int last = static_cast<int>(_panels.size()) - 1;
  SetButton(imageOf(PreviousButton), _currentPage > 0);
  SetButton(imageOf(NextButton), _currentPage < last);
}

void ChapterBook::RecalculateLayout() {
  auto* recalculator = GetObject().GetComponent<ui::LayoutRecalculator>();
  // The helper component is added on the first call and found again on later ones.
  if (recalculator == nullptr) recalculator = GetObject().AddComponent<ui::LayoutRecalculator>();
  recalculator->RecalculateLayout<narrative::ParameterComponent, engine::HorizontalLayoutGroup>(GetObject());
  recalculator->RecalculateLayout<ui::CaseOfYearPanelType, engine::VerticalLayoutGroup>(GetObject());
}

// Repeats the layout a moment after a turn, for sizes that settle once the new page is visible.
engine::Routine ChapterBook::LayoutAgain() {
  co_await engine::Seconds(kLayoutAgain);
  RecalculateLayout();
}

// ---- Parameter rows

void ChapterBook::FillRows(const std::vector<engine::Handle<narrative::ParameterComponent>>& rows) const {
  for (const auto& row : rows) {
    narrative::ParameterComponent* found = row.TryGet();
    if (found == nullptr) continue;
    // The row is switched on before it is configured, so its component is set up on an object that
    // is itself active.
    if (!found->GetObject().IsActiveSelf()) found->GetObject().SetActive(true);
    found->ConfigureParameterComponent();
  }
}

void ChapterBook::GenerateChapterParameters() { FillRows(ChildhoodParameters); }
void ChapterBook::GeneratePersonalParameters() { FillRows(PersonalParameters); }

// ---- Turning pages

void ChapterBook::SetTimelineEnabled(bool enabled) const {
  // Hidden children are searched too, since the timeline's page is inactive while another page is
  // open.
  if (auto* timeline = GetObject().GetComponentInChildren<TimelineController>(/*includeHidden=*/true)) {
    timeline->SetEnabled(enabled);
  }
}

// Expects page and _currentPage to be valid indices of _panels and does not check them; both click
// handlers test the bounds first.
void ChapterBook::TurnTo(int page) {
  if (engine::Object* old = _panels[static_cast<std::size_t>(_currentPage)].TryGet()) old->SetActive(false);
  if (static_cast<std::size_t>(_currentPage) < _dots.size()) {
    if (engine::RectTransform* dot = _dots[static_cast<std::size_t>(_currentPage)].TryGet()) {
      dot->Scale = {1, 1};
      if (auto* image = dot->GetObject().GetComponent<engine::Image>()) image->Tint = kWhite;
    }
  }
  // Changed after the old page and dot are reset and before UpdateButtons runs, since both steps
  // read it.
  _currentPage = page;
  engine::Object* shown = _panels[static_cast<std::size_t>(page)].TryGet();
  if (shown != nullptr) shown->SetActive(true);
  engine::Image* dotImage = nullptr;
  if (static_cast<std::size_t>(page) < _dots.size()) {
    if (engine::RectTransform* dot = _dots[static_cast<std::size_t>(page)].TryGet()) {
      dot->Scale = ActiveDotSize;
      dotImage = dot->GetObject().GetComponent<engine::Image>();
    }
  }
  // Sets the texts for the page just shown; a panel that has been destroyed leaves the old texts
  // standing.
  if (shown != nullptr) SetPageText(*shown);
  if (dotImage != nullptr) dotImage->Tint = kCurrentDot;
  UpdateButtons();
}

void ChapterBook::NextButton_Click() {
  // On page 2 of three, 2 + 1 >= 3 makes it the last. An empty book also counts as being at its
  // last page (0 + 1 >= 0), so TurnTo is not reached without pages.
  const bool last = _currentPage + 1 >= static_cast<int>(_panels.size());
  // The timeline is stopped before its page is hidden, and left alone when there is no page to
  // turn to.
  if (_style.Final && !last) SetTimelineEnabled(false);
  RecalculateLayout();
  if (last) return;
  Windows().CloseAllTooltips();
  WithSound([](core::SoundManager& sound) { sound.PlayPageTurn(); });
  TurnTo(_currentPage + 1);
  if (engine::Button* next = NextButton.TryGet()) {
    ClickAnimation(next->GetObject().GetComponent<engine::RectTransform>(), /*next=*/true, /*keepEnabled=*/true);
  }
  // Lays out the page that was just shown; the earlier call ran while the old one was still up.
  RecalculateLayout();
  StartRoutine(LayoutAgain());
}

void ChapterBook::PreviousButton_Click() {
  // Guards the index for TurnTo: from page 0 there is no page before.
  if (_currentPage <= 0 || _panels.empty()) return;
  // Going back from page 1 lands on page 0, the timeline's place, so the timeline is enabled for
  // that turn and disabled for others.
  if (_style.Final) SetTimelineEnabled(_currentPage == 1);
  Windows().CloseAllTooltips();
  WithSound([this](core::SoundManager& sound) {
    if (!_style.Final) {
      sound.PlayPageTurn();
    } else if (sound.TextClickSFX) {
      sound.PlayClickSound(*sound.TextClickSFX.Get());
    } else {
      sound.PlayClickSound();
    }
  });
  TurnTo(_currentPage - 1);
  // Sent after each backward turn of the final book, whichever page it lands on, once the new page
  // is active.
  if (_style.Final) GetWorld().GetMessenger().Broadcast(kStopTimelineAnimation);
  if (engine::Button* previous = PreviousButton.TryGet()) {
    ClickAnimation(previous->GetObject().GetComponent<engine::RectTransform>(), /*next=*/false, /*keepEnabled=*/true);
  }
}

void ChapterBook::Update() {
  // Holds back the page keys until InitiateSceneAnimation clears the flag. The on-screen buttons
  // do not pass through this test.
  if (_blockPages) return;
  engine::World& world = GetWorld();
  const auto click = [] {
    WithSound([](core::SoundManager& sound) {
      if (sound.UIElementsSoundSFX) sound.PlaySingle(*sound.UIElementsSoundSFX.Get());
    });
  };
  if (input::InputPackage::ButtonDown(world, "PrevPage")) {
    PreviousButton_Click();
    click();
  }
  // The space key turns forward just as the NextPage button does. The click sounds even at the
  // last page, where no turn takes place.
  if (input::InputPackage::ButtonDown(world, "NextPage") ||
      world.Statics<engine::InputState>().WasKeyPressed(kSpaceKey)) {
    NextButton_Click();
    click();
  }
}

// ---- The left page's paged text

void ChapterBook::NextPage() {
  // Pages the text inside the left page, not the book: _currentPage stays the same.
  TurnTextPage(/*forward=*/true);
  RecalculateLayout();
}

void ChapterBook::PreviePage() { TurnTextPage(/*forward=*/false); }

void ChapterBook::TurnTextPage(bool forward) {
  engine::Label* text = Text.TryGet();
  if (text == nullptr) return;
  // Kept to tell whether the text really turned; the arrow is animated only if the page number
  // changed.
  const int before = text->Page;
  WithSound([](core::SoundManager& sound) { sound.PlayPageTurn(); });
  const bool atEnd = forward ? ChangerNextPage(text) : ChangerPreviePage(text);
  // The arrow the page was turned with goes out at the text's end; the other one is live again.
  SetButton(forward ? _textLeftButton : _textRightButton, true);
  // Turning forward onto the last page lights the left arrow and puts the right one out; turning
  // backward mirrors this.
  SetButton(forward ? _textRightButton : _textLeftButton, !atEnd);
  if (text->Page == before) return;
  if (engine::Image* arrow = (forward ? _textRightButton : _textLeftButton).TryGet()) {
    ClickAnimation(arrow->GetObject().GetComponent<engine::RectTransform>(), /*next=*/forward, /*keepEnabled=*/true);
  }
}

// ---- The scene's states

void ChapterBook::InitiateSceneAnimation() {
  // Gives the HUD buttons back to the player; HandOver blocks them again when the book is left.
  Windows().BlockHudButtons(false);
  if (!_style.Final) {
    GenerateChapterParameters();
    GeneratePersonalParameters();
  }
  _blockPages = false;
  Show(_leftPage, true);
  Show(_rightPage, true);
  // Must follow the showing of the pages: a text hidden during OnCreate was skipped there and can
  // be measured from now on.
  FormatPagedText();
  // Sent last, so listeners find the rows filled and the pages visible.
  GetWorld().GetMessenger().Broadcast(narrative::kGameSetupStateEvent);
}

void ChapterBook::GameSetup() {
  if (_style.Final) SetTimelineEnabled(true);
}

void ChapterBook::ChangeLanguageEventHandler() {
  // Also covers an empty book, where 0 >= 0 returns. Just the open page is translated again here;
  // the others get their texts when they are turned to.
  if (static_cast<std::size_t>(_currentPage) >= _panels.size()) return;
  if (engine::Object* panel = _panels[static_cast<std::size_t>(_currentPage)].TryGet()) SetPageText(*panel);
}

// ---- Handing over

void ChapterBook::NextSceneAt(const std::string& path) { NextSceneButton_Click(PressedButton(*this, path)); }

void ChapterBook::NextSceneButton_Click(engine::Button& button) {
  // However often it is pressed, the book hands over once.
  if (_handingOver) return;
  // Set before the advert is asked for, so a second press while it is showing finds the flag and
  // returns.
  _handingOver = true;
  button.SetInteractable(false);
  // The final book asks for an advert in chapters below 3, the start book in chapter 1. In chapter
  // 2, then, leaving the start book is immediate and leaving the final book goes through the
  // advert.
  const bool advert = _style.Final ? Game().Chapter() < 3 : Game().Chapter() == 1;
  // Captures handles rather than pointers, because the callback may run after the book or the
  // button is gone; it then does nothing.
  auto handOver = [book = engine::Handle<ChapterBook>(this), pressed = engine::Handle<engine::Button>(&button)] {
    if (ChapterBook* alive = book.TryGet()) alive->HandOver(pressed);
  };
  // Without a wanted advert or an advert manager the hand-over runs straight away, so the story
  // does not depend on adverts.
  platform::AdsManager* ads = advert ? platform::AdsManager::Instance() : nullptr;
  if (ads == nullptr) {
    handOver();
    return;
  }
  ads->ShowInterstitial(_style.Final ? platform::AdSource::ChapterEnd : platform::AdSource::EnterName,
                        std::move(handOver));
}

void ChapterBook::HandOver(const engine::Handle<engine::Button>& button) {
  core::GameManager& game = Game();
  auto& shown = game.ShowedScenesList();
  // Finds the opened scene's entry by name to mark it as shown. A missing entry is logged, and the
  // hand-over still goes on.
  const auto entry = std::ranges::find(shown, game.OpenedSceneName(), &core::ShowedScenes::SceneName);
  if (entry != shown.end()) {
    entry->IsShowed = true;
  } else {
    engine::LogError("{}: the scene {} is not in the list of shown scenes", Path(), game.OpenedSceneName());
  }
  Windows().BlockHudButtons(true);
  if (engine::Button* pressed = button.TryGet()) pressed->SetInteractable(false);
  WithSound([](core::SoundManager& sound) {
    if (sound.UIElementsSoundSFX) {
      sound.PlayClickSound(*sound.UIElementsSoundSFX.Get());
    } else {
      sound.PlayClickSound();
    }
  });
  auto* animator = GetObject().GetComponent<engine::Animator>();
  // With no animator there is no hide animation to wait for, so its end is called directly.
  // Otherwise this method returns after the trigger, and EndHideAnimation, registered by name in
  // DescribeShared, continues.
  if (animator == nullptr) {
    EndHideAnimation();
    return;
  }
  // Enabled before the trigger is set, as a disabled animator would not play the transition.
  animator->SetEnabled(true);
  animator->SetTrigger("Hide");
}

void ChapterBook::EndHideAnimation() {
  // Set before the flow event, so whatever reacts to that event already sees the new state.
  if (!_style.Final) Game().CurrentState = core::SceneStates::SceneState_SHOW_ANIMATION;
  EndOfGame();
}

void ChapterBook::EndOfGame() { engine::TriggerFlowEvent(GetWorld(), core::FlowMachineBehavior::kFlowTag, "Click"); }

engine::Routine ChapterBook::PageTurnAnim() {
  // The handle is looked up again after the wait, as the curl book may be gone by then. The game's
  // event at half a second is sent even when there is no such book.
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->GetObject().SetActive(true);
  co_await engine::Seconds(0.5);
  Game().OnStartPageTurnEvent.Invoke();
  if (engine::PageCurlBook* book = BookAnimation.TryGet()) book->TurnRightPage();
  co_await engine::Seconds(2);
  WithSound([](core::SoundManager& sound) { sound.PlayPageTurn(); });
}

// ---- As a HUD window

void ChapterBook::OnSelect(engine::Object* button) {
  // Stored even when null, so selecting the window without a button makes the next OnDeselect do
  // nothing rather than reset an older button.
  _hudButton = button;
  if (button == nullptr) return;
  if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->PressButton();
}

void ChapterBook::OnDeselect() {
  engine::Object* button = _hudButton.TryGet();
  if (button == nullptr) return;
  if (auto* hud = button->GetComponent<ui::HudButtonBehavior>()) hud->NormalButton();
}

// The routines resume on this object's members after their waits, so they must not outlive it.
void ChapterBook::OnDestroy() { StopAllRoutines(); }

}  // namespace windows

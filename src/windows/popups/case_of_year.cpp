/*
 * Lists the yearly cases open to the hero's post and plays the chosen one out in a paged popup.
 * Pressing an entry stores its case in the book's SelectedCase and raises the book's confirm
 * event; when the game manager's event follows, the book opens the stored case. The popup turns
 * its pages, applies the case's changes at the close and shows them on a panel. Its end is
 * broadcast as a message, on which the book destroys itself. SelectedCase therefore has to be set
 * before the opening event fires, and the popup has to be configured before its Start.
 */
#include "windows/popups/case_of_year.h"

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/world/world.h"
#include "narrative/events.h"
#include "narrative/text/generated_texts.h"
#include "windows/popups/story_popup.h"

namespace windows {

namespace {

// Throws instead of handing back null, so callers can chain on the result without a check. Nothing
// is cached: the manager is looked up at each call.
core::UIManager& Windows() {
  core::UIManager* windows = core::UIManager::Initiate();
  if (windows == nullptr) throw engine::NullReferenceError("There is no window manager");
  return *windows;
}

core::GameManager& Game() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("There is no game manager");
  return *game;
}

// Returns a reference, not a copy, and GenerateCases holds it for the length of its loop.
const std::string& HeroPost() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no key chapter parameters controller");
  return story->GetKeyChapterParameterValue("Post");
}

const engine::Color kGreyedCase{0.5F, 0.5F, 0.5F, 1};

}  // namespace

// The post is compared with the enumerator's name as text, so the stored parameter has to be
// spelled exactly like the enumerator.
bool CaseFitsPost(const core::Case& offered, std::string_view post) {
  return offered.Post() == core::PostEnum::None || engine::EnumName(offered.Post()) == post;
}

// An empty result means "leave the container alone", which differs from false. In chapter 5 a case
// with no post but with a side passes CaseFitsPost and still has its container hidden here, while
// in chapter 4 the same case is shown.
std::optional<bool> CaseContainerShown(const core::Case& offered, int chapter, std::string_view post) {
  const bool ownPost = engine::EnumName(offered.Post()) == post;
  if (chapter == 4) return ownPost || offered.Post() == core::PostEnum::None;
  if (chapter == 5) return ownPost || offered.Sides() == core::Sides::None;
  return std::nullopt;
}

// ---- The book

void CaseForYearWindow::Describe(engine::TypeBuilder<CaseForYearWindow>& type) {
  using T = CaseForYearWindow;
  // Scene data refers to these strings, so a member renamed in the code has to keep its string
  // here.
  type.Field("showConfirmPopup", &T::showConfirmPopup)
      .Field("PeaceCases", &T::PeaceCases)
      .Field("WarCases", &T::WarCases)
      .Field("_leftPage", &T::_leftPage)
      .Field("_rightPage", &T::_rightPage)
      .Field("_casesOnPageCount", &T::_casesOnPageCount)
      .Field("_caseOfYearComponent", &T::_caseOfYearComponent)
      .Method("ShowPopup", &T::ShowPopup)
      .Method("ShowCaseOfYearPopup", &T::ShowCaseOfYearPopup)
      .Method("CaseOfYearPopupClosedHandler", &T::CaseOfYearPopupClosedHandler);
}

// Connects the listeners first and then fills the pages. Chapter 4 draws on PeaceCases and chapter
// 5 on WarCases; in other chapters the book stays without entries.
void CaseForYearWindow::Start() {
  _confirm = showConfirmPopup.AddListener(
      [this](const std::string& titleKey, const std::string& mainTextKey) { ShowPopup(titleKey, mainTextKey); });
  core::GameManager& game = Game();
  _showCase = game.OnShowCaseOfYearPopup.AddListener([this] { ShowCaseOfYearPopup(); });
  _caseClosed = GetWorld().GetMessenger().Listen(narrative::kCaseOfYearPopupClosed,
                                                 std::function<void()>([this] { CaseOfYearPopupClosedHandler(); }));
  if (game.Chapter() == 4) GenerateCases(PeaceCases);
  if (game.Chapter() == 5) GenerateCases(WarCases);
}

// Makes one entry for each case that fits the post and shares them between the pages by a running
// count. With _casesOnPageCount at 10, the tenth fitting case goes left and the eleventh right.
void CaseForYearWindow::GenerateCases(const std::vector<engine::Asset<core::Case>>& cases) {
  const std::string& post = HeroPost();
  int number = 0;
  for (const engine::Asset<core::Case>& offered : cases) {
    // Unset assets and cases for other posts are passed over before the count goes up, so they
    // leave no gap on a page.
    if (!offered || !CaseFitsPost(*offered.Get(), post)) continue;
    ++number;
    const engine::Handle<engine::RectTransform>& page = number <= _casesOnPageCount ? _leftPage : _rightPage;
    // Without a page the entry hangs from the book itself. It has to sit somewhere beneath the
    // book, because InitializeCaseOfYear finds the book by searching its parents.
    engine::Object* parent = page ? &page->GetObject() : &GetObject();
    engine::Object& entry = GetWorld().Instantiate(*_caseOfYearComponent, parent);
    // Switched on before it is initialized, so that InitializeCaseOfYear has the last word and can
    // hide it again.
    entry.SetActive(true);
    auto* enabler = entry.GetComponentInChildren<CaseForYearEnabler>(/*includeHidden=*/true);
    if (enabler == nullptr) throw engine::Error("{} is not a case's entry", entry.Path());
    // The case is copied into the entry before InitializeCaseOfYear is called, which throws when
    // there is none.
    enabler->CurrentCase = *offered.Get();
    _entries.emplace_back(enabler);
    enabler->InitializeCaseOfYear();
  }
}

// Reached through showConfirmPopup. It only asks the question; the case waits in SelectedCase
// until OnShowCaseOfYearPopup fires.
void CaseForYearWindow::ShowPopup(const std::string& titleKey, const std::string& mainTextKey) {
  Windows().ShowConfirmPopup(titleKey, mainTextKey, nullptr);
}

// Does nothing when no case was chosen. The selection is not cleared afterwards; the next press on
// an entry overwrites it.
void CaseForYearWindow::ShowCaseOfYearPopup() {
  if (SelectedCase) Windows().ShowPopup(*SelectedCase);
}

void CaseForYearWindow::CaseOfYearPopupClosedHandler() { GetWorld().Destroy(GetObject()); }

// ---- An entry

void CaseForYearEnabler::Describe(engine::TypeBuilder<CaseForYearEnabler>& type) {
  using T = CaseForYearEnabler;
  type.Field("ParentObj", &T::ParentObj)
      .Field("ButtonText", &T::ButtonText)
      .Method("Button_Click", &T::Button_Click)
      .Method("SendBroadcast", &T::SendBroadcast);
}

// An entry made by the book is already initialized, and this pass works everything out again. An
// entry with no case is left as it is instead of throwing.
void CaseForYearEnabler::Start() {
  if (CurrentCase) InitializeCaseOfYear();
}

// Needs CurrentCase to be set, since it is read without a check; InitializeCaseOfYear makes sure
// of that before calling. A missing container or an empty answer changes nothing.
void CaseForYearEnabler::CheckChapter() {
  const std::optional<bool> shown = CaseContainerShown(*CurrentCase, Game().Chapter(), HeroPost());
  if (engine::Object* container = ParentObj.TryGet(); container != nullptr && shown) container->SetActive(*shown);
}

// Works out the whole look of the entry from its case and the present state of the story:
// container, title, conditions, button and, last, visibility. It may be called repeatedly.
void CaseForYearEnabler::InitializeCaseOfYear() {
  if (!CurrentCase) throw engine::Error("{} was given no case", GetObject().Path());
  const core::Case& offered = *CurrentCase;
  CheckChapter();
  if (engine::Label* text = ButtonText.TryGet()) text->Text = core::Translate(GetWorld(), offered.TitleKey());
  _caseForYearWindow = GetObject().GetComponentInParent<CaseForYearWindow>(/*includeHidden=*/true);
  _isButtonInteractable = true;
  // The flag and the lists start afresh on each run; otherwise the second pass from Start would
  // append the same results again.
  Checks.clear();
  ChecksByStatus.clear();
  ChecksByRelations.clear();
  ChecksByObjective.clear();
  // Records a result and folds it into the flag, which can drop to false but not rise again.
  // Results of true, false, true leave all three in the list and the button refused. No condition
  // is skipped after a failure, so the lists stay complete.
  const auto check = [this](std::vector<bool>& list, bool holds) {
    list.push_back(holds);
    _isButtonInteractable = _isButtonInteractable && holds;
  };
  // NeedCheckPossible governs the parameter conditions only; those on status, relations and
  // objectives below are tested in either case.
  if (offered.NeedCheckPossible()) {
    for (const core::Conditions& condition : offered.ConditionByParam()) check(Checks, core::Holds(condition));
  }
  for (const core::ConditionByStatus& condition : offered.ByStatus()) check(ChecksByStatus, core::Holds(condition));
  for (const core::ConditionByRelation& condition : offered.ByRelation()) {
    check(ChecksByRelations, core::Holds(condition));
  }
  for (const core::ConditionByObjective& condition : offered.ConditionByObjectives()) {
    check(ChecksByObjective, core::Holds(condition));
  }
  // Hidden objects are searched as well, because CheckChapter may just have switched off the
  // container.
  if (auto* button = GetObject().GetComponentInChildren<engine::Button>(/*includeHidden=*/true)) {
    button->SetInteractable(_isButtonInteractable);
  }
  if (auto* text = GetObject().GetComponentInChildren<engine::Label>(/*includeHidden=*/true)) {
    text->Tint = _isButtonInteractable ? engine::kBlack : kGreyedCase;
  }
  // A case whose conditions fail stays visible in grey, but one outside its turn disappears
  // entirely. This sets the entry's own object, whereas CheckChapter sets ParentObj.
  GetObject().SetActive(core::Holds(offered.ByTurn()));
}

// The choice is stored before the event is raised, so that it is in place by the time a
// confirmation leads to ShowCaseOfYearPopup. An entry that was never initialized knows no book and
// ignores the press.
void CaseForYearEnabler::Button_Click() {
  CaseForYearWindow* book = _caseForYearWindow.TryGet();
  if (book == nullptr || !CurrentCase) return;
  book->SelectedCase = *CurrentCase;
  book->showConfirmPopup.Invoke(CurrentCase->TitleKey(), "CaseOfYearConfirmationText");
}

void CaseForYearEnabler::SendBroadcast() {
  GetWorld().GetMessenger().Broadcast(narrative::kShowCaseOfYearPopup, &GetObject());
}

// ---- The case's popup

void CaseOfYearPopupController::Describe(engine::TypeBuilder<CaseOfYearPopupController>& type) {
  using T = CaseOfYearPopupController;
  type.Field("MainCasePanel", &T::MainCasePanel)
      .Field("ParamsGenerator", &T::ParamsGenerator)
      .Field("PreviousButton", &T::PreviousButton)
      .Field("NextButton", &T::NextButton)
      .Field("ClickPanel", &T::ClickPanel)
      .Field("ClosePopupButton", &T::ClosePopupButton)
      .Field("TitleTMP", &T::TitleTMP)
      .Field("Text", &T::Text)
      .Field("Picture", &T::Picture)
      .Method("PreviousPage", &T::PreviousPage)
      .Method("NextPage", &T::NextPage)
      .Method("ClosePopupButton_Click", &T::ClosePopupButton_Click)
      .Method("CloseInterludePopup", &T::CloseInterludePopup)
      .Method("DisactivePopup", &T::DisactivePopup);
}

// Takes its own copy of the case and puts the first block, title and picture in place. A case
// without text blocks is refused, as there would be no page to stand on.
void CaseOfYearPopupController::ConfigureCaseOfYearPopupHandler(const core::Case& yearCase) {
  _case = yearCase;
  // The search includes hidden objects because the consequence panel is switched on only at the
  // close.
  _universalParametersGenerator =
      GetObject().GetComponentInChildren<narrative::UniversalParametersGenerator>(/*includeHidden=*/true);
  _textBlock = yearCase.TextBlocks();
  if (_textBlock.empty()) throw engine::Error("The case {} has no text to show", yearCase.TitleKey());
  // Despite its name this is the index of the last page: three blocks give 2, where NextPage stops
  // and the close button appears.
  _pageCount = static_cast<int>(_textBlock.size()) - 1;
  ShowBlock();
  if (engine::Label* title = TitleTMP.TryGet()) title->Text = core::Translate(GetWorld(), yearCase.TitleKey());
  if (engine::Image* picture = Picture.TryGet()) picture->SetPicture(yearCase.Image());
  if (_universalParametersGenerator != nullptr) {
    _universalParametersGenerator->InitializeParameters(yearCase.ParameterValue, yearCase.RelationValue,
                                                        yearCase.StatusValue);
  }
}

// The buttons are set from _pageCount, so the case has to be configured by now; configuring does
// not refresh them itself.
void CaseOfYearPopupController::Start() {
  UpdateButtons();
  // Two animators are kept apart: the one on the text replays at each page turn, the one on the
  // popup plays the hide.
  if (engine::Label* text = Text.TryGet()) _animator = text->GetObject().GetComponent<engine::Animator>();
  _windowAnimator = GetObject().GetComponent<engine::Animator>();
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound != nullptr && sound->InterludeSoundSFX) sound->PlaySingle(*sound->InterludeSoundSFX.Get());
  // Once the changes are on show, the popup waits for this event to start hiding.
  _panelClosed = Game().OnParametersChangePanelCloseEvent.AddListener([this] { CloseInterludePopup(); });
}

// With no label or an index outside the blocks, the text already shown stays.
void CaseOfYearPopupController::ShowBlock() {
  engine::Label* text = Text.TryGet();
  if (text == nullptr || _pageIndex < 0 || static_cast<std::size_t>(_pageIndex) >= _textBlock.size()) return;
  text->Text = core::Translate(GetWorld(), _textBlock[static_cast<std::size_t>(_pageIndex)].SpeechByKey);
}

// With three blocks, page 0 allows only next, page 1 allows both directions, and page 2 allows
// only previous and shows the close button. A single block shows the close button at once.
void CaseOfYearPopupController::UpdateButtons() const {
  const narrative::TextManagerSettings* looks = narrative::TextManagerSettings::Initiate();
  const auto set = [looks](const engine::Handle<engine::Object>& holder, bool interactable) {
    SetButtonInteractable(holder, interactable);
    engine::Object* object = holder.TryGet();
    if (object == nullptr || looks == nullptr) return;
    if (auto* image = object->GetComponent<engine::Image>()) {
      image->SetPicture(interactable ? looks->ActiveButton() : looks->InactiveButton());
    }
  };
  set(PreviousButton, _pageIndex > 0);
  set(NextButton, _pageIndex < _pageCount);
  SetButtonInteractable(ClickPanel, _pageIndex < _pageCount);
  if (engine::Object* close = ClosePopupButton.TryGet()) close->SetActive(_pageIndex == _pageCount);
}

// The index moves first because ShowBlock and UpdateButtons both read it. The click panel obeys
// the same limit as the next button.
void CaseOfYearPopupController::NextPage() {
  if (_pageIndex >= _pageCount) return;
  ++_pageIndex;
  ShowBlock();
  UpdateButtons();
  if (engine::Animator* animator = _animator.TryGet()) animator->PlayAt("TextBlockAnimation", 0);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayClickSound();
}

void CaseOfYearPopupController::PreviousPage() {
  if (_pageIndex <= 0) return;
  --_pageIndex;
  ShowBlock();
  UpdateButtons();
  if (engine::Animator* animator = _animator.TryGet()) animator->PlayAt("TextBlockAnimation", 0);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayClickSound();
}

// Either hides the popup straight away or applies the changes and swaps the text for the
// consequence panel. In the second case the popup stays alive until the panel's closing event
// arrives.
void CaseOfYearPopupController::ClosePopupButton_Click() {
  // However fast the close is pressed, the case's changes apply once.
  if (_closing || !_case) return;
  _closing = true;
  SetButtonInteractable(ClosePopupButton, false);
  const core::Case& chosen = *_case;
  // A case that changes nothing has no page for the panel, so the popup goes directly to its hide.
  if (FirstChangesPage(chosen.ParameterValue, chosen.RelationValue, chosen.StatusValue) == ChangesPage::None) {
    CloseInterludePopup();
    return;
  }
  try {
    CalculateParams();
  } catch (const std::exception& error) {
    // What was applied stays; the story is not held up by a fault in its content.
    engine::LogError("{}: {}", GetObject().Path(), error.what());
    CloseInterludePopup();
    return;
  }
  // The changes are already applied at this point, so the popup is closed before the error is
  // raised and the story can go on.
  if (_universalParametersGenerator == nullptr) {
    CloseInterludePopup();
    throw engine::Error("{} has no consequence panel to show its changes on", GetObject().Path());
  }
  ShowChanges(*_universalParametersGenerator, chosen.ParameterValue, chosen.RelationValue, chosen.StatusValue);
  if (engine::Object* main = MainCasePanel.TryGet()) main->SetActive(false);
  if (engine::Object* panel = ParamsGenerator.TryGet()) panel->SetActive(true);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayClickSound();
}

// Has no guard of its own against repetition: each call applies the changes again. The _closing
// flag in ClosePopupButton_Click is what limits it to one.
void CaseOfYearPopupController::CalculateParams() {
  if (_case) core::ApplyChanges(_case->ParameterValue, _case->RelationValue, _case->StatusValue);
}

// With an animator this only starts the hide, and DisactivePopup has to be called when that ends;
// without one it is called here at once.
void CaseOfYearPopupController::CloseInterludePopup() {
  if (engine::Animator* animator = _windowAnimator.TryGet()) {
    animator->SetTrigger("Hide");
  } else {
    DisactivePopup();
  }
}

void CaseOfYearPopupController::DisactivePopup() {
  // The flow hears one "Click" for the case, however the hide's end is reached.
  if (_closed) return;
  _closed = true;
  // Disconnected before anything else is notified, so a late closing of the panel cannot start
  // another hide.
  _panelClosed.Disconnect();
  engine::World& world = GetWorld();
  core::UIManager& windows = Windows();
  // The opened flag is cleared before the click is passed on, so whatever the click sets off no
  // longer finds this popup marked as open. Destroying the object comes last, after the book has
  // been told.
  windows.SetIsPopupOpened(false);
  Game().ClickTriggerEvent();
  world.GetMessenger().Broadcast(narrative::kCaseOfYearPopupClosed);
  world.Destroy(GetObject());
}

}  // namespace windows

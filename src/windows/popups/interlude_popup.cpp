/*
 * Presents an interlude as pages of text with an optional speaker, then applies its changes to the
 * hero and closes. ConfigureInterludePopupHandler supplies the content, Start sets up buttons,
 * sounds and listeners, and after the first layout the opening text is split into pages. NextPage
 * and PreviousPage move within a block or load a neighbouring one, with _pageIndex naming the
 * current block for the speaker, the text and language changes alike. The close button applies the
 * changes once and either shows a panel or closes directly; _changesApplied, _hiding and _closed
 * each guard one stage of that ending.
 */
#include "windows/popups/interlude_popup.h"

#include "core/events.h"
#include "core/hero/hero_text.h"
#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/input/input_events.h"
#include "engine/ui/button.h"
#include "engine/world/world.h"
#include "input/input_package.h"
#include "ui/popups/popup_text.h"
#include "windows/tooltips/holders.h"

namespace windows {

namespace {

constexpr int kSpaceKey = ' ';

// The button is looked for on the same object as its image. An empty handle or an object without a
// button gives null, which callers treat as a button that cannot be pressed.
engine::Button* ButtonOf(const engine::Handle<engine::Image>& image) {
  engine::Image* shown = image.TryGet();
  return shown != nullptr ? shown->GetObject().GetComponent<engine::Button>() : nullptr;
}

engine::RectTransform* RectOf(const engine::Handle<engine::Image>& image) {
  engine::Image* shown = image.TryGet();
  return shown != nullptr ? shown->GetObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Paged popups turn their pages even past a switched-off button while the developer's fast scroll is on.
bool FastScroll() {
  const core::GameManager* game = core::GameManager::Instance();
  return game != nullptr && game->FastScroll();
}

}  // namespace

void InterludePopupController::Describe(engine::TypeBuilder<InterludePopupController>& type) {
  using T = InterludePopupController;
  type.Field("_hidePopupSfx", &T::_hidePopupSfx)
      .Field("MainInterludePanel", &T::MainInterludePanel)
      .Field("ParamsGenerator", &T::ParamsGenerator)
      .Field("NameRow", &T::NameRow)
      .Field("CharacterPortret", &T::CharacterPortret)
      .Field("CharacterName", &T::CharacterName)
      .Field("PreviousButton", &T::PreviousButton)
      .Field("NextButton", &T::NextButton)
      .Field("TitleTMP", &T::TitleTMP)
      .Field("Picture", &T::Picture)
      .Field("Text", &T::Text)
      .Field("ClosePopupButton", &T::ClosePopupButton)
      .Field("ParametersConverationPanel", &T::ParametersConverationPanel)
      .Field("disActiveButton", &T::disActiveButton)
      .Field("activeButton", &T::activeButton)
      .Method("PreviousPage", &T::PreviousPage)
      .Method("NextPage", &T::NextPage)
      .Method("TextPanelClick", &T::TextPanelClick)
      .Method("ClosePopupButton_Click", &T::ClosePopupButton_Click)
      .Method("CloseInterludePopup", &T::CloseInterludePopup)
      .Method("PlayHidePopupSfx", &T::PlayHidePopupSfx)
      .Method("DisactivePopup", &T::DisactivePopup);
}

// Keeps a pointer to the interlude, not a copy, so the caller's object must outlive the popup:
// language changes and the closing steps still read it.
void InterludePopupController::ConfigureInterludePopupHandler(core::Interlude& interlude) {
  _interlude = &interlude;
  auto* generator = GetObject().GetComponentInChildren<narrative::UniversalParametersGenerator>(/*includeHidden=*/true);
  _universalParametersGenerator = generator;
  _textBlock = interlude.TextBlocks;
  // Despite its name this is the index of the last block, not a count: three blocks give 2, and no
  // blocks give -1.
  _pageCount = static_cast<int>(_textBlock.size()) - 1;
  // An index outside the blocks gives an empty text, so an interlude without any is harmless here.
  if (engine::Label* text = Text.TryGet()) text->Text = BlockText(static_cast<std::size_t>(_pageIndex));
  ui::ShowTerm(GetWorld(), TitleTMP, interlude.TitleKey);
  if (engine::Image* picture = Picture.TryGet()) picture->SetPicture(interlude.Image);
  if (_universalParametersGenerator != nullptr) {
    _universalParametersGenerator->InitializeParameters(interlude.ParameterValue, interlude.RelationValue,
                                                        interlude.StatusValue);
  }
}

void InterludePopupController::OnEnable() {
  CheckFormat();
  ui::ApplyCurrentFont({CharacterName.TryGet(), TitleTMP.TryGet(), Text.TryGet()});
}

void InterludePopupController::Start() {
  engine::World& world = GetWorld();
  // Reading starts on the first page, so there is nothing to go back to yet.
  ShowPageButton(PreviousButton, false);
  ShowPageButton(NextButton, true);
  _languageChanged =
      world.GetMessenger().Listen(core::kChangeLanguageEvent, std::function<void()>([this] { ChangeLanguage(); }));
  if (engine::Label* text = Text.TryGet()) _animator = text->GetObject().GetComponent<engine::Animator>();
  _windowAnimator = GetObject().GetComponent<engine::Animator>();
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound != nullptr && sound->InterludeSoundSFX) sound->PlaySingle(*sound->InterludeSoundSFX.Get());
  if (core::GameManager* game = core::GameManager::Instance()) {
    // When closing leaves a panel on screen, the popup stays open, and this event is what then
    // leads on to CloseInterludePopup.
    _panelClosed = game->OnParametersChangePanelCloseEvent.AddListener([this] { CloseInterludePopup(); });
  }
  if (_interlude != nullptr && _interlude->InterludeAudioClip && sound != nullptr) {
    sound->PlaySituationMusicClip(*_interlude->InterludeAudioClip.Get());
  }
  StartRoutine(FormateFirstBlock());
}

engine::Routine InterludePopupController::FormateFirstBlock() {
  // The text's pages are worked out from its box, which the popup's first layout gives it.
  co_await engine::EndOfFrame();
  FormateText(Text.TryGet(), NameRow && NameRow->IsActiveSelf(), narrative::FormatStyle::KeepPageSize);
}

void InterludePopupController::Update() {
  engine::World& world = GetWorld();
  // The swell is decided after the turn. A key that reaches the last page switches Next off within
  // NextPage, so no press is shown on a button that has just gone dead; the same holds for
  // Previous on the first page.
  if (input::InputPackage::ButtonDown(world, "PrevPage")) {
    PreviousPage();
    if (PageButtonInteractable(PreviousButton)) StartRoutine(PressAnimation(PreviousButton));
  }
  // The two inputs share one test, so pressing both in the same frame turns a single page.
  if (input::InputPackage::ButtonDown(world, "NextPage") ||
      world.Statics<engine::InputState>().WasKeyPressed(kSpaceKey)) {
    NextPage();
    if (PageButtonInteractable(NextButton)) StartRoutine(PressAnimation(NextButton));
  }
}

// Both listeners capture this object, and their senders can outlive it, so they are cut off before
// it goes.
void InterludePopupController::OnDestroy() {
  _panelClosed.Disconnect();
  _languageChanged.Disconnect();
}

// ---- Text

std::string InterludePopupController::BlockText(std::size_t block) const {
  // Callers cast _pageIndex to an unsigned type, so a negative index would become a huge number
  // and be caught here too.
  if (block >= _textBlock.size()) return {};
  engine::World& world = GetWorld();
  const std::string& key = _textBlock[block].SpeechByKey;
  if (!core::HasTranslation(world, key)) {
    engine::LogError("Отсутствует реплика с таким ключом!: {}", key);
    return {};
  }
  return core::SubstituteHeroMarkers(world, core::Translate(world, key));
}

// Updates the speaker's row only: portrait and name. The speech itself is written separately by
// the callers, through BlockText.
void InterludePopupController::SetTextByKey() {
  engine::Object* row = NameRow.TryGet();
  if (row == nullptr || _pageIndex < 0 || static_cast<std::size_t>(_pageIndex) >= _textBlock.size()) return;
  const engine::Asset<core::Character>& speaker = _textBlock[static_cast<std::size_t>(_pageIndex)].Character;
  if (!speaker) {
    // A block without a speaker hides the whole row. Its active state is later read back as a
    // layout input when the text is split into pages.
    row->SetActive(false);
    return;
  }
  row->SetActive(true);
  if (auto* identification = row->GetComponent<CharacterIdentification>()) identification->Character = speaker;
  if (const core::ParametersManager* hero = core::ParametersManager::Instance()) {
    if (engine::Image* portrait = CharacterPortret.TryGet()) {
      portrait->SetPicture(hero->GetCharacterPortret(*speaker.Get(), /*mini=*/true));
    }
  }
  if (const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate()) {
    if (engine::Label* name = CharacterName.TryGet()) name->Text = story->GetCharacterTrueName(speaker->Name());
  }
}

// Rewrites the speaker, the current block's text and the title in the new language, keeping the
// same block.
void InterludePopupController::ChangeLanguage() {
  SetTextByKey();
  if (engine::Label* text = Text.TryGet()) text->Text = BlockText(static_cast<std::size_t>(_pageIndex));
  if (_interlude != nullptr) ui::ShowTerm(GetWorld(), TitleTMP, _interlude->TitleKey);
}

// ---- Pages

void InterludePopupController::ShowPageButton(const engine::Handle<engine::Image>& button, bool active) const {
  if (engine::Image* image = button.TryGet()) image->SetPicture(active ? activeButton : disActiveButton);
  if (engine::Button* control = ButtonOf(button)) control->SetInteractable(active);
}

bool InterludePopupController::PageButtonInteractable(const engine::Handle<engine::Image>& button) const {
  const engine::Button* control = ButtonOf(button);
  return control != nullptr && control->Interactable;
}

// Turns one page forward. ChangerNextPage returns the block to be on: the current index means no
// new text is needed, while a different one, say 1 when _pageIndex is 0, loads that block.
// Previous is switched on first, as a page now lies behind.
void InterludePopupController::NextPage() {
  if (!FastScroll() && !PageButtonInteractable(NextButton)) return;
  engine::Label* text = Text.TryGet();
  const bool monolog = NameRow && NameRow->IsActiveSelf();
  ShowPageButton(PreviousButton, true);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  const int block = ChangerNextPage(_pageCount, _pageIndex, text, monolog);
  if (block != _pageIndex) {
    // The index moves before SetTextByKey and BlockText, which both use it, and the new text is in
    // place before FormateText divides it.
    _pageIndex = block;
    if (core::UIManager* windows = core::UIManager::Initiate()) windows->CloseAllTooltips();
    SetTextByKey();
    if (text != nullptr) text->Text = BlockText(static_cast<std::size_t>(_pageIndex));
    // The row's state is read again, not taken from monolog, because SetTextByKey may just have
    // shown or hidden it for the new speaker.
    FormateText(text, NameRow && NameRow->IsActiveSelf(), narrative::FormatStyle::KeepParagraphs);
  }
  // At the end of the last block Next goes dead and the close button appears, so the reader
  // reaches it by paging through.
  if (CheckPageActiveButton(text, "next", _pageIndex, _pageCount)) {
    ShowPageButton(NextButton, false);
    if (engine::Object* close = ClosePopupButton.TryGet()) close->SetActive(true);
  }
  if (engine::Animator* animator = _animator.TryGet()) animator->PlayAt("TextBlockAnimation", 0);
  ClickAnimation(RectOf(NextButton), /*next=*/true, /*keepEnabled=*/true);
}

// Mirrors NextPage. Going back withdraws the close button and revives Next before anything else,
// since the reader is no longer at the end.
void InterludePopupController::PreviousPage() {
  if (!FastScroll() && !PageButtonInteractable(PreviousButton)) return;
  engine::Label* text = Text.TryGet();
  if (engine::Object* close = ClosePopupButton.TryGet()) close->SetActive(false);
  ShowPageButton(NextButton, true);
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayPageTurn();
  const int block = ChangerPreviePage(_pageIndex, text);
  if (block != _pageIndex) {
    _pageIndex = block;
    if (core::UIManager* windows = core::UIManager::Initiate()) windows->CloseAllTooltips();
    SetTextByKey();
    if (text != nullptr) text->Text = BlockText(static_cast<std::size_t>(_pageIndex));
    // A block entered from behind goes through RecalculateLastPage, not FormateText as when moving
    // forward.
    RecalculateLastPage(text, NameRow && NameRow->IsActiveSelf());
  }
  if (CheckPageActiveButton(text, "previe", _pageIndex, _pageCount)) ShowPageButton(PreviousButton, false);
  if (engine::Animator* animator = _animator.TryGet()) animator->PlayAt("TextBlockAnimation", 0);
  ClickAnimation(RectOf(PreviousButton), /*next=*/false, /*keepEnabled=*/true);
}

void InterludePopupController::TextPanelClick() {
  NextPage();
  if (PageButtonInteractable(NextButton)) StartRoutine(PressAnimation(NextButton));
}

// The handle is taken by value because the routine outlives the call that started it; a reference
// could point into a popup destroyed during the wait.
engine::Routine InterludePopupController::PressAnimation(engine::Handle<engine::Image> button) {
  // A key's press shows on the button as a tap would: it swells for a moment.
  engine::RectTransform* rect = RectOf(button);
  if (rect == nullptr) co_return;
  engine::Animator* animator = button->GetObject().GetComponent<engine::Animator>();
  // The animator is switched off while the size is set by hand, so that it cannot overwrite it. A
  // button of 100 by 40 becomes 110 by 44 for a tenth of a second.
  if (animator != nullptr) animator->SetEnabled(false);
  const engine::Vec2 rest = rect->SizeDelta;
  rect->SizeDelta = {rest.X * 1.1F, rest.Y * 1.1F};
  co_await engine::Seconds(0.1);
  // The button may have been destroyed during the wait, so it is looked up again. The animator
  // sits on the same object, so the handle's check covers that pointer too.
  if (engine::RectTransform* still = RectOf(button)) still->SizeDelta = rest;
  if (animator != nullptr && button) animator->SetEnabled(true);
}

// ---- Closing

void InterludePopupController::ClosePopupButton_Click() {
  // However fast the close is pressed, the changes apply once.
  if (_changesApplied || _interlude == nullptr) return;
  _changesApplied = true;
  SetButtonInteractable(ClosePopupButton, false);
  const core::Interlude& interlude = *_interlude;
  // Three outcomes follow. With no changes the popup closes, or shows the conversion panel if the
  // interlude asks for it given the hero's parameters. With changes it applies them and shows the
  // consequence panel, or closes if there is nothing to show.
  const bool hasChanges =
      !interlude.ParameterValue.empty() || !interlude.RelationValue.empty() || !interlude.StatusValue.empty();
  if (!hasChanges) {
    const core::ParametersManager* hero = core::ParametersManager::Instance();
    if (hero == nullptr || !interlude.ShowsConversion(hero->Parameters)) {
      CloseInterludePopup();
      return;
    }
    if (engine::Object* main = MainInterludePanel.TryGet()) main->SetActive(false);
    if (engine::Object* conversion = ParametersConverationPanel.TryGet()) conversion->SetActive(true);
    return;
  }
  try {
    core::ApplyChanges(interlude.ParameterValue, interlude.RelationValue, interlude.StatusValue);
  } catch (const std::exception& error) {
    // What was applied stays; the reader is not kept from the story by a fault in its content.
    engine::LogError("{}: {}", GetObject().Path(), error.what());
    CloseInterludePopup();
    return;
  }
  if (_universalParametersGenerator == nullptr) {
    // Closing is started before the throw, so the story goes on even though the error is reported.
    CloseInterludePopup();
    throw engine::Error("{} has no consequence panel to show its changes on", GetObject().Path());
  }
  if (ShowChanges(*_universalParametersGenerator, interlude.ParameterValue, interlude.RelationValue,
                  interlude.StatusValue) == ChangesPage::None) {
    CloseInterludePopup();
    return;
  }
  if (engine::Object* main = MainInterludePanel.TryGet()) main->SetActive(false);
  if (engine::Object* panel = ParamsGenerator.TryGet()) panel->SetActive(true);
}

// Reached from the close button and from the panel's close event; _hiding lets the first of them
// start the animation and drops the rest.
void InterludePopupController::CloseInterludePopup() {
  if (_hiding) return;
  _hiding = true;
  PlayHide(GetObject(), [this] { DisactivePopup(); });
}

void InterludePopupController::PlayHidePopupSfx() const {
  if (_hidePopupSfx) PlayPopupSound(_hidePopupSfx);
}

void InterludePopupController::DisactivePopup() {
  if (_closed) return;
  _closed = true;
  // The panel's end is heard no more: a later panel must not reach this popup.
  _panelClosed.Disconnect();
  engine::World& world = GetWorld();
  // Called without a clip only if the interlude had its own music to start; otherwise the
  // situation's music is left alone.
  if (_interlude != nullptr && _interlude->InterludeAudioClip) {
    if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySituationMusicClip();
  }
  GetObject().SetActive(false);
  // The popup is inactive by the time listeners check the state. Destroy stays last, after the
  // final use of this object.
  world.GetMessenger().Broadcast(core::kCheckEventsInState);
  if (core::UIManager* windows = core::UIManager::Initiate()) windows->SetIsPopupOpened(false);
  world.Destroy(GetObject());
}

}  // namespace windows

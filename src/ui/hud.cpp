/*
 * Runs the HUD: it shows the chapter and the year, unlocks buttons by chapter and opens the window
 * that belongs to a clicked button. HudController receives the clicks, asks the window manager
 * whether the HUD is blocked, shows the window and then plays the click sound. HudButtonBehavior
 * keeps a button's pictures, its size at rest, and whether it is unlocked and pressed. The
 * controller has to set the unlocked flags before the buttons start, since a button takes its
 * first look from its flag. WorkButtonChanger gives the work button the pictures that fit the
 * hero's activity.
 */
#include "ui/hud.h"

#include <utility>

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/animation/page_curl_book.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/pointer_relay.h"

namespace ui {

namespace {

// A dark, fully opaque grey for the picture of a button that is still locked.
constexpr engine::Color kLockedTint{0.4F, 0.4F, 0.4F, 1};

// Throws instead of returning null, so that the click handlers can use the result without a test
// of their own.
core::UIManager& TheUIManager() {
  core::UIManager* manager = core::UIManager::Initiate();
  if (manager == nullptr) throw engine::NullReferenceError("[HudController] There is no window manager");
  return *manager;
}

// Takes a pointer to a member of SoundManager, so a caller can name a clip without holding the
// manager; the clip is looked up when the sound is played.
void PlaySound(engine::Asset<engine::SoundClip> core::SoundManager::*clip) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr) throw engine::NullReferenceError("There is no sound manager to play the click");
  sound->PlayClickSound(core::ClipOf(sound->*clip));
}

// Gives null both for a missing object and for an object without the component, so callers need
// only one test.
HudButtonBehavior* BehaviorOf(const engine::Object* button) {
  return button != nullptr ? button->GetComponent<HudButtonBehavior>() : nullptr;
}

}  // namespace

// ---- HudButtonBehavior

void HudButtonBehavior::Describe(engine::TypeBuilder<HudButtonBehavior>& type) {
  // The three methods are listed by name beside the fields, so content can bind them to a button's
  // events; the strings have to stay as the content spells them.
  type.Field("_btnPctr", &HudButtonBehavior::_btnPctr)
      .Field("_rectTransform", &HudButtonBehavior::_rectTransform)
      .Field("_normalButton", &HudButtonBehavior::_normalButton)
      .Field("_highlightedButton", &HudButtonBehavior::_highlightedButton)
      .Field("_pressedButton", &HudButtonBehavior::_pressedButton)
      .Field("_chapterToUnlock", &HudButtonBehavior::_chapterToUnlock)
      .Field("_unlocked", &HudButtonBehavior::_unlocked)
      .Field("sizeDelta", &HudButtonBehavior::sizeDelta)
      .Field("_dontShowTooltip", &HudButtonBehavior::_dontShowTooltip)
      .Field("_isButtonClicked", &HudButtonBehavior::_isButtonClicked)
      .Method("PressButton", &HudButtonBehavior::PressButton)
      .Method("NormalButton", &HudButtonBehavior::NormalButton)
      .Method("DeselectButton", &HudButtonBehavior::DeselectButton);
}

void HudButtonBehavior::Start() {
  // The look follows the unlock state as it stands now, which the HUD worked out when it was made.
  if (auto* button = GetObject().GetComponent<engine::Button>()) button->Interactable = _unlocked;
  if (engine::Image* picture = _btnPctr.TryGet()) picture->Tint = _unlocked ? engine::kWhite : kLockedTint;
  // The size before any press is the base that PressButton and NormalButton work from.
  if (engine::RectTransform* rect = _rectTransform.TryGet()) sizeDelta = rect->SizeDelta;
}

// Only stores the pictures. What is on the screen stays until a look is next shown, so a caller
// that wants the change seen at once calls ShowNormalLook afterwards.
void HudButtonBehavior::SetLooks(engine::Asset<engine::Picture> normal, engine::Asset<engine::Picture> highlighted,
                                 engine::Asset<engine::Picture> pressed) {
  _normalButton = std::move(normal);
  _highlightedButton = std::move(highlighted);
  _pressedButton = std::move(pressed);
}

// Changes the picture alone; the size and the pressed flag are NormalButton's concern.
void HudButtonBehavior::ShowNormalLook() {
  if (engine::Image* picture = _btnPctr.TryGet()) picture->SetPicture(_normalButton);
}

// The flag set here keeps the pressed picture in place while the pointer enters and leaves the
// button, until NormalButton clears it.
void HudButtonBehavior::PressButton() {
  if (engine::Image* picture = _btnPctr.TryGet()) picture->SetPicture(_pressedButton);
  // The growth is added to the stored size and not to the present one, so two presses in a row
  // give the same size as one.
  if (engine::RectTransform* rect = _rectTransform.TryGet()) rect->SizeDelta = sizeDelta + kPressedGrowth;
  _isButtonClicked = true;
}

// Undoes all three effects of PressButton: the picture, the size and the flag.
void HudButtonBehavior::NormalButton() {
  ShowNormalLook();
  if (engine::RectTransform* rect = _rectTransform.TryGet()) rect->SizeDelta = sizeDelta;
  _isButtonClicked = false;
}

// Resets the picture only, so a pressed button keeps its size and its flag until NormalButton
// runs.
void HudButtonBehavior::DeselectButton() { ShowNormalLook(); }

void HudButtonBehavior::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  // A locked button does not answer the pointer at all, not even with a change of cursor.
  if (!_unlocked) return;
  if (core::GameManager* game = core::GameManager::Instance()) game->SetArrowCursor();
  if (!_isButtonClicked) {
    if (engine::Image* picture = _btnPctr.TryGet()) picture->SetPicture(_highlightedButton);
  }
}

void HudButtonBehavior::OnPointerExit(const engine::PointerEvent& /*event*/) {
  if (!_unlocked) return;
  if (!_isButtonClicked) ShowNormalLook();
  // The cursor goes back even when the button is pressed and its picture stays.
  if (core::GameManager* game = core::GameManager::Instance()) game->SetDefaultCursor();
}

// ---- HudController

std::string HudChapterTerm(int chapter) {
  switch (chapter) {
    case 2:
      return "Chapter2";
    case 3:
      return "Chapter3";
    case 4:
      return "Chapter4";
    case 5:
      return "Chapter5";
    // Takes in chapter 1 and every number outside 2 to 5: both 0 and 6 give "Chapter1", so the
    // label has a term to translate in any case.
    default:
      return "Chapter1";
  }
}

// The click handlers take the sending object and are therefore registered through the ClickFrom
// wrapper, while CheckHudButtons and TurnBackButton are registered as they are.
void HudController::Describe(engine::TypeBuilder<HudController>& type) {
  type.Field("Year", &HudController::Year)
      .Field("YearValue", &HudController::YearValue)
      .Field("ChapterName", &HudController::ChapterName)
      .Field("ChapterValue", &HudController::ChapterValue)
      .Field("_mainChapterButton", &HudController::_mainChapterButton)
      .Field("_backButton", &HudController::_backButton)
      .Field("Buttons", &HudController::Buttons)
      .Method("CheckHudButtons", &HudController::CheckHudButtons)
      .Method("TurnBackButton", &HudController::TurnBackButton)
      .Method("WindowMainButton_Click", &HudController::ClickFrom<&HudController::WindowMainButton_Click>)
      .Method("WindowDestinyButton_Click", &HudController::ClickFrom<&HudController::WindowDestinyButton_Click>)
      .Method("WindowCharacterButton_Click", &HudController::ClickFrom<&HudController::WindowCharacterButton_Click>)
      .Method("WindowFamilyButton_Click", &HudController::ClickFrom<&HudController::WindowFamilyButton_Click>)
      .Method("WindowRelationsButton_Click", &HudController::ClickFrom<&HudController::WindowRelationsButton_Click>)
      .Method("WindowEmpireButton_Click", &HudController::ClickFrom<&HudController::WindowEmpireButton_Click>)
      .Method("WindowInquisitionButton_Click", &HudController::ClickFrom<&HudController::WindowInquisitionButton_Click>)
      .Method("WindowHomeButton_Click", &HudController::ClickFrom<&HudController::WindowHomeButton_Click>)
      .Method("WindowSoulButton_Click", &HudController::ClickFrom<&HudController::WindowSoulButton_Click>)
      .Method("WindowMapButton_Click", &HudController::ClickFrom<&HudController::WindowMapButton_Click>)
      .Method("WindowInsurrectionButton_Click",
              &HudController::ClickFrom<&HudController::WindowInsurrectionButton_Click>)
      .Method("WindowSettingsButton_Click", &HudController::ClickFrom<&HudController::WindowSettingsButton_Click>);
}

HudController* HudController::Find(engine::World& world) { return world.FindComponent<HudController>(); }

// Writes the chapter labels once, unlike the year, which Update keeps fresh. Without a game
// manager the labels are skipped, and CheckHudButtons at the end then throws.
void HudController::OnCreate() {
  Listen(core::kShowBackButtonEvent, [this](bool value) { TurnBackButton(value); });
  // The back button starts hidden; the event listened for above shows it when it carries true.
  if (engine::Object* back = _backButton.TryGet()) back->SetActive(false);
  if (const core::GameManager* game = core::GameManager::Instance()) {
    engine::World& world = GetWorld();
    game->ChangeFontAsset(ChapterName.TryGet());
    if (engine::Label* name = ChapterName.TryGet()) name->Text = core::Translate(world, "Chapter");
    if (engine::Label* value = ChapterValue.TryGet())
      value->Text = core::Translate(world, HudChapterTerm(game->Chapter()));
  }
  CheckHudButtons();
}

// Runs each time the HUD is enabled, so the labels pick up a font that changed while it was
// disabled.
void HudController::OnEnable() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) return;
  for (const engine::Handle<engine::Label>* label : {&Year, &YearValue, &ChapterName, &ChapterValue})
    game->ChangeFontAsset(label->TryGet());
}

// Both texts are written anew on each update, so a new year or another language shows without an
// event to announce it.
void HudController::Update() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) return;
  if (engine::Label* year = Year.TryGet()) year->Text = core::Translate(GetWorld(), "Year");
  if (engine::Label* value = YearValue.TryGet())
    value->Text = fmt::format("{}", game->GameManagerSerializer.CurrentYear());
}

// Only unlocks and never locks: a button whose flag is already set keeps it, even when its chapter
// has not come. It can therefore be called again at any time, for instance after the chapter moves
// on.
void HudController::CheckHudButtons() {
  const core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::NullReferenceError("[HudController] There is no game manager to unlock by");
  for (const engine::Handle<engine::Object>& button : Buttons) {
    HudButtonBehavior* behavior = BehaviorOf(button.TryGet());
    if (behavior == nullptr) {
      engine::LogError("[HudController] {}: a HUD button has no HudButtonBehavior", Path());
      // One button without the component is logged and passed over, so that the rest of the row is
      // still unlocked.
      continue;
    }
    if (IsUnlockedInChapter(behavior->ChapterToUnlock(), game->Chapter())) behavior->SetUnlocked(true);
  }
}

void HudController::TurnBackButton(bool value) {
  engine::Object* back = _backButton.TryGet();
  if (back == nullptr) return;
  // The normal picture is put back before the button is shown or hidden, so it does not come back
  // with the highlighted or pressed picture it had when it was last used.
  if (HudButtonBehavior* behavior = BehaviorOf(back)) behavior->DeselectButton();
  back->SetActive(value);
}

// The path is looked up from this object. An empty path means a click without a sender and gives
// null, while a path that leads nowhere throws, so that a wrong path in a scene is not taken for a
// missing sender.
engine::Object* HudController::SenderAt(const std::string& path) const {
  if (path.empty()) return nullptr;
  engine::Object* sender = GetObject().Find(path);
  if (sender == nullptr) throw engine::Error("{}: there is no HUD button at {}", Path(), path);
  return sender;
}

// Throws when there is no window manager, so each handler that asks this first fails before it has
// changed anything.
bool HudController::IsBlocked() { return TheUIManager().IsButtonsBlocked(); }

void HudController::PlayHudClick() { PlaySound(&core::SoundManager::HUDButtonsClickSoundSFX); }

// The shared way of the plain window buttons. While the HUD is blocked a click does nothing and
// makes no sound.
void HudController::OpenWindow(core::WindowsList window, engine::Object* sender) {
  if (IsBlocked()) return;
  TheUIManager().ShowWindow(window, sender);
  // The sound comes last, so if there is no sound manager the error is thrown with the window
  // already shown.
  PlayHudClick();
}

// Goes back to the chapter window and clears away what may lie over it: the back button, an open
// tooltip and the page curl book. The callback runs last, when all of that is done.
void HudController::WindowMainButton_Click(engine::Object* sender) {
  core::UIManager& windows = TheUIManager();
  // A blocked HUD keeps windows from opening while a page moves; a window that is open (a person's portrait on a
  // consequence page opens one whatever the HUD) can always be closed, or it would hold the story for good.
  if (IsBlocked() && windows.OpenedWindow() == nullptr) return;
  TurnBackButton(false);
  if (engine::Object* tooltip = windows.OpenedTooltip()) tooltip->SetActive(false);
  windows.ShowWindow(core::WindowsList::ChapterWindow, sender);
  PlayHudClick();
  // The search takes in hidden objects too; a book that is already inactive just stays so.
  if (auto* book = GetWorld().FindComponent<engine::PageCurlBook>(/*includeHidden=*/true))
    book->GetObject().SetActive(false);
  // Taken out before it runs, so that it runs once even when it arms itself again.
  if (auto callback = std::exchange(backPressedCallback, nullptr)) callback();
}

// This handler and those down to the insurrection button differ only in the window they name;
// OpenWindow does the rest.
void HudController::WindowDestinyButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::DestinyWindow, sender);
}
void HudController::WindowCharacterButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::CharacterWindow, sender);
}
void HudController::WindowFamilyButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::FamilyWindow, sender);
}
void HudController::WindowRelationsButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::RelationWindow, sender);
}
void HudController::WindowEmpireButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::WindowEmpire, sender);
}
// Opens WorkWindow, although the button is named for the inquisition.
void HudController::WindowInquisitionButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::WorkWindow, sender);
}
void HudController::WindowSoulButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::SoulWindow, sender);
}
void HudController::WindowMapButton_Click(engine::Object* sender) { OpenWindow(core::WindowsList::MapWindow, sender); }
void HudController::WindowInsurrectionButton_Click(engine::Object* sender) {
  OpenWindow(core::WindowsList::InsurrectionWindow, sender);
}

// Takes the same steps as OpenWindow, written out so that a log line can stand after each; the
// last line logged tells how far a click got.
void HudController::WindowHomeButton_Click(engine::Object* sender) {
  if (IsBlocked()) return;
  engine::LogDebug("BUGFIX_LOG: button clicked");
  TheUIManager().ShowWindow(core::WindowsList::HomeWindow, sender);
  engine::LogDebug("BUGFIX_LOG: window opened");
  PlayHudClick();
  engine::LogDebug("BUGFIX_LOG: sound played");
}

// The pause menu is not one of the WindowsList windows and takes no sender, so this handler does
// not go through OpenWindow.
void HudController::WindowSettingsButton_Click(engine::Object* /*sender*/) {
  if (IsBlocked()) return;
  TheUIManager().ShowPauseMenu();
  PlayHudClick();
}

// ---- NoInteractableButtonBehaviour

void NoInteractableButtonBehaviour::OnPointerClick(const engine::PointerEvent& event) {
  const auto* button = GetObject().GetComponent<engine::Button>();
  // The sound is only for a button that exists and refuses the click; an object without a Button
  // stays silent.
  if (button != nullptr && !button->IsInteractable()) PlaySound(&core::SoundManager::BlokedButtonSFX);
  // The click is passed on whether or not the sound was played, so this component adds to the
  // object's other click handlers and does not replace them.
  HandOnToOthers<engine::IPointerClickHandler>(*this, [&](auto& other) { other.OnPointerClick(event); });
}

// ---- WorkButtonChanger

void WorkButtonChanger::Describe(engine::TypeBuilder<WorkButtonChanger>& type) {
  // Three sets of three pictures, one set for each value of WorkLooks; OnCreate picks the set.
  type.Field("_normalPrefectButton", &WorkButtonChanger::_normalPrefectButton)
      .Field("_highlightedPrefectButton", &WorkButtonChanger::_highlightedPrefectButton)
      .Field("_pressedPrefectButton", &WorkButtonChanger::_pressedPrefectButton)
      .Field("_normalClericButton", &WorkButtonChanger::_normalClericButton)
      .Field("_highlightedClericButton", &WorkButtonChanger::_highlightedClericButton)
      .Field("_pressedClericButton", &WorkButtonChanger::_pressedClericButton)
      .Field("_normalRebelButton", &WorkButtonChanger::_normalRebelButton)
      .Field("_highlightedRebelButton", &WorkButtonChanger::_highlightedRebelButton)
      .Field("_pressedRebelButton", &WorkButtonChanger::_pressedRebelButton);
}

// The comparison is exact, letter case included. "Inquisitor" gives Cleric and "Rebelion" gives
// Rebel, while "inquisitor", an empty text or any other activity falls through to Prefect.
WorkLooks WorkLooksFor(std::string_view activity) {
  if (activity == "Inquisitor") return WorkLooks::Cleric;
  if (activity == "Rebelion") return WorkLooks::Rebel;
  return WorkLooks::Prefect;
}

// Chooses the pictures once, when the component is created; an activity that changes later does
// not reach the button through this code.
void WorkButtonChanger::OnCreate() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("[WorkButtonChanger] There is no key chapter parameters");
  // Throws its own message when the parameter does not exist, and the button keeps the looks of its scene.
  const std::string& activity = story->GetKeyChapterParameterValue("CharactersActivities");
  HudButtonBehavior* button = GetObject().GetComponent<HudButtonBehavior>();
  if (button == nullptr) throw engine::Error("{}: the work button has no HudButtonBehavior", Path());
  switch (WorkLooksFor(activity)) {
    case WorkLooks::Cleric:
      button->SetLooks(_normalClericButton, _highlightedClericButton, _pressedClericButton);
      break;
    case WorkLooks::Rebel:
      button->SetLooks(_normalRebelButton, _highlightedRebelButton, _pressedRebelButton);
      break;
    case WorkLooks::Prefect:
      button->SetLooks(_normalPrefectButton, _highlightedPrefectButton, _pressedPrefectButton);
      break;
  }
  // SetLooks has only stored the new pictures, so without this call the button would go on showing
  // the picture of its scene until the next change of look.
  button->ShowNormalLook();
}

}  // namespace ui

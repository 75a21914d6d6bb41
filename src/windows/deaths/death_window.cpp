/*
 * Carries a death from the falling darkness to the request for the next scene. The overlay
 * broadcasts that it has come in, and the window answers by activating itself; the last page of
 * text then brings up the choices. A choice talks to the window through the window's own events:
 * selecting fills the description, and confirming names a consequence page, which the window has
 * its ConsequenceEnabler switch to. The resolve page brings its continue button at the last page
 * of its text, and continuing plays the hide animation before kNextDeathSceneEvent goes out. Init
 * makes the window's connections, so it must run before those events are raised.
 */
#include "windows/deaths/death_window.h"

#include <fmt/format.h>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/base/log.h"
#include "engine/ui/layout_group.h"
#include "narrative/events.h"
#include "platform/ads_manager.h"
#include "ui/layout_widgets.h"
#include "ui/popups/popup_text.h"
#include "ui/pressed_button.h"
#include "windows/deaths/fourth_death.h"

namespace windows {
namespace {

// The message by which the death overlay says it has come in, and by which content asks it to dissolve.
constexpr engine::Message<> kEndOfShowHudAnimationTrigger{"EndOfShowHudAnimationTrigger"};
constexpr engine::Message<> kStartHudDissolveAnimation{"StartHudDissolveAnimation"};
// Seconds between switching to a consequence page and laying out its page controls.
constexpr double kRecalcDelay = 0.1;
// Seconds the old music is given to fade before its clip is replaced.
constexpr double kMusicSwapSeconds = 1.5;

// Silent when there is no sound manager or it has no interface sound set, so callers need not
// check.
void PlayUiSound() {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound != nullptr && sound->UIElementsSoundSFX) sound->PlaySingle(*sound->UIElementsSoundSFX.Get());
}

// A handle that is unset or whose object is gone is passed over, which lets a scene leave out
// optional panels and buttons.
void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (engine::Object* shown = object.TryGet()) shown->SetActive(active);
}

}  // namespace

// ---- DeathWindowBehaviour

void DeathWindowBehaviour::Describe(engine::TypeBuilder<DeathWindowBehaviour>& type) {
  using T = DeathWindowBehaviour;
  type.Field("OnShowConsequence", &T::OnShowConsequence)
      .Field("OnShowButtonDescriptionEvent", &T::OnShowButtonDescriptionEvent)
      .Field("OnHideButtonDesriptionEvent", &T::OnHideButtonDesriptionEvent)
      .Field("_titleKey", &T::_titleKey)
      .Field("_titleTmp", &T::_titleTmp)
      .Field("_buttonsPanel", &T::_buttonsPanel)
      .Field("_buttonDescription", &T::_buttonDescription)
      .Field("_goToConsequenceButton", &T::_goToConsequenceButton)
      .Field("Animator", &T::Animator)
      .Field("DeathSceneAudioClip", &T::DeathSceneAudioClip)
      .Field("RestartChapter", &T::RestartChapter)
      .Method("Init", &T::Init)
      .Method("ContinueButton_Click", &T::ContinueButtonAt)
      .Method("LoadNextScene", &T::LoadNextScene)
      .Method("GoToConsequence", &T::GoToConsequenceAt)
      .Method("ShowConsequence", &T::ShowConsequence)
      .Method("Recalc", &T::Recalc)
      .Method("ChangeMusicClip", &T::StartChangeMusicClip)
      .Method("HideButtonDescriptionEventCallback", &T::HideButtonDescriptionEventCallback)
      .Method("LastPageOpenEventCallback", &T::LastPageOpenEventCallback)
      .Method("LastPageCloseEventCallback", &T::LastPageCloseEventCallback)
      .Method("EndOfShowHudAnimationTriggerCallback", &T::EndOfShowHudAnimationTriggerCallback);
}

void DeathWindowBehaviour::OnEnable() { ui::ApplyCurrentFont({_titleTmp.TryGet(), _buttonDescription.TryGet()}); }

// With the Death parameter at 1 and an ads manager present, Init waits for the advert's callback;
// at 2, or without an ads manager, it runs at once. Until Init has run the window has no listeners
// and answers neither its choices nor the overlay.
void DeathWindowBehaviour::Start() {
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  if (hero == nullptr) throw engine::NullReferenceError("[DeathWindowBehaviour] There is no parameters manager");
  platform::AdsManager* ads = platform::AdsManager::Instance();
  // The first death of a game is where an advert may come.
  if (hero->GetParameterValue(core::ParametersList::Death) > 1 || ads == nullptr) {
    Init();
    return;
  }
  // The callback holds a handle instead of this, because the window may be destroyed while the
  // advert is up; Init is then skipped.
  ads->ShowInterstitial(platform::AdSource::FirstDeath, [handle = engine::Handle<DeathWindowBehaviour>(this)] {
    if (DeathWindowBehaviour* window = handle.TryGet()) window->Init();
  });
}

// Connects the window to its own events, to the page events and to the overlay, then puts the page
// in its opening state: choices hidden until a last page opens, title translated, death music
// playing.
void DeathWindowBehaviour::Init() {
  _showConsequence = OnShowConsequence.AddListener(
      [this](const engine::Handle<engine::Object>& page) { GoToConsequence(page.TryGet()); });
  _showDescription = OnShowButtonDescriptionEvent.AddListener(
      [this](const engine::Handle<engine::Object>& button) { ShowButtonDescriptionEventCallback(button.TryGet()); });
  _hideDescription = OnHideButtonDesriptionEvent.AddListener([this] { HideButtonDescriptionEventCallback(); });
  // These events belong to the world and not to the window. The listeners capture this, so the
  // connections are kept in fields for OnDestroy to cut.
  core::Events& events = core::Events::Of(GetWorld());
  _lastPageOpen = events.OnLastPageOpenEvent.AddListener([this] { LastPageOpenEventCallback(); });
  _lastPageClose = events.OnLastPageCloseEvent.AddListener([this] { LastPageCloseEventCallback(); });
  Listen(kEndOfShowHudAnimationTrigger, [this] { EndOfShowHudAnimationTriggerCallback(); });
  SetActive(_goToConsequenceButton, false);
  SetActive(_buttonsPanel, false);
  // The enabler is looked for on the window's own object. Without one, ShowConsequence still plays
  // its sound and schedules the layout but switches no page.
  _consequenceEnabler = GetObject().GetComponent<ConsequenceEnabler>();
  ui::ShowTerm(GetWorld(), _titleTmp, _titleKey);
  if (core::SoundManager* sound = core::SoundManager::Instance()) {
    // Taken before the death clip is started, so the handle names the source that was active when
    // the window was set up. ChangeMusicClip later fades and refills this same source.
    _activeAudioSource = sound->GetActiveMusicSource();
    if (const engine::AudioSource* source = _activeAudioSource.TryGet()) _currentAudioClip = source->Clip();
    if (DeathSceneAudioClip) sound->PlaySituationMusicClip(*DeathSceneAudioClip.Get());
  }
}

// Cuts the connections whose listeners capture this. After a continue press three of them have
// already been disconnected; the two page events stay connected until here.
void DeathWindowBehaviour::OnDestroy() {
  _lastPageOpen.Disconnect();
  _lastPageClose.Disconnect();
  _showConsequence.Disconnect();
  _showDescription.Disconnect();
  _hideDescription.Disconnect();
}

void DeathWindowBehaviour::LastPageOpenEventCallback() { SetActive(_buttonsPanel, true); }

void DeathWindowBehaviour::LastPageCloseEventCallback() { SetActive(_buttonsPanel, false); }

void DeathWindowBehaviour::EndOfShowHudAnimationTriggerCallback() { GetObject().SetActive(true); }

// Looks up the choice on the button that was passed and shows its translated description. A null
// button, or one without a choice component, empties the label instead of leaving the previous
// text.
void DeathWindowBehaviour::ShowButtonDescriptionEventCallback(engine::Object* button) {
  const auto* choice = button != nullptr ? button->GetComponent<DeathChoiceButtonBehaviour>() : nullptr;
  if (engine::Label* description = _buttonDescription.TryGet()) {
    description->Text = choice != nullptr ? core::Translate(GetWorld(), choice->DescriptionKey()) : std::string();
  }
}

void DeathWindowBehaviour::HideButtonDescriptionEventCallback() {
  if (engine::Label* description = _buttonDescription.TryGet()) description->Text.clear();
}

// Reached from a confirmed choice through OnShowConsequence, or from content by path. The page is
// stored first because ShowConsequence and the delayed Recalc take no argument and read it from
// the field. The description is cleared because it belongs to the choice being left.
void DeathWindowBehaviour::GoToConsequence(engine::Object* consequence) {
  _currentConsequence = consequence;
  OnHideButtonDesriptionEvent.Invoke();
  ShowConsequence();
}

// Switches the page at once but leaves its layout to Recalc, 0.1 seconds later, when the page is
// already active. A null page gets through the switch, but Recalc then throws.
void DeathWindowBehaviour::ShowConsequence() {
  PlayUiSound();
  if (ConsequenceEnabler* enabler = _consequenceEnabler.TryGet())
    enabler->GoToConsequence(_currentConsequence.TryGet());
  CallLater(
      kRecalcDelay, [this] { Recalc(); }, "Recalc");
}

// Expects a fixed shape of the page: its first child must hold an object found as
// PageControlPanel, and a page without children or without that panel throws. The layout passes
// run before PlaceNow, so the panel is placed from its settled layout. A panel without a
// LayoutGroup is just placed.
void DeathWindowBehaviour::Recalc() {
  engine::Object* page = _currentConsequence.TryGet();
  if (page == nullptr || page->Children().empty()) {
    throw engine::NullReferenceError("[DeathWindowBehaviour] The consequence page has no first child");
  }
  engine::Object* controls = page->Children().front()->Find("PageControlPanel");
  if (controls == nullptr) throw engine::NullReferenceError("[DeathWindowBehaviour] There is no PageControlPanel");
  if (auto* layout = controls->GetComponent<engine::LayoutGroup>()) ui::LayoutRecalculator::RunLayoutPasses(*layout);
  ui::LayoutRecalculator::PlaceNow(*controls);
}

void DeathWindowBehaviour::ContinueButtonAt(const std::string& path) {
  ContinueButton_Click(&ui::PressedButton(*this, path).GetObject());
}

void DeathWindowBehaviour::GoToConsequenceAt(const std::string& path) { GoToConsequence(GetObject().Find(path)); }

// Closes the window in order: the button stops taking presses, the three choice events are
// disconnected so that a late choice cannot turn the page during the hide, and then the animation
// starts. With an animator, LoadNextScene has to be called from content when the hide ends;
// without one it is called here directly.
void DeathWindowBehaviour::ContinueButton_Click(engine::Object* button) {
  if (button != nullptr) {
    if (auto* control = button->GetComponent<engine::Selectable>()) control->SetInteractable(false);
  }
  PlayUiSound();
  _showConsequence.Disconnect();
  _showDescription.Disconnect();
  _hideDescription.Disconnect();
  if (engine::Animator* animator = Animator.TryGet()) {
    animator->SetTrigger("Hide");
  } else {
    LoadNextScene();
  }
}

void DeathWindowBehaviour::LoadNextScene() {
  // A hide animation reached twice moves the sequence on once.
  if (_loadedNext) return;
  // Set before the broadcast, so a listener that leads back here while the message is being
  // delivered also returns early.
  _loadedNext = true;
  GetWorld().GetMessenger().Broadcast(narrative::kNextDeathSceneEvent);
}

void DeathWindowBehaviour::StartChangeMusicClip(engine::Asset<engine::SoundClip> clip) {
  StartRoutine(ChangeMusicClip(std::move(clip)));
}

// Fades the source recorded by Init, waits 1.5 seconds, then gives it the new clip and makes it
// the active music source. It ends at once when there is no sound manager or no recorded source.
// The clip is taken by value so that it lives across the wait.
engine::Routine DeathWindowBehaviour::ChangeMusicClip(engine::Asset<engine::SoundClip> clip) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr || !_activeAudioSource) co_return;
  sound->SmoothVolumeDecrease(*_activeAudioSource);
  co_await engine::Seconds(kMusicSwapSeconds);
  // Both pointers are fetched again because the source or the manager may have gone during the
  // wait.
  engine::AudioSource* source = _activeAudioSource.TryGet();
  sound = core::SoundManager::Instance();
  if (source == nullptr || sound == nullptr || !clip) co_return;
  source->SetClip(*clip.Get());
  source->Play();
  sound->SetActiveMusicSource(source);
}

// ---- DeathChoiceButtonBehaviour

void DeathChoiceButtonBehaviour::Describe(engine::TypeBuilder<DeathChoiceButtonBehaviour>& type) {
  using T = DeathChoiceButtonBehaviour;
  type.Field("_consequence", &T::_consequence)
      .Field("_buttonText", &T::_buttonText)
      .Field("ConfirmButton", &T::ConfirmButton)
      .Field("ButtonTextKey", &T::ButtonTextKey)
      .Field("ButtonDesriptionKey", &T::ButtonDesriptionKey)
      .Field("RestartChapter", &T::RestartChapter)
      .Field("FourthDeathContinue", &T::FourthDeathContinue)
      .Method("OnButton_Click", &T::OnButton_Click)
      .Method("GoNext", &T::GoNext)
      .Method("SelectButton", &T::SelectButton)
      .Method("DeselectButton", &T::DeselectButton);
}

void DeathChoiceButtonBehaviour::OnEnable() { ui::ApplyCurrentFont({_buttonText.TryGet()}); }

// Hidden windows are included in the search because the window may still be inactive when its
// choices start. The other methods use the window found here without checking it, so one must
// exist by now.
void DeathChoiceButtonBehaviour::Start() {
  _deathWindowBehaviour = GetWorld().FindComponent<DeathWindowBehaviour>(/*includeHidden=*/true);
  if (engine::Label* label = _buttonText.TryGet()) {
    // An empty key shows a message with the object's name in place of a translation: an object
    // called Choice1 reads "Для Choice1 нет ключа!".
    label->Text = ButtonTextKey.empty() ? fmt::format("Для {} нет ключа!", GetObject().Name())
                                        : core::Translate(GetWorld(), ButtonTextKey);
  }
  SetActive(ConfirmButton, false);
}

// Pressing A selects A; pressing B then deselects A and selects B; pressing B again confirms it
// through GoNext.
void DeathChoiceButtonBehaviour::OnButton_Click() {
  DeathWindowBehaviour& window = *_deathWindowBehaviour;
  // Copied on every press, before any confirmation, because GoNext does not copy it and the fourth
  // death's hand-over reads it from the window.
  window.RestartChapter = RestartChapter;
  if (window.SelectedButton.TryGet() == this) {
    GoNext();
    return;
  }
  // The old choice must be deselected first: its hide event clears the shared description, which
  // would wipe the new choice's text if the order were reversed.
  if (DeathChoiceButtonBehaviour* previous = window.SelectedButton.TryGet()) previous->DeselectButton();
  window.SelectedButton = this;
  SelectButton();
}

void DeathChoiceButtonBehaviour::SelectButton() {
  _deathWindowBehaviour->OnShowButtonDescriptionEvent.Invoke(engine::Handle<engine::Object>(&GetObject()));
  if (engine::Label* label = _buttonText.TryGet()) label->Tint = kSelectedChoice;
  SetActive(ConfirmButton, true);
}

void DeathChoiceButtonBehaviour::DeselectButton() {
  _deathWindowBehaviour->OnHideButtonDesriptionEvent.Invoke();
  if (engine::Label* label = _buttonText.TryGet()) label->Tint = kUnselectedChoice;
  SetActive(ConfirmButton, false);
}

// Confirms this choice, from a second press or straight from content. It selects itself again, so
// the window's selection is right whichever way it was called. A choice with FourthDeathContinue
// set leaves the scene through that controller and opens no consequence page.
void DeathChoiceButtonBehaviour::GoNext() {
  DeathWindowBehaviour& window = *_deathWindowBehaviour;
  if (DeathChoiceButtonBehaviour* selected = window.SelectedButton.TryGet()) selected->DeselectButton();
  window.SelectedButton = this;
  SelectButton();
  if (FourthDeathContinueButtonController* fourth = FourthDeathContinue.TryGet()) {
    fourth->GoNext();
    return;
  }
  window.OnShowConsequence.Invoke(_consequence);
}

// ---- ConsequenceEnabler

void ConsequenceEnabler::Describe(engine::TypeBuilder<ConsequenceEnabler>& type) {
  type.Field("_setup", &ConsequenceEnabler::_setup)
      .Field("_resolve", &ConsequenceEnabler::_resolve)
      .Method("GoToConsequence", &ConsequenceEnabler::GoToConsequenceAt);
}

void ConsequenceEnabler::GoToConsequenceAt(const std::string& path) { GoToConsequence(GetObject().Find(path)); }

// Hides the setup page, shows the resolve page and then activates the chosen consequence. A null
// consequence still turns to the resolve page.
void ConsequenceEnabler::GoToConsequence(engine::Object* consequence) {
  SetActive(_setup, false);
  SetActive(_resolve, true);
  if (consequence != nullptr) consequence->SetActive(true);
}

// ---- ResolveBehaviour

void ResolveBehaviour::Describe(engine::TypeBuilder<ResolveBehaviour>& type) {
  type.Field("_continueButton", &ResolveBehaviour::_continueButton)
      .Field("_title", &ResolveBehaviour::_title)
      .Field("_titleKey", &ResolveBehaviour::_titleKey)
      .Method("OnLastPageOpenEventCallback", &ResolveBehaviour::OnLastPageOpenEventCallback);
}

// The button starts hidden and is brought by the page event, so the text has to be paged to its
// end before the player can go on.
void ResolveBehaviour::OnCreate() {
  Keep(core::Events::Of(GetWorld()).OnLastPageOpenEvent.AddListener([this] { OnLastPageOpenEventCallback(); }));
  SetActive(_continueButton, false);
}

void ResolveBehaviour::OnEnable() { ui::ShowTerm(GetWorld(), _title, _titleKey); }

void ResolveBehaviour::OnLastPageOpenEventCallback() {
  // Every page turner says when its last page opens; only the resolve text that is shown brings the button.
  if (GetObject().IsActiveInHierarchy()) SetActive(_continueButton, true);
}

// ---- DeathHudBehaviour

void DeathHudBehaviour::Describe(engine::TypeBuilder<DeathHudBehaviour>& type) {
  type.Method("EndOfShowHudAnimationTrigger", &DeathHudBehaviour::EndOfShowHudAnimationTrigger)
      .Method("EndHudDissolveAnimation", &DeathHudBehaviour::EndHudDissolveAnimation)
      .Method("StartHudDissolveAnimationCallback", &DeathHudBehaviour::StartHudDissolveAnimationCallback);
}

// Starts the overlay coming in and waits for the request to dissolve. The ends of the two
// animations are reported through the methods bound for content below.
void DeathHudBehaviour::Start() {
  _animator = GetObject().GetComponent<engine::Animator>();
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("Show");
  Listen(kStartHudDissolveAnimation, [this] { StartHudDissolveAnimationCallback(); });
}

void DeathHudBehaviour::EndOfShowHudAnimationTrigger() {
  GetWorld().GetMessenger().Broadcast(kEndOfShowHudAnimationTrigger);
}

// Sends the same message as the window's LoadNextScene, so the sequence moves on alike after an
// overlay and after a window.
void DeathHudBehaviour::EndHudDissolveAnimation() {
  GetWorld().GetMessenger().Broadcast(narrative::kNextDeathSceneEvent);
}

// Only starts the hide animation; the sequence moves on when EndHudDissolveAnimation is called.
void DeathHudBehaviour::StartHudDissolveAnimationCallback() {
  if (engine::Animator* animator = _animator.TryGet()) animator->SetTrigger("Hide");
}

}  // namespace windows

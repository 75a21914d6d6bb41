/*
 * Runs the screens that frame the story: the pages before it, the intro, the hero's name, the
 * credits and the rolling final text. The story screens first play a hide animation or a fade and
 * then pass control to the game manager, while the credits may also load the main menu directly.
 * Leaving can be asked for by a button, a timer, an animation or a key, so a flag or a disabled
 * button lets the first request through and drops the later ones. The managers are looked up at
 * each use, and a step whose manager is absent is skipped.
 */
#include "windows/menus/framing_screens.h"

#include <algorithm>

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input_events.h"
#include "engine/text/markup.h"
#include "ui/hud.h"
#include "windows/menus/menu_rules.h"

namespace windows {
namespace {

// A key or a gamepad button went down in this frame; the pointer is left to the screen's own buttons.
bool AnyButtonWentDown(const engine::InputState& input) {
  // Repeats are left out so that a held key counts once, when it first goes down.
  return std::ranges::any_of(input.Events(), [](const engine::InputEvent& event) {
    return (event.Kind == engine::InputKind::KeyDown && !event.Repeat) ||
           event.Kind == engine::InputKind::GamepadButtonDown;
  });
}

// Disclaimer and WindowLiveTimelineController both set their own _handedOver before calling this,
// which keeps it to one call per screen. Without a game manager it does nothing.
void MarkShownAndHandOver() {
  if (core::GameManager* game = core::GameManager::Instance()) game->MarkSceneAsShown();
}

}  // namespace

// ---- Disclaimer

void Disclaimer::Describe(engine::TypeBuilder<Disclaimer>& type) {
  using Self = Disclaimer;
  type.Field("_sceneSfx", &Self::_sceneSfx)
      .Field("Text", &Self::Text)
      .Field("Keys", &Self::Keys)
      .Field("TopDelimeter", &Self::TopDelimeter)
      .Field("BotDelimeter", &Self::BotDelimeter)
      .Field("delay", &Self::delay)
      .Field("index", &Self::index)
      .Method("ClickOnScreen", &Self::ClickOnScreen)
      .Method("ChangeText", &Self::ChangeText)
      .Method("NextScene", &Self::NextScene)
      .Method("PlaySceneSfx", &Self::PlaySceneSfx);
}

void Disclaimer::Start() {
  if (core::GameManager* game = core::GameManager::Instance()) game->UpdateGameState(core::GameState::PREGAME);
  if (engine::Label* text = Text.TryGet(); text != nullptr && !Keys.empty()) {
    text->Text = core::Translate(GetWorld(), Keys.front());
  }
  PlaySceneSfx();
  StartRoutine(StartTimer(delay));
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(Text.TryGet());
}

// The time left is checked once a frame, so the page turns on the first frame at which the sum of
// frame times reaches t, slightly late rather than early.
engine::Routine Disclaimer::StartTimer(float t) {
  while (t > 0) {
    co_await engine::EndOfFrame();
    t -= static_cast<float>(GetWorld().DeltaTime());
  }
  ClickOnScreen();
}

// Only starts the page's exit. The text and index stay as they are until ChangeText runs, so the
// old words don't change while they are still in view.
void Disclaimer::ClickOnScreen() {
  if (_handedOver) return;
  if (engine::Animator* animator = OwnAnimator()) animator->SetTrigger("Hide");
  // The ornaments stay through the page changes and fade only along with the last page. One that
  // is missing or has no animator is passed over.
  if (IsLastPage(index, static_cast<int>(Keys.size()))) {
    for (const auto& ornament : {TopDelimeter, BotDelimeter}) {
      engine::Object* object = ornament.TryGet();
      if (auto* fade = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr)
        fade->SetTrigger("FadeOut");
    }
  }
  // The old countdown must go first, or it would turn the next page too early after a tap. The new
  // one starts now and not when the next page appears, so it also covers the time this page takes
  // to hide.
  StopAllRoutines();
  StartRoutine(StartTimer(delay));
}

// With three keys, the calls move index to 1, then 2, then 3, and the third hands over instead of
// showing text. With no keys the first call hands over.
void Disclaimer::ChangeText() {
  ++index;
  if (index >= static_cast<int>(Keys.size())) {
    NextScene();
    return;
  }
  if (engine::Label* text = Text.TryGet())
    text->Text = core::Translate(GetWorld(), Keys[static_cast<std::size_t>(index)]);
  if (engine::Animator* animator = OwnAnimator()) {
    // A tap while the page was going asks for nothing more: the new page stays its full time.
    animator->ResetTrigger("Hide");
    animator->SetTrigger("Show");
  }
}

void Disclaimer::NextScene() {
  if (_handedOver) return;
  _handedOver = true;
  // Ends the countdown that the last ClickOnScreen started, which would otherwise go on running
  // after the hand-over.
  StopAllRoutines();
  MarkShownAndHandOver();
}

void Disclaimer::PlaySceneSfx() const { PlaySingle(_sceneSfx); }

// ---- IntroSceneController

void IntroSceneController::Describe(engine::TypeBuilder<IntroSceneController>& type) {
  using Self = IntroSceneController;
  // Scene data names the pressed button by a path, so "NextSceneButton_Click" is bound to
  // NextSceneAt, which finds the button and then calls the method of that name.
  type.Field("LeftPage", &Self::LeftPage)
      .Field("RightPage", &Self::RightPage)
      .Field("FadeOutSpeed", &Self::FadeOutSpeed)
      .Field("_hudButton", &Self::_hudButton)
      .Method("NextSceneButton_Click", &Self::NextSceneAt)
      .Method("OnDeselect", &Self::OnDeselect);
}

// The button is disabled before the fade starts. A second fade running beside the first would take
// opacity off twice as fast and fire the trigger event twice.
void IntroSceneController::NextSceneButton_Click(engine::Button& button) {
  if (!button.IsInteractable()) return;
  button.SetInteractable(false);
  StartRoutine(FadeOut());
}

engine::Routine IntroSceneController::FadeOut() const {
  if (core::GameManager* game = core::GameManager::Instance()) {
    // The scene is marked before the first wait, so it counts as shown even if the fade is cut
    // short. A scene with no entry in the list is left out and the fade still runs.
    const auto found =
        std::ranges::find(game->ShowedScenesList(), game->OpenedSceneName(), &core::ShowedScenes::SceneName);
    if (found != game->ShowedScenesList().end()) found->IsShowed = true;
  }
  // The left page alone decides when the fade ends; the right one just follows. From full opacity
  // at 0.02 a frame this takes about 50 frames. The handle is read again on each pass because the
  // page may go away between frames, and then the story goes on at once.
  while (LeftPage.TryGet() != nullptr && LeftPage->Alpha > 0) {
    LeftPage->Alpha -= FadeOutSpeed;
    if (engine::CanvasGroup* right = RightPage.TryGet()) right->Alpha -= FadeOutSpeed;
    co_await engine::NextFrame();
  }
  if (core::GameManager* game = core::GameManager::Instance()) game->ClickTriggerEvent();
}

// Remembers the button because OnDeselect gets no argument and must restore the same one. A null
// button keeps the one already set.
void IntroSceneController::OnSelect(engine::Object* button) {
  if (button != nullptr) _hudButton = button;
  engine::Object* shown = _hudButton.TryGet();
  if (auto* look = shown != nullptr ? shown->GetComponent<ui::HudButtonBehavior>() : nullptr) look->PressButton();
}

void IntroSceneController::OnDeselect() const {
  engine::Object* shown = _hudButton.TryGet();
  if (auto* look = shown != nullptr ? shown->GetComponent<ui::HudButtonBehavior>() : nullptr) look->NormalButton();
}

// ---- WindowLiveTimelineController

void WindowLiveTimelineController::Describe(engine::TypeBuilder<WindowLiveTimelineController>& type) {
  using Self = WindowLiveTimelineController;
  type.Field("Name", &Self::Name)
      .Method("ContinueButton_Click", &Self::ContinueAt)
      .Method("GoToNextScene", &Self::GoToNextScene);
}

void WindowLiveTimelineController::OnEnable() {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(Name.TryGet());
}

// A missing hero gives an empty name and a missing story controller counts as no noble sword, so
// the label is filled in either case.
void WindowLiveTimelineController::Start() {
  _animator = GetObject().GetComponent<engine::Animator>();
  const core::ParametersManager* hero = core::ParametersManager::Instance();
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  engine::World& world = GetWorld();
  if (engine::Label* name = Name.TryGet()) {
    // The typed name is shown as it stands, never read as markup.
    name->Text = engine::EscapeMarkup(FullHeroName(
        hero != nullptr ? hero->HeroName() : std::string(), story != nullptr && story->GetNobleSwordStatus(),
        core::Translate(world, "SwordNobleEl"), core::Translate(world, "Surname")));
  }
}

void WindowLiveTimelineController::ContinueButton_Click(engine::Button& button) {
  button.SetInteractable(false);
  // The hide animation leads to GoToNextScene. With no animator nothing would call it, so the
  // screen moves on directly.
  if (engine::Animator* animator = _animator.TryGet()) {
    animator->SetTrigger("Hide");
  } else {
    GoToNextScene();
  }
}

void WindowLiveTimelineController::GoToNextScene() {
  if (_handedOver) return;
  _handedOver = true;
  MarkShownAndHandOver();
}

// ---- Credits

void WindowCreditsController::Describe(engine::TypeBuilder<WindowCreditsController>& type) {
  using Self = WindowCreditsController;
  type.Field("_creditsSfx", &Self::_creditsSfx)
      .Field("_logo", &Self::_logo)
      .Field("_ruLogo", &Self::_ruLogo)
      .Field("_enLogo", &Self::_enLogo)
      .Field("ItsGameOver", &Self::ItsGameOver)
      .Method("LoadMainMenu", &Self::LoadMainMenu);
}

void WindowCreditsController::Start() {
  core::SoundManager* sound = core::SoundManager::Instance();
  // Only the credits that end a game start their own music; those opened from the menu leave the
  // music alone.
  if (ItsGameOver && sound != nullptr && _creditsSfx) sound->PlaySituationMusicClip(*_creditsSfx.Get());
  const core::GameManager* game = core::GameManager::Instance();
  if (engine::Image* logo = _logo.TryGet()) {
    logo->SetPicture(game != nullptr && UsesRussianLogo(game->GameSettings.Language) ? _ruLogo : _enLogo);
  }
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->IsEscButtonBlocked = true;
}

void WindowCreditsController::Update() {
  if (_block || !AnyButtonWentDown(GetWorld().Statics<engine::InputState>())) return;
  // _block must still be false at this call, since LoadMainMenu returns at once when it is set.
  if (!ItsGameOver) {
    LoadMainMenu();
    return;
  }
  // At the end of a game a key goes straight to the menu, whereas LoadMainMenu would fire the
  // story's trigger. Setting _block here makes a later press of the menu button do nothing.
  _block = true;
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->IsEscButtonBlocked = false;
  LoadInPlaceOfAll(GetWorld(), "MainMenu");
}

void WindowCreditsController::LoadMainMenu() {
  if (_block) return;
  _block = true;
  if (ItsGameOver) {
    if (core::GameManager* game = core::GameManager::Instance()) game->ClickTriggerEvent();
  } else {
    LoadInPlaceOfAll(GetWorld(), "MainMenu");
  }
}

void CreditsBlockComponent::Describe(engine::TypeBuilder<CreditsBlockComponent>& type) {
  type.Field("_creditsTextKey", &CreditsBlockComponent::_creditsTextKey).Field("_text", &CreditsBlockComponent::_text);
}

// The font is applied each time the block is enabled, the translation just once in Start.
void CreditsBlockComponent::OnEnable() {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(_text.TryGet());
}

void CreditsBlockComponent::Start() {
  if (engine::Label* text = _text.TryGet()) text->Text = core::Translate(GetWorld(), _creditsTextKey);
}

void MainSceneLoader::Describe(engine::TypeBuilder<MainSceneLoader>& type) {
  type.Method("LoadMainMenu", &MainSceneLoader::LoadMainMenu);
}

void MainSceneLoader::LoadMainMenu() {
  LoadInPlaceOfAll(GetWorld(), "MainMenu");
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySituationMusicClip();
}

void GameOverWindow::Describe(engine::TypeBuilder<GameOverWindow>& type) {
  type.Field("Text", &GameOverWindow::Text).Method("CreditsStarter", &GameOverWindow::CreditsStarter);
}

// The method is found by its text name, which must match the one registered in Describe.
void GameOverWindow::Start() { Invoke("CreditsStarter", 1); }

void GameOverWindow::CreditsStarter() { StartRoutine(Roll()); }

// Moves one unit per wait of 0.01 seconds, so at most about 100 units a second. The loop has no
// end of its own, and each further CreditsStarter call would add another one and speed up the
// roll.
engine::Routine GameOverWindow::Roll() const {
  for (;;) {
    if (engine::RectTransform* text = Text.TryGet()) text->AnchoredPosition.Y += 1;
    co_await engine::Seconds(0.01);
  }
}

}  // namespace windows

/*
 * Drives the title screen: it puts the game back into its pre-game state, decides which buttons
 * can be pressed, picks the logo and opens the other screens. Start does each of these once, and
 * messages repeat the button and logo steps when the saves or the language change. The load window
 * and the settings open on top of the menu, which stays loaded and so can hear kUpdateButtonsState
 * when the load window closes. Click handlers drop the current selection and, where they are given
 * a button, disable it for a while or until something enables it again.
 */
#include "windows/menus/main_menu_controller.h"

#include "core/events.h"
#include "core/managers/game_manager.h"
#include "core/managers/game_services.h"
#include "core/managers/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/text/label.h"
#include "engine/world/content_access.h"
#include "save/save_load_manager.h"
#include "windows/menus/menu_events.h"
#include "windows/menus/menu_rules.h"

namespace windows {

void MainMenuController::Describe(engine::TypeBuilder<MainMenuController>& type) {
  using Self = MainMenuController;
  // The click operations are bound to the private forms that take a path, since a binding passes
  // text and not a button. The strings keep the public names that scene data uses.
  type.Field("_logoSfx", &Self::_logoSfx)
      .Field("_buttonsSfx", &Self::_buttonsSfx)
      .Field("_continueButton", &Self::_continueButton)
      .Field("_newGameButton", &Self::_newGameButton)
      .Field("_logo", &Self::_logo)
      .Field("_engLogoSprite", &Self::_engLogoSprite)
      .Field("_ruLogoSprite", &Self::_ruLogoSprite)
      .Field("_zhLogoSprite", &Self::_zhLogoSprite)
      .Method("NewGameButton_Click", &Self::NewGameAt)
      .Method("LoadGameButton_Click", &Self::LoadGameAt)
      .Method("OpenSettingsWindow", &Self::OpenSettingsWindow)
      .Method("CreditsButton_Click", &Self::CreditsAt)
      .Method("ExitButton_Click", &Self::ExitAt)
      .Method("PlayLogoSfx", &Self::PlayLogoSfx)
      .Method("PlayButtonsSfx", &Self::PlayButtonsSfx)
      .Method("ResetGameModes", &Self::ResetGameModes)
      .Method("UpdateButtonsStateHandler", &Self::UpdateButtonsStateHandler)
      .Method("ChangeLanguageEventHandler", &Self::ChangeLanguageEventHandler);
}

void MainMenuController::OnCreate() {
  // Listening starts at creation, so a language change that comes before Start is not missed.
  Listen(core::kChangeLanguageEvent, [this] { ChangeLanguageEventHandler(); });
}

void MainMenuController::Start() {
  // Only logs the language codes; without the terms the rest of the start is unaffected.
  if (const engine::Terms* terms = engine::ContentAccess::Of(GetWorld()).Texts) {
    std::vector<std::string> codes;
    for (const engine::Language& language : terms->Languages()) codes.push_back(language.Code);
    engine::LogDebug("KODES");
    for (const std::string& code : DistinctLanguageCodes(codes)) engine::LogDebug("{}", code);
  }
  Listen(kUpdateButtonsState, [this] { UpdateButtonsStateHandler(); });
  ResetGameModes();
  if (core::GameManager* game = core::GameManager::Instance()) game->UpdateGameState(core::GameState::PREGAME);
  // The handlers are called directly for the opening state, as their messages only tell of later
  // changes.
  UpdateButtonsStateHandler();
  ChangeLanguageEventHandler();
  CloseEveryTooltip(GetWorld());
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlayMainTheme();
}

// Asks the save manager afresh on each call. Without a manager both buttons are disabled, because
// neither saves nor a free slot can be confirmed.
void MainMenuController::UpdateButtonsStateHandler() const {
  save::SaveLoadManager* saves = save::SaveLoadManager::Instance();
  const auto show = [](engine::Button* button, bool usable) {
    if (button == nullptr) return;
    button->SetInteractable(usable);
    // The picture is looked up on the button's own object and the words among its children; a
    // button lacking either still has its usability set.
    if (auto* image = button->GetObject().GetComponent<engine::Image>()) image->Tint = MenuButtonTint(usable);
    // The words fade with the button, so that on the page one sees at once what cannot be pressed.
    if (auto* words = button->GetObject().GetComponentInChildren<engine::Label>())
      words->Tint.A = usable ? 1.0F : 0.45F;
  };
  show(_continueButton.TryGet(), saves != nullptr && saves->SavesExist());
  show(_newGameButton.TryGet(), saves != nullptr && saves->CanAddSave());
}

void MainMenuController::ChangeLanguageEventHandler() {
  engine::Image* logo = _logo.TryGet();
  const core::GameManager* game = core::GameManager::Instance();
  // With no logo image or game manager the picture stays as it was.
  if (logo == nullptr || game == nullptr) return;
  logo->SetPicture(UsesRussianLogo(game->GameSettings.Language) ? _ruLogoSprite : _engLogoSprite);
}

void MainMenuController::NewGameButton_Click(engine::Button& button) {
  ClearSelection(GetWorld());
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->ShowNameRequestPopup();
  // The block keeps a second press from opening another name popup while the first is appearing.
  StartRoutine(BlockNewGameButton(&button));
}

// Takes a handle by value because the routine outlives the call that started it; a reference could
// dangle by the time it resumes.
engine::Routine MainMenuController::BlockNewGameButton(engine::Handle<engine::Button> button) {
  ClearSelection(GetWorld());
  if (engine::Button* blocked = button.TryGet()) blocked->SetInteractable(false);
  co_await engine::Seconds(kBlockSeconds);
  // The handle is resolved again after the wait, since the button may have been destroyed
  // meanwhile, for instance with its scene.
  if (engine::Button* blocked = button.TryGet()) blocked->SetInteractable(true);
}

void MainMenuController::LoadGameButton_Click(engine::Button& button) {
  GetWorld().LoadScene("LoadWindow", engine::LoadMode::Additive);
  ClearSelection(GetWorld());
  // No timer ends this block. If the pressed button is _continueButton, UpdateButtonsStateHandler
  // decides it anew when the load window sends kUpdateButtonsState on closing.
  button.SetInteractable(false);
}

void MainMenuController::OpenSettingsWindow() {
  ClearSelection(GetWorld());
  GetWorld().LoadSceneAsync("Settings", engine::LoadMode::Additive);
}

void MainMenuController::CreditsButton_Click(engine::Button& button) {
  LoadInPlaceOfAll(GetWorld(), "Credits");
  StartRoutine(BlockNewGameButton(&button));
}

void MainMenuController::ExitButton_Click(engine::Button& button) {
  // The quit operation may be unset, and calling an empty function would throw, hence the test.
  // The lines after it still run if quitting returns.
  if (const auto& quit = core::GameServices::Of(GetWorld()).QuitApplication) quit();
  ClearSelection(GetWorld());
  // Nothing in this controller enables the button again: UpdateButtonsStateHandler deals with the
  // continue and new game buttons alone.
  button.SetInteractable(false);
}

void MainMenuController::PlayLogoSfx() const { PlaySingle(_logoSfx); }
void MainMenuController::PlayButtonsSfx() const { PlaySceneSfx(_buttonsSfx); }

void MainMenuController::ResetGameModes() {
  if (core::GameManager* game = core::GameManager::Instance()) game->ResetGameModeSettings();
}

}  // namespace windows

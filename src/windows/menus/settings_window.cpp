/*
 * Connects the widgets of two settings windows to the game manager, the sound manager and the
 * saved settings. Both fill their widgets without notifications, then let each handler apply its
 * change at once to the managers. Storing is a separate step: the title screen's window does it on
 * Back, before a delayed unload of its scene, and the pause window does it whenever it is
 * disabled. The language and screen-mode arrows work on lists built in Start, with an index that
 * must match the shown title.
 */
#include "windows/menus/settings_window.h"

#include "core/events.h"
#include "core/hero/translation.h"
#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/ui/popup_contracts.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/world/scene.h"
#include "narrative/events.h"
#include "save/save_load_manager.h"
#include "windows/menus/menu_events.h"

namespace windows {
namespace {

// For code that cannot go on without the game manager: it throws instead of returning null. Where
// the manager is optional, as in SettingsWindow::OnEnable, Instance is asked directly.
core::GameManager& Game() {
  core::GameManager* game = core::GameManager::Instance();
  if (game == nullptr) throw engine::Error("The settings need the game manager");
  return *game;
}

// With no save manager nothing is stored and no error is raised; the changes already made in
// memory stay.
void StoreSettings() {
  if (save::SaveLoadManager* saves = save::SaveLoadManager::Instance()) saves->SaveSettings();
}

// Gives the index of the first match, or 0 when the value is absent or the list is empty. In a
// list of A, B, C, the value C gives 2 and an unknown value gives 0, the same as A. An index of 0
// therefore does not prove that there is an entry to read, and the list must be checked for
// emptiness first.
template <class T>
int PositionOf(const std::vector<T>& list, T value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  return 0;
}

void SetCaptionTint(const engine::Dropdown& list, bool usable) {
  if (engine::Label* caption = list.CaptionText.TryGet()) {
    // The caption keeps the ink of the page while it can be used and greys when it cannot.
    caption->Tint = usable ? engine::Color{0.1F, 0.08F, 0.06F, 1} : engine::Color{0.5F, 0.5F, 0.5F, 1};
  }
}

}  // namespace

std::string LanguageTitle(engine::World& world, core::Languages language) {
  // The enumerator's name is the translation key, so renaming a language or mode member changes
  // which term is looked up.
  return core::Translate(world, engine::EnumName(language));
}

std::string WindowModeTitle(engine::World& world, core::WindowMode mode) {
  return core::Translate(world, engine::EnumName(mode));
}

std::vector<core::Languages> AllLanguages() {
  std::vector<core::Languages> languages;
  // The list comes from the enum's member table, so a language added there joins the arrows'
  // choices without a change here.
  for (const auto& member : engine::EnumOf<core::Languages>().Members()) {
    languages.push_back(static_cast<core::Languages>(member.Value));
  }
  return languages;
}

// ---- SettingsWindow

void SettingsWindow::Describe(engine::TypeBuilder<SettingsWindow>& type) {
  using Self = SettingsWindow;
  // Scene data binds to these strings, so a renamed member must keep its string. Unload is listed
  // because BackToMainMenuButton_Click asks for it by name.
  type.Field("_slidervalueChangeSfx", &Self::_slidervalueChangeSfx)
      .Field("_toggleClickSFX", &Self::_toggleClickSFX)
      .Field("Sound", &Self::Sound)
      .Field("Music", &Self::Music)
      .Field("PictureAnimation", &Self::PictureAnimation)
      .Field("VSync", &Self::VSync)
      .Field("Subtitles", &Self::Subtitles)
      .Field("Resolutions", &Self::Resolutions)
      .Field("LanguageText", &Self::LanguageText)
      .Field("WindowModeText", &Self::WindowModeText)
      .Field("_animator", &Self::_animator)
      .Method("LanguageSelectLeftButton_Click", &Self::LanguageSelectLeftButton_Click)
      .Method("LanguageSelectRightButton_Click", &Self::LanguageSelectRightButton_Click)
      .Method("WindowModeSelectLeftButton_Click", &Self::WindowModeSelectLeftButton_Click)
      .Method("WindowModeRightButton_Click", &Self::WindowModeRightButton_Click)
      .Method("ResolutionDropdownValue_Changed", &Self::ResolutionDropdownValue_Changed)
      .Method("OnMusicVolumeChanged", &Self::OnMusicVolumeChanged)
      .Method("OnSoundVolumeChanged", &Self::OnSoundVolumeChanged)
      .Method("OnToggleChanged", &Self::OnToggleChanged)
      .Method("OnVSyncToggleChanged", &Self::OnVSyncToggleChanged)
      .Method("OnSubtitlesToggleChanged", &Self::OnSubtitlesToggleChanged)
      .Method("BackToMainMenuButton_Click", &Self::BackToMainMenuButton_Click)
      .Method("Unload", &Self::Unload);
}

void SettingsWindow::OnEnable() {
  if (const core::GameManager* game = core::GameManager::Instance()) {
    game->ChangeFontAsset(LanguageText.TryGet());
    game->ChangeFontAsset(WindowModeText.TryGet());
  }
}

// Copies the current settings into the widgets. The setters without notification matter: ordinary
// ones would report the filling as a player's change, and the handlers would apply the values
// again and play their sounds. The volume sliders keep their scene values when there is no sound
// manager.
void SettingsWindow::Start() {
  const core::Settings& settings = Game().GameSettings;
  if (core::SoundManager::Instance() != nullptr) {
    if (engine::Slider* sound = Sound.TryGet()) sound->SetValueWithoutNotify(settings.SoundVolume);
    if (engine::Slider* music = Music.TryGet()) music->SetValueWithoutNotify(settings.MusicVolume);
  }
  if (engine::Toggle* toggle = PictureAnimation.TryGet())
    toggle->SetIsOnWithoutNotify(settings.UseScenePictureAnimations);
  if (engine::Toggle* toggle = Subtitles.TryGet()) toggle->SetIsOnWithoutNotify(settings.ShowSubtitlesInCutscenes);
  // The setting is a number and the switch a yes or no: 1 shows as on, and 0 or 2 would both show
  // as off.
  if (engine::Toggle* toggle = VSync.TryGet()) toggle->SetIsOnWithoutNotify(settings.VSync == 1);
  _gameLanguages = AllLanguages();
  _windowMods.clear();
  for (const auto& member : engine::EnumOf<core::WindowMode>().Members()) {
    _windowMods.push_back(static_cast<core::WindowMode>(member.Value));
  }
  // The index and the label are set from the same setting, so that the first press of an arrow
  // steps on from the language shown.
  _currentLanguageIndex = PositionOf(_gameLanguages, settings.Language);
  if (engine::Label* text = LanguageText.TryGet()) text->Text = LanguageTitle(GetWorld(), settings.Language);
  _currentWindowModeIndex = PositionOf(_windowMods, settings.ScreenMode);
  if (engine::Label* text = WindowModeText.TryGet()) text->Text = WindowModeTitle(GetWorld(), settings.ScreenMode);
  if (engine::Dropdown* list = Resolutions.TryGet()) {
    // Index 2 counts in the member order of _windowMods, so this test depends on the windowed mode
    // being the third member.
    const bool windowed = _currentWindowModeIndex == 2;
    list->SetInteractable(windowed);
    // ResolutionEntry turns a resolution into a list entry here, and an entry into a resolution in
    // ResolutionDropdownValue_Changed. It must therefore undo itself for the shown and the applied
    // size to agree. Outside windowed mode the list shows the native resolution instead of the
    // stored one.
    list->SetValueWithoutNotify(windowed ? ResolutionEntry(static_cast<int>(settings.Resolution))
                                         : ResolutionEntry(Game().GetNativeResolution()));
    SetCaptionTint(*list, windowed);
  }
  _isWindowLoaded = true;
}

void SettingsWindow::StepLanguage(int step) {
  _currentLanguageIndex = Wrapped(_currentLanguageIndex, step, static_cast<int>(_gameLanguages.size()));
  if (_gameLanguages.empty()) return;
  const core::Languages language = _gameLanguages[static_cast<std::size_t>(_currentLanguageIndex)];
  core::GameManager& game = Game();
  // The language changes before the titles are looked up, so they are translated after the switch.
  // The screen mode's title is rewritten as well, since it is a translated term too, and both
  // labels then get their font for the language.
  game.SetGameLanguage(language);
  engine::Label* languageText = LanguageText.TryGet();
  engine::Label* modeText = WindowModeText.TryGet();
  if (languageText != nullptr) languageText->Text = LanguageTitle(GetWorld(), language);
  if (modeText != nullptr && !_windowMods.empty()) {
    modeText->Text = WindowModeTitle(GetWorld(), _windowMods[static_cast<std::size_t>(_currentWindowModeIndex)]);
  }
  game.ChangeFontAsset(languageText);
  game.ChangeFontAsset(modeText);
}

// Steps to another screen mode and brings the resolution list into line with it: the list is
// enabled or greyed first, then the mode is applied. An empty mode list leaves everything as it
// was.
void SettingsWindow::StepWindowMode(int step) {
  if (_windowMods.empty()) return;
  _currentWindowModeIndex = Wrapped(_currentWindowModeIndex, step, static_cast<int>(_windowMods.size()));
  const core::WindowMode mode = _windowMods[static_cast<std::size_t>(_currentWindowModeIndex)];
  if (engine::Label* text = WindowModeText.TryGet()) text->Text = WindowModeTitle(GetWorld(), mode);
  ShowResolutionsFor(mode);
  core::GameManager& game = Game();
  game.SetScreenMode(mode);
  if (engine::Dropdown* list = Resolutions.TryGet(); list != nullptr && mode != core::WindowMode::MODE_WINDOW) {
    // Set without a notification, so that showing the native size is not taken for a choice of
    // resolution.
    list->SetValueWithoutNotify(ResolutionEntry(game.GetNativeResolution()));
  }
}

// Changes whether the list can be used and how its caption looks, but not its selected entry;
// StepWindowMode sets that itself.
void SettingsWindow::ShowResolutionsFor(core::WindowMode mode) const {
  engine::Dropdown* list = Resolutions.TryGet();
  if (list == nullptr) return;
  const bool windowed = mode == core::WindowMode::MODE_WINDOW;
  list->SetInteractable(windowed);
  SetCaptionTint(*list, windowed);
}

void SettingsWindow::ResolutionDropdownValue_Changed() const {
  engine::Dropdown* list = Resolutions.TryGet();
  // A disabled list merely displays the native resolution, so a change reported by it must not be
  // applied.
  if (list == nullptr || !list->IsInteractable()) return;
  Game().SetGameResolution(static_cast<core::ScreenResolutions>(ResolutionEntry(list->Value)),
                           WindowModeAt(_currentWindowModeIndex));
}

// A dragged slider can report many changes in a row, so the gate decides from the current time and
// the clip's length whether the sound may start. The clip is checked first because its length is
// read before PlaySceneSfx could test it.
void SettingsWindow::PlaySliderSfx() {
  if (!_slidervalueChangeSfx) return;
  if (_sliderSfxPlayRate.TryStart(GetWorld().Time(), _slidervalueChangeSfx->Length())) {
    PlaySceneSfx(_slidervalueChangeSfx);
  }
}

// The volume goes straight to the sound manager, so a drag is heard as it happens. Without a
// manager or a slider this step is skipped.
void SettingsWindow::OnMusicVolumeChanged() {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (const engine::Slider* music = Music.TryGet(); music != nullptr && sound != nullptr) sound->SetMusic(music->Value);
  PlaySliderSfx();
}

void SettingsWindow::OnSoundVolumeChanged() {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (const engine::Slider* volume = Sound.TryGet(); volume != nullptr && sound != nullptr) {
    sound->SetVolume(volume->Value);
  }
  PlaySliderSfx();
}

// Writes the setting in memory and leaves storing to Back. The click sounds even when the toggle's
// handle is unset.
void SettingsWindow::OnToggleChanged() const {
  if (const engine::Toggle* toggle = PictureAnimation.TryGet())
    Game().GameSettings.UseScenePictureAnimations = toggle->IsOn;
  PlaySingle(_toggleClickSFX);
}

void SettingsWindow::OnVSyncToggleChanged() const {
  if (const engine::Toggle* toggle = VSync.TryGet()) Game().TurnOnVSync(toggle->IsOn);
  PlaySingle(_toggleClickSFX);
}

void SettingsWindow::OnSubtitlesToggleChanged() const {
  if (const engine::Toggle* toggle = Subtitles.TryGet()) Game().TurnSubtitles(toggle->IsOn);
  PlaySingle(_toggleClickSFX);
}

void SettingsWindow::BackToMainMenuButton_Click() {
  // The settings are stored at once, not after the wait, so they no longer depend on the delayed
  // call. The window goes 0.35 seconds later, through the name that Describe registers.
  StoreSettings();
  Invoke("Unload", kUnloadDelay);
}

// Removes the scene by name, not just this object; the string must match the name of the scene
// that holds the window.
void SettingsWindow::Unload() { GetWorld().UnloadSceneAsync("Settings"); }

// ---- WindowPause

void WindowPause::Describe(engine::TypeBuilder<WindowPause>& type) {
  using Self = WindowPause;
  // As in the other window, the strings are what scene data binds to. SetActive on the window's
  // object is what leads to OnEnable and OnDisable, so those are not listed.
  type.Field("_slidervalueChangeSfx", &Self::_slidervalueChangeSfx)
      .Field("_toggleClickSFX", &Self::_toggleClickSFX)
      .Field("Sound", &Self::Sound)
      .Field("Music", &Self::Music)
      .Field("NarrativeMode", &Self::NarrativeMode)
      .Field("PictureAnimation", &Self::PictureAnimation)
      .Field("ShowSubtitles", &Self::ShowSubtitles)
      .Field("ConsequencesToggleText", &Self::ConsequencesToggleText)
      .Field("ExitButtonText", &Self::ExitButtonText)
      .Field("BackButtonText", &Self::BackButtonText)
      .Field("LanguageText", &Self::LanguageText)
      .Field("_animator", &Self::_animator)
      .Field("_saveWindow", &Self::_saveWindow)
      .Field("_loadWindow", &Self::_loadWindow)
      .Method("LanguageSelectLeftButton_Click", &Self::LanguageSelectLeftButton_Click)
      .Method("LanguageSelectRightButton_Click", &Self::LanguageSelectRightButton_Click)
      .Method("OnMusicVolumeChanged", &Self::OnMusicVolumeChanged)
      .Method("OnSoundVolumeChanged", &Self::OnSoundVolumeChanged)
      .Method("PlaySliderChangeSfx", &Self::PlaySliderChangeSfx)
      .Method("OnToggleChanged", &Self::OnToggleChanged)
      .Method("OnSubtitlesChanged", &Self::OnSubtitlesChanged)
      .Method("OnPictureAnimationChanged", &Self::OnPictureAnimationChanged)
      .Method("SaveGame", &Self::SaveGame)
      .Method("LoadGame", &Self::LoadGame)
      .Method("MainMenu", &Self::MainMenu)
      .Method("ShowExitConfirmationPopup", &Self::ShowExitConfirmationPopup)
      .Method("CloseWindow", &Self::CloseWindow);
}

// Shared by OnEnable and Start, so the switches are read afresh each time the hidden window is
// shown again. The story mode comes from the game manager itself, the other two from its settings.
void WindowPause::ShowSwitches() const {
  const core::GameManager& game = Game();
  if (engine::Toggle* toggle = NarrativeMode.TryGet()) toggle->SetIsOnWithoutNotify(game.StoryMode);
  if (engine::Toggle* toggle = PictureAnimation.TryGet()) {
    toggle->SetIsOnWithoutNotify(game.GameSettings.UseScenePictureAnimations);
  }
  if (engine::Toggle* toggle = ShowSubtitles.TryGet()) {
    toggle->SetIsOnWithoutNotify(game.GameSettings.ShowSubtitlesInCutscenes);
  }
}

void WindowPause::OnEnable() {
  ShowSwitches();
  // Paired with the unlock broadcast in OnDisable: whatever path closes the window must disable
  // it, or the story's text stays blocked.
  GetWorld().GetMessenger().Broadcast(narrative::kBlockTextPanelEvent);
  PlayClick();
}

void WindowPause::Start() {
  // Does the one-time filling of labels and sliders. The sliders are not refreshed on later
  // showings, unlike the switches.
  core::GameManager& game = Game();
  for (const auto& label : {ConsequencesToggleText, ExitButtonText, BackButtonText, LanguageText}) {
    game.ChangeFontAsset(label.TryGet());
  }
  if (core::SoundManager::Instance() != nullptr) {
    if (engine::Slider* sound = Sound.TryGet()) sound->SetValueWithoutNotify(game.GameSettings.SoundVolume);
    if (engine::Slider* music = Music.TryGet()) music->SetValueWithoutNotify(game.GameSettings.MusicVolume);
  }
  engine::LogDebug("NARRATIVE {}", game.StoryMode);
  engine::LogDebug("ANAMACION {}", game.GameSettings.UseScenePictureAnimations);
  ShowSwitches();
  const engine::Scene* active = GetWorld().ActiveScene();
  // With no active scene the window counts as being outside the menu, so the exit button stays
  // usable. Inside the main menu there is nowhere to exit to, and the button is disabled.
  const bool inMenu = active != nullptr && active->Name() == "MainMenu";
  if (engine::Label* exit = ExitButtonText.TryGet()) {
    exit->Text = inMenu ? std::string("Главное меню") : core::Translate(GetWorld(), "BackToMainMenu");
    // The button is the one that holds the text, on its object or the one above it.
    if (auto* button = exit->GetObject().GetComponentInParent<engine::Button>(/*includeHidden=*/true)) {
      button->SetInteractable(!inMenu);
    }
  }
  if (engine::Label* back = BackButtonText.TryGet()) back->Text = core::Translate(GetWorld(), "ContinueGame");
  if (engine::Label* toggle = ConsequencesToggleText.TryGet()) {
    toggle->Text = core::Translate(GetWorld(), "ConsequenceToggle");
  }
  _gameLanguages = AllLanguages();
  _currentLanguageIndex = PositionOf(_gameLanguages, game.GameSettings.Language);
  if (engine::Label* text = LanguageText.TryGet()) text->Text = LanguageTitle(GetWorld(), game.GameSettings.Language);
}

// The single place for closing work. SaveGame, LoadGame, MainMenu and CloseWindow all end in Hide,
// which deactivates the object and so leads here; a new way out needs no storing of its own if it
// does the same.
void WindowPause::OnDisable() {
  GetWorld().GetMessenger().Broadcast(narrative::kUnlockTextPanelEvent);
  PlayClick();
  CloseEveryTooltip(GetWorld());
  // Hidden by whatever way, the window stores what was changed in it.
  StoreSettings();
}

// The empty check comes first, since the list is filled in Start and an index into an empty one
// would be invalid.
void WindowPause::StepLanguage(int step) {
  if (_gameLanguages.empty()) return;
  _currentLanguageIndex = Wrapped(_currentLanguageIndex, step, static_cast<int>(_gameLanguages.size()));
  const core::Languages language = _gameLanguages[static_cast<std::size_t>(_currentLanguageIndex)];
  if (engine::Label* text = LanguageText.TryGet()) text->Text = LanguageTitle(GetWorld(), language);
  Game().SetGameLanguage(language);
}

// Uses the same gate as the title screen's window, but with its own instance, so the two do not
// hold back each other's sound.
void WindowPause::PlaySliderChangeSfx() {
  if (!_slidervalueChangeSfx) return;
  if (_sliderSfxPlayRate.TryStart(GetWorld().Time(), _slidervalueChangeSfx->Length())) {
    PlaySceneSfx(_slidervalueChangeSfx);
  }
}

void WindowPause::OnMusicVolumeChanged() {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (const engine::Slider* music = Music.TryGet(); music != nullptr && sound != nullptr) sound->SetMusic(music->Value);
  PlaySliderChangeSfx();
}

// Applies the value at once, like the music handler; it reaches the saved settings when the window
// is disabled.
void WindowPause::OnSoundVolumeChanged() {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (const engine::Slider* volume = Sound.TryGet(); volume != nullptr && sound != nullptr) {
    sound->SetVolume(volume->Value);
  }
  PlaySliderChangeSfx();
}

void WindowPause::OnToggleChanged() const {
  // StoryMode lives on the game manager and not in GameSettings, so it belongs to this game and
  // not to the general preferences.
  if (const engine::Toggle* toggle = NarrativeMode.TryGet()) Game().StoryMode = toggle->IsOn;
  PlaySingle(_toggleClickSFX);
}

void WindowPause::OnSubtitlesChanged() const {
  if (const engine::Toggle* toggle = ShowSubtitles.TryGet())
    Game().GameSettings.ShowSubtitlesInCutscenes = toggle->IsOn;
  PlaySingle(_toggleClickSFX);
}

void WindowPause::OnPictureAnimationChanged() {
  if (const engine::Toggle* toggle = PictureAnimation.TryGet()) {
    Game().GameSettings.UseScenePictureAnimations = toggle->IsOn;
  }
  // Sent after the setting is written, so that a listener reading it finds the new value.
  GetWorld().GetMessenger().Broadcast(kOnPictureAnimationChangedEvent);
  PlaySingle(_toggleClickSFX);
}

// Opens the save panel and then hides this window, which also stores the settings. If the panel's
// handle is unset, the window still closes.
void WindowPause::SaveGame() {
  if (engine::Object* panel = _saveWindow.TryGet()) panel->SetActive(true);
  Hide();
}

// Works like SaveGame, with the load panel.
void WindowPause::LoadGame() {
  if (engine::Object* panel = _loadWindow.TryGet()) panel->SetActive(true);
  Hide();
}

void WindowPause::MainMenu(const std::string& /*name*/) {
  GetWorld().GetMessenger().Broadcast(core::kDisactiveOpenTooltip);
  // The delayed call belongs to the window manager's object, since this one is hidden and would not run it.
  Hide();
  if (core::UIManager* ui = core::UIManager::Initiate()) {
    // The callback captures nothing and asks for the window manager again when it runs, 0.05
    // seconds later, so it holds no pointer to this window or to a manager that may be gone by
    // then.
    ui->CallLater(kExitConfirmationDelay, [] {
      if (core::UIManager* manager = core::UIManager::Initiate()) manager->ShowExitConfirmationPopup();
    });
  }
}

// Asks for the confirmation at once and leaves this window shown, whereas MainMenu hides it first
// and waits.
void WindowPause::ShowExitConfirmationPopup() {
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->ShowExitConfirmationPopup();
}

void WindowPause::CloseWindow(const std::string& sender) {
  // An empty sender skips the search, and an unknown name or an object without an animator skips
  // the trigger; the window is hidden in each case. The trigger is set before Hide, while the
  // button's object has not yet been deactivated with the window.
  if (engine::Object* object = sender.empty() ? nullptr : GetObject().Find(sender)) {
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger("Normal");
  }
  Hide();
}

}  // namespace windows

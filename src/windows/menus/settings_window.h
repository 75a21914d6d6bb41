#pragma once

#include <vector>

#include "core/settings.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/world/component.h"
#include "windows/menus/menu_rules.h"
#include "windows/menus/menu_shell.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The translated name of a language or a screen mode, whose member's name is its term.
std::string LanguageTitle(engine::World& world, core::Languages language);
std::string WindowModeTitle(engine::World& world, core::WindowMode mode);
// Every language, in member order: the order both windows' arrows step through.
std::vector<core::Languages> AllLanguages();

// The settings of the title screen, over the main menu: volumes, picture animation, vertical sync, subtitles, the
// language, the screen mode and, in a window, its size. Each change takes effect at once; Back stores them and the
// window goes a moment later, revealing the menu.
class SettingsWindow final : public engine::Component {
 public:
  SoundClipAsset _slidervalueChangeSfx;
  SoundClipAsset _toggleClickSFX;
  engine::Handle<engine::Slider> Sound;
  engine::Handle<engine::Slider> Music;
  engine::Handle<engine::Toggle> PictureAnimation;
  engine::Handle<engine::Toggle> VSync;
  engine::Handle<engine::Toggle> Subtitles;
  engine::Handle<engine::Dropdown> Resolutions;
  engine::Handle<engine::Label> LanguageText;
  engine::Handle<engine::Label> WindowModeText;
  engine::Handle<engine::Animator> _animator;

  static void Describe(engine::TypeBuilder<SettingsWindow>& type);

  void LanguageSelectLeftButton_Click() { StepLanguage(-1); }
  void LanguageSelectRightButton_Click() { StepLanguage(1); }
  void WindowModeSelectLeftButton_Click() { StepWindowMode(-1); }
  void WindowModeRightButton_Click() { StepWindowMode(1); }
  void ResolutionDropdownValue_Changed() const;
  void OnMusicVolumeChanged();
  void OnSoundVolumeChanged();
  void OnToggleChanged() const;
  void OnVSyncToggleChanged() const;
  void OnSubtitlesToggleChanged() const;
  void BackToMainMenuButton_Click();
  void Unload();

  // The seconds between Back and the window's going.
  static constexpr double kUnloadDelay = 0.35;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void StepLanguage(int step);
  void StepWindowMode(int step);
  void ShowResolutionsFor(core::WindowMode mode) const;
  void PlaySliderSfx();

  int _currentLanguageIndex = 0;
  int _currentWindowModeIndex = 0;
  std::vector<core::Languages> _gameLanguages;
  std::vector<core::WindowMode> _windowMods;
  SliderSoundGate _sliderSfxPlayRate;
  bool _isWindowLoaded = false;
};

// The pause window over a running game, which the window manager shows and hides: volumes, the story mode of this
// game, picture animation, subtitles, the language, and the way out to the main menu. While it is shown the story's
// text takes no input. However it is closed (its back button, the key that toggles it, or a way out), the settings
// it changed are stored.
class WindowPause final : public engine::Component {
 public:
  SoundClipAsset _slidervalueChangeSfx;
  SoundClipAsset _toggleClickSFX;
  engine::Handle<engine::Slider> Sound;
  engine::Handle<engine::Slider> Music;
  engine::Handle<engine::Toggle> NarrativeMode;
  engine::Handle<engine::Toggle> PictureAnimation;
  engine::Handle<engine::Toggle> ShowSubtitles;
  engine::Handle<engine::Label> ConsequencesToggleText;
  engine::Handle<engine::Label> ExitButtonText;
  engine::Handle<engine::Label> BackButtonText;
  engine::Handle<engine::Label> LanguageText;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Object> _saveWindow;
  engine::Handle<engine::Object> _loadWindow;

  static void Describe(engine::TypeBuilder<WindowPause>& type);

  void LanguageSelectLeftButton_Click() { StepLanguage(-1); }
  void LanguageSelectRightButton_Click() { StepLanguage(1); }
  void OnMusicVolumeChanged();
  void OnSoundVolumeChanged();
  void PlaySliderChangeSfx();
  void OnToggleChanged() const;
  void OnSubtitlesChanged() const;
  void OnPictureAnimationChanged();
  void SaveGame();
  void LoadGame();
  void MainMenu(const std::string& name);
  void ShowExitConfirmationPopup();
  // The back button names its own object, whose animator returns to normal.
  void CloseWindow(const std::string& sender);

  static constexpr double kExitConfirmationDelay = 0.05;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void ShowSwitches() const;
  void StepLanguage(int step);
  void Hide() { GetObject().SetActive(false); }

  int _currentLanguageIndex = 0;
  std::vector<core::Languages> _gameLanguages;
  SliderSoundGate _sliderSfxPlayRate;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows

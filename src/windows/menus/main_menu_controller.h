#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "windows/menus/menu_shell.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The title screen's controller. Showing the menu returns the game to its title state; the menu then lets the
// player continue only while there are saves and begin only while a slot is free, shows the logo of the language,
// and opens the other title screens over itself. The buttons and their texts are the scene's; each binding passes
// the path of the button it belongs to.
class MainMenuController final : public engine::Component {
 public:
  SoundClipAsset _logoSfx;
  SoundClipAsset _buttonsSfx;
  engine::Handle<engine::Button> _continueButton;
  engine::Handle<engine::Button> _newGameButton;
  engine::Handle<engine::Image> _logo;
  engine::Asset<engine::Picture> _engLogoSprite;
  engine::Asset<engine::Picture> _ruLogoSprite;
  engine::Asset<engine::Picture> _zhLogoSprite;

  static void Describe(engine::TypeBuilder<MainMenuController>& type);

  void NewGameButton_Click(engine::Button& button);
  void LoadGameButton_Click(engine::Button& button);
  void OpenSettingsWindow();
  void CreditsButton_Click(engine::Button& button);
  void ExitButton_Click(engine::Button& button);
  void PlayLogoSfx() const;
  void PlayButtonsSfx() const;
  void ResetGameModes();
  void UpdateButtonsStateHandler() const;
  void ChangeLanguageEventHandler();
  // Takes the button out of play for a second of game time, whatever the menu decided for it before.
  engine::Routine BlockNewGameButton(engine::Handle<engine::Button> button);

  static constexpr double kBlockSeconds = 1;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  // The same operations for bindings, which name the pressed button by its path.
  void NewGameAt(const std::string& path) { NewGameButton_Click(PressedButton(*this, path)); }
  void LoadGameAt(const std::string& path) { LoadGameButton_Click(PressedButton(*this, path)); }
  void CreditsAt(const std::string& path) { CreditsButton_Click(PressedButton(*this, path)); }
  void ExitAt(const std::string& path) { ExitButton_Click(PressedButton(*this, path)); }
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows

#pragma once

#include <array>
#include <string>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "engine/world/component.h"
#include "windows/menus/menu_shell.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The window that begins a new game. The player types the hero's name, which keeps only the characters the title's
// font can draw and shrinks to fit its field, and chooses story mode and iron-man mode; Next makes a new slot with
// them, sets the game running and hands over to the story's flow. The name is plain text throughout: whatever is
// typed is saved, listed and shown as it stands.
class NameRequestWindow final : public engine::Component {
 public:
  SoundClipAsset _toggleClickSfx;
  std::string MainTitleKey;
  std::string SubtitleKey;
  std::string GameModeTitleKey;
  std::string NamePrefixKey;
  std::string NamePostfixKey;
  std::string IronManGameModeKey;
  std::string LoadingsToogleOnKey;
  std::string LoadingsToogleOffKey;
  std::string ConsequenceGameModeKey;
  std::string ConditionsToogleOnKey;
  std::string ConditionsToogleOffKey;
  engine::Handle<engine::Label> MainTitleText;
  engine::Handle<engine::Label> Subtitle;
  engine::Handle<engine::Label> GameModeTitleText;
  engine::Handle<engine::Label> NamePrefixText;
  engine::Handle<engine::Label> NamePostfixText;
  engine::Handle<engine::Label> IronManGameModeTitle;
  engine::Handle<engine::Label> LoadingsToogleOn;
  engine::Handle<engine::Label> LoadingsToogleOff;
  engine::Handle<engine::Label> ConsequenceGameModeTitle;
  engine::Handle<engine::Label> ConditionsToogleOn;
  engine::Handle<engine::Label> ConditionsToogleOff;
  engine::Handle<engine::TextField> _name;
  engine::Handle<engine::Button> _nextButton;
  int _maxFontSize = 32;
  int _minFontSize = 24;

  static void Describe(engine::TypeBuilder<NameRequestWindow>& type);

  void OnNameInputChanged(const std::string& value);
  std::string MakeNameAcceptable(const std::string& name) const;
  void ResizeNameText();
  bool IsLetterAcceptable(char32_t letter) const;
  void StoryModeOn() { SetStoryMode(true); }
  void StoryModeOff() { SetStoryMode(false); }
  void IronManModeOn() { SetIronManMode(true); }
  void IronManModeOff() { SetIronManMode(false); }
  void SetCharacterName();
  void ClosePopup();

  bool Clicked() const { return _clicked; }
  bool StoryModeChosen() const { return _storyModeOn; }
  bool IronManModeChosen() const { return _ironmanModeOn; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // The switches' way in: the "on" choice of a mode tells whether it is now chosen.
  void SetStoryMode(bool on);
  void SetIronManMode(bool on);
  // The texts and their keys, in the order of the fields.
  std::array<std::pair<engine::Label*, const std::string*>, 11> Texts() const;

  bool _clicked = false;
  bool _storyModeOn = false;
  bool _ironmanModeOn = false;
  engine::Handle<engine::Label> _textComponent;
  engine::Handle<engine::RectTransform> _textRect;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows

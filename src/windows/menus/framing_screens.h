#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "windows/menus/menu_shell.h"

namespace windows {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The pages before the story proper. Each stays its time or until the player taps; the page's hide animation brings
// the next in, and the hide of the last hands the story on to its flow.
class Disclaimer final : public engine::Component {
 public:
  SoundClipAsset _sceneSfx;
  engine::Handle<engine::Label> Text;
  std::vector<std::string> Keys;
  engine::Handle<engine::Object> TopDelimeter;
  engine::Handle<engine::Object> BotDelimeter;
  float delay = 10;
  int index = 0;

  static void Describe(engine::TypeBuilder<Disclaimer>& type);

  void ClickOnScreen();
  void ChangeText();
  void NextScene();
  void PlaySceneSfx() const;
  // Counts the seconds down frame by frame, then turns the page as a tap would.
  engine::Routine StartTimer(float t);

 protected:
  void Start() override;

 private:
  engine::Animator* OwnAnimator() const { return GetObject().GetComponent<engine::Animator>(); }
  // Once the last page has gone the screen has handed over; a late tap or timer must not hand over twice.
  bool _handedOver = false;
};

// The intro's two pages fade out together when the player goes on, and then the story goes on.
class IntroSceneController final : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> LeftPage;
  engine::Handle<engine::CanvasGroup> RightPage;
  // Opacity taken off per frame.
  float FadeOutSpeed = 0.02F;
  engine::Handle<engine::Object> _hudButton;

  static void Describe(engine::TypeBuilder<IntroSceneController>& type);

  void NextSceneButton_Click(engine::Button& button);
  void OnSelect(engine::Object* button);
  void OnDeselect() const;

 private:
  engine::Routine FadeOut() const;
  void NextSceneAt(const std::string& path) { NextSceneButton_Click(PressedButton(*this, path)); }
};

// Shows the hero's full name and waits for Continue; its hide animation hands the story on.
class WindowLiveTimelineController final : public engine::Component {
 public:
  engine::Handle<engine::Label> Name;

  static void Describe(engine::TypeBuilder<WindowLiveTimelineController>& type);

  void ContinueButton_Click(engine::Button& button);
  void GoToNextScene();

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void ContinueAt(const std::string& path) { ContinueButton_Click(PressedButton(*this, path)); }
  engine::Handle<engine::Animator> _animator;
  bool _handedOver = false;
};

// The credits, from the menu or at the end of a game. Any input leaves them for the menu; the menu button of the
// credits at the end of a game hands over to the story's flow instead. Escape opens no pause window over them.
class WindowCreditsController final : public engine::Component {
 public:
  SoundClipAsset _creditsSfx;
  engine::Handle<engine::Image> _logo;
  engine::Asset<engine::Picture> _ruLogo;
  engine::Asset<engine::Picture> _enLogo;
  bool ItsGameOver = false;

  static void Describe(engine::TypeBuilder<WindowCreditsController>& type);

  void LoadMainMenu();
  bool IsLeaving() const { return _block; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _block = false;
};

// One block of the credits' text, translated from its term.
class CreditsBlockComponent final : public engine::Component {
 public:
  std::string _creditsTextKey;
  engine::Handle<engine::Label> _text;

  static void Describe(engine::TypeBuilder<CreditsBlockComponent>& type);

 protected:
  void OnEnable() override;
  void Start() override;
};

// Goes back to the main menu, and the music back to the chapter's.
class MainSceneLoader final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MainSceneLoader>& type);
  void LoadMainMenu();
};

// Rolls the credits' text upwards by itself, starting a second after it starts, until the scene goes.
class GameOverWindow final : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Text;

  static void Describe(engine::TypeBuilder<GameOverWindow>& type);
  void CreditsStarter();

 protected:
  void Start() override;

 private:
  engine::Routine Roll() const;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace windows

#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "engine/media/sound_clip.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/handle.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace windows {

class DeathChoiceButtonBehaviour;
class ConsequenceEnabler;
class FourthDeathContinueButtonController;

// The colours of a choice's label: selected, and not.
inline constexpr engine::Color kSelectedChoice{0.76F, 0.25F, 0, 1};
inline constexpr engine::Color kUnselectedChoice{0, 0, 0, 1};

// The death, told in a window over the story: pages of text, then a choice of what follows, confirmed by a second
// press, then the page of what the choice led to, and a continue button that closes the window and asks for the
// next one. On the fourth death the choices lead out of the scene instead. The death music plays while it is open.
class DeathWindowBehaviour : public engine::Component {
 public:
  using ShowDeathConsequenceEvent = engine::Event<engine::Handle<engine::Object>>;
  using ShowButtonDescriptionEvent = engine::Event<engine::Handle<engine::Object>>;

  ShowDeathConsequenceEvent OnShowConsequence;
  ShowButtonDescriptionEvent OnShowButtonDescriptionEvent;
  engine::Event<> OnHideButtonDesriptionEvent;
  engine::Handle<DeathChoiceButtonBehaviour> SelectedButton;
  engine::Handle<engine::Animator> Animator;
  engine::Asset<engine::SoundClip> DeathSceneAudioClip;
  // Copied from the choice pressed last; the fourth death's hand-over reads it.
  bool RestartChapter = false;

  static void Describe(engine::TypeBuilder<DeathWindowBehaviour>& type);

  void Init();
  void ContinueButton_Click(engine::Object* button);  // NOLINT(readability-identifier-naming)
  // As content binds them: the button or page by its path from the window.
  void ContinueButtonAt(const std::string& path);
  void GoToConsequenceAt(const std::string& path);
  // The end of the hide animation.
  void LoadNextScene();
  void GoToConsequence(engine::Object* consequence);
  void ShowConsequence();
  void Recalc();
  engine::Routine ChangeMusicClip(engine::Asset<engine::SoundClip> clip);
  void ShowButtonDescriptionEventCallback(engine::Object* button);
  void HideButtonDescriptionEventCallback();
  void LastPageOpenEventCallback();
  void LastPageCloseEventCallback();
  void EndOfShowHudAnimationTriggerCallback();
  // Starts ChangeMusicClip, for content to call.
  void StartChangeMusicClip(engine::Asset<engine::SoundClip> clip);

  engine::Label* Title() const { return _titleTmp.TryGet(); }
  engine::Label* ButtonDescription() const { return _buttonDescription.TryGet(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::string _titleKey;
  engine::Handle<engine::Label> _titleTmp;
  engine::Handle<engine::Object> _buttonsPanel;
  engine::Handle<engine::Label> _buttonDescription;
  engine::Handle<engine::Object> _goToConsequenceButton;
  engine::Handle<ConsequenceEnabler> _consequenceEnabler;
  engine::Handle<engine::Object> _currentConsequence;
  engine::SoundClip _currentAudioClip;
  engine::Handle<engine::AudioSource> _activeAudioSource;
  engine::Connection _showConsequence;
  engine::Connection _showDescription;
  engine::Connection _hideDescription;
  engine::Connection _lastPageOpen;
  engine::Connection _lastPageClose;
  bool _loadedNext = false;
};

// A choice of a death window: a first press selects it and shows its description and its confirm button, a second
// press (or the confirm button) confirms it.
class DeathChoiceButtonBehaviour : public engine::Component {
 public:
  engine::Handle<engine::Object> ConfirmButton;
  std::string ButtonTextKey;
  std::string ButtonDesriptionKey;
  bool RestartChapter = false;
  engine::Handle<FourthDeathContinueButtonController> FourthDeathContinue;

  static void Describe(engine::TypeBuilder<DeathChoiceButtonBehaviour>& type);

  void OnButton_Click();  // NOLINT(readability-identifier-naming)
  void GoNext();
  void SelectButton();
  void DeselectButton();

  const std::string& DescriptionKey() const { return ButtonDesriptionKey; }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  engine::Handle<engine::Object> _consequence;
  engine::Handle<engine::Label> _buttonText;
  engine::Handle<DeathWindowBehaviour> _deathWindowBehaviour;
};

// Turns a death window from its setup page (the text and the choices) to a choice's resolve page.
class ConsequenceEnabler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ConsequenceEnabler>& type);

  void GoToConsequence(engine::Object* consequence);
  void GoToConsequenceAt(const std::string& path);

 private:
  engine::Handle<engine::Object> _setup;
  engine::Handle<engine::Object> _resolve;
};

// The page of what a death's choice led to: its title, and a continue button that comes when its text has been read
// to the end.
class ResolveBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ResolveBehaviour>& type);

  void OnLastPageOpenEventCallback();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Handle<engine::Object> _continueButton;
  engine::Handle<engine::Label> _title;
  std::string _titleKey;
};

// The darkness that falls over the page as the hero dies: it comes in, lets the window show itself, and when asked
// to dissolve, moves the sequence on at the end of it.
class DeathHudBehaviour : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DeathHudBehaviour>& type);

  void EndOfShowHudAnimationTrigger();
  void EndHudDissolveAnimation();
  void StartHudDissolveAnimationCallback();

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Animator> _animator;
};

}  // namespace windows

#pragma once

#include "engine/animation/animator.h"
#include "engine/media/audio_source.h"
#include "engine/media/sound_asset.h"
#include "engine/world/component.h"

namespace cutscenes {

class VideoCutscenePlayer;
class CutsceneIntro;

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// A chapter's cutscene: a scene of its own that the flow loads like a story scene. While it runs its own music and a
// voice-over in the player's language play, and Escape opens no pause window; its end brings the chapter's music
// back and hands the story on to the flow. However often it is skipped or ended, it hands over once: a second
// "Click" would make the flow open the next scene twice and lose the one after.
class ChapterCutscene final : public engine::Component {
 public:
  engine::Asset<engine::SoundClip> _cutsceneMainAudioClip;
  engine::Asset<engine::SoundClip> _voiceoverAudioClip_Ru;
  engine::Asset<engine::SoundClip> _voiceoverAudioClip_En;

  static void Describe(engine::TypeBuilder<ChapterCutscene>& type);

  // Stops the voice-over, frees Escape and hands over.
  void Skip();
  // The hand-over: the chapter's music again, the scene marked as shown, "Click" to the flow. Scene data may call it
  // at the cutscene's natural end.
  void LoadScene();
  bool HasHandedOver() const { return _handedOver; }
  engine::AudioSource* VoiceOver() const { return _voiceOverAudioSource.TryGet(); }

 protected:
  void Start() override;

 private:
  engine::Handle<engine::AudioSource> _voiceOverAudioSource;
  bool _handedOver = false;
};

// The skip button of every kind of cutscene. It is hidden at first; each release of a key, a gamepad button or the
// pointer shows it, or hides it again, unless its show or hide is still running. Pressing it ends the cutscene half
// a second later, through whichever of the three kinds of cutscene the scene has.
class ChapterCutsceneSkipButton final : public engine::Component {
 public:
  // Animated with the trigger "ToggleSkipButton"; the animation's end calls ButtonAnimComplete.
  engine::Handle<engine::Animator> skipButtonAnimator;
  engine::Handle<ChapterCutscene> cutsceneController;
  engine::Handle<VideoCutscenePlayer> videoCutscenePlayer;
  engine::Handle<CutsceneIntro> introCutscene;

  static void Describe(engine::TypeBuilder<ChapterCutsceneSkipButton>& type);

  void SkipButtonPressed();
  void InitiateSkip() const;
  void ButtonAnimComplete() { _block = false; }
  // Hides the button for good: it hides now when it is shown, and no release brings it back.
  void HideButton();
  bool IsBlocked() const { return _block; }

 protected:
  void Update() override;

 private:
  void Toggle();

  bool _block = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace cutscenes

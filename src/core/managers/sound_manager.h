#pragma once

#include <deque>
#include <vector>

#include "core/managers/singleton.h"
#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "engine/media/sound_asset.h"
#include "engine/media/sound_clip.h"
#include "engine/world/flow.h"
#include "engine/world/messenger.h"
#include "engine/world/routine.h"

namespace core {

// What the sound manager offers the parts that hand over a music source of their own, as the death window does.
class IMusicSourceController {
 public:
  virtual ~IMusicSourceController() = default;
  virtual void SmoothVolumeIncrease(engine::AudioSource& source) = 0;
  virtual void SmoothVolumeDecrease(engine::AudioSource& source) = 0;
  virtual engine::Routine DecreaseVolumeRoutine(engine::Handle<engine::AudioSource> source, float fadeTime) = 0;
  virtual engine::Routine IncreaseVolumeRoutine(engine::Handle<engine::AudioSource> source, float fadeTime) = 0;
  virtual bool CheckCurrentSituationClip(const engine::AudioSource& source, const engine::SoundClip& clip) const = 0;
};

// A scene component that hands the sound manager the music of its situation.
class IMusicSourceChanger {
 public:
  virtual ~IMusicSourceChanger() = default;
  virtual void TurnSituationMusicSoure(const engine::SoundClip& situationClip) = 0;
};

// Plays the game's music and effects through ten sources of its own, so that no effect cuts another or the music.
// A change of music is never a cut: requests wait in a queue, and one runner plays them one after another, each
// fading the music out, switching the clip and fading it in again. On the title screens the main theme plays; in
// the story each chapter has its music, and scenes, blocks, cutscenes and windows may ask for a situation's clip.
class SoundManager : public Singleton<SoundManager>, public IMusicSourceController {
 public:
  engine::Handle<engine::AudioSource> EfxSource;
  engine::Handle<engine::AudioSource> MusicSource;
  engine::Handle<engine::AudioSource> ClickSound;
  engine::Handle<engine::AudioSource> PageTurnSource;
  engine::Handle<engine::AudioSource> PopupSource;
  engine::Handle<engine::AudioSource> ParameterSource;
  engine::Handle<engine::AudioSource> SituationMusicSource;
  engine::Handle<engine::AudioSource> SFXMusicSource;
  engine::Handle<engine::AudioSource> SFXPointerEnter;
  engine::Handle<engine::AudioSource> SFXPointerExit;

  using Clip = engine::Asset<engine::SoundClip>;
  Clip HUDButtonsClickSoundSFX;
  Clip HudButtonsPointEnterSoundSFX;
  Clip ChoiseButtonClickSFX;
  Clip UIElementsSoundSFX;
  Clip InterludeSoundSFX;
  Clip BlokedButtonSFX;
  Clip TriggerSoundSFX;
  Clip TextClickSFX;
  Clip ParametersChangeSoundSFX;
  // The tooltips' sounds as they open: most tooltips, and those of objectives and game events.
  Clip TooltipShowSFX;
  Clip EventTooltipShowSFX;
  Clip MainThemeClip;
  // Chapter music for chapters 1 to 5; the first clip of each plays.
  std::vector<Clip> ChildhoodMusicPlaylist;
  std::vector<Clip> TeenMusicPlaylist;
  std::vector<Clip> YouthMusicPlaylist;
  std::vector<Clip> PeaceMusicPlaylist;
  std::vector<Clip> WarMusicPlaylist;

  static void Describe(engine::TypeBuilder<SoundManager>& type);

  // ---- Effects: each plays its clip from the start on its own source.
  void PlaySingle(const engine::SoundClip& clip);
  void PlayPointerEnterClip(const engine::SoundClip& clip);
  void PlayPointerExitClip(const engine::SoundClip& clip);
  void PlayParameterChangeSound();
  void PlaySceneSFX(const engine::SoundClip& clip);
  // No clip plays the default one.
  void PlayPopupSound(const engine::SoundClip& clip = {});
  void PlayClickSound(const engine::SoundClip& clip = {});
  void PlayPageTurn();

  // ---- Music
  void PlayMusic() const;
  void StopMusicSource() const;
  void PlayMainTheme();
  // Queues a swap to the clip, or to the chapter's music when none is given, unless the music source holds it.
  void PlaySituationMusicClip(const engine::SoundClip& clip = {});
  // The first clip of the current chapter's playlist, or the main theme outside chapters 1 to 5. Throws for a
  // chapter whose playlist is empty.
  engine::SoundClip GetChapterMusic() const;
  engine::AudioSource* GetActiveMusicSource() const { return _activeAudioSource.TryGet(); }
  void SetActiveMusicSource(engine::AudioSource* source) { _activeAudioSource = source; }
  void PlayChapterPlaylist(const std::vector<Clip>& clips);
  float MusicVolume() const { return _musicVolume; }
  void SetMusic(float volume);
  void SetVolume(float volume);
  bool IsGateOpen() const { return _isGateOpen; }
  bool CrossFadeEnded() const { return _crossFadeEnded; }
  std::size_t QueuedSwaps() const { return _musicSwapQueue.size(); }

  // ---- IMusicSourceController
  void SmoothVolumeIncrease(engine::AudioSource& source) override;
  void SmoothVolumeDecrease(engine::AudioSource& source) override;
  engine::Routine DecreaseVolumeRoutine(engine::Handle<engine::AudioSource> source, float fadeTime) override;
  engine::Routine IncreaseVolumeRoutine(engine::Handle<engine::AudioSource> source, float fadeTime) override;
  bool CheckCurrentSituationClip(const engine::AudioSource& source, const engine::SoundClip& clip) const override;
  // Fades the first source out and the second in with the clip.
  engine::Routine SmoothTrackSwapper(engine::Handle<engine::AudioSource> first,
                                     engine::Handle<engine::AudioSource> second, engine::SoundClip clip);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Routine RunSwapQueue();
  engine::Routine MusicSwap(engine::Handle<engine::AudioSource> source, engine::SoundClip clip);
  void PlayOn(const engine::Handle<engine::AudioSource>& source, const engine::SoundClip& clip) const;
  void PlayDefaultClick() { PlayClickSound(); }

  float _musicFadeTime = 1;
  float _musicVolume = 0;
  bool _crossFadeEnded = true;
  bool _isGateOpen = true;
  engine::Handle<engine::AudioSource> _activeAudioSource;
  std::deque<engine::Routine> _musicSwapQueue;
};

// Gives the story's flow the click and the page turn.
void ExposeSoundOperations(engine::FlowOperations& flow);

// The clip an asset holds, or the empty clip.
engine::SoundClip ClipOf(const engine::Asset<engine::SoundClip>& asset);

// Asks for a scene's situation music when the scene's game set-up begins, once.
class ChangeMusicSource : public engine::Component, public IMusicSourceChanger {
 public:
  static void Describe(engine::TypeBuilder<ChangeMusicSource>& type);
  const engine::Asset<engine::SoundClip>& Clip() const { return _situationAudioClip; }
  void TurnSituationMusicSoure(const engine::SoundClip& situationClip) override;
  bool IsInitialized() const { return _isInitialized; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Asset<engine::SoundClip> _situationAudioClip;
  bool _isInitialized = false;
  engine::Connection _listening;
};

// Asks for a scene's situation music when it starts, or when scene data says so, once; without a clip the music
// goes back to the chapter's.
class ChangeMusicSourceWithoutStateMachine : public engine::Component, public IMusicSourceChanger {
 public:
  static void Describe(engine::TypeBuilder<ChangeMusicSourceWithoutStateMachine>& type);
  void InitializationScene();
  void TurnSituationMusicSoure(const engine::SoundClip& situationClip) override;

 protected:
  void Start() override { InitializationScene(); }

 private:
  engine::Asset<engine::SoundClip> _situationAudioClip;
  bool _isInitialized = false;
};

}  // namespace core

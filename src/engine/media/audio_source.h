#pragma once

#include <memory>

#include "engine/media/audio_mixer.h"
#include "engine/media/audio_output.h"
#include "engine/media/sound_clip.h"
#include "engine/media/sound_stream.h"
#include "engine/world/component.h"

namespace engine {

class World;

// The sound of one World: the output that its audio sources play through. The host hands it the output with the
// device; until then, or in a test, it makes a silent one. Each frame, before any component runs, it moves the
// output on by the World's clock, so that sources report the right state with or without a device.
class AudioService {
 public:
  static AudioService& Of(World& world);

  // Given before anything plays: voices already started stay with the output they began on.
  void Use(std::shared_ptr<AudioOutput> output);
  AudioOutput& Output();
  Mixer& GetMixer() { return Output().GetMixer(); }

 private:
  std::shared_ptr<AudioOutput> _output;
  bool _stepAdded = false;
};

// A component that plays one clip at a time through its World's mixer: the music, a page turn, a click. Its
// playing state is what the game asks of it each frame, so it is right without a sound device too. It stops when
// it is disabled or destroyed. Volume, Loop and Mute may be changed at any time, by code or an animation; they
// reach the voice in the next update.
class AudioSource : public Component {
 public:
  float Volume = 1;
  bool Loop = false;
  bool Mute = false;
  // Plays the clip whenever the source is enabled.
  bool PlayOnEnable = false;

  static void Describe(TypeBuilder<AudioSource>& type);
  ~AudioSource() override;

  // A new clip stops the one that plays.
  void SetClip(SoundClip clip);
  const SoundClip& Clip() const { return _clip; }

  // From the start, interrupting whatever it played. Ignored while the source is not active and enabled.
  void Play();
  // Plays sound that code makes as it goes, such as a video's, in place of the clip; it cannot loop or move.
  void PlayStream(std::shared_ptr<SoundStream> stream);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return _voice.IsPlaying(); }
  // Seconds into the clip; 0 when it is stopped or has ended.
  double Time() const;
  void SetTime(double seconds);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Gain() const { return Mute ? 0.0f : Volume; }
  void Push();

  SoundClip _clip;
  Voice _voice;
};

}  // namespace engine

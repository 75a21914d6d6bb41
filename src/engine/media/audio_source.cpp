/*
 * Connects a World's sound components to the mixer that plays them. A source holds one voice: Play
 * and PlayStream put a new one in its place, started on the World's mixer, and Update hands it the
 * fields' present values. The mixer is reached through a service kept in the World's statics,
 * which makes a silent output when none was given. Disabling or destroying a source, or giving it
 * a different clip, drops its voice.
 */
#include "engine/media/audio_source.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {

// ---- AudioService

AudioService& AudioService::Of(World& world) {
  AudioService& service = world.Statics<AudioService>();
  if (!service._stepAdded) {
    // Play comes through here again and again, and the flag keeps the step from being added a
    // second time, which would update the output twice a frame.
    service._stepAdded = true;
    // Steps and statics both end with the World, so the references hold as long as the step can run.
    world.AddFrameStep(FramePhase::Input, [&service, &world] {
      // Checked directly rather than through Output(), so that a World that plays nothing never
      // makes an output.
      if (service._output != nullptr) service._output->Update(world.GetClock().Seconds());
    });
  }
  return service;
}

void AudioService::Use(std::shared_ptr<AudioOutput> output) { _output = std::move(output); }

AudioOutput& AudioService::Output() {
  if (_output == nullptr) _output = std::make_shared<AudioOutput>(AudioOutput::Options{.OpenDevice = false});
  return *_output;
}

// ---- AudioSource

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("Volume", &AudioSource::Volume)
      .Field("Loop", &AudioSource::Loop)
      .Field("Mute", &AudioSource::Mute)
      .Field("PlayOnEnable", &AudioSource::PlayOnEnable)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("IsPlaying", &AudioSource::IsPlaying)
      .Method("Time", &AudioSource::Time)
      .Method("SetTime", &AudioSource::SetTime);
}

AudioSource::~AudioSource() { _voice.Stop(); }

void AudioSource::SetClip(SoundClip clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  // The old voice goes before the checks, so a call that is refused, or that finds an empty clip,
  // still ends in silence.
  _voice.Stop();
  _voice = {};
  if (!IsActiveAndEnabled()) {
    LogDebug("{} was asked to play while it is off", Path());
    return;
  }
  if (_clip.IsEmpty()) return;
  // A Volume of 1.5 starts at 1; a muted source starts at 0 but still moves on, so unmuting joins
  // the sound midway.
  _voice =
      AudioService::Of(GetWorld()).GetMixer().Play(_clip, {.Volume = std::clamp(Gain(), 0.0f, 1.0f), .Loop = Loop});
}

void AudioSource::PlayStream(std::shared_ptr<SoundStream> stream) {
  _voice.Stop();
  _voice = {};
  if (!IsActiveAndEnabled()) {
    LogDebug("{} was asked to play while it is off", Path());
    return;
  }
  _voice = AudioService::Of(GetWorld()).GetMixer().Play(std::move(stream), {.Volume = std::clamp(Gain(), 0.0f, 1.0f)});
}

void AudioSource::Stop() {
  _voice.Stop();
  _voice = {};
}

void AudioSource::Pause() { _voice.SetPaused(true); }

void AudioSource::UnPause() { _voice.SetPaused(false); }

double AudioSource::Time() const { return _voice.HasEnded() ? 0 : _voice.Position(); }

// With a clip of 2.5 s, 4 becomes 2.5 and -1 becomes 0; without a clip the length is 0, so the
// result is 0.
void AudioSource::SetTime(double seconds) { _voice.SetPosition(std::clamp(seconds, 0.0, _clip.Length())); }

void AudioSource::Push() {
  if (_voice.HasEnded()) return;
  _voice.SetVolume(std::clamp(Gain(), 0.0f, 1.0f));
  _voice.SetLoop(Loop);
}

void AudioSource::OnEnable() {
  // Play turns away a source that is off, so this relies on the component already counting as
  // enabled when it is called.
  if (PlayOnEnable) Play();
}

void AudioSource::Update() { Push(); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine

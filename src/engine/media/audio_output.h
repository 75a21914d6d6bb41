#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/media/audio_mixer.h"

namespace engine {

// Where the mixer's sound goes: the sound device, when there is one. Without one (none present, none wanted, the
// sound system would not start, or the device was lost) the game goes on in silence, and Update moves the mixer on
// by the caller's clock, so that what plays and where it has got to stay as they would be with a device. A device
// is fed from its own thread and needs no Update, though calling it is how a lost device is noticed. The content
// files must outlive the output while streamed sounds play.
class AudioOutput {
 public:
  struct Options {
    int Rate = 48000;
    // Frames per device buffer: the delay between asking for a sound and hearing it.
    int BufferFrames = 1024;
    bool OpenDevice = true;
  };

  AudioOutput();
  explicit AudioOutput(Options options);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  Mixer& GetMixer() { return _mixer; }
  bool HasDevice() const { return _device != 0; }

  // Without a device, mixes and drops the sound due between the first call and this one. Call it once a frame
  // with the clock's seconds. A gap of more than a few seconds counts as a pause.
  void Update(double clockSeconds);

 private:
  Mixer _mixer;
  bool _audioStarted = false;
  std::uint32_t _device = 0;
  std::optional<double> _startSeconds;
  std::int64_t _framesDone = 0;
  std::vector<float> _drop;
};

}  // namespace engine

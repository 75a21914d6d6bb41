#include "engine/media/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "engine/base/log.h"

namespace engine {
namespace {

// Called on the device's thread, where nothing may be thrown.
void Feed(void* mixer, Uint8* bytes, int length) {
  const std::span samples(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
  try {
    static_cast<Mixer*>(mixer)->Mix(samples);
  } catch (const std::exception& error) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    LogError("The sound could not be mixed: {}", error.what());
  }
}

// Without a device, the sound due is mixed in pieces no longer than this.
constexpr std::int64_t kDropPiece = 4096;
// A longer gap (the program was stopped, or the machine slept) is taken as time when no sound played, as a device
// would have done, rather than decoded all at once.
constexpr double kMostCatchUp = 5;

}  // namespace

AudioOutput::AudioOutput() : AudioOutput(Options{}) {}

AudioOutput::AudioOutput(Options options) : _mixer(options.Rate) {
  if (!options.OpenDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning("No sound: {}", SDL_GetError());
    return;
  }
  _audioStarted = true;
  SDL_AudioSpec wanted{};
  wanted.freq = options.Rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = static_cast<Uint16>(std::clamp(options.BufferFrames, 64, 8192));
  wanted.callback = Feed;
  wanted.userdata = &_mixer;
  SDL_AudioSpec obtained{};
  // SDL converts to whatever the device takes, so the mixer keeps its own rate and layout.
  _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (_device == 0) {
    LogWarning("No sound device: {}", SDL_GetError());
    return;
  }
  LogDebug("Sound through {} at {} Hz", SDL_GetCurrentAudioDriver(), obtained.freq);
  SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
  // The device's thread must stop before the mixer it feeds from goes.
  if (_device != 0) SDL_CloseAudioDevice(_device);
  if (_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Update(double clockSeconds) {
  if (_device != 0) {
    if (SDL_GetAudioDeviceStatus(_device) != SDL_AUDIO_STOPPED) return;
    // The device went away (unplugged, or its server stopped): the game goes on in silence from here.
    LogWarning("The sound device was lost; the game goes on without sound");
    SDL_CloseAudioDevice(_device);
    _device = 0;
  }
  if (!_startSeconds) {
    _startSeconds = clockSeconds;
    return;
  }
  const auto due = static_cast<std::int64_t>(std::llround((clockSeconds - *_startSeconds) * _mixer.Rate()));
  const auto most = static_cast<std::int64_t>(kMostCatchUp * _mixer.Rate());
  if (due - _framesDone > most) _framesDone = due - most;
  while (_framesDone < due) {
    const std::int64_t frames = std::min(due - _framesDone, kDropPiece);
    _drop.resize(2 * static_cast<std::size_t>(frames));
    _mixer.Mix(_drop);
    _framesDone += frames;
  }
}

}  // namespace engine

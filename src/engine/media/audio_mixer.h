#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class SoundClip;
class SoundStream;

namespace detail {
struct VoiceControl;
}

// The main thread's hold on one sound that a mixer plays. Whatever it is told takes effect at the mixer's next
// mix, but what it reports is right at once: a voice told to stop no longer plays, and one moved reports where it
// was moved to. A voice ends by itself at the end of its sound unless it loops. Copies share the one voice; an
// empty Voice plays nothing and reports that it has ended.
class Voice {
 public:
  Voice() = default;

  explicit operator bool() const { return _control != nullptr; }
  // Neither ended, stopped nor paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  bool HasEnded() const;
  // Seconds from the start of the sound.
  double Position() const;
  void SetPosition(double seconds);
  float Volume() const;
  void SetVolume(float volume);
  bool Loops() const;
  void SetLoop(bool loop);
  void SetPaused(bool paused);
  void Stop();

 private:
  friend class Mixer;
  explicit Voice(std::shared_ptr<detail::VoiceControl> control) : _control(std::move(control)) {}

  std::shared_ptr<detail::VoiceControl> _control;
};

struct VoiceOptions {
  float Volume = 1;
  bool Loop = false;
  bool Paused = false;
  // Where to begin, in seconds.
  double Start = 0;
};

// Mixes every voice that plays into stereo floats at one output rate, converting each sound's rate and channels.
// It knows no sound device: an output, or a test, asks it for as many frames as it wants, and that is what moves
// the voices on. Mix runs on one thread at a time, which may be a device's; the rest is for the main thread. The
// two share only a short lock per voice, taken to hand settings over and positions back, never while decoding. A
// streamed sound is decoded where it is mixed, a small piece at a time.
class Mixer {
 public:
  explicit Mixer(int rate = 48000);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int Rate() const { return _rate; }

  // An empty clip gives an empty voice. A streamed clip opens its file here, so that only decoding is left for
  // the mixing side; a file that has gone logs an error and gives an empty voice.
  Voice Play(const SoundClip& clip, VoiceOptions options = {});
  // A voice fed by code. It cannot loop or move.
  Voice Play(std::shared_ptr<SoundStream> stream, VoiceOptions options = {});

  float MasterVolume() const { return _master.load(std::memory_order_relaxed); }
  void SetMasterVolume(float volume) { _master.store(volume, std::memory_order_relaxed); }

  // Fills interleaved stereo frames, samples between -1 and 1, and moves every voice on by as many frames.
  void Mix(std::span<float> stereo);
  // The voices that were still live after the last mix, and those started since.
  std::size_t VoiceCount() const;

 private:
  struct Playing;

  Voice Start(std::unique_ptr<Playing> playing, int rate, const VoiceOptions& options);
  void Reposition(Playing& playing, std::int64_t frame);
  void Render(Playing& playing, float* stereo, std::size_t frames, bool loop);
  std::size_t Pull(Playing& playing, float* stereo, std::size_t frames, bool loop);

  const int _rate;
  std::atomic<float> _master{1};
  mutable std::mutex _incomingLock;
  std::vector<std::unique_ptr<Playing>> _incoming;
  std::atomic<std::size_t> _live{0};

  // The mixing side's own.
  std::vector<std::unique_ptr<Playing>> _playing;
  std::vector<float> _voiceBuffer;
  std::vector<float> _pieceBuffer;
};

}  // namespace engine

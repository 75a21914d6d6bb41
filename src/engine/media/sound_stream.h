#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <span>

namespace engine {

// Sound that code makes while it plays, such as the sound track of a video, for a mixer voice to pull from. The
// mixer calls Read on its own thread, so it must not wait for anything.
class SoundStream {
 public:
  virtual ~SoundStream() = default;

  // Fixed for the life of the stream.
  virtual int Channels() const = 0;
  virtual int Rate() const = 0;
  // Fills up to buffer.size() / Channels() frames of interleaved samples and returns how many it gave. Fewer means
  // that nothing more is ready yet: the rest is heard as silence and the voice goes on.
  virtual std::size_t Read(std::span<float> buffer) = 0;
  // True once nothing more will ever come; the voice ends when it has played what it was given.
  virtual bool Finished() const = 0;
};

// A SoundStream that other code fills from any thread: a decoder pushes what it has decoded, and the voice plays
// it as it comes.
class PcmQueue final : public SoundStream {
 public:
  PcmQueue(int channels, int rate);

  // Interleaved samples; a partial frame at the end is dropped.
  void Push(std::span<const float> samples);
  // Nothing more will be pushed.
  void Finish();
  // Forgets what waits to be played, as after a seek.
  void Clear();
  std::size_t QueuedFrames() const;

  int Channels() const override { return _channels; }
  int Rate() const override { return _rate; }
  std::size_t Read(std::span<float> buffer) override;
  bool Finished() const override;

 private:
  const int _channels;
  const int _rate;
  mutable std::mutex _lock;
  std::deque<float> _samples;
  bool _finished = false;
};

}  // namespace engine

/*
 * Holds interleaved samples in one locked queue. Pushes append at the back, reads take whole
 * frames off the front, and the stream is finished only when its end has been announced and the
 * queue has run empty.
 */
#include "engine/media/sound_stream.h"

#include <algorithm>

#include "engine/base/error.h"

namespace engine {

PcmQueue::PcmQueue(int channels, int rate) : _channels(channels), _rate(rate) {
  if (channels < 1 || rate < 1)
    throw Error("A sound needs at least one channel and a rate, not {} and {}", channels, rate);
}

void PcmQueue::Push(std::span<const float> samples) {
  // Whole frames only, so the front of the queue is always the first channel: 7 samples of stereo
  // are stored as 6. The constructor's check keeps the divisor above zero.
  const std::size_t whole = samples.size() - samples.size() % _channels;
  const std::lock_guard hold(_lock);
  _samples.insert(_samples.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(whole));
}

void PcmQueue::Finish() {
  const std::lock_guard hold(_lock);
  _finished = true;
}

void PcmQueue::Clear() {
  const std::lock_guard hold(_lock);
  _samples.clear();
}

std::size_t PcmQueue::QueuedFrames() const {
  const std::lock_guard hold(_lock);
  return _samples.size() / _channels;
}

std::size_t PcmQueue::Read(std::span<float> buffer) {
  const std::lock_guard hold(_lock);
  const std::size_t frames = std::min(buffer.size(), _samples.size()) / _channels;
  const auto end = _samples.begin() + static_cast<std::ptrdiff_t>(frames * _channels);
  std::copy(_samples.begin(), end, buffer.begin());
  _samples.erase(_samples.begin(), end);
  return frames;
}

bool PcmQueue::Finished() const {
  const std::lock_guard hold(_lock);
  return _finished && _samples.empty();
}

}  // namespace engine

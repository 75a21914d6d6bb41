/*
 * Mixes playing sounds into one stereo float buffer, while the game steers each of them through a
 * Voice. Play builds a source and, where the rates differ, a resampler, queues them under
 * _incomingLock and returns a Voice that shares a VoiceControl with them. Mix takes over the
 * queue, copies each voice's settings under its lock, and lets Render draw frames through Pull
 * from the source. It then adds them to the output and reports position and end back through the
 * control. Once queued, sources and resamplers are touched by the mixing side alone, so they need
 * no lock.
 */
#include "engine/media/audio_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/media/sound_clip.h"
#include "engine/media/sound_decoder.h"
#include "engine/media/sound_stream.h"

namespace engine {

namespace detail {

// What the main thread and the mixing side share of one voice, under its lock.
struct VoiceControl {
  // Guards the fields below once the control is shared. It is held just long enough to copy
  // values, not while sound is decoded.
  std::mutex Lock;
  // Frames per second of the sound itself; set before the control is shared and left alone after
  // that. Voice::Position divides by it.
  int Rate = 1;
  float Volume = 1;
  bool Loop = false;
  bool Paused = false;
  // Set by Stop, to make Mix drop the voice.
  bool Stopped = false;
  // What the Voice reports: set by Stop at once, or by Mix when the sound has run out or failed.
  bool Ended = false;
  // In frames of the sound's own rate.
  std::int64_t Position = 0;
  // A move that Mix has yet to carry out. A second request before the next Mix replaces the first.
  std::optional<std::int64_t> SeekTo;
};

}  // namespace detail

namespace {

// The most that the mixing side decodes or pulls at once.
constexpr std::size_t kPiece = 1024;

// Where a voice's frames come from, already as stereo pairs at the sound's own rate. Used on the mixing side only.
class Source {
 public:
  virtual ~Source() = default;
  virtual int Rate() const = 0;
  // Up to `frames` pairs; fewer when it has ended or has nothing ready yet.
  virtual std::size_t Read(float* stereo, std::size_t frames) = 0;
  // Tells a short read at the end from one where nothing is ready yet; Pull asks this to decide
  // between ending the voice and waiting.
  virtual bool Ended() const = 0;
  // False when it cannot move.
  virtual bool Seek(std::int64_t frame) = 0;
  virtual std::int64_t Position() const = 0;
};

// Plays samples that are already in memory. Each voice has a position of its own over shared clip
// data, and the shared pointer keeps that data alive while the voice plays.
class DecodedSource final : public Source {
 public:
  explicit DecodedSource(std::shared_ptr<const detail::ClipData> data) : _data(std::move(data)) {}
  int Rate() const override { return _data->Rate; }
  std::size_t Read(float* stereo, std::size_t frames) override {
    // With 1000 frames, a position of 900 and 512 asked for, 100 are copied; at the end the count
    // is 0.
    const auto count =
        static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(frames), _data->Frames - _position));
    // Positions count pairs and the buffer counts samples, hence the factor 2.
    std::copy_n(_data->Stereo.data() + 2 * _position, 2 * count, stereo);
    _position += static_cast<std::int64_t>(count);
    return count;
  }
  bool Ended() const override { return _position >= _data->Frames; }
  bool Seek(std::int64_t frame) override {
    _position = std::clamp<std::int64_t>(frame, 0, _data->Frames);
    return true;
  }
  std::int64_t Position() const override { return _position; }

 private:
  std::shared_ptr<const detail::ClipData> _data;
  std::int64_t _position = 0;
};

// Decodes while it plays, through a reader that belongs to this one voice. After a failed read it
// stays broken: it gives no more frames, counts as ended and refuses to seek.
class StreamedSource final : public Source {
 public:
  explicit StreamedSource(std::unique_ptr<detail::VorbisReader> reader) : _reader(std::move(reader)) {}
  int Rate() const override { return _reader->Rate(); }
  std::size_t Read(float* stereo, std::size_t frames) override {
    if (_broken) return 0;
    std::size_t got = 0;
    try {
      got = _reader->Read(stereo, frames);
    } catch (const std::exception& error) {
      // What is left of a damaged file is silence, and a loop must not start it over.
      LogError("{}", error.what());
      _broken = true;
    }
    if (_reader->Gaps() > 0 && !_gapsReported) {
      LogError("The sound {} is damaged: gaps in its data were skipped while it played", _reader->Path());
      _gapsReported = true;
    }
    // For a file a short read means the end, unlike for a stream made by code.
    _ended = got < frames;
    return got;
  }
  bool Ended() const override { return _ended || _broken || _reader->Position() >= _reader->Frames(); }
  bool Seek(std::int64_t frame) override {
    if (_broken || !_reader->Seek(frame)) return false;
    // Cleared so that a sound that had reached its end plays on after a loop or a seek.
    _ended = false;
    return true;
  }
  std::int64_t Position() const override { return _reader->Position(); }

 private:
  std::unique_ptr<detail::VorbisReader> _reader;
  bool _ended = false;
  bool _broken = false;
  bool _gapsReported = false;
};

// Plays frames that a SoundStream makes on demand, turned into stereo pairs. A short read is no
// end here: the rest of the buffer is silent and the voice waits until the stream says it has
// finished.
class CodeSource final : public Source {
 public:
  explicit CodeSource(std::shared_ptr<SoundStream> stream)
      : _stream(std::move(stream)), _channels(_stream->Channels()) {}
  int Rate() const override { return _stream->Rate(); }
  std::size_t Read(float* stereo, std::size_t frames) override {
    if (_failed) return 0;
    // Sized to exactly what is asked for, because the stream is handed the whole buffer: 1024
    // frames of one channel make 1024 samples.
    _buffer.resize(frames * static_cast<std::size_t>(_channels));
    std::size_t got = 0;
    try {
      // Held to the frames asked for, so that a stream that reports more cannot lead the loop
      // below past either buffer.
      got = std::min(_stream->Read(_buffer), frames);
    } catch (const std::exception& error) {
      LogError("A sound stream failed: {}", error.what());
      _failed = true;
    }
    for (std::size_t i = 0; i < got; ++i) detail::ToStereo(_buffer.data() + i * _channels, _channels, stereo + 2 * i);
    _position += static_cast<std::int64_t>(got);
    return got;
  }
  bool Ended() const override { return _failed || _stream->Finished(); }
  // If a Voice is told to loop later on, this refusal makes Pull end the sound instead of starting
  // it over.
  bool Seek(std::int64_t /*frame*/) override { return false; }
  std::int64_t Position() const override { return _position; }

 private:
  std::shared_ptr<SoundStream> _stream;
  // Declared after _stream, since members are initialised in this order and this one is read from
  // the stream.
  int _channels;
  std::vector<float> _buffer;
  std::int64_t _position = 0;
  bool _failed = false;
};

struct FreeAudioStream {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// The size of one left and right pair; an int, like SDL's byte counts.
constexpr int kPairBytes = 2 * sizeof(float);

}  // namespace

// The mixing side's part of a voice. Start fills it in while nobody else can reach it, and Mix
// owns it once it is taken from the queue.
struct Mixer::Playing {
  std::shared_ptr<detail::VoiceControl> Control;
  std::unique_ptr<Source> From;
  // Only when the sound's rate is not the mixer's.
  std::unique_ptr<SDL_AudioStream, FreeAudioStream> Resampler;
  // Frames into and out of the resampler since it was last cleared: the sound's end is cut where the input ends.
  std::int64_t Fed = 0;
  // Counted at the mixer's rate, while Fed is at the sound's: 1000 fed at 24000 Hz should make
  // 2000 at 48000 Hz.
  std::int64_t Made = 0;
  // The source has no more to give, though the resampler may still hold frames. Done follows when
  // those are out too.
  bool SourceEnded = false;
  bool Done = false;
  // The gain at the end of the last buffer, from which the next one fades. Empty until the voice
  // is first heard, so that it starts at its full volume.
  std::optional<float> Gain;
};

// ---- Voice

bool Voice::IsPlaying() const {
  // A Voice without a control, as Play returns when there is nothing to play, answers as one that
  // has ended, and its setters do nothing.
  if (_control == nullptr) return false;
  const std::lock_guard hold(_control->Lock);
  return !_control->Ended && !_control->Paused;
}

bool Voice::IsPaused() const {
  if (_control == nullptr) return false;
  const std::lock_guard hold(_control->Lock);
  return !_control->Ended && _control->Paused;
}

bool Voice::HasEnded() const {
  if (_control == nullptr) return true;
  const std::lock_guard hold(_control->Lock);
  return _control->Ended;
}

double Voice::Position() const {
  if (_control == nullptr) return 0;
  const std::lock_guard hold(_control->Lock);
  return static_cast<double>(_control->Position) / _control->Rate;
}

void Voice::SetPosition(double seconds) {
  if (_control == nullptr) return;
  const std::lock_guard hold(_control->Lock);
  // Rounded to a whole frame and held at 0 or above: 1.5 seconds at 44100 Hz is frame 66150.
  const auto frame = std::max<std::int64_t>(0, std::llround(seconds * _control->Rate));
  _control->SeekTo = frame;
  // Stored here as well, so that Position answers with the new place at once, before Mix has
  // carried out the seek.
  _control->Position = frame;
}

float Voice::Volume() const {
  if (_control == nullptr) return 0;
  const std::lock_guard hold(_control->Lock);
  return _control->Volume;
}

void Voice::SetVolume(float volume) {
  if (_control == nullptr) return;
  const std::lock_guard hold(_control->Lock);
  // There is no upper limit; Mix clamps the finished sum instead.
  _control->Volume = std::max(volume, 0.0f);
}

bool Voice::Loops() const {
  if (_control == nullptr) return false;
  const std::lock_guard hold(_control->Lock);
  return _control->Loop;
}

void Voice::SetLoop(bool loop) {
  if (_control == nullptr) return;
  const std::lock_guard hold(_control->Lock);
  _control->Loop = loop;
}

void Voice::SetPaused(bool paused) {
  if (_control == nullptr) return;
  const std::lock_guard hold(_control->Lock);
  _control->Paused = paused;
}

void Voice::Stop() {
  if (_control == nullptr) return;
  const std::lock_guard hold(_control->Lock);
  _control->Stopped = true;
  // Set here too, so that HasEnded is true straight away. The source itself is let go in the next
  // Mix.
  _control->Ended = true;
}

// ---- Mixer

Mixer::Mixer(int rate) : _rate(rate) {
  if (rate < 1) throw Error("A mixer needs a rate, not {}", rate);
}

Mixer::~Mixer() = default;

// Returns an empty Voice for an empty clip, or when a streamed sound cannot be opened, which is
// logged.
Voice Mixer::Play(const SoundClip& clip, VoiceOptions options) {
  if (clip.IsEmpty()) return {};
  const auto& data = clip._data;
  auto playing = std::make_unique<Playing>();
  // Each voice opens its own reader, so that one streamed clip can play several times at once from
  // different places.
  if (data->Streamed) {
    try {
      playing->From =
          std::make_unique<StreamedSource>(std::make_unique<detail::VorbisReader>(*data->Files, data->Name));
    } catch (const std::exception& error) {
      LogError("{}", error.what());
      return {};
    }
  } else {
    playing->From = std::make_unique<DecodedSource>(data);
  }
  return Start(std::move(playing), data->Rate, options);
}

Voice Mixer::Play(std::shared_ptr<SoundStream> stream, VoiceOptions options) {
  if (stream == nullptr) return {};
  auto playing = std::make_unique<Playing>();
  // Read before the stream is moved into its source, which leaves the pointer empty.
  const int rate = stream->Rate();
  playing->From = std::make_unique<CodeSource>(std::move(stream));
  // A stream made by code cannot go back or skip ahead, so looping and a start position are
  // dropped.
  options.Loop = false;
  options.Start = 0;
  return Start(std::move(playing), rate, options);
}

// What can fail comes first, so that a voice reaches the queue complete or not at all.
Voice Mixer::Start(std::unique_ptr<Playing> playing, int rate, const VoiceOptions& options) {
  if (rate != _rate) {
    playing->Resampler.reset(SDL_NewAudioStream(AUDIO_F32SYS, 2, rate, AUDIO_F32SYS, 2, _rate));
    if (playing->Resampler == nullptr) {
      LogError("Cannot play a sound at {} Hz through a mixer at {} Hz: {}", rate, _rate, SDL_GetError());
      return {};
    }
  }
  // Still the caller's own, so the seek may happen here.
  if (options.Start > 0) playing->From->Seek(std::llround(options.Start * rate));
  auto control = std::make_shared<detail::VoiceControl>();
  control->Rate = rate;
  control->Volume = std::max(options.Volume, 0.0f);
  control->Loop = options.Loop;
  control->Paused = options.Paused;
  // Asked of the source instead of taken from the options, since the seek may have been held to
  // the sound's length or refused.
  control->Position = playing->From->Position();
  // Copied, not moved, because the Voice returned below shares the same control.
  playing->Control = control;
  const std::lock_guard hold(_incomingLock);
  _incoming.push_back(std::move(playing));
  return Voice(std::move(control));
}

// Adds the voices left after the last Mix to those still waiting. A stopped voice counts until the
// next Mix drops it.
std::size_t Mixer::VoiceCount() const {
  const std::lock_guard hold(_incomingLock);
  return _live.load() + _incoming.size();
}

// Moves a voice to another frame of its sound. If the source cannot move, nothing changes and it
// plays on from where it is.
void Mixer::Reposition(Playing& playing, std::int64_t frame) {
  if (!playing.From->Seek(frame)) return;
  // Frames from the old place must not be heard after the jump. Fed and Made start again with it,
  // because the sound's end is worked out from both.
  if (playing.Resampler != nullptr) SDL_AudioStreamClear(playing.Resampler.get());
  playing.Fed = 0;
  playing.Made = 0;
  playing.SourceEnded = false;
}

// Fills the buffer from the source, starting over as often as a loop needs. With a looping sound
// of 1000 frames at position 900, a request for 1024 reads 100, wraps and reads 924. The return
// value is short when the sound ended or nothing more is ready.
std::size_t Mixer::Pull(Playing& playing, float* stereo, std::size_t frames, bool loop) {
  std::size_t got = 0;
  bool wrapped = false;
  while (got < frames) {
    const std::size_t read = playing.From->Read(stereo + 2 * got, frames - got);
    got += read;
    // A short read without an end leaves the voice alive, to be asked again in the next buffer.
    if (got == frames || !playing.From->Ended()) break;
    // A loop that wraps straight into its end again has nothing in it.
    if (loop && (!wrapped || read != 0) && playing.From->Seek(0)) {
      // For an empty sound the first read of 0 still wraps, the second does not, and the voice
      // ends instead of circling here forever. The resampler is not cleared on a wrap, so the end
      // runs into the start without a gap.
      wrapped = true;
      continue;
    }
    playing.SourceEnded = true;
    break;
  }
  // A sound that ends exactly where the buffer does has ended too.
  if (!loop && playing.From->Ended()) playing.SourceEnded = true;
  return got;
}

// Writes exactly the frames asked for, at the mixer's rate, with silence where the voice has none.
void Mixer::Render(Playing& playing, float* stereo, std::size_t frames, bool loop) {
  std::size_t made = 0;
  if (playing.Resampler == nullptr) {
    made = Pull(playing, stereo, frames, loop);
    // Nothing is held back without a resampler, so the voice is done as soon as its source is.
    playing.Done = playing.SourceEnded;
  } else {
    SDL_AudioStream* resampler = playing.Resampler.get();
    const double ratio = static_cast<double>(_rate) / playing.From->Rate();
    _pieceBuffer.resize(2 * kPiece);
    // The resampler keeps back the last few frames until more follow, and its own flush may lose them; so the end
    // is pushed out with silence, and cut where the sound's own frames end.
    const auto expected = [&] {
      // How many frames the sound should have made so far: 1000 fed at a ratio of 2 give 2000. The
      // silence pushed in below is left out of Fed, so it does not lengthen the sound.
      return static_cast<std::int64_t>(std::llround(static_cast<double>(playing.Fed) * ratio));
    };
    while (SDL_AudioStreamAvailable(resampler) / kPairBytes < static_cast<int>(frames)) {
      if (!playing.SourceEnded) {
        const std::size_t read = Pull(playing, _pieceBuffer.data(), kPiece, loop);
        if (read > 0) SDL_AudioStreamPut(resampler, _pieceBuffer.data(), static_cast<int>(read) * kPairBytes);
        playing.Fed += static_cast<std::int64_t>(read);
        // Short of a piece without an end: nothing more is ready yet.
        if (read < kPiece && !playing.SourceEnded) break;
      } else {
        // Enough has come out to cover the sound's own frames, so no more silence is needed.
        if (playing.Made + SDL_AudioStreamAvailable(resampler) / kPairBytes >= expected()) break;
        std::fill(_pieceBuffer.begin(), _pieceBuffer.end(), 0.0f);
        SDL_AudioStreamPut(resampler, _pieceBuffer.data(), static_cast<int>(kPiece) * kPairBytes);
      }
    }
    // Once the source has ended, just the sound's own remainder is taken: with 2000 expected and
    // 1800 made, a buffer of 512 gets 200 frames and the silence behind them stays in the
    // resampler.
    std::size_t wanted = frames;
    if (playing.SourceEnded)
      wanted = static_cast<std::size_t>(
          std::clamp<std::int64_t>(expected() - playing.Made, 0, static_cast<std::int64_t>(frames)));
    const int bytes = wanted > 0 ? SDL_AudioStreamGet(resampler, stereo, static_cast<int>(wanted) * kPairBytes) : 0;
    // SDL reports a failure as a negative number, which counts as no frames.
    made = static_cast<std::size_t>(std::max(bytes, 0) / kPairBytes);
    playing.Made += static_cast<std::int64_t>(made);
    playing.Done = playing.SourceEnded && playing.Made >= expected();
  }
  // The buffer is shared by all voices, so its tail would otherwise still hold frames of another
  // one.
  std::fill(stereo + 2 * made, stereo + 2 * frames, 0.0f);
}

// Produces the next buffer of interleaved pairs. One voice that throws is logged and dropped, and
// the others play on.
void Mixer::Mix(std::span<float> stereo) {
  std::fill(stereo.begin(), stereo.end(), 0.0f);
  const std::size_t frames = stereo.size() / 2;
  {
    // Held just to move pointers, so that Play does not wait for the decoding below.
    const std::lock_guard hold(_incomingLock);
    for (auto& playing : _incoming) _playing.push_back(std::move(playing));
    _incoming.clear();
  }
  _voiceBuffer.resize(2 * frames);
  // Read once, so that all voices in this buffer get the same master volume.
  const float master = MasterVolume();
  for (const auto& playing : _playing) {
    detail::VoiceControl& control = *playing->Control;
    float volume = 0;
    bool loop = false;
    bool paused = false;
    std::optional<std::int64_t> seek;
    {
      // The settings are copied and the lock let go before rendering, so that a call on the Voice
      // does not wait for it.
      const std::lock_guard hold(control.Lock);
      if (control.Stopped) {
        playing->Done = true;
        continue;
      }
      volume = control.Volume;
      loop = control.Loop;
      paused = control.Paused;
      // Taken and emptied in one go, so that a seek is carried out once and a later one is noticed
      // as new.
      seek = std::exchange(control.SeekTo, std::nullopt);
    }
    try {
      // Done for a paused voice too, so that it goes on from the new place.
      if (seek) Reposition(*playing, *seek);
      if (!paused && frames > 0) {
        Render(*playing, _voiceBuffer.data(), frames, loop);
        // A change of volume is spread over the whole buffer, so that fades do not click.
        const float gain = volume * master;
        const float from = playing->Gain.value_or(gain);
        const float step = (gain - from) / static_cast<float>(frames);
        for (std::size_t i = 0; i < frames; ++i) {
          // Counting from i + 1 makes the last frame reach the new gain exactly: from 0 to 1 over
          // four frames gives 0.25, 0.5, 0.75 and 1.
          const float g = from + step * static_cast<float>(i + 1);
          stereo[2 * i] += g * _voiceBuffer[2 * i];
          stereo[2 * i + 1] += g * _voiceBuffer[2 * i + 1];
        }
        playing->Gain = gain;
      }
    } catch (const std::exception& error) {
      LogError("A voice failed and was stopped: {}", error.what());
      playing->Done = true;
    }
    const std::lock_guard hold(control.Lock);
    // A SetPosition that came during rendering has already stored its own position, which must not
    // be overwritten with the old one.
    if (!control.SeekTo) control.Position = playing->From->Position();
    if (playing->Done) control.Ended = true;
  }
  // Sources are closed here, on the mixing side, which is the only one that touched them.
  std::erase_if(_playing, [](const auto& playing) { return playing->Done; });
  _live.store(_playing.size());
  // Clamped after the voices are summed: two samples of 0.8 make 1.6 and come out as 1, while 0.8
  // and -0.5 pass as 0.3.
  for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine

#include "engine/media/video_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/base/log.h"
#include "engine/media/sound_stream.h"
#include "engine/media/video_decoder.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Pictures decoded ahead of the one shown: enough to ride out an uneven decoder, few enough for large pictures.
constexpr std::size_t kAhead = 5;
// The longest that a frame waits for a picture that is due before the one shown stays on.
constexpr auto kLongestWait = std::chrono::seconds(1);
// Frame times are sums of small steps; this keeps a picture whose time has just come from missing its frame.
constexpr double kEdge = 1e-6;

}  // namespace

// What the player's thread and the main thread share, under its lock. The main thread asks for moves and takes
// pictures; the thread decodes ahead and reports. Every move begins a new generation, and whatever was decoded for
// an older one is thrown away, so that nothing from before a move is ever shown or heard.
struct VideoPlayer::Decoding {
  const ContentFiles* Files = nullptr;
  std::string Path;
  int SoundRate = 0;
  std::shared_ptr<PcmQueue> Sound;
  std::atomic<bool> SoundWanted{false};

  std::mutex Lock;
  std::condition_variable Changed;
  bool Quit = false;
  std::optional<std::int64_t> SeekTo;
  std::uint64_t Generation = 0;

  bool Opened = false;
  bool Broken = false;
  std::string Failure;
  VideoDecoder::Info Info;
  struct Picture {
    std::int64_t Frame = 0;
    std::shared_ptr<const engine::Pixels> Data;
  };
  std::deque<Picture> Pictures;
  bool Ended = false;
  std::string Damage;

  std::thread Thread;

  void Run();
  void Decode(VideoDecoder& decoder);
};

void VideoPlayer::Decoding::Run() {
  std::unique_ptr<VideoDecoder> decoder;
  try {
    decoder = std::make_unique<VideoDecoder>(*Files, Path, SoundRate);
  } catch (const std::exception& error) {
    const std::lock_guard hold(Lock);
    Broken = true;
    Failure = error.what();
    Changed.notify_all();
    return;
  }
  {
    const std::lock_guard hold(Lock);
    Opened = true;
    Info = decoder->Describe();
    Changed.notify_all();
  }
  try {
    Decode(*decoder);
  } catch (const std::exception& error) {
    // Nothing more comes; the main thread sees an end.
    const std::lock_guard hold(Lock);
    Ended = true;
    Damage = error.what();
    Changed.notify_all();
  }
}

void VideoPlayer::Decoding::Decode(VideoDecoder& decoder) {
  std::unique_lock hold(Lock);
  for (;;) {
    Changed.wait(hold, [this] { return Quit || SeekTo || (!Ended && Pictures.size() < kAhead); });
    if (Quit) return;
    const std::uint64_t generation = Generation;
    const std::optional<std::int64_t> seek = std::exchange(SeekTo, std::nullopt);
    hold.unlock();
    VideoDecoder::Part part;
    std::string failure;
    try {
      if (seek) {
        decoder.Seek(*seek);
      } else {
        part = decoder.Next();
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
    hold.lock();
    if (generation != Generation) continue;
    if (!failure.empty()) {
      // What could not be read ends the pass; a later move may try again.
      Ended = true;
      Damage = std::move(failure);
    } else if (seek) {
      continue;
    } else if (part.What == VideoDecoder::Part::Kind::Picture) {
      Pictures.push_back({part.Frame, std::move(part.Picture)});
    } else if (part.What == VideoDecoder::Part::Kind::Sound) {
      if (Sound != nullptr && SoundWanted.load()) Sound->Push(part.Sound);
      continue;
    } else {
      Ended = true;
      if (!part.Damage.empty()) Damage = std::move(part.Damage);
    }
    Changed.notify_all();
  }
}

// ---- VideoPlayer

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  type.Field("Clip", &VideoPlayer::Clip)
      .Field("Loop", &VideoPlayer::Loop)
      .Field("PlayOnAwake", &VideoPlayer::PlayOnAwake)
      .Field("PlaybackSpeed", &VideoPlayer::PlaybackSpeed)
      .Field("TargetImage", &VideoPlayer::TargetImage)
      .Field("TargetAudio", &VideoPlayer::TargetAudio)
      .Field("Prepared", &VideoPlayer::Prepared)
      .Field("LoopPointReached", &VideoPlayer::LoopPointReached)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Pause", &VideoPlayer::Pause)
      .Method("Stop", &VideoPlayer::Stop)
      .Method("IsPrepared", &VideoPlayer::IsPrepared)
      .Method("IsPlaying", &VideoPlayer::IsPlaying)
      .Method("Frame", &VideoPlayer::Frame)
      .Method("SetFrame", &VideoPlayer::SetFrame)
      .Method("FrameCount", &VideoPlayer::FrameCount)
      .Method("Time", &VideoPlayer::Time)
      .Method("Length", &VideoPlayer::Length);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { Release(); }

void VideoPlayer::Prepare() {
  if (_stage != Stage::Idle) return;
  _broken = false;
  _allShown = false;
  _sound = nullptr;
  if (!Clip) {
    // A clip that was named but could not be loaded has been reported by its loading.
    if (Clip.Key().empty()) LogError("{} has no video to play", Path());
    _stage = Stage::Failing;
    return;
  }
  _decoding = std::make_unique<Decoding>();
  Decoding& decoding = *_decoding;
  decoding.Files = Clip->Files;
  decoding.Path = Clip->Path;
  if (TargetAudio) {
    decoding.SoundRate = AudioService::Of(GetWorld()).GetMixer().Rate();
    _sound = std::make_shared<PcmQueue>(2, decoding.SoundRate);
    decoding.Sound = _sound;
    decoding.SoundWanted = PlaybackSpeed == 1;
  }
  decoding.Thread = std::thread([&decoding] { decoding.Run(); });
  _stage = Stage::Preparing;
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    LogDebug("{} was asked to play while it is off", Path());
    return;
  }
  if (_playing && _paused) {
    _paused = false;
    _clockRunning = false;
    if (_soundPlaying && TargetAudio) TargetAudio->UnPause();
    return;
  }
  if (_playing) return;
  _playing = true;
  _paused = false;
  _clockRunning = false;
  if (_atEnd) SetFrame(0);
  Prepare();
}

void VideoPlayer::Pause() {
  if (!IsPlaying()) return;
  _paused = true;
  _clockRunning = false;
  if (_soundPlaying && TargetAudio) TargetAudio->Pause();
}

void VideoPlayer::Stop() {
  StopSound();
  Release();
  _stage = Stage::Idle;
  _prepared = false;
  _broken = false;
  _playing = false;
  _paused = false;
  _atEnd = false;
  _allShown = false;
  _clockRunning = false;
  _frameRate = _length = _position = 0;
  _frameCount = 0;
  _frame = -1;
  _shown = -1;
}

void VideoPlayer::SetFrame(std::int64_t frame) {
  frame = std::max<std::int64_t>(frame, 0);
  if (_frameCount > 0) frame = std::min(frame, _frameCount - 1);
  Prepare();
  if (_broken || _stage == Stage::Failing) return;
  _frame = frame;
  _atEnd = false;
  _clockRunning = false;
  if (_frameRate > 0) _position = static_cast<double>(frame) / _frameRate;
  Seek(frame);
}

void VideoPlayer::Seek(std::int64_t frame) {
  if (_decoding == nullptr) return;
  Decoding& decoding = *_decoding;
  const std::lock_guard hold(decoding.Lock);
  decoding.SeekTo = frame;
  ++decoding.Generation;
  decoding.Pictures.clear();
  decoding.Ended = false;
  // Under the lock, so that the thread cannot add sound from before the move after it.
  if (_sound != nullptr) _sound->Clear();
  decoding.Changed.notify_all();
  _shown = -1;
  _allShown = false;
}

void VideoPlayer::Release() {
  if (_decoding == nullptr) return;
  {
    const std::lock_guard hold(_decoding->Lock);
    _decoding->Quit = true;
    _decoding->Changed.notify_all();
  }
  if (_decoding->Thread.joinable()) _decoding->Thread.join();
  _decoding.reset();
}

bool VideoPlayer::FinishPreparing() {
  Decoding& decoding = *_decoding;
  std::string failure;
  {
    const std::lock_guard hold(decoding.Lock);
    const bool ready = decoding.Broken || (decoding.Opened && (!decoding.Pictures.empty() || decoding.Ended));
    if (!ready) return false;
    failure = decoding.Failure;
    const VideoDecoder::Info& info = decoding.Info;
    _frameRate = info.FrameRate;
    _length = info.Duration;
    _frameCount = info.FrameCount;
  }
  _stage = Stage::Ready;
  _prepared = true;
  if (!failure.empty()) {
    LogError("{}", failure);
    _broken = true;
    _frameRate = _length = 0;
    _frameCount = 0;
    Release();
    _sound = nullptr;
    return true;
  }
  if (_frame > 0) _position = static_cast<double>(_frame) / _frameRate;
  return true;
}

bool VideoPlayer::ShowDue(std::int64_t due) {
  Decoding& decoding = *_decoding;
  Decoding::Picture found{-1, nullptr};
  std::string damage;
  bool late = false;
  {
    std::unique_lock hold(decoding.Lock);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
      while (!decoding.Pictures.empty() && decoding.Pictures.front().Frame <= due) {
        found = std::move(decoding.Pictures.front());
        decoding.Pictures.pop_front();
      }
      const std::int64_t newest = found.Data != nullptr ? found.Frame : _shown;
      if (!decoding.Pictures.empty() || decoding.Ended || newest >= due) break;
      if (decoding.Changed.wait_until(hold, deadline) == std::cv_status::timeout) {
        late = true;
        break;
      }
    }
    // Taking pictures makes room for the thread to decode more.
    if (found.Data != nullptr) decoding.Changed.notify_all();
    _allShown = decoding.Ended && decoding.Pictures.empty();
    damage = std::exchange(decoding.Damage, {});
  }
  if (!damage.empty() && !_damageReported) {
    _damageReported = true;
    LogError("{}", damage);
  }
  if (late && !_slowReported) {
    _slowReported = true;
    LogWarning("{} is decoded too slowly for its frames: pictures are shown late", Path());
  }
  if (found.Data == nullptr) return false;
  _picture = found.Data;
  _shown = found.Frame;
  _frame = found.Frame;
  if (TargetImage) TargetImage->SetPixels(_picture);
  return true;
}

void VideoPlayer::ReachEnd() {
  const double end = _broken || _shown < 0 ? 0 : static_cast<double>(_shown + 1) / _frameRate;
  if (Loop && !_broken && _shown >= 0) {
    // The next pass begins where this one ended, so that no time is lost at the seam.
    const double over = std::clamp(_position - end, 0.0, end);
    Seek(0);
    _frame = 0;
    _position = _startPosition = over;
    _startTime = GetWorld().Time();
    _startSpeed = std::max(PlaybackSpeed, 0.0f);
    ShowDue(static_cast<std::int64_t>(std::floor(over * _frameRate + kEdge)));
  } else {
    _playing = false;
    _paused = false;
    _clockRunning = false;
    _atEnd = !_broken;
    _position = end;
    StopSound();
  }
  LoopPointReached.Invoke();
}

void VideoPlayer::StartSound() {
  if (_sound == nullptr || !TargetAudio) return;
  TargetAudio->PlayStream(_sound);
  _soundPlaying = true;
}

void VideoPlayer::StopSound() {
  if (_soundPlaying && TargetAudio) TargetAudio->Stop();
  _soundPlaying = false;
}

void VideoPlayer::OnEnable() { _awake = true; }

void VideoPlayer::Update() {
  // Played at the first update rather than at once, so that whoever adds the player can give it its clip first.
  if (std::exchange(_awake, false) && PlayOnAwake) Play();
  bool justPrepared = false;
  switch (_stage) {
    case Stage::Idle:
      return;
    case Stage::Failing:
    case Stage::Preparing:
      if (_stage == Stage::Failing) {
        _stage = Stage::Ready;
        _prepared = true;
        _broken = true;
      } else if (!FinishPreparing()) {
        return;
      }
      if (!_broken) {
        justPrepared = true;
        break;
      }
      Prepared.Invoke();
      // A listener may have stopped it.
      if (_stage == Stage::Ready && _playing) ReachEnd();
      return;
    case Stage::Ready:
      if (_broken) {
        if (_playing) ReachEnd();
        return;
      }
      break;
  }
  if (IsPlaying()) {
    const double now = GetWorld().Time();
    const float speed = std::max(PlaybackSpeed, 0.0f);
    if (!_clockRunning || speed != _startSpeed) {
      // Back at the normal speed, the sound starts again from the picture shown.
      if (_clockRunning && speed == 1 && _frame >= 0) Seek(_frame);
      _clockRunning = true;
      _startTime = now;
      _startPosition = _position;
      _startSpeed = speed;
      _decoding->SoundWanted = speed == 1;
      if (speed == 1 && !_soundPlaying) StartSound();
      if (speed != 1) StopSound();
    }
    _position = _startPosition + (now - _startTime) * _startSpeed;
  }
  ShowDue(static_cast<std::int64_t>(std::floor(_position * _frameRate + kEdge)));
  if (justPrepared) {
    Prepared.Invoke();
    if (_decoding == nullptr) return;
  }
  if (IsPlaying() && _allShown && _position + kEdge >= static_cast<double>(_shown + 1) / _frameRate) ReachEnd();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() { Stop(); }

}  // namespace engine

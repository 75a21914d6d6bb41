#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/pixels.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_clip.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"
#include "engine/world/event.h"

namespace engine {

class PcmQueue;

// Plays a video clip: its pictures into an image and its sound through an audio source, as cutscenes and popups
// use it. A thread of its own decodes a few pictures ahead; the picture shown follows the World's time, so that a
// paused or slowed game pauses or slows the video, and each picture is shown in the frame in which its time comes.
// A picture that is due but not yet decoded is waited for, so the same frames always show the same pictures.
//
// A video that cannot be played (no decoder module, a missing or damaged file) logs one error naming it and then
// behaves as a clip of no length: its preparation completes and playing it reaches its end at once, so that
// whoever waits for either goes on. Sound is sent only at the normal speed.
class VideoPlayer : public Component {
 public:
  Asset<VideoClip> Clip;
  bool Loop = false;
  // Plays whenever the player is enabled, from its next update.
  bool PlayOnAwake = false;
  float PlaybackSpeed = 1;
  Handle<Image> TargetImage;
  Handle<AudioSource> TargetAudio;
  // When the clip is ready to play, its first picture shown.
  Event<> Prepared;
  // At the end of each pass through the clip, looping or not.
  Event<> LoopPointReached;

  static void Describe(TypeBuilder<VideoPlayer>& type);
  VideoPlayer();
  ~VideoPlayer() override;

  // Opens the clip and decodes ahead; Prepared follows in a later frame. Nothing when it is prepared or under way.
  void Prepare();
  // Prepares first when need be, and plays from where it was paused, or from the start.
  void Play();
  void Pause();
  // Stops and lets the decoder go; the last picture stays where it is shown. The next play starts from the start.
  void Stop();
  bool IsPrepared() const { return _prepared; }
  bool IsPlaying() const { return _playing && !_paused; }
  // The frame shown, or sought; -1 before the first.
  std::int64_t Frame() const { return _frame; }
  // Shows that frame in the next World frame, and plays on from it.
  void SetFrame(std::int64_t frame);
  // These three are known once prepared, and are 0 before.
  std::int64_t FrameCount() const { return _frameCount; }
  // Seconds into the clip.
  double Time() const { return _position; }
  double Length() const { return _length; }
  // The picture shown last, for whoever draws it themselves.
  const std::shared_ptr<const Pixels>& Picture() const { return _picture; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Decoding;
  enum class Stage { Idle, Preparing, Failing, Ready };

  bool FinishPreparing();
  void Release();
  void Seek(std::int64_t frame);
  bool ShowDue(std::int64_t due);
  void ReachEnd();
  void StartSound();
  void StopSound();

  Stage _stage = Stage::Idle;
  std::unique_ptr<Decoding> _decoding;
  std::shared_ptr<PcmQueue> _sound;
  std::shared_ptr<const Pixels> _picture;
  bool _prepared = false;
  bool _broken = false;
  bool _playing = false;
  bool _paused = false;
  bool _atEnd = false;
  bool _clockRunning = false;
  bool _soundPlaying = false;
  bool _damageReported = false;
  bool _slowReported = false;
  bool _awake = false;
  // The decoder has given its last picture, and it has been shown.
  bool _allShown = false;
  double _frameRate = 0;
  double _length = 0;
  std::int64_t _frameCount = 0;
  // Seconds into the clip, and the World's time and the speed at which the clip was last at `_startPosition`.
  double _position = 0;
  double _startPosition = 0;
  double _startTime = 0;
  float _startSpeed = 1;
  std::int64_t _frame = -1;
  std::int64_t _shown = -1;
};

}  // namespace engine

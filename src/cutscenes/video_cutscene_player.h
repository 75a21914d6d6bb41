#pragma once

#include <string>
#include <vector>

#include "core/story/objective.h"
#include "cutscenes/chapter_cutscene.h"
#include "cutscenes/subtitles.h"
#include "engine/animation/animator.h"
#include "engine/media/sound_asset.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/world/component.h"

namespace cutscenes {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// One variant of a video cutscene: the objective it needs, its video, music, voices, and its subtitles with the
// state of the subtitles' animator that times them.
struct VideoCutsceneData {
  engine::Asset<core::Objective> requirement;
  engine::Asset<engine::VideoClip> clip;
  engine::Asset<engine::SoundClip> music;
  engine::Asset<engine::SoundClip> voice_ru;
  engine::Asset<engine::SoundClip> voice_en;
  std::string animatorStateName;
  std::vector<std::string> subtitlesKeys;

  static void Describe(engine::TypeBuilder<VideoCutsceneData>& type);
};

// A chapter cutscene whose picture is a video. Of its variants it plays the first whose objective the hero has
// earned, or the first when none is; the end of the video, or a skip, runs its hide animation, whose end hands the
// story on through the chapter cutscene. A video that cannot be played ends at once, so the story goes on.
class VideoCutscenePlayer final : public engine::Component {
 public:
  // Disabled in the scene until the video starts.
  engine::Handle<ChapterCutscene> cutscenePlayer;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  std::vector<VideoCutsceneData> dataEntries;
  // With the trigger "Hide"; the hide's end calls HideComplete.
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Animator> subtitlesAnimator;
  engine::Handle<SubtitlesTextChanger> subtitlesTextChanger;

  static void Describe(engine::TypeBuilder<VideoCutscenePlayer>& type);

  // Starts the video, its music and voice.
  void Init();
  // The end of the clip, or a skip: the hide animation, once.
  void VideoFinished();
  void HideComplete();
  // The variant chosen when the player was made.
  const VideoCutsceneData* Chosen() const { return _chosen; }

 protected:
  void OnCreate() override;

 private:
  std::string ClipName() const;

  const VideoCutsceneData* _chosen = nullptr;
  bool _finished = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace cutscenes

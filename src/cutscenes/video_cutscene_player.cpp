/*
 * Picks one variant of a video cutscene and sees it through to the hand-over. OnCreate chooses the
 * entry and deals its clip, sounds and subtitles out to the other components; Init then starts
 * playback, so it must come after. The clip's end reaches VideoFinished through the listener,
 * which triggers the hide, and HideComplete passes the story on through ChapterCutscene::Skip.
 */
#include "cutscenes/video_cutscene_player.h"

#include "core/story/key_chapter_parameters_controller.h"
#include "cutscenes/cutscene_rules.h"
#include "engine/base/log.h"
#include "engine/world/world.h"

namespace cutscenes {

void VideoCutsceneData::Describe(engine::TypeBuilder<VideoCutsceneData>& type) {
  using Self = VideoCutsceneData;
  type.Field("requirement", &Self::requirement)
      .Field("clip", &Self::clip)
      .Field("music", &Self::music)
      .Field("voice_ru", &Self::voice_ru)
      .Field("voice_en", &Self::voice_en)
      .Field("animatorStateName", &Self::animatorStateName)
      .Field("subtitlesKeys", &Self::subtitlesKeys);
}

void VideoCutscenePlayer::Describe(engine::TypeBuilder<VideoCutscenePlayer>& type) {
  using Self = VideoCutscenePlayer;
  type.Field("cutscenePlayer", &Self::cutscenePlayer)
      .Field("videoPlayer", &Self::videoPlayer)
      .Field("dataEntries", &Self::dataEntries)
      .Field("animator", &Self::animator)
      .Field("subtitlesAnimator", &Self::subtitlesAnimator)
      .Field("subtitlesTextChanger", &Self::subtitlesTextChanger)
      .Method("Init", &Self::Init)
      .Method("VideoFinished", &Self::VideoFinished)
      .Method("HideComplete", &Self::HideComplete);
}

void VideoCutscenePlayer::OnCreate() {
  if (dataEntries.empty()) throw engine::Error("{} has no video to play", Path());
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  std::vector<bool> unlocked;
  unlocked.reserve(dataEntries.size());
  for (const VideoCutsceneData& entry : dataEntries) {
    // One flag is pushed for each entry, so an index into the flags is also an index into
    // dataEntries. An entry without a requirement never counts as earned and can play only as the
    // default, in first place.
    unlocked.push_back(story != nullptr && entry.requirement && story->GetObjectiveStatus(*entry.requirement.Get()));
  }
  const std::optional<std::size_t> found = FirstUnlocked(unlocked);
  // Points into dataEntries, so the vector must not grow, shrink or be replaced afterwards. With
  // only the second and third of three variants earned, index 1 is taken; with none earned, index
  // 0.
  _chosen = &dataEntries[found.value_or(0)];

  // The sounds are put in while the chapter cutscene is still disabled; Init enables it later,
  // when they are in place.
  if (ChapterCutscene* cutscene = cutscenePlayer.TryGet()) {
    cutscene->_cutsceneMainAudioClip = _chosen->music;
    cutscene->_voiceoverAudioClip_Ru = _chosen->voice_ru;
    cutscene->_voiceoverAudioClip_En = _chosen->voice_en;
  }
  if (engine::VideoPlayer* video = videoPlayer.TryGet()) video->Clip = _chosen->clip;
  if (SubtitlesTextChanger* subtitles = subtitlesTextChanger.TryGet()) {
    subtitles->GetObject().SetActive(true);
    subtitles->Keys = _chosen->subtitlesKeys;
    // Shows the first line at once, without waiting for a cue. The animator's cues therefore begin
    // with the second key, and three keys need just two cues.
    subtitles->OnSubtitleTextChange();
  }
  // A variant without timings leaves its first line on screen.
  if (engine::Animator* timing = subtitlesAnimator.TryGet(); timing != nullptr && !_chosen->animatorStateName.empty()) {
    timing->Play(_chosen->animatorStateName);
  }
  // Index 0 may be an earned variant or the fallback; only found tells them apart, and here it
  // affects just the log.
  if (found) {
    engine::LogDebug("Select video for requirement {} video name {}", _chosen->requirement.Key(), ClipName());
  } else {
    engine::LogDebug("Select default video for requirement video name {}", ClipName());
  }
}

std::string VideoCutscenePlayer::ClipName() const { return _chosen != nullptr ? _chosen->clip.Key() : std::string(); }

void VideoCutscenePlayer::Init() {
  engine::VideoPlayer* video = videoPlayer.TryGet();
  // The listener goes in before Play, because a video that cannot be played ends at once and its
  // end would otherwise be missed.
  if (video != nullptr) Keep(video->LoopPointReached.AddListener([this] { VideoFinished(); }));
  if (ChapterCutscene* cutscene = cutscenePlayer.TryGet()) cutscene->SetEnabled(true);
  engine::LogDebug("Play video {}", ClipName());
  if (video != nullptr) video->Play();
}

void VideoCutscenePlayer::VideoFinished() {
  // The clip's end and a skip may both come: the picture hides once, and so the story is handed on once.
  if (_finished) return;
  _finished = true;
  engine::LogDebug("Played video {}", ClipName());
  if (engine::Animator* hide = animator.TryGet()) {
    hide->SetTrigger("Hide");
  } else {
    // With no animator there is no hide animation to call HideComplete at its end, so it is called
    // directly and the story does not stall.
    HideComplete();
  }
  if (auto* button = GetWorld().FindComponent<ChapterCutsceneSkipButton>()) button->HideButton();
}

void VideoCutscenePlayer::HideComplete() {
  engine::LogDebug("Played video skip{}", ClipName());
  if (ChapterCutscene* cutscene = cutscenePlayer.TryGet()) cutscene->Skip();
}

}  // namespace cutscenes

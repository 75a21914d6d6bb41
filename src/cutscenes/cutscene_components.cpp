/*
 * Holds small, independent components that cutscene scenes are built from. One ends the scene, by
 * loading another or by handing the story on; two play video, using routines that wait frame by
 * frame until a player is prepared; one hides an overlay; and one chooses pictures from the
 * story's post as the scene starts. In the second video component two players take turns on a
 * single image, switched by the main player's events.
 */
#include "cutscenes/cutscene_components.h"

#include <cmath>

#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "core/ui/ui_manager.h"
#include "cutscenes/cutscene_rules.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace cutscenes {

// ---- CutsceneSceneLoader

void CutsceneSceneLoader::Describe(engine::TypeBuilder<CutsceneSceneLoader>& type) {
  type.Field("LoadBySceneName", &CutsceneSceneLoader::LoadBySceneName)
      .Field("SceneName", &CutsceneSceneLoader::SceneName)
      .Method("LoadScene", &CutsceneSceneLoader::LoadScene);
}

// LoadBySceneName chooses the way out. When true, SceneName is loaded in place of the current
// scenes and the story is not told; when false, the chapter's music returns, Escape is freed and
// the game manager marks the scene as shown.
void CutsceneSceneLoader::LoadScene() {
  // An end bound twice, or reached again while the next scene loads, must not load or hand over twice.
  if (_done) return;
  _done = true;
  engine::World& world = GetWorld();
  // Done before the branch, so the cursor comes back whichever way the scene ends.
  core::GameServices::Of(world).GetScreen().ShowCursor();
  if (LoadBySceneName) {
    world.LoadSceneAsync(SceneName, engine::LoadMode::Single);
    return;
  }
  if (core::SoundManager* sound = core::SoundManager::Instance()) sound->PlaySituationMusicClip();
  if (core::UIManager* ui = core::UIManager::Initiate()) ui->IsEscButtonBlocked = false;
  if (core::GameManager* game = core::GameManager::Instance()) game->MarkSceneAsShown();
}

// ---- CutsceneVideoStreamer

void CutsceneVideoStreamer::Describe(engine::TypeBuilder<CutsceneVideoStreamer>& type) {
  type.Field("image", &CutsceneVideoStreamer::image).Field("videoToPlay", &CutsceneVideoStreamer::videoToPlay);
}

void CutsceneVideoStreamer::Start() { StartRoutine(PlayVideo()); }

engine::Routine CutsceneVideoStreamer::PlayVideo() {
  engine::Object& object = GetObject();
  auto* sound = object.AddComponent<engine::AudioSource>();
  audioSource = sound;
  auto* video = object.AddComponent<engine::VideoPlayer>();
  // The sound target and the clip are set before Prepare, while the image is attached only once
  // the player is prepared, just before it plays.
  video->TargetAudio = sound;
  video->Clip = videoToPlay;
  videoPlayer = video;
  video->Prepare();
  while (videoPlayer.TryGet() != nullptr && !videoPlayer->IsPrepared()) co_await engine::NextFrame();
  engine::LogDebug("Done Preparing Video");
  video->TargetImage = image;
  video->Play();
  engine::LogDebug("Playing Video");
  // The video needs a frame to begin.
  co_await engine::NextFrame();
  // The loop only logs the position, once a frame and in whole seconds, so 2.7 is logged as 2. The
  // handle is tested each time because the player may go away during a wait.
  while (videoPlayer.TryGet() != nullptr && videoPlayer->IsPlaying()) {
    engine::LogDebug("Video Time: {}", static_cast<long long>(std::floor(videoPlayer->Time())));
    co_await engine::NextFrame();
  }
  engine::LogDebug("Done Playing Video");
}

// ---- InkPopupStreamVideo

void InkPopupStreamVideo::Describe(engine::TypeBuilder<InkPopupStreamVideo>& type) {
  using Self = InkPopupStreamVideo;
  // The operation that scene data calls OtherVideoActivate is bound to StartOtherVideo, not to the
  // routine of the same name below.
  type.Field("Image", &Self::Image)
      .Field("VideoPlayer", &Self::VideoPlayer)
      .Field("ReverseVideo", &Self::ReverseVideo)
      .Field("ReverseClip", &Self::ReverseClip)
      .Field("PopupContainer", &Self::PopupContainer)
      .Method("OtherVideoActivate", &Self::StartOtherVideo);
}

void InkPopupStreamVideo::Start() {
  if (engine::VideoPlayer* reverse = ReverseVideo.TryGet()) {
    reverse->Clip = ReverseClip;
    reverse->Play();
  }
  if (engine::VideoPlayer* main = VideoPlayer.TryGet()) {
    // Both listeners are added before Prepare is called at the end of this block, so the Prepared
    // event cannot be missed. They look the players up again through their handles, as either may
    // be gone when an event arrives.
    Keep(main->Prepared.AddListener([this] {
      StartRoutine(ShowCard());
      if (engine::VideoPlayer* played = VideoPlayer.TryGet()) {
        played->Play();
        played->TargetImage = Image;
      }
    }));
    // At the main video's end the image passes to the reverse player, which has been playing since
    // Start. With Loop off it finishes its current pass and does not begin another. The main
    // player lets go of the image before it is stopped.
    Keep(main->LoopPointReached.AddListener([this] {
      if (engine::VideoPlayer* reverse = ReverseVideo.TryGet()) {
        reverse->Loop = false;
        reverse->TargetImage = Image;
      }
      if (engine::VideoPlayer* played = VideoPlayer.TryGet()) {
        played->TargetImage = {};
        played->Stop();
      }
    }));
    main->Prepare();
  }
  if (engine::Object* container = PopupContainer.TryGet()) container->SetActive(true);
}

// Started together with the main video, so the card appears when that video is about half a second
// in. Without a canvas group on this object nothing changes.
engine::Routine InkPopupStreamVideo::ShowCard() {
  co_await engine::Seconds(0.5);
  if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->Alpha = 1;
}

// Moves the image to the reverse player on request rather than at the main video's end. The main
// player is stopped last, after the wait, so it runs on while the other prepares. Without a
// reverse player the routine ends at once and the main one is left alone.
engine::Routine InkPopupStreamVideo::OtherVideoActivate() const {
  engine::VideoPlayer* reverse = ReverseVideo.TryGet();
  if (reverse == nullptr) co_return;
  reverse->Prepare();
  reverse->TargetImage = Image;
  while (ReverseVideo.TryGet() != nullptr && !ReverseVideo->IsPrepared()) co_await engine::NextFrame();
  if (engine::VideoPlayer* ready = ReverseVideo.TryGet()) ready->SetFrame(0);
  if (engine::VideoPlayer* main = VideoPlayer.TryGet()) main->Stop();
}

// ---- OverlayDisabler

void OverlayDisabler::Describe(engine::TypeBuilder<OverlayDisabler>& type) {
  type.Field("Overlay", &OverlayDisabler::Overlay).Method("DisableOverlay", &OverlayDisabler::DisableOverlay);
}

void OverlayDisabler::DisableOverlay() const {
  if (engine::Object* overlay = Overlay.TryGet()) overlay->SetActive(false);
}

// ---- PeaceCutscenePictureSwapper

void PeaceCutscenePictureSwapper::Describe(engine::TypeBuilder<PeaceCutscenePictureSwapper>& type) {
  using Self = PeaceCutscenePictureSwapper;
  type.Field("TablePicture", &Self::TablePicture)
      .Field("DecalPicture_Left", &Self::DecalPicture_Left)
      .Field("DecalPicture_Right", &Self::DecalPicture_Right)
      .Field("JudgeDecal_1", &Self::JudgeDecal_1)
      .Field("JudgeDecal_2", &Self::JudgeDecal_2)
      .Field("InquisitorDecal_1", &Self::InquisitorDecal_1)
      .Field("InquisitorDecal_2", &Self::InquisitorDecal_2)
      .Field("RebelDecal_1", &Self::RebelDecal_1)
      .Field("RebelDecal_2", &Self::RebelDecal_2)
      .Field("Table", &Self::Table);
}

void PeaceCutscenePictureSwapper::Start() {
  const core::KeyChapterParametersController* story = core::KeyChapterParametersController::Initiate();
  if (story == nullptr) throw engine::NullReferenceError("There is no story state to read the post from");
  // The post is read once, at the start; a later change of it does not alter the pictures already
  // placed.
  const PostDecals decals = DecalsForPost(story->GetKeyChapterParameterValue("Post"));
  const auto pictureOf = [this](Decal decal) -> const engine::Asset<engine::Picture>& {
    switch (decal) {
      case Decal::JudgeDecal_1:
        return JudgeDecal_1;
      case Decal::JudgeDecal_2:
        return JudgeDecal_2;
      case Decal::InquisitorDecal_1:
        return InquisitorDecal_1;
      case Decal::InquisitorDecal_2:
        return InquisitorDecal_2;
      case Decal::RebelDecal_1:
        return RebelDecal_1;
      case Decal::RebelDecal_2:
        return RebelDecal_2;
      // Unchanged shares this case only to complete the switch: place filters it out before asking
      // for a picture, so the fallback to Table serves Decal::Table.
      case Decal::Table:
      case Decal::Unchanged:
        break;
    }
    return Table;
  };
  const auto place = [&](const engine::Handle<engine::Image>& target, Decal decal) {
    // Unchanged keeps whatever picture the scene gave the image, and a target that is not set is
    // passed over without affecting the other two.
    if (engine::Image* shown = target.TryGet(); shown != nullptr && decal != Decal::Unchanged) {
      shown->SetPicture(pictureOf(decal));
    }
  };
  place(DecalPicture_Left, decals.Left);
  place(DecalPicture_Right, decals.Right);
  place(TablePicture, decals.TablePicture);
}

}  // namespace cutscenes

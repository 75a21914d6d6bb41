#pragma once

#include <string>

#include "engine/media/audio_source.h"
#include "engine/media/video_clip.h"
#include "engine/media/video_player.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace cutscenes {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The end of a cutscene as its scene binds it: either another scene by name in place of all, or the hand-over to
// the flow with the chapter's music back.
class CutsceneSceneLoader final : public engine::Component {
 public:
  bool LoadBySceneName = false;
  std::string SceneName;

  static void Describe(engine::TypeBuilder<CutsceneSceneLoader>& type);
  void LoadScene();

 private:
  bool _done = false;
};

// Plays a clip into a picture, with its sound, from the moment it starts, and logs how far it has come.
class CutsceneVideoStreamer final : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  engine::Asset<engine::VideoClip> videoToPlay;

  static void Describe(engine::TypeBuilder<CutsceneVideoStreamer>& type);
  engine::VideoPlayer* Player() const { return videoPlayer.TryGet(); }

 protected:
  void Start() override;

 private:
  engine::Routine PlayVideo();

  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::Handle<engine::AudioSource> audioSource;
};

// The ink splash behind a popup: the main clip plays once it is ready, and at its end the picture rests on the
// reverse clip, which content may start again to draw the ink back.
class InkPopupStreamVideo final : public engine::Component {
 public:
  engine::Handle<engine::Image> Image;
  engine::Handle<engine::VideoPlayer> VideoPlayer;
  engine::Handle<engine::VideoPlayer> ReverseVideo;
  engine::Asset<engine::VideoClip> ReverseClip;
  engine::Handle<engine::Object> PopupContainer;

  static void Describe(engine::TypeBuilder<InkPopupStreamVideo>& type);
  engine::Routine OtherVideoActivate() const;

 protected:
  void Start() override;

 private:
  engine::Routine ShowCard();
  void StartOtherVideo() { StartRoutine(OtherVideoActivate()); }
};

// An overlay that the scene hides when it is done with it.
class OverlayDisabler final : public engine::Component {
 public:
  engine::Handle<engine::Object> Overlay;

  static void Describe(engine::TypeBuilder<OverlayDisabler>& type);
  void DisableOverlay() const;
};

// The peace chapter's cutscene shows on the table the marks of the post the hero took.
class PeaceCutscenePictureSwapper final : public engine::Component {
 public:
  engine::Handle<engine::Image> TablePicture;
  engine::Handle<engine::Image> DecalPicture_Left;
  engine::Handle<engine::Image> DecalPicture_Right;
  engine::Asset<engine::Picture> JudgeDecal_1;
  engine::Asset<engine::Picture> JudgeDecal_2;
  engine::Asset<engine::Picture> InquisitorDecal_1;
  engine::Asset<engine::Picture> InquisitorDecal_2;
  engine::Asset<engine::Picture> RebelDecal_1;
  engine::Asset<engine::Picture> RebelDecal_2;
  engine::Asset<engine::Picture> Table;

  static void Describe(engine::TypeBuilder<PeaceCutscenePictureSwapper>& type);

 protected:
  void Start() override;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace cutscenes

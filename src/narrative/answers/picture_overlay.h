#pragma once

#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/media/sound_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"

namespace narrative {

class EndAnimationHelper;

// On the page's picture: the overlay that covers the picture once the text has been read, whose show animation
// hands over to the answers panel, and whether the picture moves, as the player wants.
class StreamVideo : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> ButtonsOverlay;
  // The consequence page's picture, which the consequence picture sets and swaps.
  engine::Handle<engine::Image> ConsequencePicture;
  // Alpha per second of the overlay's fade.
  // NOLINTNEXTLINE(readability-identifier-naming): as content names it
  float _overlayFadeSpeed = 0.5F;

  static void Describe(engine::TypeBuilder<StreamVideo>& type);

  void HideChapterPictureEventHandler();
  void SetPictureAnimation();
  bool PictureHidden() const { return _hidePicture; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine FadeOverlay();
  engine::Animator* OverlayAnimator() const;

  bool _hidePicture = false;
  engine::Connection _hideChapterPicture;
  engine::Connection _pictureAnimationChanged;
};

// Carries out the effects that text blocks ask for: new music, a sound, a new picture on the main or the
// consequence page.
class TextBlockEventsHandler : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  engine::Handle<EndAnimationHelper> _scenePictureAnimatorMain;
  engine::Handle<EndAnimationHelper> _scenePictureAnimatorConsequence;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<TextBlockEventsHandler>& type);

  void SetTextBlockMusic(const engine::Asset<engine::SoundClip>& clip);
  void PlayTextBlockSFX(const engine::Asset<engine::SoundClip>& clip);
  void ChangeScenePicture(const engine::Asset<engine::Picture>& picture, bool consequence);

 protected:
  void OnCreate() override;
  void Start() override;
};

}  // namespace narrative

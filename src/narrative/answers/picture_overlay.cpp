/*
 * Covers the scene picture with an overlay once it is to be hidden, and turns text block events
 * into picture, music and sound changes. StreamVideo listens for its events only while enabled:
 * the hide event is remembered in _hidePicture and played on the overlay's animator, so that a
 * later enable can put up the covered state at once. TextBlockEventsHandler passes music and
 * sounds to the sound manager and new pictures to one of two EndAnimationHelper objects, which
 * carry out the swap.
 */
#include "narrative/answers/picture_overlay.h"

#include "core/managers/game_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "narrative/answers/scene_animation.h"
#include "narrative/events.h"

namespace narrative {

// The strings are the names by which content reaches these members, so they have to stay as they
// are even when a C++ name changes.
void StreamVideo::Describe(engine::TypeBuilder<StreamVideo>& type) {
  type.Field("ButtonsOverlay", &StreamVideo::ButtonsOverlay)
      .Field("ConsequencePicture", &StreamVideo::ConsequencePicture)
      .Field("_overlayFadeSpeed", &StreamVideo::_overlayFadeSpeed)
      .Method("SetPictureAnimation", &StreamVideo::SetPictureAnimation);
}

engine::Animator* StreamVideo::OverlayAnimator() const {
  engine::CanvasGroup* overlay = ButtonsOverlay.TryGet();
  return overlay != nullptr ? overlay->GetObject().GetComponent<engine::Animator>() : nullptr;
}

void StreamVideo::OnEnable() {
  if (engine::CanvasGroup* overlay = ButtonsOverlay.TryGet()) {
    // A fade cut off when the page was hidden starts again from clear.
    if (overlay->Alpha > 0 && overlay->Alpha < 1) overlay->Alpha = 0;
    // The picture was already hidden before this enable, so the overlay goes straight to opaque
    // and the animator gets a lasting flag instead of the "Show" trigger.
    if (_hidePicture) {
      overlay->Alpha = 1;
      if (engine::Animator* animator = OverlayAnimator()) animator->SetBool("IsPictureHide", true);
    }
  }
  engine::Messenger& messenger = GetWorld().GetMessenger();
  _hideChapterPicture =
      messenger.Listen(kHideChapterPictureEvent, std::function<void()>([this] { HideChapterPictureEventHandler(); }));
  _pictureAnimationChanged =
      messenger.Listen(kOnPictureAnimationChangedEvent, std::function<void()>([this] { SetPictureAnimation(); }));
  // The setting may have changed while this component was disabled and not listening, so it is
  // read afresh on each enable.
  SetPictureAnimation();
}

void StreamVideo::OnDisable() {
  _hideChapterPicture.Disconnect();
  _pictureAnimationChanged.Disconnect();
}

void StreamVideo::Start() { StartRoutine(FadeOverlay()); }

// Clears the overlay over time: from alpha 1 at the default speed of 0.5 it takes about two
// seconds. The handle is tested again after each frame because the overlay can go away during the
// wait.
engine::Routine StreamVideo::FadeOverlay() {
  const engine::Handle<engine::CanvasGroup> overlay = ButtonsOverlay;
  while (overlay && overlay->Alpha > 0) {
    overlay->Alpha = FadeStep(overlay->Alpha, 0, _overlayFadeSpeed, GetWorld().DeltaTime());
    co_await engine::NextFrame();
  }
}

void StreamVideo::SetPictureAnimation() {
  const core::GameManager* game = core::GameManager::Instance();
  auto* animator = GetObject().GetComponent<engine::Animator>();
  if (game != nullptr && animator != nullptr) {
    animator->SetBool("IsPictureAnimated", game->GameSettings.UseScenePictureAnimations);
  }
}

void StreamVideo::HideChapterPictureEventHandler() {
  // Set before the early return, so that a hide event reaching an inactive overlay is still
  // honoured by the next OnEnable.
  _hidePicture = true;
  engine::CanvasGroup* overlay = ButtonsOverlay.TryGet();
  if (overlay == nullptr || !overlay->GetObject().IsActiveSelf()) return;
  if (engine::Animator* animator = OverlayAnimator()) animator->SetTrigger("Show");
}

void TextBlockEventsHandler::Describe(engine::TypeBuilder<TextBlockEventsHandler>& type) {
  type.Field("_scenePictureAnimatorMain", &TextBlockEventsHandler::_scenePictureAnimatorMain)
      .Field("_scenePictureAnimatorConsequence", &TextBlockEventsHandler::_scenePictureAnimatorConsequence);
}

void TextBlockEventsHandler::OnCreate() {
  if (EndAnimationHelper* main = _scenePictureAnimatorMain.TryGet()) main->GetObject().SetActive(true);
  Listen(kTextBlockChangeSceneMusicEvent,
         [this](const engine::Asset<engine::SoundClip>& clip) { SetTextBlockMusic(clip); });
  Listen(kTextBlockUseSFXEvent, [this](const engine::Asset<engine::SoundClip>& clip) { PlayTextBlockSFX(clip); });
  Listen(kTextBlockChangePictureEvent, [this](const engine::Asset<engine::Picture>& picture, bool consequence) {
    ChangeScenePicture(picture, consequence);
  });
}

void TextBlockEventsHandler::Start() {
  if (EndAnimationHelper* main = _scenePictureAnimatorMain.TryGet()) main->GetObject().SetActive(true);
}

void TextBlockEventsHandler::SetTextBlockMusic(const engine::Asset<engine::SoundClip>& clip) {
  core::SoundManager* sound = core::SoundManager::Instance();
  if (sound == nullptr) return;
  // An empty clip is a request too: it calls the overload without a clip. PlayTextBlockSFX, in
  // contrast, ignores an empty clip.
  if (clip) {
    sound->PlaySituationMusicClip(*clip.Get());
  } else {
    sound->PlaySituationMusicClip();
  }
}

void TextBlockEventsHandler::PlayTextBlockSFX(const engine::Asset<engine::SoundClip>& clip) {
  if (core::SoundManager* sound = core::SoundManager::Instance(); sound != nullptr && clip) {
    sound->PlaySceneSFX(*clip.Get());
  }
}

void TextBlockEventsHandler::ChangeScenePicture(const engine::Asset<engine::Picture>& picture, bool consequence) {
  // The flag picks the page whose picture changes; when that page's helper is not set, the request
  // is dropped.
  const engine::Handle<EndAnimationHelper>& target =
      consequence ? _scenePictureAnimatorConsequence : _scenePictureAnimatorMain;
  if (EndAnimationHelper* helper = target.TryGet()) helper->StartSwappingPicture(picture);
}

}  // namespace narrative

/*
 * Fades a picture over the page in and out, and follows the story and HUD events that call for it.
 * PageEffectController switches the image's object on, and that activation starts the fade-in
 * through the animator's OnEnable. Taking the effect away runs the fade-out, which switches the
 * object off at its end. _showEffect remembers whether the story still wants the effect while the
 * page is hidden.
 */
#include "ui/page_effect.h"

#include <algorithm>

#include "core/events.h"
#include "engine/base/error.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/events.h"

namespace ui {

// ---- PageEffectorAnimator

void PageEffectorAnimator::Describe(engine::TypeBuilder<PageEffectorAnimator>& type) {
  type.Field("_alphaSpeed", &PageEffectorAnimator::_alphaSpeed)
      .Method("StartFadeAnimation", &PageEffectorAnimator::StartFadeAnimation)
      .Method("StartFadeOutAnimation", &PageEffectorAnimator::StartFadeOutAnimation);
}

// Finds the group on first use, so a fade can be asked for before OnEnable has run.
engine::CanvasGroup& PageEffectorAnimator::Group() {
  if (!_canvasGroup) _canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) throw engine::Error("{}: the page effect has no canvas group to fade", Path());
  return *_canvasGroup;
}

void PageEffectorAnimator::OnEnable() {
  _canvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  // The picture lets the pointer through until the fade-in has finished.
  Group().BlocksRaycasts = false;
  StartFadeAnimation();
}

void PageEffectorAnimator::StartFadeAnimation() {
  // Both fades write the same alpha, so the running one is stopped before another starts.
  _fade.Stop();
  _fade = StartRoutine(FadeIn());
}

void PageEffectorAnimator::StartFadeOutAnimation() {
  if (!GetObject().IsActiveInHierarchy()) return;
  _fade.Stop();
  _fade = StartRoutine(FadeOut());
}

engine::Routine PageEffectorAnimator::FadeIn() {
  engine::CanvasGroup& group = Group();
  // A fade that was cut short ends where it was going at once.
  if (group.Alpha > 0 && group.Alpha < 1) {
    group.Alpha = 1;
    group.BlocksRaycasts = true;
    co_return;
  }
  while (group.Alpha < 1) {
    // Scaled by frame time: at a speed of 2, a fade from 0 to 1 takes half a second. The clamp
    // makes the last step land exactly on 1, which ends the loop.
    group.Alpha = std::min(1.0F, group.Alpha + static_cast<float>(GetWorld().DeltaTime()) * _alphaSpeed);
    co_await engine::NextFrame();
  }
  group.BlocksRaycasts = true;
}

engine::Routine PageEffectorAnimator::FadeOut() {
  engine::CanvasGroup& group = Group();
  if (group.Alpha > 0 && group.Alpha < 1) {
    // Interrupted at 0.4, say, the picture vanishes at once instead of fading the rest of the way.
    group.Alpha = 0;
  } else {
    while (group.Alpha > 0) {
      group.Alpha = std::max(0.0F, group.Alpha - static_cast<float>(GetWorld().DeltaTime()) * _alphaSpeed);
      co_await engine::NextFrame();
    }
  }
  group.BlocksRaycasts = true;
  // Comes after the alpha has reached 0, so the next activation fades in from nothing.
  GetObject().SetActive(false);
}

// ---- PageEffectController

void PageEffectController::Describe(engine::TypeBuilder<PageEffectController>& type) {
  type.Field("PageEffectImage", &PageEffectController::PageEffectImage);
}

void PageEffectController::OnCreate() {
  Listen(kTextBlockChangeHUDEvent, [this](const engine::Asset<core::HudVisualEffect>& effect) {
    if (!effect) throw engine::NullReferenceError("[PageEffectController] The text block names no page effect");
    ShowEffect(*effect.Get());
  });
  Listen(kTextBlockHideChangeHUDEvent, [this] { HideEffect(); });
  Listen(core::kPlayHideAnimationEventHandler, [this] {
    // _showEffect stays set here, which lets the show event below restore the picture.
    if (_showEffect && PageEffectImage) PageEffectImage->GetObject().SetActive(false);
  });
  Listen(core::kPlayShowAnimationEvent, [this] {
    // A picture hidden at full alpha comes back at full alpha, as FadeIn then has no steps to
    // take.
    if (_showEffect && PageEffectImage) PageEffectImage->GetObject().SetActive(true);
  });
}

void PageEffectController::ShowEffect(const core::HudVisualEffect& effect) {
  engine::Image& image = *PageEffectImage;
  image.GetObject().SetActive(true);
  _showEffect = true;
  image.SetPicture(effect.VisualEffectSprite);
}

void PageEffectController::HideEffect() {
  // Cleared first, even when there is no image or its object is off, so the page's return does not
  // bring back an effect that the story has ended.
  _showEffect = false;
  if (!PageEffectImage) return;
  if (auto* animator = PageEffectImage->GetObject().GetComponent<PageEffectorAnimator>())
    animator->StartFadeOutAnimation();
}

}  // namespace ui

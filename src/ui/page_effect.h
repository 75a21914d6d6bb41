#pragma once

#include "core/text_block.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace ui {

// Fades its canvas group in when it is shown and out on request, so that a page effect comes and goes softly. A
// fade that another interrupted finishes at once, so the two never fight over the alpha.
class PageEffectorAnimator : public engine::Component {
 public:
  // Alpha units per second.
  float _alphaSpeed = 1;  // NOLINT(readability-identifier-naming): authored under this name

  static void Describe(engine::TypeBuilder<PageEffectorAnimator>& type);

  void StartFadeAnimation();
  // Only while its object is shown.
  void StartFadeOutAnimation();

 protected:
  void OnEnable() override;

 private:
  engine::Routine FadeIn();
  engine::Routine FadeOut();
  engine::CanvasGroup& Group();

  engine::Handle<engine::CanvasGroup> _canvasGroup;
  engine::RoutineHandle _fade;
};

// Lays a text block's picture over the book page, such as blood on the paper, and keeps it there while the page is
// shown: a HUD window hides it at once and the page's return brings it back, until the story takes it away.
class PageEffectController : public engine::Component {
 public:
  // Its object carries a PageEffectorAnimator and a canvas group.
  engine::Handle<engine::Image> PageEffectImage;

  static void Describe(engine::TypeBuilder<PageEffectController>& type);

  bool IsShowingEffect() const { return _showEffect; }

  void ShowEffect(const core::HudVisualEffect& effect);
  void HideEffect();

 protected:
  void OnCreate() override;

 private:
  bool _showEffect = false;
};

}  // namespace ui

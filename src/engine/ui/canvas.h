#pragma once

#include "engine/base/geometry.h"
#include "engine/content/description.h"
#include "engine/world/component.h"

namespace engine {

VOSTEL_ENUM(CanvasScaleMode, Expand, MatchWidthOrHeight, ConstantPixelSize)

// The top of a tree of interface. Its space is laid out for a reference size and scaled to the window: with
// Expand (the default) the whole reference size is always in view and the longer side of the window gives room to
// spare, so a screen laid out for 1920 x 1080 stays whole from 4:3 to 21:9. Canvases draw in order of SortOrder,
// then of creation; one nested in another draws with it unless it sorts itself.
class Canvas : public Component {
 public:
  int SortOrder = 0;
  Vec2 ReferenceResolution{1920, 1080};
  CanvasScaleMode ScaleMode = CanvasScaleMode::Expand;
  // With MatchWidthOrHeight: 0 follows the width, 1 the height.
  float Match = 0.5F;
  bool OverrideSorting = false;

  static void Describe(TypeBuilder<Canvas>& type);

  // Worked out for the window by the layout step: window pixels per canvas unit and the canvas's size in units.
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vec2 Size() const { return _size; }
  void Fit(Vec2 windowPixels);
  // Whether it draws on its own rather than as part of a canvas above it.
  bool IsRoot() const;

 private:
  float _pixelsPerUnit = 1;
  Vec2 _size{1920, 1080};
};

// Fades and blocks a part of the interface together: its alpha multiplies the alphas of the groups above it (unless
// it ignores them), and what it does not let through cannot be pressed.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;
  bool IgnoreParentGroups = false;

  static void Describe(TypeBuilder<CanvasGroup>& type);
};

// Clips what lies below it in the tree to its own rectangle.
class RectMask : public Component {
 public:
  static void Describe(TypeBuilder<RectMask>& /*type*/) {}
};

}  // namespace engine

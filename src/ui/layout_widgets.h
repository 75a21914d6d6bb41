#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace ui {

// Lays out at once what a controller has just filled, so that the sizes it reads next are final rather than last
// frame's. Controllers add one to their own object when it has none.
class LayoutRecalculator : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LayoutRecalculator>& /*type*/) {}

  // Every layout group below this object, hidden ones too; then the vertical and the horizontal group of each panel;
  // then this object's own rectangle.
  void RecalculateLayout(const std::vector<engine::Object*>& parameterPanels);

  // For every item of the kind below the parent, hidden ones too, whose object has a layout of the kind: that
  // layout's passes, then the item's rectangle; then the parent's rectangle and every canvas.
  template <class TItem, class TLayout>
  void RecalculateLayout(engine::Object& parent) {
    for (TItem* item : parent.GetComponentsInChildren<TItem>(/*includeHidden=*/true)) {
      engine::Object& object = item->GetObject();
      if (auto* layout = object.GetComponent<TLayout>()) RunLayoutPasses(*layout);
      PlaceNow(object);
    }
    PlaceNow(parent);
    UpdateAllCanvases();
  }

  // The four passes of one layout: the sizes and the placement along x, then along y, since heights follow widths.
  static void RunLayoutPasses(engine::LayoutGroup& layout);
  static void PlaceNow(engine::Object& object);

 private:
  void UpdateAllCanvases() const;
};

// Keeps a rectangle's sides in a ratio: the width from the height, or the height from the width; down the tree
// too, when asked.
class AutoscaleSizeUI : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the fields as the scenes name them
  bool scaleOnHeight = false;
  float scaleXonY = 1;
  bool rescaleChildren = false;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<AutoscaleSizeUI>& type);

  void Rescale();
  // Depth first, through the children's own components.
  void RescaleChildrens();
  void Recalculate();
};

// The size of the other side from one side and the ratio, as AutoscaleSizeUI keeps it.
engine::Vec2 AutoscaledSize(engine::Vec2 size, bool scaleOnHeight, float scaleXonY);

// Gives a rectangle the size of another every frame.
class SizeRepeater : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the fields as the scenes name them
  engine::Handle<engine::RectTransform> target;
  engine::Handle<engine::RectTransform> rect;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<SizeRepeater>& type);

  void UpdateSize() const;

 protected:
  void Start() override;
  void Update() override { UpdateSize(); }
};

// How a slider's bar that grows both ways from its zero point is drawn: its width, and whether it is turned round
// to grow to the left.
struct TwoWayBar {
  float Width = 0;
  bool Flipped = false;
};
// The full width of such a bar, in canvas units.
inline constexpr float kTwoWayBarSpan = 205;
TwoWayBar TwoWayBarOf(float minValue, float maxValue, float value);

// Draws a value that may be below zero as a bar growing from the slider's zero point, to the right or the left.
class SliderSwitcher : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SliderSwitcher>& type);

  void UpdateSliderSense();

 protected:
  void Update() override { UpdateSliderSense(); }

 private:
  engine::Handle<engine::Slider> _slider;
  float _sliderSize = 0;
};

// Hides itself when its container starts empty, so that an empty list leaves no heading behind.
class ObjectiveContainerBehaviour : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> Container;

  static void Describe(engine::TypeBuilder<ObjectiveContainerBehaviour>& type);

 protected:
  void Start() override;
};

// Fades a panel out by a fixed step a frame and keeps it transparent until it goes.
class PanelHideAnimator : public engine::Component {
 public:
  float AlphaSpeed = 0.05F;

  static void Describe(engine::TypeBuilder<PanelHideAnimator>& type);

  void HidePanel();

 private:
  engine::Routine Fade();

  engine::Handle<engine::CanvasGroup> _canvasGroup;
};

// How wide an object turned about its vertical axis looks: cos of the turn, below 0 once its back shows.
float SpinWidthScale(float degrees);

// Spins its object about its vertical axis like a coin, a hundred degrees a second. The interface is flat, so the
// turn shows as the width narrowing and widening.
class Rotate : public engine::Component {
 public:
  // The turn about the vertical axis, in degrees.
  float angle = 0;  // NOLINT(readability-identifier-naming): as the scenes name it

  static void Describe(engine::TypeBuilder<Rotate>& type);

  static constexpr float kDegreesPerSecond = 100;

 protected:
  void Start() override;
  void Update() override;
};

// Turns its object in the plane of the interface every frame by a fixed step, in degrees, and a little more.
class Rotation : public engine::Component {
 public:
  float RotateVector = 0;

  static void Describe(engine::TypeBuilder<Rotation>& type);

 protected:
  void Update() override;
};

// Sets an outline material on its image while content is edited; the game itself never draws it.
class SpriteOutline : public engine::Component {
 public:
  engine::Color color{1, 1, 1, 1};  // NOLINT(readability-identifier-naming): as the scenes name it
  engine::Vec2 Sensitivity;
  bool EnableOutline = false;
  float OutlineThickness = 1;

  static void Describe(engine::TypeBuilder<SpriteOutline>& type);
};

// Hides a tag of the interface when it starts.
class GameTag : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GameTag>& type);

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Object> _gameTag;
  engine::Handle<engine::Label> _gameTagText;
};

// Destroys its own object when content asks.
class DestroyGameObject : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DestroyGameObject>& type);
  void DestroyGO();
};

class InvisibleBGCtrl;

// A small popup that closes when the player taps beside it: it lays an invisible background over its parent,
// directly behind itself, which catches that tap.
class RelationPopup : public engine::Component {
 public:
  engine::Handle<engine::Object> Parent;

  static void Describe(engine::TypeBuilder<RelationPopup>& type);

  void Show();
  // NOLINTBEGIN(readability-identifier-naming): the operations as the scenes name them
  void hide();
  void setupInvisibleBG();
  // NOLINTEND(readability-identifier-naming)

  engine::Object* InvisibleBackground() const { return _invisibleBg.TryGet(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  bool _shouldStartVisible = false;
  engine::Handle<engine::Object> _myGameObj;
  engine::Handle<engine::Object> _invisibleBg;
};

// The background behind a RelationPopup: a tap on it closes the popup.
class InvisibleBGCtrl : public engine::Component, public engine::IPointerClickHandler {
 public:
  static void Describe(engine::TypeBuilder<InvisibleBGCtrl>& type);

  void setParentCtrl(RelationPopup* ctrl);  // NOLINT(readability-identifier-naming): as the popup calls it
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  engine::Handle<RelationPopup> _parentCtrl;
};

}  // namespace ui

#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "engine/world/component.h"
#include "engine/world/references.h"

namespace engine {

class World;

VOSTEL_ENUM(SelectionTransition, None, ColorTint, PictureSwap)
// Automatic finds the nearest control in the direction on the screen; Explicit follows the SelectOn links.
VOSTEL_ENUM(NavigationMode, None, Automatic, Explicit)

// What a control shows: the first state that holds, in this order.
enum class SelectionState { Disabled, Pressed, Selected, Highlighted, Normal };

// The colours that tint a control's target graphic in each state, and how long a change of state takes to fade.
// Selected is strong by default: the player who uses keys or a gamepad must always see where they are.
struct StateColors {
  Color Normal{1, 1, 1, 1};
  Color Highlighted{1, 0.86F, 0.72F, 1};
  Color Pressed{0.72F, 0.55F, 0.42F, 1};
  Color Selected{1, 0.55F, 0.38F, 1};
  Color Disabled{0.7F, 0.7F, 0.7F, 0.5F};
  // Seconds of real time, so that menus over a paused game still answer.
  float FadeDuration = 0.1F;

  static void Describe(TypeBuilder<StateColors>& type);
  Color For(SelectionState state) const;
};

// The pictures a control's target image shows in each state; an empty one shows the image's own picture.
struct StatePictures {
  Asset<Picture> Highlighted;
  Asset<Picture> Pressed;
  Asset<Picture> Selected;
  Asset<Picture> Disabled;

  static void Describe(TypeBuilder<StatePictures>& type);
  const Asset<Picture>& For(SelectionState state) const;
};

// The base of every control: it can be turned off, shows its state on a target graphic, takes the selection from
// the pointer and from navigation, and leads navigation on to its neighbours. A control cannot be pressed or
// selected while it, its object or a canvas group above it is not interactable, or while it is hidden. Live
// controls are listed per World, in the order they were enabled, for automatic navigation.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  bool Interactable = true;
  SelectionTransition Transition = SelectionTransition::ColorTint;
  Handle<Graphic> TargetGraphic;
  StateColors Colors;
  StatePictures Pictures;
  NavigationMode Navigation = NavigationMode::Automatic;
  Handle<Selectable> SelectOnUp;
  Handle<Selectable> SelectOnDown;
  Handle<Selectable> SelectOnLeft;
  Handle<Selectable> SelectOnRight;

  static void Describe(TypeBuilder<Selectable>& type);

  // Interactable, active, and let through by every canvas group above it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { Interactable = interactable; }
  bool IsSelected() const;
  bool IsHovered() const { return _hovered; }
  SelectionState State() const;

  // Takes the selection, as keys and code choose a control, and brings it into view in the scroll views that hold
  // it. A pointer's press selects in place instead, so that what is under the finger does not move away.
  void Select();
  // Where navigation in a direction leads, or nullptr.
  Selectable* FindSelectable(MoveDirection direction) const;
  // The live controls of a World, in the order they were enabled.
  static std::vector<Selectable*> AllOf(World& world);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect() override {}
  void OnDeselect() override {}
  bool CanSelect() const override { return IsInteractable(); }
  void OnMove(MoveDirection direction) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Shows the pressed state for a moment, as a submit from keys or a gamepad presses a control.
  void FlashPressed();
  // Shows the current state at once, without a fade.
  void ShowStateNow() { ShowState(true); }

 private:
  void ShowState(bool instant);
  Selectable* FindByGeometry(MoveDirection direction) const;
  Selectable* FollowLinks(MoveDirection direction) const;
  const Handle<Selectable>& Link(MoveDirection direction) const;

  bool _hovered = false;
  bool _pressed = false;
  double _flashUntil = -1;
  // The state shown, and the tint fading towards it.
  SelectionState _shown = SelectionState::Normal;
  Handle<Graphic> _shownOn;
  Color _fadeFrom;
  Color _fadeTo;
  float _fade = 1;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/messenger.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// Puts a control under keyboard and gamepad navigation: it joins the context named by targetContext at its order
// index, takes part in that context's links while the context is active, pops briefly when it is selected so that
// the player sees where the selection went, and is clicked by an input action of its own. It follows the
// interface's selection of its object and tells selectEvent and deselectEvent when it changes.
//
// An item made with no context joins the one of the screen it lies on, the context of the nearest ContextActivator
// at or above its object, so that a control that a screen gains is navigable there without naming anything.
class TirelControlItem : public engine::Component {
 public:
  // No context is joined while it is empty, after the screen's has been looked for.
  std::string targetContext;
  int orderIndex = 0;
  // The action whose press clicks the control; 0 or below for none.
  int inputAction = 0;
  bool allowScaleAnimation = true;
  // The action invokes the button's click alone, without the look of a press.
  bool useEffectsWhileHotkey = false;
  engine::Event<> selectEvent;
  engine::Event<> deselectEvent;

  engine::RoutineHandle scaleAnimationRoutine;
  // The scale at rest, noted at the last selection; (0, 0) before the first.
  engine::Vec2 originalScale;

  static void Describe(engine::TypeBuilder<TirelControlItem>& type);

  virtual void OnSelect();
  virtual void OnDeselect();
  // The click by the item's action: nothing unless the control is shown and its context is active.
  virtual void PerformClick();

  engine::RectTransform* GetRectTransform() const { return _rectTransform.TryGet(); }
  engine::Button* GetButton() const;
  int CompareTo(const TirelControlItem& other) const;
  // Whether the interface's selection is on this item's object, as it last looked.
  bool IsSelected() const { return _selected; }
  // Stops the pop and puts the scale back at rest.
  void CheckAndResetScale();

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine ScaleAnimation(double duration);

  engine::Handle<engine::Button> _button;
  engine::Handle<engine::RectTransform> _rectTransform;
  bool _selected = false;
};

// A control item whose action tells DownEvent when it goes down and UpEvent when it comes up, instead of clicking,
// for controls that are held.
class TirelGenericControlItem : public TirelControlItem {
 public:
  engine::Event<> DownEvent;
  engine::Event<> UpEvent;

  static void Describe(engine::TypeBuilder<TirelGenericControlItem>& type);

  void PerformClick() override;
  // Bound as a callback by its address, which takes a method that is not const.
  void PerformUpEvent();  // NOLINT(readability-make-member-function-const)
};

// Binds an action to callback while its context is active: a shortcut of a screen, such as going back. It can be
// made to answer only while a given control item is selected, and switched off from outside.
class TirelHotkeyItem : public engine::Component {
 public:
  std::string targetContext;
  engine::Event<> callback;
  int inputAction = 0;
  engine::Handle<TirelControlItem> followEnableOnSelect;

  static void Describe(engine::TypeBuilder<TirelHotkeyItem>& type);

  void DoCallback();
  void SetAdditionalState(bool state) { _additionalState = state; }
  void enableOnSelect() { _isEnabled = true; }
  void disableOnDeselect() { _isEnabled = false; }
  bool IsEnabled() const { return _isEnabled; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool _isEnabled = true;
  bool _additionalState = true;
  engine::Connection _onSelect;
  engine::Connection _onDeselect;
};

// Hands the scroll view on its object to a context, which then scrolls it by the scroll axis and keeps the current
// item in view. With no context named it serves the screen's, as a control item does.
class TirelScrollRectItem : public engine::Component {
 public:
  std::string targetContext;

  static void Describe(engine::TypeBuilder<TirelScrollRectItem>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::ScrollView> _scrollRect;
};

// An input prompt beside a control item, such as the picture of the button that presses it, shown only while the
// item is selected; it can also be shown or hidden from outside.
class TirelButtonIcon : public engine::Component {
 public:
  engine::Asset<engine::Picture> xboxIcon;
  engine::Asset<engine::Picture> switchIcon;
  engine::Asset<engine::Picture> playstationIcon;
  engine::Handle<TirelControlItem> followVisibilityOnSelect;
  bool setNativeSize = false;

  static void Describe(engine::TypeBuilder<TirelButtonIcon>& type);

  void SetAdditionalState(bool state);
  void CheckAdditionalState();
  void showOnSelect();
  void hideOnDeselect();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool _additionalState = true;
  engine::Handle<engine::Image> _image;
  engine::Connection _onSelect;
  engine::Connection _onDeselect;
};

// The pictures of a pressed prompt for each family of gamepads; it leaves its button looking as it is.
class TirelButtonIconPressed : public engine::Component {
 public:
  engine::Asset<engine::Picture> xboxIcon;
  engine::Asset<engine::Picture> switchIcon;
  engine::Asset<engine::Picture> playstationIcon;

  static void Describe(engine::TypeBuilder<TirelButtonIconPressed>& type);

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Button> _button;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace input

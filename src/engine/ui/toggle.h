#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "engine/world/event.h"

namespace engine {

class ToggleGroup;

// A switch that is on or off: a click or a submit flips it, and its mark shows while it is on. In a group, turning
// one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  bool IsOn = false;
  // Shown while on.
  Handle<Graphic> Checkmark;
  Handle<ToggleGroup> Group;
  Event<bool> OnValueChanged;

  static void Describe(TypeBuilder<Toggle>& type);

  // Sets the switch, telling the listeners when it changes. Turning off the one toggle that is on in a group that
  // needs one on is refused.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // Flips it as the player would; nothing happens while it is not interactable.
  void Flip();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowMark() const;
  void JoinGroup();

  Handle<ToggleGroup> _joined;
};

// Toggles of which at most one is on; unless it allows none, one of them is on once it has started.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff = false;

  static void Describe(TypeBuilder<ToggleGroup>& type);

  // Its live toggles, in the order they joined.
  std::vector<Toggle*> Toggles() const;
  // The first one that is on, or nullptr.
  Toggle* ActiveToggle() const;
  bool AnyOn() const { return ActiveToggle() != nullptr; }
  // Turns every toggle off, even where none is allowed, as when a screen is reset.
  void SetAllOff();

 protected:
  void Update() override;

 private:
  friend class Toggle;
  void Join(Toggle& toggle);
  void Leave(const Toggle& toggle);
  void TurnOthersOff(const Toggle& on, bool notify) const;

  std::vector<Handle<Toggle>> _toggles;
  bool _checked = false;
};

}  // namespace engine

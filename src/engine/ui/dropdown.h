#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/world/event.h"
#include "engine/world/messenger.h"

namespace engine {

// A choice of one among options shown as text. Pressed or submitted, it opens a list over everything else, built
// from its template: a hidden child that holds, somewhere inside, one item with a Toggle, copied for each option,
// one under the other. The list closes when an option is chosen, on cancel, and on a press outside it; keys and a
// gamepad move through its items. The template's item is not stretched vertically, and the parent of the items is
// anchored at its top, as a scroll view's content is.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  std::vector<std::string> Options;
  int Value = 0;
  Handle<RectTransform> Template;
  // Shows the chosen option.
  Handle<Label> CaptionText;
  // The label of the template's item.
  Handle<Label> ItemText;
  Event<int> OnValueChanged;

  static void Describe(TypeBuilder<Dropdown>& type);

  // Chooses an option, kept within the options, telling the listeners when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void SetOptions(std::vector<std::string> options);
  void Show();
  void Hide();
  bool IsExpanded() const { return _layer.IsAlive(); }
  // The items of the open list, one for each option.
  std::vector<Object*> Items() const;

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
  void OnCancel() override { Hide(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(int value, bool notify);
  void ShowCaption();
  void Choose(int index);

  Handle<Object> _layer;
  std::vector<Handle<Object>> _items;
  std::vector<Connection> _itemListeners;
  std::string _caption;
  bool _captionShown = false;
};

// Closes an open dropdown list: on a press, for the screen-wide blocker behind the list, or on cancel, for the list.
class DropdownCloser : public Component, public IPointerDownHandler, public ICancelHandler {
 public:
  Handle<Dropdown> Owner;
  bool OnPress = false;

  static void Describe(TypeBuilder<DropdownCloser>& /*type*/) {}

  void OnPointerDown(const PointerEvent& event) override;
  void OnCancel() override;
};

}  // namespace engine

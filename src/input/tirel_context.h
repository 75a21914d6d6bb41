#pragma once

#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/world/handle.h"
#include "input/context_settings.h"
#include "input/tirel_event_manager.h"

namespace input {

class TirelControlItem;
class TirelHotkeyItem;

// A named group of navigable controls: the control items of one screen, panel or sub-panel in the order of their
// order indexes, the hotkeys that act only while the group is active, and at most one scroll view that the scroll
// axis moves. While it is active its controls follow the explicit links built between them and it keeps a current
// item; while it is inactive its controls do not navigate at all, so the arrows and the stick cannot reach a screen
// that lies under another.
//
// The current item is the item that holds the interface's selection. When the selection is elsewhere the context
// remembers its current item, and the context that the player is working in (the manager says which) gives the
// selection back to it, or to the nearest item that can take it when it has gone: the selection is never lost while a
// context is open.
class TirelContext {
 public:
  TirelContext(TirelEventManager& events, std::string name, int defaultSelectedIndex, bool isActivatedContext,
               bool isButtonsControlled, bool clickOnSelect, bool doNotDestroyOnClear, int upInputAction,
               int downInputAction);
  TirelContext(TirelEventManager& events, const ContextStruct& settings);
  TirelContext(const TirelContext&) = delete;
  TirelContext& operator=(const TirelContext&) = delete;

  const std::string& Name() const { return _name; }
  bool IsActive() const { return _isActive; }
  bool IsActivatedContext() const { return _isActivatedContext; }
  bool ClickOnSelect() const { return _clickOnSelect; }
  bool IsButtonsControlled() const { return _isButtonsControlled; }
  bool DoNotDestroyOnClear() const { return _doNotDestroyOnClear; }
  int UpInputAction() const { return _upInputAction; }
  int DownInputAction() const { return _downInputAction; }
  // A position in the items, lowest order index first; outside them means that there is no current item.
  int CurrentSelectedIndex() const { return _currentIndex; }
  void SetCurrentSelectedIndex(int index);
  int GetSelectedOrderIndex() const { return _currentSelectedOrderIndex; }
  int IndexOfControlItem(const TirelControlItem* item) const;
  // The current item, or nullptr.
  TirelControlItem* CurrentItem() const;
  std::vector<TirelControlItem*> Items() const;
  std::size_t HotkeyCount() const { return _contextHotkeys.size(); }
  engine::ScrollView* ScrollRect() const { return _scrollRect.TryGet(); }

  // ---- Membership
  // An item is held once; equal order indexes keep the order in which their items came.
  void AddItem(TirelControlItem* item);
  void RemoveItem(TirelControlItem* item, bool selectNew = false);
  bool HoldsItem(const TirelControlItem* item) const;
  void AddHotkey(TirelHotkeyItem* hotkey);
  void RemoveHotkey(TirelHotkeyItem* hotkey);
  void SetScrollRect(engine::ScrollView* scrollRect);
  // Drops destroyed items and hotkeys, leaving their subscriptions as they are.
  void CheckForNullItems();

  // ---- Selection and activation
  void Activate(SelectOnSwitch select, int indexToSelect = 0);
  void Deactivate();
  // Every item of the order index is selected in turn; the last stays current.
  void SelectItem(int itemOrderIndex);
  // The first item of the order index becomes current without being selected.
  void ForceSetNewSelectedOrderIndex(int orderIndex);
  // Clicks the current item's button.
  void SelectCurrentIndex() const;
  // The per-frame upkeep of an active context. The context the player is working in restores the selection to its
  // current item; the others only follow it.
  void Update(bool restoreSelection = true);
  void FindAndKeepCurrentSelectedIndex();
  void UpdateLastLectedItem() { FindAndKeepCurrentSelectedIndex(); }
  // Brings the current item into view in the scroll view.
  void AlignToCurrentItem();

  // ---- Scrolling, while active
  void UpdateVerticalScroll(float axisValue) { UpdateScroll(0, axisValue); }
  void UpdateHorizontalScroll(float axisValue) { UpdateScroll(axisValue, 0); }
  void UpdateScroll(float horizontal, float vertical);

  // ---- Links, between order indexes
  void BuildVerticalNavigation(int fromOrderIndex, int toOrderIndex, TirelNavigationConnection connection);
  void BuildHorizontalNavigation(int fromOrderIndex, int toOrderIndex, TirelNavigationConnection connection);
  // Explicit leaves a control with no links at all in the interface's own navigation by place, among the controls
  // that can be reached.
  void ChangeNavigationMode(engine::NavigationMode mode);

  // While false, as in pointer mode, the context keeps its current item but leaves the interface's selection alone.
  void SetSelectsInInterface(bool selects) { _selectsInInterface = selects; }

  // Takes back every subscription, unless the context is kept through clearing.
  void Destroy();

  // Whether an item's control can take the selection now.
  static bool CanTakeSelection(const TirelControlItem& item);
  // Gives an item's control the selection, bringing it into view; false when it cannot take it.
  static bool SelectControl(TirelControlItem& item);

 private:
  void BuildNavigation(int fromOrderIndex, int toOrderIndex, TirelNavigationConnection connection, bool vertical);
  void Subscribe(TirelControlItem& item);
  void Unsubscribe(TirelControlItem& item);
  void SortItems();
  // Explicit for a control with links of its own; one with none goes by its place, so that it is no dead end.
  static void SetMode(engine::Selectable& control, engine::NavigationMode mode);
  // Where the selection should go back to when the current item cannot take it: the first item at or after the
  // remembered position that can, else the nearest before it; or -1.
  int NearestUsable(int from) const;

  TirelEventManager& _events;
  std::vector<engine::Handle<TirelControlItem>> _contextItems;
  std::vector<engine::Handle<TirelHotkeyItem>> _contextHotkeys;
  std::string _name;
  int _currentIndex = -1;
  int _currentSelectedOrderIndex = -1;
  int _defaultSelectedIndex = 0;
  bool _isButtonsControlled = false;
  bool _isActive = false;
  bool _isActivatedContext = false;
  bool _clickOnSelect = false;
  bool _doNotDestroyOnClear = false;
  int _upInputAction = 0;
  int _downInputAction = 0;
  engine::Handle<engine::ScrollView> _scrollRect;
  bool _scrollSubscribed = false;
  int _lastSelectedIndex = -1;
  // The current item as last known, so that it is followed when items before it come and go.
  engine::Handle<TirelControlItem> _current;
  // A new item is placed by the layout at the end of the frame; the alignment is made again after it.
  bool _alignAgain = false;
  bool _selectsInInterface = true;
};

}  // namespace input

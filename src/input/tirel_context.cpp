/*
 * Holds the controls and hotkeys of one screen or panel, keeps track of which control is current,
 * and links the controls for navigation. Items are kept sorted by orderIndex, and their input
 * actions are subscribed with the shared event manager on entry and unsubscribed on removal or in
 * Destroy. The current item is stored three ways, as a position, a handle and an order index, so
 * that it can be found again after the list changes. Activate opens the controls to navigation and
 * picks an item, Update then follows the interface's selection, and Deactivate closes the controls
 * again.
 */
#include "input/tirel_context.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "input/control_items.h"
#include "input/input_action_ids.h"

namespace input {
namespace {

// How far the scroll axis, held all the way for a second, moves the content: in canvas units.
constexpr float kScrollSpeed = 3000;

// Liveness is tested first, since the second test goes through the handle. An item can be marked
// destroyed while its handle still resolves.
bool IsGone(const engine::Handle<TirelControlItem>& item) { return !item.IsAlive() || item->IsDestroyed(); }
bool IsGone(const engine::Handle<TirelHotkeyItem>& hotkey) { return !hotkey.IsAlive() || hotkey->IsDestroyed(); }

// Null for an item that has gone as well as for one whose object has no Selectable, so callers
// need a single test.
engine::Selectable* ControlOf(const engine::Handle<TirelControlItem>& item) {
  return IsGone(item) ? nullptr : item->GetObject().GetComponent<engine::Selectable>();
}

}  // namespace

TirelContext::TirelContext(TirelEventManager& events, std::string name, int defaultSelectedIndex,
                           bool isActivatedContext, bool isButtonsControlled, bool clickOnSelect,
                           bool doNotDestroyOnClear, int upInputAction, int downInputAction)
    : _events(events),
      _name(std::move(name)),
      _defaultSelectedIndex(defaultSelectedIndex),
      _isButtonsControlled(isButtonsControlled),
      _isActivatedContext(isActivatedContext),
      _clickOnSelect(clickOnSelect),
      _doNotDestroyOnClear(doNotDestroyOnClear),
      _upInputAction(upInputAction),
      _downInputAction(downInputAction) {
  // The list is still empty here, so the index falls outside it: the number is kept as both
  // position and order index, and the handle stays empty until an item is chosen.
  SetCurrentSelectedIndex(defaultSelectedIndex);
}

TirelContext::TirelContext(TirelEventManager& events, const ContextStruct& settings)
    : TirelContext(events, settings.contextName, settings.defaultSelectedItemIndex, settings.isActivatedContext,
                   settings.isButtonsControlled, settings.clickOnSelect, settings.doNotDestroyOnClear,
                   settings.upInputAction, settings.downInputAction) {}

void TirelContext::SetCurrentSelectedIndex(int index) {
  // The three records of the current item change together here. With order indices 10, 20 and 30,
  // index 1 stores the second item and order index 20; index 5 is outside, so it stores an empty
  // handle and 5 for both numbers.
  _currentIndex = index;
  const bool inside = index >= 0 && index < static_cast<int>(_contextItems.size());
  _current = inside ? _contextItems[static_cast<std::size_t>(index)] : engine::Handle<TirelControlItem>();
  _currentSelectedOrderIndex = inside && _current ? _current->orderIndex : index;
}

int TirelContext::IndexOfControlItem(const TirelControlItem* item) const {
  for (std::size_t i = 0; i < _contextItems.size(); ++i) {
    // A dead handle gives null too, so without the null test a search for null would match the
    // first dead entry.
    if (_contextItems[i].TryGet() == item && item != nullptr) return static_cast<int>(i);
  }
  return -1;
}

TirelControlItem* TirelContext::CurrentItem() const {
  // The position decides here, not the stored handle, so an item that has moved into the place of
  // a removed one counts as current.
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_contextItems.size())) return nullptr;
  const engine::Handle<TirelControlItem>& item = _contextItems[static_cast<std::size_t>(_currentIndex)];
  return IsGone(item) ? nullptr : item.TryGet();
}

std::vector<TirelControlItem*> TirelContext::Items() const {
  std::vector<TirelControlItem*> items;
  for (const auto& item : _contextItems) {
    if (!IsGone(item)) items.push_back(item.TryGet());
  }
  return items;
}

bool TirelContext::HoldsItem(const TirelControlItem* item) const { return IndexOfControlItem(item) >= 0; }

// ---- Membership

void TirelContext::Subscribe(TirelControlItem& item) {
  // Action numbers of zero or less mean that the item has no button of its own. Generic items also
  // hear the release of the button.
  if (item.inputAction <= 0) return;
  _events.SubscribeToButton(item.inputAction, Callback<>(&item, &TirelControlItem::PerformClick));
  if (auto* generic = dynamic_cast<TirelGenericControlItem*>(&item)) {
    _events.SubscribeToButtonUp(item.inputAction, Callback<>(generic, &TirelGenericControlItem::PerformUpEvent));
  }
}

void TirelContext::Unsubscribe(TirelControlItem& item) {
  // The action number is read again here, so it must not change while the item is in the context,
  // or the removal would be asked for under another number.
  if (item.inputAction <= 0) return;
  _events.UnsubscribeFromButton(item.inputAction, Callback<>(&item, &TirelControlItem::PerformClick));
  if (auto* generic = dynamic_cast<TirelGenericControlItem*>(&item)) {
    _events.UnsubscribeFromButtonUp(item.inputAction, Callback<>(generic, &TirelGenericControlItem::PerformUpEvent));
  }
}

void TirelContext::SortItems() {
  // The sort is stable, so items with equal order indices stay in the order they were added. Items
  // that have gone count as 0 and are not dereferenced.
  std::ranges::stable_sort(_contextItems, [](const auto& a, const auto& b) {
    const int left = IsGone(a) ? 0 : a->orderIndex;
    const int right = IsGone(b) ? 0 : b->orderIndex;
    return left < right;
  });
  // The current item stays current wherever the sort put it.
  if (const int moved = IndexOfControlItem(_current.TryGet()); moved >= 0) _currentIndex = moved;
}

void TirelContext::AddItem(TirelControlItem* item) {
  if (item == nullptr || item->IsDestroyed() || HoldsItem(item)) return;
  _contextItems.emplace_back(item);
  Subscribe(*item);
  SortItems();
  // A control of a closed context cannot be reached from the screen the player is on.
  if (engine::Selectable* control = item->GetObject().GetComponent<engine::Selectable>()) {
    // Links are usually absent at this point, in which case SetMode turns Explicit into Automatic
    // until BuildNavigation sets them.
    SetMode(*control, _isActive ? engine::NavigationMode::Explicit : engine::NavigationMode::None);
  }
}

void TirelContext::RemoveItem(TirelControlItem* item, bool selectNew) {
  const int position = IndexOfControlItem(item);
  // A position found also proves that item is not null, since the search does not match null.
  if (position < 0) return;
  const bool wasCurrent = position == _currentIndex;
  _contextItems.erase(_contextItems.begin() + position);
  Unsubscribe(*item);
  if (wasCurrent) {
    // The position and order index keep their values, so without selectNew the position now names
    // whichever item moved into the gap.
    _current.Reset();
  } else if (const int moved = IndexOfControlItem(_current.TryGet()); moved >= 0) {
    _currentIndex = moved;
  }
  if (!selectNew) return;
  // The selection goes to the item before the one taken out, or stays where it was when another was taken out.
  SetCurrentSelectedIndex(wasCurrent ? std::max(0, position - 1) : std::max(0, _currentIndex));
  if (TirelControlItem* current = CurrentItem(); current != nullptr && ControlOf(current) != nullptr) {
    SelectControl(*current);
  }
}

void TirelContext::AddHotkey(TirelHotkeyItem* hotkey) {
  // The same hotkey is taken once, so one press does not call it twice through this context.
  if (hotkey == nullptr || std::ranges::find(_contextHotkeys, engine::Handle(hotkey)) != _contextHotkeys.end()) return;
  _contextHotkeys.emplace_back(hotkey);
  _events.SubscribeToButton(hotkey->inputAction, Callback<>(hotkey, &TirelHotkeyItem::DoCallback));
}

void TirelContext::RemoveHotkey(TirelHotkeyItem* hotkey) {
  const auto found = std::ranges::find(_contextHotkeys, engine::Handle(hotkey));
  if (hotkey == nullptr || found == _contextHotkeys.end()) return;
  _contextHotkeys.erase(found);
  _events.UnsubscribeFromButton(hotkey->inputAction, Callback<>(hotkey, &TirelHotkeyItem::DoCallback));
}

void TirelContext::SetScrollRect(engine::ScrollView* scrollRect) {
  _scrollRect = scrollRect;
  if (scrollRect != nullptr) scrollRect->Movement = engine::ScrollMovement::Clamped;
  // The axis is subscribed once, and later calls just exchange the view. A null view leaves the
  // subscription in place, and UpdateScroll then returns early.
  if (_scrollSubscribed) return;
  _scrollSubscribed = true;
  _events.SubscribeToAxis(InputActionIds::ScrollVertical, Callback<float>(this, &TirelContext::UpdateVerticalScroll));
}

void TirelContext::CheckForNullItems() {
  std::erase_if(_contextItems, [](const auto& item) { return IsGone(item); });
  std::erase_if(_contextHotkeys, [](const auto& hotkey) { return IsGone(hotkey); });
  // Removing entries shifts positions, so the current one is looked up again. If the current item
  // was among those removed, the position keeps its number.
  if (const int moved = IndexOfControlItem(_current.TryGet()); moved >= 0) _currentIndex = moved;
}

// ---- Selection and activation

bool TirelContext::CanTakeSelection(const TirelControlItem& item) {
  if (item.IsDestroyed() || !item.GetObject().IsActiveInHierarchy()) return false;
  const auto* control = item.GetObject().GetComponent<engine::Selectable>();
  return control == nullptr || control->IsInteractable();
}

bool TirelContext::SelectControl(TirelControlItem& item) {
  if (!CanTakeSelection(item)) return false;
  engine::Object& object = item.GetObject();
  if (auto* control = object.GetComponent<engine::Selectable>()) {
    control->Select();
  } else {
    engine::UiSystem::Of(object.GetWorld()).SetSelected(&object);
  }
  // The answer comes from the interface itself, so it is false if the selection did not end up on
  // this object.
  return engine::UiSystem::Of(object.GetWorld()).Selected() == &object;
}

void TirelContext::Activate(SelectOnSwitch select, int indexToSelect) {
  const std::size_t held = _contextItems.size();
  // Runs before the choice below, which dereferences items without testing them.
  CheckForNullItems();
  // A screen destroyed in the frame it was asked for has no item left to select, and that is no fault.
  const bool allGone = held > 0 && _contextItems.empty();
  _isActive = true;
  ChangeNavigationMode(engine::NavigationMode::Explicit);
  switch (select) {
    case SelectOnSwitch::Nothing:
      // The current position is left alone, so a later activation with Last can still return to
      // it.
      engine::UiSystem::Of(_events.GetWorld()).SetSelected(nullptr);
      return;
    case SelectOnSwitch::Default:
      SetCurrentSelectedIndex(_defaultSelectedIndex);
      break;
    case SelectOnSwitch::Last:
      // The search goes by order index because positions shift: an item with order 30 that was at
      // position 2 is found at 1 after an earlier item left. If none matches, the current position
      // stands.
      if (_currentSelectedOrderIndex >= 0) {
        for (std::size_t i = 0; i < _contextItems.size(); ++i) {
          if (_contextItems[i]->orderIndex == _currentSelectedOrderIndex) {
            SetCurrentSelectedIndex(static_cast<int>(i));
            break;
          }
        }
      }
      break;
    case SelectOnSwitch::Specify:
      SetCurrentSelectedIndex(indexToSelect);
      break;
    default:
      engine::LogError("Wrong select param");
      break;
  }
  TirelControlItem* current = CurrentItem();
  if (current == nullptr) {
    if (allGone) {
      engine::LogDebug("The items of context '{}' have gone", _name);
    } else {
      engine::LogError("Can't find item with index {} in context '{}'", _currentIndex, _name);
    }
    return;
  }
  if (_selectsInInterface && ControlOf(current) != nullptr) SelectControl(*current);
  if (_scrollRect) {
    AlignToCurrentItem();
    // The view is aligned now and once more in the next Update.
    _alignAgain = true;
  }
}

void TirelContext::Deactivate() {
  // The controls can no longer be reached by navigation, but the current item stays recorded and
  // the interface's selection is not cleared.
  ChangeNavigationMode(engine::NavigationMode::None);
  _isActive = false;
}

void TirelContext::SelectItem(int itemOrderIndex) {
  for (std::size_t i = 0; i < _contextItems.size(); ++i) {
    // The loop runs on after a match, so among items with the same order index the last one ends
    // up current.
    if (IsGone(_contextItems[i]) || _contextItems[i]->orderIndex != itemOrderIndex) continue;
    SetCurrentSelectedIndex(static_cast<int>(i));
    if (_selectsInInterface) SelectControl(*_contextItems[i]);
  }
}

// Moves the context's own record without touching the interface. The first match wins and an
// unknown order index changes nothing. In an active context the next Update goes back to the item
// the interface has selected, if it belongs to this context.
void TirelContext::ForceSetNewSelectedOrderIndex(int orderIndex) {
  for (std::size_t i = 0; i < _contextItems.size(); ++i) {
    if (!IsGone(_contextItems[i]) && _contextItems[i]->orderIndex == orderIndex) {
      SetCurrentSelectedIndex(static_cast<int>(i));
      return;
    }
  }
}

void TirelContext::SelectCurrentIndex() const {
  TirelControlItem* current = CurrentItem();
  if (current == nullptr || !current->GetObject().IsActiveInHierarchy()) return;
  // Presses the current item by invoking its button's click directly; an item without a button
  // does nothing.
  if (engine::Button* button = current->GetButton()) button->OnClick.Invoke();
}

void TirelContext::FindAndKeepCurrentSelectedIndex() {
  TirelControlItem* before = _current.TryGet();
  // Entries that have gone are dropped first, as the loop below dereferences what is left.
  std::erase_if(_contextItems, [](const auto& item) { return IsGone(item); });
  const engine::Object* selected = engine::UiSystem::Of(_events.GetWorld()).Selected();
  for (std::size_t i = 0; i < _contextItems.size(); ++i) {
    if (&_contextItems[i]->GetObject() == selected) {
      SetCurrentSelectedIndex(static_cast<int>(i));
      return;
    }
  }
  // The selection is elsewhere: the current item stays current. One that has gone leaves its place to the item
  // that moved into it, and its order index for a later return.
  if (before != nullptr && !before->IsDestroyed()) {
    if (const int moved = IndexOfControlItem(before); moved >= 0) _currentIndex = moved;
  } else {
    _current.Reset();
  }
}

// Looks forward to the end first and then backward, so a later item wins over a closer earlier
// one. From position 2 of 5 with only 1 and 4 usable, the answer is 4; with only 0 usable it is 0.
// A start outside the list is brought into range, and -1 means that none is usable. Dead handles
// must have been removed before the call.
int TirelContext::NearestUsable(int from) const {
  const int count = static_cast<int>(_contextItems.size());
  for (int i = std::max(0, from); i < count; ++i) {
    if (CanTakeSelection(*_contextItems[static_cast<std::size_t>(i)])) return i;
  }
  for (int i = std::min(std::max(0, from), count - 1); i >= 0; --i) {
    if (CanTakeSelection(*_contextItems[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

void TirelContext::Update(bool restoreSelection) {
  if (!_isActive) return;
  // Has to be read before the next call, which may move the position; the alignment below compares
  // the two.
  _lastSelectedIndex = _currentIndex;
  FindAndKeepCurrentSelectedIndex();
  if (restoreSelection && !_contextItems.empty()) {
    const TirelControlItem* current = CurrentItem();
    if (current == nullptr || !CanTakeSelection(*current)) {
      if (const int nearest = NearestUsable(_lastSelectedIndex); nearest >= 0) SetCurrentSelectedIndex(nearest);
    }
    TirelControlItem* now = CurrentItem();
    const engine::Object* selected = engine::UiSystem::Of(_events.GetWorld()).Selected();
    // If the current item at position 1 has gone, the one that was at 2 now stands there and is
    // selected here. The next Update finds it selected and stores its handle.
    if (now != nullptr && &now->GetObject() != selected) SelectControl(*now);
  }
  if (_scrollRect && (_alignAgain || (_lastSelectedIndex != _currentIndex && _currentIndex >= 0))) {
    _alignAgain = false;
    AlignToCurrentItem();
  }
}

void TirelContext::AlignToCurrentItem() {
  engine::ScrollView* scroll = _scrollRect.TryGet();
  const TirelControlItem* current = CurrentItem();
  if (scroll == nullptr || current == nullptr || current->GetRectTransform() == nullptr) return;
  scroll->BringIntoView(*current->GetRectTransform());
}

// ---- Scrolling

void TirelContext::UpdateScroll(float horizontal, float vertical) {
  engine::ScrollView* scroll = _scrollRect.TryGet();
  if (!_isActive || scroll == nullptr || (horizontal == 0 && vertical == 0)) return;
  const engine::RectTransform* content = scroll->Content.TryGet();
  const float height = content != nullptr ? content->Size().Y : 0;
  // An empty content cannot be scrolled, and its height would be the divisor below.
  if (height <= 0) return;
  // For a content 6000 high the factor is 0.5, so a frame of 0.02 seconds with the axis at 1 moves
  // the normalized position by 0.01. The clamp keeps it between 0 and 1.
  const float factor = kScrollSpeed / height;
  const auto step = static_cast<float>(_events.GetWorld().RealDeltaTime());
  const engine::Vec2 position = scroll->NormalizedPosition();
  // The one factor, from the content's height, serves both axes.
  scroll->SetNormalizedPosition({std::clamp(position.X + factor * (step * horizontal), 0.0F, 1.0F),
                                 std::clamp(position.Y + factor * (step * vertical), 0.0F, 1.0F)});
}

// ---- Links

void TirelContext::BuildVerticalNavigation(int fromOrderIndex, int toOrderIndex, TirelNavigationConnection connection) {
  BuildNavigation(fromOrderIndex, toOrderIndex, connection, true);
}

void TirelContext::BuildHorizontalNavigation(int fromOrderIndex, int toOrderIndex,
                                             TirelNavigationConnection connection) {
  BuildNavigation(fromOrderIndex, toOrderIndex, connection, false);
}

void TirelContext::BuildNavigation(int fromOrderIndex, int toOrderIndex, TirelNavigationConnection connection,
                                   bool vertical) {
  // These two return references to the link fields, so the code below serves both directions by
  // assigning through them.
  const auto back = [vertical](engine::Selectable& control) -> engine::Handle<engine::Selectable>& {
    return vertical ? control.SelectOnUp : control.SelectOnLeft;
  };
  const auto on = [vertical](engine::Selectable& control) -> engine::Handle<engine::Selectable>& {
    return vertical ? control.SelectOnDown : control.SelectOnRight;
  };
  const std::size_t count = _contextItems.size();
  if (connection == TirelNavigationConnection::All) {
    for (std::size_t i = 0; i < count; ++i) {
      engine::Selectable* control = ControlOf(_contextItems[i]);
      if (control == nullptr) continue;
      const int order = _contextItems[i]->orderIndex;
      if (order < fromOrderIndex || order > toOrderIndex) continue;
      // Neighbours are taken by place in the sorted list, so gaps in the order indices do not
      // matter. For a range of 1 to 3 the item with order 1 gets no link back and the one with 3
      // no link on, even if the list continues; old links at the ends are cleared.
      back(*control) = i > 0 && order > fromOrderIndex ? ControlOf(_contextItems[i - 1]) : nullptr;
      on(*control) = i + 1 < count && order < toOrderIndex ? ControlOf(_contextItems[i + 1]) : nullptr;
    }
    // New links can turn an Automatic control Explicit, so the mode is set again. In a closed
    // context it must stay None until Activate.
    if (_isActive) ChangeNavigationMode(engine::NavigationMode::Explicit);
    return;
  }
  if (fromOrderIndex == toOrderIndex) return;
  engine::Selectable* from = nullptr;
  engine::Selectable* to = nullptr;
  for (const auto& item : _contextItems) {
    if (IsGone(item)) continue;
    if (item->orderIndex == fromOrderIndex) {
      from = ControlOf(item);
    } else if (item->orderIndex == toOrderIndex) {
      to = ControlOf(item);
    }
  }
  if (from == nullptr || to == nullptr) return;
  // FromTo sets the forward link of the first control and ToFrom the backward link of the second;
  // Both sets the two.
  if (connection == TirelNavigationConnection::Both || connection == TirelNavigationConnection::FromTo) {
    on(*from) = to;
  }
  if (connection == TirelNavigationConnection::Both || connection == TirelNavigationConnection::ToFrom) {
    back(*to) = from;
  }
  if (_isActive) ChangeNavigationMode(engine::NavigationMode::Explicit);
}

void TirelContext::ChangeNavigationMode(engine::NavigationMode mode) {
  for (const auto& item : _contextItems) {
    if (engine::Selectable* control = ControlOf(item)) SetMode(*control, mode);
  }
}

void TirelContext::SetMode(engine::Selectable& control, engine::NavigationMode mode) {
  // A control that no link was built for would be a dead end: it goes by its place on the screen instead, among
  // the controls that can be reached, which are those of the active contexts.
  const bool linked = control.SelectOnUp || control.SelectOnDown || control.SelectOnLeft || control.SelectOnRight;
  // None goes through unchanged, linked or not.
  control.Navigation = mode == engine::NavigationMode::Explicit && !linked ? engine::NavigationMode::Automatic : mode;
}

// ---- Teardown

void TirelContext::Destroy() {
  // Returns before anything is undone, so a context marked this way keeps its subscriptions and
  // stays usable.
  if (_doNotDestroyOnClear) return;
  if (_scrollSubscribed) {
    _events.UnsubscribeFromAxis(InputActionIds::ScrollVertical,
                                Callback<float>(this, &TirelContext::UpdateVerticalScroll));
    _scrollSubscribed = false;
  }
  for (const auto& item : _contextItems) {
    // Unsubscribing reads the item's action number, which is possible only while the item exists.
    if (!IsGone(item)) Unsubscribe(*item);
  }
  for (const auto& hotkey : _contextHotkeys) {
    if (!IsGone(hotkey)) {
      _events.UnsubscribeFromButton(hotkey->inputAction, Callback<>(hotkey.TryGet(), &TirelHotkeyItem::DoCallback));
    }
  }
}

}  // namespace input

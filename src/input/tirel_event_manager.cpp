/*
 * Turns the input of each action into calls to subscribers. The constructor registers for every
 * action, so OnInputUpdate receives the data and passes it to Dispatch, which looks the action id
 * up in one of three maps: presses, releases or axes. The public subscribe and unsubscribe calls
 * change the same maps through shared templates, which is why Dispatch has to cope with lists that
 * change while it runs.
 */
#include "input/tirel_event_manager.h"

#include <algorithm>

namespace input {

TirelEventManager::TirelEventManager(engine::World& world)
    : _world(world),
      _player(&InputPackage::Player(world)),
      _registration(InputPackage::EveryAction(world, [this](const InputActionData& data) { OnInputUpdate(data); })) {}

engine::InputPlayer& TirelEventManager::player() const { return *_player; }

template <class... Args>
void TirelEventManager::Subscribe(Lists<Args...>& lists, int actionId, Callback<Args...> callback) {
  // The id is drawn from one counter for all three maps, so the same callback subscribed twice
  // still gives two entries that Dispatch can tell apart.
  lists[actionId].push_back({++_lastId, std::move(callback)});
}

template <class... Args>
void TirelEventManager::Unsubscribe(Lists<Args...>& lists, int actionId, const Callback<Args...>& callback) {
  const auto list = lists.find(actionId);
  if (list == lists.end()) return;
  auto& entries = list->second;
  // Removes the first equal entry only. The list stays in the map even when it becomes empty, and
  // both Dispatch and OnInputUpdate depend on that.
  const auto found = std::ranges::find(entries, callback, &Entry<Args...>::Call);
  if (found != entries.end()) entries.erase(found);
}

template <class... Args>
void TirelEventManager::Dispatch(const Lists<Args...>& lists, int actionId, Args... arguments) {
  const auto list = lists.find(actionId);
  if (list == lists.end()) return;
  // The entries as they were when the event came; each is called only while it is still subscribed.
  const std::vector<Entry<Args...>> entries = list->second;
  for (const Entry<Args...>& entry : entries) {
    // Looked up afresh for each entry because the previous callback may have changed the list.
    // With ids 1, 2 and 3, if 1 takes back 2, the copy still holds 2 but the list does not, so
    // only 3 follows.
    const auto& now = lists.find(actionId)->second;
    const bool stillThere = std::ranges::any_of(now, [&](const Entry<Args...>& each) { return each.Id == entry.Id; });
    if (stillThere) entry.Call(arguments...);
  }
}

void TirelEventManager::SubscribeToButton(int actionId, Callback<> callback) {
  Subscribe(_buttonJustPressedTriggers, actionId, std::move(callback));
}

void TirelEventManager::UnsubscribeFromButton(int actionId, const Callback<>& callback) {
  Unsubscribe(_buttonJustPressedTriggers, actionId, callback);
}

void TirelEventManager::SubscribeToButtonUp(int actionId, Callback<> callback) {
  Subscribe(_buttonUpTriggers, actionId, std::move(callback));
}

void TirelEventManager::UnsubscribeFromButtonUp(int actionId, const Callback<>& callback) {
  Unsubscribe(_buttonUpTriggers, actionId, callback);
}

void TirelEventManager::SubscribeToAxis(int actionId, Callback<float> callback) {
  Subscribe(_axisTriggers, actionId, std::move(callback));
}

void TirelEventManager::UnsubscribeFromAxis(int actionId, const Callback<float>& callback) {
  Unsubscribe(_axisTriggers, actionId, callback);
}

std::size_t TirelEventManager::ButtonSubscriptionCount(int actionId) const {
  const auto list = _buttonJustPressedTriggers.find(actionId);
  return list != _buttonJustPressedTriggers.end() ? list->second.size() : 0;
}

void TirelEventManager::EnableGuiControl() {
  InputPackage::SetCategoryEnabled(_world, "Inventory", true);
  InputPackage::SetCategoryEnabled(_world, "Default", false);
}

void TirelEventManager::DisableGuiControl() {
  InputPackage::SetCategoryEnabled(_world, "Inventory", false);
  InputPackage::SetCategoryEnabled(_world, "Default", true);
}

void TirelEventManager::OnInputUpdate(const InputActionData& data) {
  if (data.ButtonDown) {
    if (!_buttonJustPressedTriggers.contains(data.ActionId)) return;
    Dispatch(_buttonJustPressedTriggers, data.ActionId);
  }
  if (data.ButtonUp) {
    if (!_buttonUpTriggers.contains(data.ActionId)) return;
    Dispatch(_buttonUpTriggers, data.ActionId);
  }
  // Axis callbacks come last and need no check beforehand, as Dispatch does nothing for an action
  // without a list.
  Dispatch(_axisTriggers, data.ActionId, data.Axis);
}

}  // namespace input

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/input_player.h"
#include "engine/world/messenger.h"
#include "input/event_trigger.h"
#include "input/input_package.h"

namespace engine {
class World;
}

namespace input {

// Where the navigation layer hears the player's input: it is called back for every action of player 0 every frame
// and hands each press, release and axis on to whoever subscribed to that action by its id (control items, hotkeys,
// scroll views). The input manager owns one and forwards its subscriptions here.
//
// Once an action has had a list of press callbacks, a press of it that finds no list ends that event's dispatch, as
// does a release without a release list; an empty list counts as one. A callback may subscribe or unsubscribe during a
// dispatch: one taken back is not called again, one added is first called by the next event.
class TirelEventManager {
 public:
  explicit TirelEventManager(engine::World& world);
  TirelEventManager(const TirelEventManager&) = delete;
  TirelEventManager& operator=(const TirelEventManager&) = delete;

  engine::InputPlayer& player() const;  // NOLINT(readability-identifier-naming): the framework's name
  engine::World& GetWorld() const { return _world; }

  // A callback subscribed twice is called twice and needs two unsubscriptions; taking back one that is not there
  // does nothing.
  void SubscribeToButton(int actionId, Callback<> callback);
  void UnsubscribeFromButton(int actionId, const Callback<>& callback);
  void SubscribeToButtonUp(int actionId, Callback<> callback);
  void UnsubscribeFromButtonUp(int actionId, const Callback<>& callback);
  void SubscribeToAxis(int actionId, Callback<float> callback);
  void UnsubscribeFromAxis(int actionId, const Callback<float>& callback);

  // How many press callbacks an action has.
  std::size_t ButtonSubscriptionCount(int actionId) const;

  // The "Inventory" maps in place of the "Default" ones, and back.
  void EnableGuiControl();
  void DisableGuiControl();

  // One action's input of one frame.
  void OnInputUpdate(const InputActionData& data);

 private:
  template <class... Args>
  struct Entry {
    std::uint64_t Id;
    Callback<Args...> Call;
  };
  template <class... Args>
  using Lists = std::map<int, std::vector<Entry<Args...>>>;

  template <class... Args>
  void Subscribe(Lists<Args...>& lists, int actionId, Callback<Args...> callback);
  template <class... Args>
  static void Unsubscribe(Lists<Args...>& lists, int actionId, const Callback<Args...>& callback);
  template <class... Args>
  static void Dispatch(const Lists<Args...>& lists, int actionId, Args... arguments);

  engine::World& _world;
  engine::InputPlayer* _player;
  Lists<> _buttonJustPressedTriggers;
  Lists<> _buttonUpTriggers;
  Lists<float> _axisTriggers;
  std::uint64_t _lastId = 0;
  engine::Connection _registration;
};

}  // namespace input

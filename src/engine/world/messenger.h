#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A named event of the messenger with its argument types, declared once for the whole program:
//   inline constexpr engine::Message<std::string, int> WriteAnswerInLog{"WriteAnswerInLog"};
// Broadcasting or listening with other arguments does not compile.
template <class... Args>
struct Message {
  std::string_view Name;
};

// Keeps one listener attached for as long as it exists; moving it moves the attachment.
class Connection {
 public:
  Connection() = default;
  Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
  ~Connection() { Disconnect(); }
  Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      _disconnect = std::exchange(other._disconnect, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsConnected() const { return static_cast<bool>(_disconnect); }
  void Disconnect() {
    if (auto disconnect = std::exchange(_disconnect, nullptr)) disconnect();
  }

 private:
  std::function<void()> _disconnect;
};

// Listeners of one kind of call, safe to add to and remove from while they are being called: a listener added
// during a call is first called by the next one, and one removed during a call is not called again.
template <class... Args>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  [[nodiscard]] Connection Add(std::function<void(Args...)> callback) {
    const std::uint64_t id = ++_state->LastId;
    _state->Listeners.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
    return Connection([weak = std::weak_ptr<State>(_state), id] {
      if (const auto state = weak.lock())
        std::erase_if(state->Listeners, [id](const Listener& l) { return l.Id == id; });
    });
  }

  void Clear() { _state->Listeners.clear(); }
  bool IsEmpty() const { return _state->Listeners.empty(); }
  std::size_t Count() const { return _state->Listeners.size(); }

  // Calls every listener in the order added. An exception ends the call and reaches the caller.
  template <class... CallArgs>
  void Call(CallArgs&&... arguments) const {
    const auto state = _state;
    const std::vector<Listener> listeners = state->Listeners;
    for (const Listener& listener : listeners) {
      const bool stillThere =
          std::ranges::any_of(state->Listeners, [&](const Listener& l) { return l.Id == listener.Id; });
      if (stillThere) (*listener.Callback)(arguments...);
    }
  }

 private:
  struct Listener {
    std::uint64_t Id;
    std::shared_ptr<std::function<void(Args...)>> Callback;
  };
  struct State {
    std::uint64_t LastId = 0;
    std::vector<Listener> Listeners;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

// The program-wide messenger of named events. Each name has one argument signature, checked when the name is
// first used; a broadcast that nobody hears does nothing.
class Messenger {
 public:
  Messenger() = default;
  Messenger(const Messenger&) = delete;
  Messenger& operator=(const Messenger&) = delete;

  template <class... Args>
  [[nodiscard]] Connection Listen(const Message<Args...>& message, std::function<void(const Args&...)> callback) {
    return Channel<Args...>(message.Name).Add(std::move(callback));
  }

  template <class... Args>
  void Broadcast(const Message<Args...>& message, const std::type_identity_t<Args>&... arguments) {
    const auto found = _channels.find(message.Name);
    if (found == _channels.end()) return;
    CheckSignature(found->second, message.Name, typeid(void(Args...)));
    const auto& list = *static_cast<const ListenerList<const Args&...>*>(found->second.List.get());
    list.Call(arguments...);
  }

  template <class... Args>
  std::size_t ListenerCount(const Message<Args...>& message) const {
    const auto found = _channels.find(message.Name);
    return found == _channels.end()
               ? 0
               : static_cast<const ListenerList<const Args&...>*>(found->second.List.get())->Count();
  }

 private:
  struct Entry {
    std::type_index Signature;
    std::shared_ptr<void> List;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };

  static void CheckSignature(const Entry& entry, std::string_view name, std::type_index signature);

  template <class... Args>
  ListenerList<const Args&...>& Channel(std::string_view name) {
    auto found = _channels.find(name);
    if (found == _channels.end()) {
      found = _channels
                  .emplace(std::string(name),
                           Entry{typeid(void(Args...)), std::make_shared<ListenerList<const Args&...>>()})
                  .first;
    }
    CheckSignature(found->second, name, typeid(void(Args...)));
    return *static_cast<ListenerList<const Args&...>*>(found->second.List.get());
  }

  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> _channels;
};

}  // namespace engine

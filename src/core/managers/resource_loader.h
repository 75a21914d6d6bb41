#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/story/objective.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/media/sound_asset.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace core {

// A keyed cache of assets of one kind, filled in the background from a label with a bounded number of loads in flight,
// so that what the story asks for later is read from memory. A key is loaded, in flight or queued, never two at once
// when it came through the label; an entry once loaded is never dropped.
template <class T>
class ResourceStorage {
 public:
  using Handles = std::vector<std::shared_ptr<const void>>;

  explicit ResourceStorage(int maxConcurrentLoads) : _state(std::make_shared<State>()) {
    _state->MaxConcurrentLoads = maxConcurrentLoads;
  }

  // Starts loading every asset of the label and returns at once.
  void PreloadResourcesByLabel(engine::Assets& assets, std::string_view label) {
    const std::vector<const engine::AssetEntry*> entries = assets.WithLabel(label);
    engine::LogInfo("Preload resources {}", entries.size());
    for (const engine::AssetEntry* entry : entries) {
      const std::string& key = entry->Key;
      if (!HasResourceWithKey(key)) {
        PreloadAsset(assets, key);
        continue;
      }
      if (_state->Loaded.contains(key)) engine::LogDebug("Already loaded {}", key);
      if (IsInFlight(key)) engine::LogDebug("Already in progress {}", key);
      if (std::ranges::find(_state->Queue, key) != _state->Queue.end()) engine::LogDebug("Already in queue {}", key);
    }
  }

  // Starts one background load, or queues the key while the limit is reached.
  void PreloadAsset(engine::Assets& assets, const std::string& key) {
    if (static_cast<int>(_state->InProgress.size()) >= _state->MaxConcurrentLoads) {
      _state->Queue.push_back(key);
      return;
    }
    auto request = assets.LoadAsync<T>(key);
    const void* identity = request.get();
    _state->InProgress[identity] = key;
    request->OnCompleted([weak = std::weak_ptr<State>(_state), identity, &assets](const engine::Asset<T>& result) {
      if (const auto state = weak.lock()) Complete(state, assets, identity, result);
    });
  }

  // The cached asset, or one loaded now and held through the handles; an empty key gives an empty asset.
  engine::Asset<T> LoadResource(engine::Assets& assets, const std::string& key, Handles& handles) const {
    if (key.empty()) return {};
    if (const auto found = _state->Loaded.find(key); found != _state->Loaded.end()) return found->second;
    engine::Asset<T> loaded = assets.Load<T>(key);
    if (loaded) handles.push_back(loaded.Shared());
    return loaded;
  }

  bool HasResourceWithKey(const std::string& key) const {
    return _state->Loaded.contains(key) || IsInFlight(key) ||
           std::ranges::find(_state->Queue, key) != _state->Queue.end();
  }

  std::size_t LoadedCount() const { return _state->Loaded.size(); }
  std::size_t InFlightCount() const { return _state->InProgress.size(); }
  std::size_t QueuedCount() const { return _state->Queue.size(); }

 private:
  struct State {
    int MaxConcurrentLoads = 1;
    std::map<std::string, engine::Asset<T>, std::less<>> Loaded;
    // By the identity of the load's request.
    std::map<const void*, std::string> InProgress;
    std::deque<std::string> Queue;
  };

  bool IsInFlight(const std::string& key) const {
    return std::ranges::any_of(_state->InProgress, [&](const auto& load) { return load.second == key; });
  }

  static void Complete(const std::shared_ptr<State>& state, engine::Assets& assets, const void* identity,
                       const engine::Asset<T>& result) {
    const auto found = state->InProgress.find(identity);
    if (found == state->InProgress.end()) return;
    const std::string key = found->second;
    if (result) {
      state->Loaded.try_emplace(key, result);
    } else {
      engine::LogError("Could not preload addressable {}", key);
    }
    state->InProgress.erase(found);
    // One queued key per completion keeps the number in flight at the limit until the queue is empty.
    if (static_cast<int>(state->InProgress.size()) < state->MaxConcurrentLoads && !state->Queue.empty()) {
      const std::string next = state->Queue.front();
      state->Queue.pop_front();
      ResourceStorage storage(state);
      storage.PreloadAsset(assets, next);
    }
  }

  explicit ResourceStorage(std::shared_ptr<State> state) : _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

// Where the story's scenes load their assets by key. Music alone is fetched ahead, from start-up on, into a cache;
// everything else is loaded on demand, at once, and held until the handles are cleared. It belongs to the World.
class ResourceLoader {
 public:
  // The music cache's limit of loads in flight.
  static constexpr int kMusicLoads = 10;
  // The kinds of asset that the scene database names by key. No operation takes it: each load says its type.
  enum class ResourceType : std::int32_t { Illustration, Character, Parameter, Music, Sfx, Vfx, Objective, Event };

  static ResourceLoader& Of(engine::World& world) { return world.Statics<ResourceLoader>(); }

  // Starts the music's preload and holds the first picture and sound of the game.
  void PreloadResources(engine::World& world);
  template <class T>
  engine::Asset<T> LoadAsset(engine::World& world, std::string_view key) {
    if (key.empty()) return {};
    engine::Asset<T> loaded = TheAssets(world).template Load<T>(key);
    if (loaded) _handles.push_back(loaded.Shared());
    return loaded;
  }
  engine::Asset<engine::SoundClip> LoadMusic(engine::World& world, const std::string& key);
  // The registered objective that the asset of the key names, so that every user shares its unlock state; nullptr
  // for an empty key, a missing asset or an objective that is not registered.
  Objective* LoadObjective(engine::World& world, std::string_view key);
  void ClearHandles() { _handles.clear(); }

  ResourceStorage<engine::SoundClip>& MusicStorage() { return _musicStorage; }
  std::size_t HandleCount() const { return _handles.size(); }
  const engine::Asset<engine::Picture>& FirstImage() const { return _firstImage; }
  const engine::Asset<engine::SoundClip>& FirstSfx() const { return _firstSfx; }

 private:
  static engine::Assets& TheAssets(engine::World& world);

  ResourceStorage<engine::SoundClip> _musicStorage{kMusicLoads};
  engine::Asset<engine::Picture> _firstImage;
  engine::Asset<engine::SoundClip> _firstSfx;
  std::vector<std::shared_ptr<const void>> _handles;
};

// Notes in the log when its scene started, for reading the load times of a run.
class SceneLogger : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SceneLogger>& type) { type.Field("sceneName", &SceneLogger::_sceneName); }

 protected:
  void Start() override;

 private:
  std::string _sceneName;
};

// Scenes may hold it; the music is preloaded by label instead.
class MusicLoader : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MusicLoader>& /*type*/) {}
};

// Scenes may hold it; routines are started by the components that own them instead.
class RoutineRunner : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RoutineRunner>& /*type*/) {}
  void Run(const std::function<engine::Routine()>& /*factory*/) {}
};

}  // namespace core

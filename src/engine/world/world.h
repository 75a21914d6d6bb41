#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/clock.h"
#include "engine/world/messenger.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"

namespace engine {

namespace detail {
struct RoutineState;
class Scheduler;
}  // namespace detail

enum class LoadMode { Single, Additive };

// How to make a scene: `Prepare` may run on another thread and must not touch the World; `Build` runs on the main
// thread and fills the new scene with what Prepare made.
struct SceneSource {
  std::function<std::shared_ptr<const void>()> Prepare;
  std::function<void(Scene& scene, const void* prepared)> Build;
};

// A scene load under way. It completes in the loads step of a later frame; while `AllowActivation` is false it
// holds at 0.9 and does not complete.
class SceneLoad {
 public:
  const std::string& SceneName() const { return _name; }
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowActivation = true;
  // Called on completion, in the order added; one added after completion is called at once.
  void OnCompleted(std::function<void(SceneLoad&)> callback);
  // The loaded scene, once done.
  Scene* LoadedScene() const { return _scene; }

 private:
  friend class World;
  std::string _name;
  int _buildIndex = -1;
  LoadMode _mode = LoadMode::Additive;
  float _progress = 0;
  bool _done = false;
  Scene* _scene = nullptr;
  std::shared_ptr<void> _pending;
  std::vector<std::function<void(SceneLoad&)>> _callbacks;
};

// A scene unload under way; completes in the loads step of this frame or the next.
class SceneUnload {
 public:
  bool IsDone() const { return _done; }
  void OnCompleted(std::function<void()> callback);

 private:
  friend class World;
  Scene* _scene = nullptr;
  bool _done = false;
  std::vector<std::function<void()>> _callbacks;
};

// The steps of a frame that belong to parts of the engine outside the world: input, asset loads, animation,
// layout and drawing hang themselves here.
enum class FramePhase { Input, Loads, Animation, Layout, Draw };

// Everything that lives while the game runs: the scenes and their objects, the messenger, the time, and whatever the
// game calls static (instances, registries, program-wide events), which ends with the World so that a test can make
// a fresh one. One World is current at a time: the one made last that still exists.
class World {
 public:
  explicit World(Clock& clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Throws when there is none.
  static World& Current();
  static bool HasCurrent();

  // ---- Time
  Clock& GetClock() const { return _clock; }
  // Game time, which the time scale slows or stops, and real time, both in seconds since the World began.
  double Time() const { return _time; }
  double DeltaTime() const { return _deltaTime; }
  double RealTime() const { return _realTime; }
  double RealDeltaTime() const { return _realDeltaTime; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  std::int64_t FrameCount() const { return _frameCount; }

  Messenger& GetMessenger() { return _messenger; }

  // ---- Objects
  // A new object, active, under the parent, or at the top of the scene (the active one when none is given).
  Object& CreateObject(std::string name, Object* parent = nullptr, Scene* scene = nullptr);
  // A copy of a live subtree with all its described fields; references inside it lead to the copy. It is placed
  // under the parent, or at the top of the original's scene. Its hooks run as for a loaded tree.
  Object& Instantiate(const Object& original, Object* parent = nullptr);
  // Marks for destruction at the end of this frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Keeps a top object alive across scene changes.
  void DontDestroyOnLoad(Object& object);

  // Objects in every loaded scene and in the surviving one.
  Object* FindWithTag(std::string_view tag, bool includeHidden = false) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag, bool includeHidden = false) const;
  Object* FindObject(std::string_view name, bool includeHidden = false) const;
  template <class T>
  T* FindComponent(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeHidden = false) const;
  // Walks every object of every scene, the surviving one last.
  void VisitObjects(const std::function<void(Object&)>& visitor, bool includeHidden) const;

  // While a hold exists, the components that are added get no hooks; when the last hold ends, each of them whose
  // object is active gets OnCreate and OnEnable, in the order added. Whoever builds a whole tree (a scene, a
  // template, a copy) holds the hooks, so that every reference is set before any hook runs.
  class HookHold {
   public:
    explicit HookHold(World& world) : _world(&world) { ++world._hookHolds; }
    ~HookHold();
    HookHold(const HookHold&) = delete;
    HookHold& operator=(const HookHold&) = delete;

   private:
    World* _world;
  };

  // A World that only reads content, to check it, builds its trees without running any hook.
  void SetHooksEnabled(bool enabled) { _hooksEnabled = enabled; }

  // ---- Scenes
  // Registers a scene; its build index is the order of registration, from 0.
  int RegisterScene(std::string name, SceneSource source);
  int SceneCount() const { return static_cast<int>(_sources.size()); }
  int BuildIndexOf(std::string_view name) const;
  std::string SceneNameAt(int buildIndex) const;

  // Builds the scene now. Single closes every other loaded scene at the end of the frame. Throws for an unknown
  // scene.
  Scene& LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  Scene& LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  // Begins a load; nullptr, with an error logged, for an unknown scene.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Additive);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Additive);
  // Begins to unload the oldest loaded scene of the name. Refused (nullptr) when none is loaded or it is the only one.
  std::shared_ptr<SceneUnload> UnloadSceneAsync(std::string_view name);
  std::shared_ptr<SceneUnload> UnloadSceneAsync(Scene& scene);

  // The scene new objects go to; the newest remaining one becomes active when the active one goes.
  Scene* ActiveScene() const { return _active; }
  bool SetActiveScene(Scene& scene);
  // Loaded scenes, oldest first; the surviving scene is not among them.
  std::vector<Scene*> LoadedScenes() const;
  Scene* FindScene(std::string_view name) const;
  Scene& SurvivingScene() { return *_surviving; }

  // ---- Frames
  // Runs one frame: input; finished loads and their callbacks; starts; updates; routines and delayed calls;
  // animation; layout; end-of-frame routines; destruction; drawing.
  void Frame();
  // Steps of one phase run lowest order first, and those of equal order as they were added; a step that needs what
  // another step of its phase made gives itself a higher order.
  void AddFrameStep(FramePhase phase, std::function<void()> step, int order = 0);
  // Asks every component for OnApplicationQuit, once.
  void Quit();
  bool IsQuitting() const { return _quitting; }

  // Runs a piece of game code; an exception is logged with the place and what was being done, and swallowed.
  // Returns false when it failed.
  bool Guard(std::string_view where, std::string_view what, const std::function<void()>& work);

  // ---- Statics
  // The World's one instance of T, made on first use and destroyed with the World, after its objects.
  template <class T>
  T& Statics();

 private:
  friend class Object;
  friend class Component;
  friend class Scene;

  void ComponentAdded(Component& component);
  void ReleaseHooks();
  Object& CopyTree(const Object& original, Object* parent, Scene& scene,
                   std::vector<std::pair<const Entity*, Entity*>>& copies);
  void Activate(Object& object, bool creating);
  void Deactivate(Object& object);
  void CreateComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  void RunStarts();
  void RunUpdates();
  void RunDestruction();
  void RunLoads();
  void CompleteLoad(SceneLoad& load);
  void CompleteUnload(SceneUnload& unload);
  Scene& BuildScene(int buildIndex, LoadMode mode, const void* prepared);
  void RemoveScene(Scene& scene);
  void RunSteps(FramePhase phase);
  detail::Scheduler& GetScheduler() { return *_scheduler; }

  Clock& _clock;
  World* _previous = nullptr;
  double _startSeconds = 0;
  double _lastSeconds = 0;
  double _time = 0;
  double _deltaTime = 0;
  double _realTime = 0;
  double _realDeltaTime = 0;
  float _timeScale = 1;
  std::int64_t _frameCount = 0;
  bool _quitting = false;

  Messenger _messenger;
  std::unique_ptr<detail::Scheduler> _scheduler;

  struct RegisteredScene {
    std::string Name;
    SceneSource Source;
  };
  std::vector<RegisteredScene> _sources;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _surviving;
  Scene* _active = nullptr;
  std::vector<std::shared_ptr<SceneLoad>> _loads;
  std::vector<std::shared_ptr<SceneUnload>> _unloads;

  int _hookHolds = 0;
  bool _hooksEnabled = true;
  std::vector<Handle<Component>> _heldComponents;
  std::vector<Handle<Component>> _components;
  std::vector<Handle<Component>> _startQueue;
  std::vector<Handle<Object>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Scene>> _closingScenes;
  struct FrameStep {
    int Order = 0;
    std::function<void()> Run;
  };
  std::map<FramePhase, std::vector<FrameStep>> _steps;

  struct StaticSlot {
    std::type_index Type;
    std::shared_ptr<void> Instance;
  };
  std::vector<StaticSlot> _statics;
};

template <class T>
T* World::FindComponent(bool includeHidden) const {
  T* found = nullptr;
  VisitObjects(
      [&](Object& object) {
        if (found == nullptr) found = object.GetComponent<T>();
      },
      includeHidden);
  return found;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeHidden) const {
  std::vector<T*> found;
  VisitObjects(
      [&](Object& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
      },
      includeHidden);
  return found;
}

template <class T>
T& World::Statics() {
  for (const StaticSlot& slot : _statics) {
    if (slot.Type == typeid(T)) return *static_cast<T*>(slot.Instance.get());
  }
  auto instance = std::make_shared<T>();
  T& made = *instance;
  _statics.push_back({typeid(T), std::move(instance)});
  return made;
}

}  // namespace engine

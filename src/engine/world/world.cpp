/*
 * Runs a world: it owns the scenes and their objects, calls component hooks and advances
 * everything once per Frame. Objects live in their parent's child list or their scene's root list,
 * while the component, start and doomed queues hold handles that can outlive their targets.
 * Destroy only marks and queues; RunDestruction does the removal near the end of the frame.
 * Asynchronous loads are prepared on another thread and finished in RunLoads. Hooks run through
 * Guard, so one that throws a standard exception is logged and the rest go on.
 */
#include "engine/world/world.h"

#include <algorithm>
#include <future>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/world/scheduler.h"

namespace engine {
namespace {

// The newest World; each one remembers its predecessor and puts it back when destroyed, so worlds
// should end in reverse order of creation.
World* g_current = nullptr;

// The most a frame's game time may advance, so that a stall does not make everything jump.
constexpr double kLongestFrame = 1.0 / 3.0;

// Work holds a future only when the scene source has a Prepare function. Otherwise Ready is true
// from the start and Result stays null.
struct PreparedScene {
  std::future<std::shared_ptr<const void>> Work;
  std::shared_ptr<const void> Result;
  bool Ready = false;
  std::int64_t RequestedFrame = 0;
};

// Redirects references inside a copied tree. If A with child B is copied to A2 and B2, a reference
// to B becomes B2, while one to an object outside the tree is returned unchanged.
class CopyRemapper final : public Remapper {
 public:
  explicit CopyRemapper(const std::vector<std::pair<const Entity*, Entity*>>& copies) {
    for (const auto& [original, copy] : copies) _copies.emplace(original, copy);
  }
  Object* Map(Object* original) const override {
    const auto found = _copies.find(original);
    // The cast holds because CopyTree pairs objects with objects and components with components.
    return found != _copies.end() ? static_cast<Object*>(found->second) : original;
  }
  Component* Map(Component* original) const override {
    const auto found = _copies.find(original);
    return found != _copies.end() ? static_cast<Component*>(found->second) : original;
  }

 private:
  std::unordered_map<const Entity*, Entity*> _copies;
};

}  // namespace

void SceneLoad::OnCompleted(std::function<void(SceneLoad&)> callback) {
  // A callback added after completion runs at once, so late callers need no separate check.
  if (_done) {
    callback(*this);
  } else {
    _callbacks.push_back(std::move(callback));
  }
}

void SceneUnload::OnCompleted(std::function<void()> callback) {
  if (_done) {
    callback();
  } else {
    _callbacks.push_back(std::move(callback));
  }
}

World::World(Clock& clock)
    : _clock(clock), _previous(g_current), _scheduler(std::make_unique<detail::Scheduler>(*this)) {
  _startSeconds = _lastSeconds = clock.Seconds();
  // This scene is kept apart from _scenes, so a Single load, which closes what is in that list,
  // does not touch it.
  _surviving = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  g_current = this;
}

World::~World() {
  // Objects go first, so that their OnDestroy still finds the statics and the messenger.
  for (auto& scene : _scenes) {
    for (Object* root : scene->Roots()) DestroyNow(*root);
  }
  for (Object* root : _surviving->Roots()) DestroyNow(*root);
  _closingScenes.clear();
  _scenes.clear();
  _surviving.reset();
  // Released after the objects, because DestroyNow calls into it for each component.
  _scheduler.reset();
  while (!_statics.empty()) _statics.pop_back();
  if (g_current == this) g_current = _previous;
}

World& World::Current() {
  if (g_current == nullptr) throw Error("There is no World");
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// Returns false when the work threw. Only exceptions derived from std::exception are caught;
// others pass through to the caller.
bool World::Guard(std::string_view where, std::string_view what, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogError("{}: {} failed: {}", where, what, error.what());
    return false;
  }
}

// ---- Objects

Object& World::CreateObject(std::string name, Object* parent, Scene* scene) {
  // The parent's scene wins over the scene argument, so that a child is in the same scene as its
  // parent. With neither given, the active scene is used, then the surviving one.
  Scene& target = parent != nullptr    ? parent->GetScene()
                  : scene != nullptr   ? *scene
                  : _active != nullptr ? *_active
                                       : *_surviving;
  std::unique_ptr<Object> object(new Object(*this, target, std::move(name)));
  Object& made = *object;
  made._parent = parent;
  (parent != nullptr ? parent->_children : target._roots).push_back(std::move(object));
  return made;
}

// Every component is listed for updates, but its hooks run now only if hooks are enabled, none are
// held and its object is active. On a hidden object, OnCreate waits for Activate.
void World::ComponentAdded(Component& component) {
  _components.emplace_back(&component);
  if (!_hooksEnabled) return;
  if (_hookHolds > 0) {
    _heldComponents.emplace_back(&component);
    return;
  }
  if (component._object->IsActiveInHierarchy()) {
    CreateComponent(component);
    if (component._enabled) EnableComponent(component);
  }
}

// Holds nest: an Instantiate inside a scene build raises the count to 2, and dropping back to 1
// releases nothing. Hooks run when the outermost hold ends.
World::HookHold::~HookHold() {
  if (--_world->_hookHolds == 0) _world->ReleaseHooks();
}

void World::ReleaseHooks() {
  // Hooks may add components, which then wait for nothing.
  const auto held = std::exchange(_heldComponents, {});
  for (const Handle<Component>& handle : held) {
    Component* component = handle.TryGet();
    // An earlier hook in this loop may have destroyed this component or its object, or already
    // created it by activating the object.
    if (component == nullptr || component->_destroyed || component->_created) continue;
    if (!component->_object->IsActiveInHierarchy()) continue;
    CreateComponent(*component);
    if (component->_enabled && !component->_destroyed && component->_object->IsActiveInHierarchy()) {
      EnableComponent(*component);
    }
  }
}

void World::CreateComponent(Component& component) {
  // Set before the hook, so that activating the object from within OnCreate cannot create the
  // component twice.
  component._created = true;
  _startQueue.emplace_back(&component);
  Guard(component.Path(), "OnCreate", [&] { component.OnCreate(); });
}

// _enableCalled keeps OnEnable and OnDisable strictly alternating, whichever of the several paths
// asks, and is set first so that a hook that causes a nested call does not repeat itself.
void World::EnableComponent(Component& component) {
  if (component._enableCalled) return;
  component._enableCalled = true;
  Guard(component.Path(), "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
  if (!component._enableCalled) return;
  component._enableCalled = false;
  Guard(component.Path(), "OnDisable", [&] { component.OnDisable(); });
}

void World::Activate(Object& object, bool /*creating*/) {
  object.Visit(
      [this](Object& each) {
        // A hook may hide the object again; the rest of it then stays as it is.
        if (!each.IsActiveInHierarchy()) return;
        // Walked by index with the size read anew, because a hook may add components and so
        // reallocate the vector.
        for (std::size_t i = 0; i < each._components.size(); ++i) {
          Component& component = *each._components[i];
          if (component._destroyed || !each.IsActiveInHierarchy()) continue;
          if (!component._created) CreateComponent(component);
          if (component._enabled && each.IsActiveInHierarchy()) EnableComponent(component);
        }
      },
      /*includeHidden=*/false);
}

void World::Deactivate(Object& object) {
  // The object itself is hidden by now; of its descendants, those hidden themselves were hidden before.
  const auto disable = [this](Object& each) {
    for (const auto& component : each._components) {
      DisableComponent(*component);
      // Hiding stops routines only; delayed calls are cancelled when the component is destroyed.
      _scheduler->StopOwnedBy(*component);
    }
  };
  disable(object);
  for (const auto& child : object._children) child->Visit(disable, /*includeHidden=*/false);
}

// Copies parents before children and records each original with its copy. Copied fields may still
// refer to the original tree until Instantiate has remapped them, which needs the full list of
// pairs.
Object& World::CopyTree(const Object& original, Object* parent, Scene& scene,
                        std::vector<std::pair<const Entity*, Entity*>>& copies) {
  Object& copy = CreateObject(original._name, parent, &scene);
  copy._tag = original._tag;
  copy._active = original._active;
  copies.emplace_back(&original, &copy);
  for (const auto& component : original._components) {
    // A component marked for destruction gets no copy and no pair, so the remapper leaves
    // references to it as they are.
    if (component->_destroyed) continue;
    const TypeDescription& description = component->Description();
    Component& made = copy.AddComponent(description);
    made._enabled = component->_enabled;
    description.Copy(description.Owner(component.get()), description.Owner(&made));
    copies.emplace_back(component.get(), &made);
  }
  for (const auto& child : original._children) CopyTree(*child, &copy, scene, copies);
  return copy;
}

Object& World::Instantiate(const Object& original, Object* parent) {
  // Declared first so that it ends last: OnCreate and OnEnable run after remapping and never see
  // references into the original tree.
  const HookHold hold(*this);
  std::vector<std::pair<const Entity*, Entity*>> copies;
  Object& copy = CopyTree(original, parent, parent != nullptr ? parent->GetScene() : original.GetScene(), copies);
  const CopyRemapper remapper(copies);
  for (const auto& [from, to] : copies) {
    if (auto* component = dynamic_cast<Component*>(to)) {
      const TypeDescription& description = component->Description();
      description.Remap(description.Owner(component), remapper);
    }
  }
  return copy;
}

// The whole tree is marked at once, so searches and updates can tell it is going, but the objects
// stay in memory until RunDestruction. A second call does nothing.
void World::Destroy(Object& object) {
  if (object._destroyed) return;
  object.Visit([](Object& each) {
    each._destroyed = true;
    for (const auto& component : each._components) component->_destroyed = true;
  });
  _doomedObjects.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component._destroyed) return;
  component._destroyed = true;
  _doomedComponents.emplace_back(&component);
}

// OnDisable comes before OnDestroy, and OnDestroy is called only if OnCreate was. The component
// stays in its object's list; the caller removes it or frees the object.
void World::DestroyNow(Component& component) {
  component._destroyed = true;
  DisableComponent(component);
  _scheduler->StopOwnedBy(component);
  _scheduler->Cancel(component, {});
  if (component._created) Guard(component.Path(), "OnDestroy", [&] { component.OnDestroy(); });
  component._connections.clear();
}

void World::DestroyNow(Object& object) {
  object.Visit([](Object& each) {
    each._destroyed = true;
    for (const auto& component : each._components) component->_destroyed = true;
  });
  // Everything in the tree is disabled before anything in it is destroyed.
  object.Visit([this](Object& each) {
    for (const auto& component : each._components) DisableComponent(*component);
  });
  object.Visit([this](Object& each) {
    for (const auto& component : each._components) DestroyNow(*component);
  });
  // The parent's or scene's list owns the object, so erasing the entry frees the whole tree. The
  // reference passed in is dangling afterwards.
  auto& siblings = object._parent != nullptr ? object._parent->_children : object._scene->_roots;
  const auto found = std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &object; });
  if (found != siblings.end()) siblings.erase(found);
}

void World::DontDestroyOnLoad(Object& object) {
  if (object._parent != nullptr) {
    LogWarning("{}: only an object at the top of its scene can survive scene changes", object.Path());
    return;
  }
  if (&object.GetScene() == _surviving.get()) return;
  auto& roots = object._scene->_roots;
  const auto found = std::ranges::find_if(roots, [&](const auto& root) { return root.get() == &object; });
  // Ownership is taken out before the entry is erased; erasing it first would delete the object.
  std::unique_ptr<Object> moved = std::move(*found);
  roots.erase(found);
  // Descendants hold their own scene pointer, so each must be switched, or it would go on pointing
  // at a scene that may be freed.
  object.Visit([this](Object& each) { each._scene = _surviving.get(); });
  _surviving->_roots.push_back(std::move(moved));
}

void World::VisitObjects(const std::function<void(Object&)>& visitor, bool includeHidden) const {
  for (const auto& scene : _scenes) {
    if (!scene->_loaded) continue;
    // Roots returns a copy, so a visitor may add or remove top objects without upsetting this
    // loop.
    for (Object* root : scene->Roots()) root->Visit(visitor, includeHidden);
  }
  for (Object* root : _surviving->Roots()) root->Visit(visitor, includeHidden);
}

Object* World::FindWithTag(std::string_view tag, bool includeHidden) const {
  Object* found = nullptr;
  VisitObjects(
      [&](Object& object) {
        // The walk goes on after a match, and the null check keeps the first one. Objects marked
        // for destruction are passed over.
        if (found == nullptr && !object._destroyed && object._tag == tag) found = &object;
      },
      includeHidden);
  return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag, bool includeHidden) const {
  std::vector<Object*> found;
  VisitObjects(
      [&](Object& object) {
        if (!object._destroyed && object._tag == tag) found.push_back(&object);
      },
      includeHidden);
  return found;
}

Object* World::FindObject(std::string_view name, bool includeHidden) const {
  Object* found = nullptr;
  VisitObjects(
      [&](Object& object) {
        if (found == nullptr && !object._destroyed && object._name == name) found = &object;
      },
      includeHidden);
  return found;
}

// ---- Scenes

int World::RegisterScene(std::string name, SceneSource source) {
  // The build index is the position in this list, so entries must not be removed or reordered.
  _sources.push_back({std::move(name), std::move(source)});
  return static_cast<int>(_sources.size()) - 1;
}

int World::BuildIndexOf(std::string_view name) const {
  // When a name is registered twice, the lower index is found.
  const auto found = std::ranges::find(_sources, name, &RegisteredScene::Name);
  return found != _sources.end() ? static_cast<int>(found - _sources.begin()) : -1;
}

std::string World::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= SceneCount()) return {};
  return _sources[static_cast<std::size_t>(buildIndex)].Name;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : _scenes) {
    if (scene->_loaded) scenes.push_back(scene.get());
  }
  return scenes;
}

Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : _scenes) {
    if (scene->_loaded && scene->_name == name) return scene.get();
  }
  return nullptr;
}

bool World::SetActiveScene(Scene& scene) {
  // The surviving scene is refused, because the active scene is one that can be unloaded and
  // replaced.
  if (!scene._loaded || &scene == _surviving.get()) return false;
  _active = &scene;
  return true;
}

void World::RemoveScene(Scene& scene) {
  scene._loaded = false;
  if (_active == &scene) {
    _active = nullptr;
    // The most recently added scene still loaded takes over: with A, B and C loaded and C removed,
    // B becomes active.
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it) {
      if ((*it)->_loaded) {
        _active = it->get();
        break;
      }
    }
  }
}

Scene& World::BuildScene(int buildIndex, LoadMode mode, const void* prepared) {
  const RegisteredScene& registered = _sources.at(static_cast<std::size_t>(buildIndex));
  if (mode == LoadMode::Single) {
    // The scenes that close are out of the list at once and their objects go at the end of the frame, so that the
    // code that asked for the load finishes first.
    for (auto& scene : _scenes) {
      if (!scene->_loaded) continue;
      scene->_loaded = false;
      for (Object* root : scene->Roots()) Destroy(*root);
    }
    for (auto& scene : _scenes) {
      // The Scene itself is kept until RunDestruction, because its doomed objects still point at
      // it and are owned by its root list.
      if (!scene->_loaded) _closingScenes.push_back(std::move(scene));
    }
    std::erase(_scenes, nullptr);
    _active = nullptr;
  }
  _scenes.push_back(std::make_unique<Scene>(*this, registered.Name, buildIndex));
  Scene& scene = *_scenes.back();
  // After a Single load the new scene is always the active one; an additive load leaves the
  // current choice alone.
  if (_active == nullptr) _active = &scene;
  LogDebug("Loading the scene {}", registered.Name);
  // All objects of the scene exist before the first OnCreate runs, so hooks can find one another's
  // objects whatever their order in the source.
  const HookHold hold(*this);
  if (registered.Source.Build) {
    Guard(fmt::format("The scene {}", registered.Name), "building", [&] { registered.Source.Build(scene, prepared); });
  }
  return scene;
}

Scene& World::LoadScene(std::string_view name, LoadMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) throw Error("There is no scene {}", name);
  return LoadScene(index, mode);
}

Scene& World::LoadScene(int buildIndex, LoadMode mode) {
  if (buildIndex < 0 || buildIndex >= SceneCount())
    throw Error("There is no scene with the build index {}", buildIndex);
  const SceneSource& source = _sources[static_cast<std::size_t>(buildIndex)].Source;
  // Prepared on the calling thread before BuildScene closes anything, so an exception here reaches
  // the caller with the loaded scenes untouched.
  const auto prepared = source.Prepare ? source.Prepare() : nullptr;
  return BuildScene(buildIndex, mode, prepared.get());
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name, LoadMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    LogError("There is no scene {}", name);
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex, LoadMode mode) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    LogError("There is no scene with the build index {}", buildIndex);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->_name = SceneNameAt(buildIndex);
  load->_buildIndex = buildIndex;
  load->_mode = mode;
  auto prepared = std::make_shared<PreparedScene>();
  // RunLoads wants a later frame than this: a load asked for in frame 10 completes in frame 11 at
  // the earliest.
  prepared->RequestedFrame = _frameCount;
  if (const auto& prepare = _sources[static_cast<std::size_t>(buildIndex)].Source.Prepare) {
    // The async policy starts a thread at once; a deferred task would never report ready to the
    // polling in RunLoads.
    prepared->Work = std::async(std::launch::async, prepare);
  } else {
    prepared->Ready = true;
  }
  load->_pending = prepared;
  _loads.push_back(load);
  return load;
}

std::shared_ptr<SceneUnload> World::UnloadSceneAsync(std::string_view name) {
  for (const auto& scene : _scenes) {
    if (scene->_loaded && scene->_name == name) return UnloadSceneAsync(*scene);
  }
  LogDebug("The scene {} is not loaded, so it cannot be unloaded", name);
  return nullptr;
}

std::shared_ptr<SceneUnload> World::UnloadSceneAsync(Scene& scene) {
  const bool unloading = std::ranges::any_of(_unloads, [&](const auto& unload) { return unload->_scene == &scene; });
  // One scene must remain. With three loaded and two unloads pending, 3 - 2 = 1 and a further
  // request is refused.
  if (!scene._loaded || unloading ||
      LoadedScenes().size() - std::ranges::count_if(_unloads, [](const auto& unload) { return !unload->_done; }) <= 1) {
    LogDebug("The scene {} cannot be unloaded: it is not loaded, already going, or the only one", scene._name);
    return nullptr;
  }
  auto unload = std::make_shared<SceneUnload>();
  unload->_scene = &scene;
  _unloads.push_back(unload);
  return unload;
}

void World::CompleteLoad(SceneLoad& load) {
  auto& prepared = *std::static_pointer_cast<PreparedScene>(load._pending);
  load._scene = &BuildScene(load._buildIndex, load._mode, prepared.Result.get());
  load._pending.reset();
  load._progress = 1;
  // Set before the callbacks, so that one registered from inside a callback runs at once instead
  // of being stored and forgotten.
  load._done = true;
  for (auto& callback : std::exchange(load._callbacks, {})) {
    Guard(fmt::format("The scene {}", load._name), "a load's completion", [&] { callback(load); });
  }
}

// The scene is marked unloaded and the active role passed on before any object is destroyed, so
// OnDestroy hooks already see the new state. Unlike in a Single load, the objects go immediately.
void World::CompleteUnload(SceneUnload& unload) {
  Scene& scene = *unload._scene;
  RemoveScene(scene);
  for (Object* root : scene.Roots()) DestroyNow(*root);
  const auto found = std::ranges::find_if(_scenes, [&](const auto& each) { return each.get() == &scene; });
  // Kept until RunDestruction, as its name is still used below.
  if (found != _scenes.end()) _closingScenes.push_back(std::move(*found));
  std::erase(_scenes, nullptr);
  unload._done = true;
  for (auto& callback : std::exchange(unload._callbacks, {})) {
    Guard(fmt::format("The scene {}", scene._name), "an unload's completion", callback);
  }
}

// Loads complete strictly in the order of their requests: one that is not ready, or not allowed to
// activate, holds back those behind it. A load requested by a callback waits for the next frame,
// so chained requests cannot trap this loop.
void World::RunLoads() {
  // The unloads that a load's callbacks ask for complete here too, so that the new scene's starts find it active.
  for (bool progressed = true; progressed;) {
    progressed = false;
    while (!_loads.empty()) {
      const auto load = _loads.front();
      auto& prepared = *std::static_pointer_cast<PreparedScene>(load->_pending);
      if (prepared.RequestedFrame >= _frameCount) break;
      // A zero wait only polls, so a slow preparation never stalls the frame.
      if (!prepared.Ready && prepared.Work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // If preparing threw, Result stays null but the load still becomes ready, and Build is
        // then called with null.
        Guard(fmt::format("The scene {}", load->_name), "preparing", [&] { prepared.Result = prepared.Work.get(); });
        prepared.Ready = true;
      }
      if (!prepared.Ready) break;
      // A progress of 0.9 means prepared and waiting for AllowActivation; 1 is set only once the
      // scene is built.
      load->_progress = 0.9F;
      if (!load->AllowActivation) break;
      _loads.erase(_loads.begin());
      CompleteLoad(*load);
      progressed = true;
    }
    while (!_unloads.empty()) {
      const auto unload = _unloads.front();
      _unloads.erase(_unloads.begin());
      CompleteUnload(*unload);
      progressed = true;
    }
  }
}

// ---- Frames

void World::AddFrameStep(FramePhase phase, std::function<void()> step, int order) {
  std::vector<FrameStep>& steps = _steps[phase];
  // Steps with equal order keep the order they were added in: with orders 0, 0 and 5, another 0
  // goes in at index 2.
  const auto after = std::ranges::upper_bound(steps, order, {}, &FrameStep::Order);
  steps.insert(after, {order, std::move(step)});
}

void World::RunSteps(FramePhase phase) {
  const auto found = _steps.find(phase);
  if (found == _steps.end()) return;
  for (std::size_t i = 0; i < found->second.size(); ++i) Guard("The engine", "a frame step", found->second[i].Run);
}

// Passes repeat while at least one Start ran, so components created by a Start are started in the
// same frame. Those that are inactive stay queued, and a pass that starts nothing ends the loop.
void World::RunStarts() {
  for (bool started = true; started && !_startQueue.empty();) {
    started = false;
    const auto queue = std::exchange(_startQueue, {});
    std::vector<Handle<Component>> waiting;
    for (const Handle<Component>& handle : queue) {
      Component* component = handle.TryGet();
      if (component == nullptr || component->_destroyed || component->_started) continue;
      if (!component->IsActiveAndEnabled()) {
        waiting.push_back(handle);
        continue;
      }
      // Set before the call, so a Start that throws is not tried again.
      component->_started = true;
      started = true;
      Guard(component->Path(), "Start", [component] { component->Start(); });
    }
    // Components that were already waiting stay ahead of those queued during this pass.
    waiting.insert(waiting.end(), std::make_move_iterator(_startQueue.begin()),
                   std::make_move_iterator(_startQueue.end()));
    _startQueue = std::move(waiting);
  }
}

void World::RunUpdates() {
  // The count is fixed beforehand, so components added by an Update get their first one next
  // frame.
  const std::size_t count = _components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _components[i].TryGet();
    if (component == nullptr || !component->_started || !component->IsActiveAndEnabled()) continue;
    Guard(component->Path(), "Update", [component] { component->Update(); });
  }
}

// OnDestroy hooks may destroy more, so the queues are swapped out and drained until both are
// empty. A handle whose target already went with its parent gives null and is skipped.
void World::RunDestruction() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const Handle<Component>& handle : std::exchange(_doomedComponents, {})) {
      Component* component = handle.TryGet();
      if (component == nullptr) continue;
      DestroyNow(*component);
      auto& components = component->_object->_components;
      std::erase_if(components, [component](const auto& each) { return each.get() == component; });
    }
    for (const Handle<Object>& handle : std::exchange(_doomedObjects, {})) {
      if (Object* object = handle.TryGet()) DestroyNow(*object);
    }
  }
  // Only now are no queued objects left that refer to these scenes.
  _closingScenes.clear();
  std::erase_if(_components, [](const Handle<Component>& handle) { return !handle.IsAlive(); });
}

// The order matters: starts precede updates, so a component started this frame is also updated in
// it, and destruction precedes drawing, so removed objects are not drawn.
void World::Frame() {
  ++_frameCount;
  const double now = _clock.Seconds();
  // A clock that steps back gives zero, not negative time.
  _realDeltaTime = std::max(0.0, now - _lastSeconds);
  _lastSeconds = now;
  _realTime = now - _startSeconds;
  // After a stall of 2 seconds at a time scale of 0.5, game time moves 1/3 * 0.5, about 0.17
  // seconds, while the real delta stays 2.
  _deltaTime = std::min(_realDeltaTime, kLongestFrame) * _timeScale;
  _time += _deltaTime;

  RunSteps(FramePhase::Input);
  RunSteps(FramePhase::Loads);
  RunLoads();
  RunStarts();
  RunUpdates();
  _scheduler->RunFrame();
  RunSteps(FramePhase::Animation);
  RunSteps(FramePhase::Layout);
  _scheduler->RunEndOfFrame();
  RunDestruction();
  RunSteps(FramePhase::Draw);
}

void World::Quit() {
  if (_quitting) return;
  _quitting = true;
  // Walks a copy, because a hook may add components and reallocate the list.
  for (const Handle<Component>& handle : std::vector(_components)) {
    Component* component = handle.TryGet();
    if (component == nullptr || !component->_created || component->_destroyed) continue;
    Guard(component->Path(), "OnApplicationQuit", [component] { component->OnApplicationQuit(); });
  }
}

}  // namespace engine

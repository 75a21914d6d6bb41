#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {

class Scene;
class World;

// A named, tagged node of a scene's tree that owns its children and its components. Only the World makes and
// destroys objects; everyone else holds a Handle<Object>.
class Object final : public Entity {
 public:
  ~Object() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool IsActiveSelf() const { return _active; }
  bool IsActiveInHierarchy() const;
  // Showing an object that was never shown creates and enables its components; hiding one disables them and ends
  // their routines.
  void SetActive(bool active);

  Object* Parent() const { return _parent; }
  // Moves the object under another parent, or to the top of its scene when there is none; last among siblings.
  void SetParent(Object* parent);
  std::size_t ChildCount() const { return _children.size(); }
  Object& Child(std::size_t index) const { return *_children.at(index); }
  std::vector<Object*> Children() const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const Object& ancestor) const;

  Scene& GetScene() const { return *_scene; }
  World& GetWorld() const { return *_world; }
  bool IsDestroyed() const { return _destroyed; }
  // "Menu/Panel/Button", for messages.
  std::string Path() const;

  // A descendant by a path of names ("Panel/Button"), hidden ones included, or nullptr.
  Object* Find(std::string_view path) const;
  // The first descendant with the name, depth first.
  Object* FindInChildren(std::string_view name, bool includeHidden = true) const;

  template <class T>
  T* AddComponent();
  Component& AddComponent(const TypeDescription& type);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Looks at this object first, then its descendants depth first; hidden ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
  // Looks at this object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeHidden = false) const;

  // Calls the visitor on this object and each descendant, depth first, in order; hidden ones only when asked.
  template <class F>
  void Visit(F&& visitor, bool includeHidden = true);

 private:
  friend class World;
  friend class Scene;
  Object(World& world, Scene& scene, std::string name) : _world(&world), _scene(&scene), _name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);

  World* _world;
  Scene* _scene;
  Object* _parent = nullptr;
  std::string _name;
  std::string _tag;
  bool _active = true;
  bool _destroyed = false;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Object::AddComponent() {
  static_assert(DescribedType<T>, "A component describes itself with a static Describe(TypeBuilder<T>&)");
  DescriptionOf<T>();
  return static_cast<T*>(&Attach(std::make_unique<T>()));
}

template <class T>
T* Object::GetComponent() const {
  for (const auto& component : _components) {
    if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !component->IsDestroyed()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->IsDestroyed())
      found.push_back(match);
  }
  return found;
}

template <class T>
T* Object::GetComponentInChildren(bool includeHidden) const {
  if (!includeHidden && !IsActiveInHierarchy()) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const auto& child : _children) {
    if (T* found = child->GetComponentInChildren<T>(includeHidden)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeHidden) const {
  std::vector<T*> found;
  const_cast<Object*>(this)->Visit(
      [&](Object& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
      },
      includeHidden);
  return found;
}

template <class T>
T* Object::GetComponentInParent(bool includeHidden) const {
  for (const Object* object = this; object != nullptr; object = object->_parent) {
    if (!includeHidden && !object->IsActiveInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class F>
void Object::Visit(F&& visitor, bool includeHidden) {
  if (!includeHidden && !_active) return;
  visitor(*this);
  // A visitor may add children; those made during the walk are visited too, as they come.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visitor, includeHidden);
}

}  // namespace engine

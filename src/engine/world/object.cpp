/*
 * Keeps the tree of objects: ownership, order among siblings, search by name and the effective
 * shown state. The unique_ptr lists are the ownership, either a parent's children or the scene's
 * roots, so a move takes the pointer out of one list before putting it into a list again.
 * SetActive and SetParent compare the effective state before and after the change and call the
 * World only when it flipped. AddComponent goes through Attach, which links the component to its
 * object before the World hears of it.
 */
#include "engine/world/object.h"

#include <algorithm>

#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {

// Handles to this object still read as alive in this body, because the base destructor clears the
// token only afterwards.
Object::~Object() {
  // Children and components go first, while this object can still tell them where they were.
  _children.clear();
  _components.clear();
}

bool Object::IsActiveInHierarchy() const {
  for (const Object* object = this; object != nullptr; object = object->_parent) {
    if (!object->_active) return false;
  }
  return true;
}

void Object::SetActive(bool active) {
  if (_active == active) return;
  // Under a hidden parent the flag can change while was and now are both false, and then the World
  // is not called.
  const bool was = IsActiveInHierarchy();
  _active = active;
  if (_destroyed) return;
  const bool now = IsActiveInHierarchy();
  if (!was && now) _world->Activate(*this, /*creating=*/false);
  if (was && !now) _world->Deactivate(*this);
}

void Object::SetParent(Object* parent) {
  if (parent == _parent) return;
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    throw Error("{} cannot be put under its own descendant {}", Path(), parent->Path());
  }
  const bool was = IsActiveInHierarchy();
  auto& from = _parent != nullptr ? _parent->_children : _scene->_roots;
  const auto found = std::ranges::find_if(from, [this](const auto& child) { return child.get() == this; });
  // self owns the object between the two lists; erasing the entry without it would destroy the
  // object.
  std::unique_ptr<Object> self = std::move(*found);
  from.erase(found);
  _parent = parent;
  Scene& scene = parent != nullptr ? *parent->_scene : *_scene;
  // The whole subtree changes scene with its top, hidden objects included.
  Visit([&scene](Object& object) { object._scene = &scene; });
  (parent != nullptr ? parent->_children : scene._roots).push_back(std::move(self));
  const bool now = IsActiveInHierarchy();
  if (_destroyed) return;
  if (!was && now) _world->Activate(*this, /*creating=*/false);
  if (was && !now) _world->Deactivate(*this);
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

std::size_t Object::SiblingIndex() const {
  const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
  const auto found = std::ranges::find_if(siblings, [this](const auto& child) { return child.get() == this; });
  return static_cast<std::size_t>(found - siblings.begin());
}

void Object::SetSiblingIndex(std::size_t index) {
  auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
  const std::size_t current = SiblingIndex();
  // The index is the final position: in A, B, C, moving A to 1 leaves B, C and then gives B, A, C,
  // and an index of 9 is cut to 2.
  index = std::min(index, siblings.size() - 1);
  std::unique_ptr<Object> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

bool Object::IsChildOf(const Object& ancestor) const {
  for (const Object* object = _parent; object != nullptr; object = object->_parent) {
    if (object == &ancestor) return true;
  }
  return false;
}

std::string Object::Path() const {
  std::vector<const std::string*> names;
  for (const Object* object = this; object != nullptr; object = object->_parent) names.push_back(&object->_name);
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!path.empty()) path += '/';
    path += **name;
  }
  return path;
}

// Takes one segment per round: for "../Title" it steps to the parent, then looks for Title among
// its children. Empty segments and "." stay put, and ".." above the top gives nullptr. Only the
// first child of a name is followed, so a later namesake's children are not searched.
Object* Object::Find(std::string_view path) const {
  const Object* object = this;
  while (!path.empty() && object != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      object = object->_parent;
      continue;
    }
    const auto found =
        std::ranges::find_if(object->_children, [name](const auto& child) { return child->_name == name; });
    object = found != object->_children.end() ? found->get() : nullptr;
  }
  return const_cast<Object*>(object);
}

Object* Object::FindInChildren(std::string_view name, bool includeHidden) const {
  for (const auto& child : _children) {
    if (!includeHidden && !child->_active) continue;
    if (child->_name == name) return child.get();
    if (Object* found = child->FindInChildren(name, includeHidden)) return found;
  }
  return nullptr;
}

Component& Object::AddComponent(const TypeDescription& type) {
  auto component = type.CreateComponent();
  if (!component) throw Error("{} is not a component type", type.Name());
  return Attach(std::move(component));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  if (_destroyed) throw Error("{}: cannot add a component to a destroyed object", Path());
  component->_object = this;
  // The reference stays valid after the move and when the vector grows, since the component itself
  // stays where it is on the heap.
  Component& added = *component;
  _components.push_back(std::move(component));
  _world->ComponentAdded(added);
  return added;
}

}  // namespace engine

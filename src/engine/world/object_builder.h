#pragma once

#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/content/value.h"
#include "engine/world/object.h"

namespace engine {

class Scene;
class World;

// The component types that content may name, by their description's name. The one place that registers the
// game's components fills it at start-up; tests register what they use.
class ComponentTypes {
 public:
  template <DescribedType T>
  static void Register() {
    Register(DescriptionOf<T>());
  }
  // Throws when another type has the same name.
  static void Register(const TypeDescription& description);
  static const TypeDescription* Find(std::string_view name);
  static std::vector<const TypeDescription*> All();
};

// Builds trees of objects from content. An object is a record
//   { name = "Panel", tag = "Flow", active = false, components = { ... }, children = { ... } }
// and a component a record of its fields with its type and, if need be, whether it is enabled:
//   { type = "Image", enabled = false, Color = "#c24000" }
// Every reference inside the tree is set before any hook runs. Faults are reported through the context, each with
// its file, line and entry, and what could be built is built all the same.
class ObjectBuilder {
 public:
  // Builds one object and what is under it, below the parent or at the top of the scene.
  static Object* Build(World& world, const Value& object, Object* parent, Scene* scene, ReadContext& context);
  // Builds several top objects as one tree, so that references may lead from one to another.
  static std::vector<Object*> BuildAll(World& world, const Value::List& objects, Object* parent, Scene* scene,
                                       ReadContext& context);
};

}  // namespace engine

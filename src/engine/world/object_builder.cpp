/*
 * Turns content records into live objects and keeps the registry that maps type names to component
 * descriptions. Build wraps its one record for BuildAll, where BuildOne creates each object, reads
 * its components and then recurses into its children, while references met on the way are
 * deferred. Once the trees stand, the deferred references are resolved through the ObjectResolver
 * that the whole build shares, all under one hook hold.
 */
#include "engine/world/object_builder.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/world/references.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The map does not own the descriptions, so a registered one must stay alive as long as lookups
// can return it.
struct Names {
  std::mutex Mutex;
  std::map<std::string, const TypeDescription*, std::less<>> Types;
};

Names& TheNames() {
  static Names names;
  return names;
}

constexpr std::string_view kObjectKeys[] = {"name", "tag", "active", "components", "children"};

const Value::List* ListEntry(const Value& record, std::string_view key, ReadContext& context) {
  const Value* entry = record.Find(key);
  if (entry == nullptr || entry->IsNil()) return nullptr;
  // An empty record stands for an empty list, so an entry of { } is not reported as the wrong
  // kind.
  if (entry->IsRecord() && entry->AsRecord().empty()) return nullptr;
  if (!entry->IsList()) {
    const ReadContext::Scope scope(context, "." + std::string(key), entry->Place());
    detail::ReportWrongKind(context, "a list", *entry);
    return nullptr;
  }
  return &entry->AsList();
}

void BuildComponent(Object& object, const Value& entry, ReadContext& context) {
  if (!entry.IsRecord()) return detail::ReportWrongKind(context, "a component", entry);
  const Value* type = entry.Find("type");
  if (type == nullptr || !type->IsText()) return context.Report("a component needs its type");
  const ReadContext::Scope scope(context, "(" + type->AsText() + ")", entry.Place());
  const TypeDescription* description = ComponentTypes::Find(type->AsText());
  if (description == nullptr) return context.Report(fmt::format("there is no component {}", type->AsText()));

  Component& component = object.AddComponent(*description);
  // type and enabled are handled here and are not passed on as fields: a record with type, enabled
  // and Color reaches the description with Color alone.
  Value fields = Value::MakeRecord();
  fields.SetPlace(entry.Place());
  for (const auto& [key, value] : entry.AsRecord()) {
    if (key == "type") continue;
    if (key == "enabled") {
      if (value.IsBool())
        component.SetEnabled(value.AsBool());
      else
        detail::ReportWrongKind(context, "a truth value", value);
      continue;
    }
    fields.Set(key, value);
  }
  description->Read(fields, description->Owner(&component), context);
}

// Returns nullptr only for an entry that is not a record; one without a name is reported and still
// built. tops is null for children, so it collects the top level alone.
Object* BuildOne(World& world, const Value& entry, Object* parent, Scene* scene, ReadContext& context,
                 ObjectResolver& resolver, std::vector<Object*>* tops) {
  if (!entry.IsRecord()) {
    detail::ReportWrongKind(context, "an object", entry);
    return nullptr;
  }
  const Value* name = entry.Find("name");
  const std::string objectName = name != nullptr && name->IsText() ? name->AsText() : std::string();
  const ReadContext::Scope scope(context, objectName.empty() ? "(unnamed)" : objectName, entry.Place());
  if (objectName.empty()) context.Report("an object needs a name");
  for (const auto& [key, value] : entry.AsRecord()) {
    if (std::ranges::find(kObjectKeys, key) == std::end(kObjectKeys)) {
      const ReadContext::Scope field(context, "." + key, value.Place());
      context.Report(fmt::format("an object has no entry {}; components go in its components list", key));
    }
  }

  Object& object = world.CreateObject(objectName, parent, scene);
  if (tops != nullptr) tops->push_back(&object);
  if (const Value* tag = entry.Find("tag")) {
    if (tag->IsText())
      object.SetTag(tag->AsText());
    else
      detail::ReportWrongKind(context, "a tag", *tag);
  }
  if (const Value* active = entry.Find("active")) {
    if (active->IsBool())
      object.SetActive(active->AsBool());
    else
      detail::ReportWrongKind(context, "a truth value", *active);
  }
  // A reference captures Current when it is read, so this must come before the components, and
  // these before the children, whose own builds overwrite it.
  resolver.Current = &object;
  if (const Value::List* components = ListEntry(entry, "components", context)) {
    for (const Value& component : *components) BuildComponent(object, component, context);
  }
  if (const Value::List* children = ListEntry(entry, "children", context)) {
    for (const Value& child : *children) BuildOne(world, child, &object, scene, context, resolver, nullptr);
  }
  return &object;
}

}  // namespace

void ComponentTypes::Register(const TypeDescription& description) {
  Names& names = TheNames();
  const std::scoped_lock lock(names.Mutex);
  const auto [found, added] = names.Types.emplace(description.Name(), &description);
  // Registering the same description again changes nothing; a different one under a taken name
  // throws, and the first stays registered.
  if (!added && found->second != &description) {
    throw Error("Two component types are named {}", description.Name());
  }
}

const TypeDescription* ComponentTypes::Find(std::string_view name) {
  Names& names = TheNames();
  const std::scoped_lock lock(names.Mutex);
  const auto found = names.Types.find(name);
  return found != names.Types.end() ? found->second : nullptr;
}

std::vector<const TypeDescription*> ComponentTypes::All() {
  Names& names = TheNames();
  const std::scoped_lock lock(names.Mutex);
  std::vector<const TypeDescription*> all;
  all.reserve(names.Types.size());
  for (const auto& [name, description] : names.Types) all.push_back(description);
  return all;
}

Object* ObjectBuilder::Build(World& world, const Value& object, Object* parent, Scene* scene, ReadContext& context) {
  const std::vector<Object*> built = BuildAll(world, Value::List{object}, parent, scene, context);
  return built.empty() ? nullptr : built.front();
}

std::vector<Object*> ObjectBuilder::BuildAll(World& world, const Value::List& objects, Object* parent, Scene* scene,
                                             ReadContext& context) {
  // The deferred references keep a pointer to this local, so they must run before it goes out of
  // scope.
  ObjectResolver resolver;
  ObjectResolver* previous = context.Service<ObjectResolver>();
  context.SetService(&resolver);
  std::vector<Object*> tops;
  {
    // The hold must outlast RunDeferred, or hooks could see references that are still unset.
    const World::HookHold hold(world);
    for (const Value& object : objects) BuildOne(world, object, parent, scene, context, resolver, &tops);
    // Paths that start with a slash search Tops, so it is filled before the deferred references
    // run.
    resolver.Tops = tops;
    context.RunDeferred();
    context.SetService(previous);
  }
  return tops;
}

// For "/Book/Left" the leading slash is dropped, top becomes Book, and Find continues from that
// object with Left. Without a leading slash the path starts at from.
Object* ObjectResolver::Resolve(Object* from, std::string_view path) const {
  if (!path.starts_with('/')) return from != nullptr ? from->Find(path) : nullptr;
  path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view top = path.substr(0, slash);
  const auto found = std::ranges::find_if(Tops, [top](const Object* object) { return object->Name() == top; });
  if (found == Tops.end()) return nullptr;
  return slash == std::string_view::npos ? *found : (*found)->Find(path.substr(slash + 1));
}

}  // namespace engine

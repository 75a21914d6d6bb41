#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/object.h"

namespace engine {

// Finds the objects that content names by path while a tree is read. A path leads from the object whose component
// holds the reference: "" or "." is that object, "Panel/Button" a descendant, "../Title" a sibling; "/Book/Left"
// starts at the top objects of the tree being built.
class ObjectResolver {
 public:
  // The object whose components are being read.
  Object* Current = nullptr;
  // The top objects of the tree being built.
  std::vector<Object*> Tops;

  Object* Resolve(Object* from, std::string_view path) const;
};

namespace detail {

// Reads a reference as a path, resolved once the whole tree exists; reports what it could not find.
template <class T>
void ReadReference(const Value& value, Handle<T>& target, ReadContext& context) {
  if (value.IsNil()) {
    target.Reset();
    return;
  }
  if (!value.IsText()) {
    ReportWrongKind(context, "a path to an object", value);
    return;
  }
  const ObjectResolver* resolver = context.Service<ObjectResolver>();
  if (resolver == nullptr) {
    context.Report("references can only be read as part of a tree of objects");
    return;
  }
  context.Defer([resolver, from = resolver->Current, path = value.AsText(), &target](ReadContext& later) {
    Object* object = resolver->Resolve(from, path);
    if (object == nullptr) {
      later.Report(fmt::format("there is no object at {}", path));
    } else if constexpr (std::is_same_v<T, Object>) {
      target = object;
    } else if (T* component = object->GetComponent<T>()) {
      target = component;
    } else {
      later.Report(fmt::format("{} has no component {}", path, PlainTypeName(typeid(T))));
    }
  });
}

template <class T>
class ReferenceFieldType final : public FieldType {
 public:
  std::string Name() const override { return "a reference to " + PlainTypeName(typeid(T)); }
  std::type_index Type() const override { return typeid(Handle<T>); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    ReadReference(value, *static_cast<Handle<T>*>(target), context);
  }
  // Saved records hold no references.
  Value Write(const void* /*source*/) const override { return {}; }
  void Copy(const void* source, void* target) const override {
    *static_cast<Handle<T>*>(target) = *static_cast<const Handle<T>*>(source);
  }
  void Remap(void* target, const Remapper& remapper) const override {
    auto& handle = *static_cast<Handle<T>*>(target);
    T* original = handle.TryGet();
    if (original == nullptr) return;
    if constexpr (std::is_same_v<T, Object>) {
      handle = remapper.Map(original);
    } else {
      handle = dynamic_cast<T*>(remapper.Map(static_cast<Component*>(original)));
    }
  }
};

}  // namespace detail

template <class T>
requires std::is_same_v<T, Object> || std::derived_from<T, Component>
struct CustomFieldType<Handle<T>> {
  static const FieldType& Get() {
    static const detail::ReferenceFieldType<T> type;
    return type;
  }
};

}  // namespace engine

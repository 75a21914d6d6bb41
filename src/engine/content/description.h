#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/content/value.h"

namespace engine {

class Component;
class Object;
class ReadContext;
class TypeDescription;
template <class T>
class TypeBuilder;

// Re-points the references of a copied subtree: each object or component of the original maps to its copy.
// References that lead outside the subtree are left alone.
class Remapper {
 public:
  virtual ~Remapper() = default;
  virtual Object* Map(Object* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

// What the engine knows of one C++ type that a described field can hold: how to read it from a plain value, write
// it back, copy it and re-point the references inside it. One instance exists per type, made on first use.
class FieldType {
 public:
  virtual ~FieldType() = default;
  // "a whole number", "a list of Character", for messages.
  virtual std::string Name() const = 0;
  virtual std::type_index Type() const = 0;
  // Reads `value` into `target`. A fault is reported through the context and leaves the target as it was.
  virtual void Read(const Value& value, void* target, ReadContext& context) const = 0;
  virtual Value Write(const void* source) const = 0;
  virtual void Copy(const void* source, void* target) const = 0;
  virtual void Remap(void* /*target*/, const Remapper& /*remapper*/) const {}
  // The record or component type behind the field, when it has fields of its own.
  virtual const TypeDescription* Described() const { return nullptr; }
};

// One field of a described type, in the place where the type declares it.
struct FieldDescription {
  std::string Name;
  const FieldType* Type = nullptr;
  // The field's address inside an instance of the described type.
  std::function<void*(void* owner)> Address;

  template <class T>
  T* In(void* owner) const {
    return Type->Type() == typeid(T) ? static_cast<T*>(Address(owner)) : nullptr;
  }
};

// One method that content, bindings and the flow may call by name. Arguments arrive as plain values and are read
// as the method's parameter types; a result is written back as a plain value.
struct MethodDescription {
  std::string Name;
  std::vector<const FieldType*> Parameters;
  std::function<Value(void* owner, std::span<const Value> arguments)> Invoke;
};

// The one description of a component or record type: its name, its fields in order and its callable methods.
// Content loading, copying, saved records, animation tracks, bindings and the flow's calls all read it.
class TypeDescription {
 public:
  // Made once per type by DescriptionOf.
  TypeDescription(std::string name, std::type_index type) : _name(std::move(name)), _type(type) {}
  TypeDescription(const TypeDescription&) = delete;
  TypeDescription& operator=(const TypeDescription&) = delete;

  const std::string& Name() const { return _name; }
  std::type_index Type() const { return _type; }
  const std::vector<FieldDescription>& Fields() const { return _fields; }
  const std::vector<MethodDescription>& Methods() const { return _methods; }
  const FieldDescription* FindField(std::string_view name) const;
  const MethodDescription* FindMethod(std::string_view name) const;
  bool IsComponent() const { return _isComponent; }

  // A new default instance, for a component type; nullptr for records.
  std::unique_ptr<Component> CreateComponent() const;
  // The address of the described type inside a component of that type.
  void* Owner(Component* component) const { return _ownerOf(component); }

  // Reads a record of field values. Entries that name no field are faults, reported through the context.
  void Read(const Value& record, void* target, ReadContext& context) const;
  Value Write(const void* source) const;
  void Copy(const void* source, void* target) const;
  void Remap(void* target, const Remapper& remapper) const;
  // Calls a method by name. Throws an Error naming the type when there is none or the arguments do not fit.
  Value Call(void* owner, std::string_view method, std::span<const Value> arguments) const;

 private:
  template <class T>
  friend class TypeBuilder;

  std::string _name;
  std::type_index _type;
  std::vector<FieldDescription> _fields;
  std::vector<MethodDescription> _methods;
  bool _isComponent = false;
  std::function<Component*()> _createComponent;
  std::function<void*(Component*)> _ownerOf;
};

// Gathers faults in content as they are met, so that one pass reports all of them, each with its file, line and
// entry; also holds the work that must wait until a whole tree exists, such as resolving references.
class ReadContext {
 public:
  struct Fault {
    SourcePlace Place;
    std::string Entry;
    std::string Message;
    std::string ToString() const;
  };

  // The entry being read, as "Panel/Button.Label"; nested reads push and pop it.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view entry, const SourcePlace& place);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& _context;
    std::size_t _entryLength;
    SourcePlace _place;
  };

  void Report(std::string message);
  const std::vector<Fault>& Faults() const { return _faults; }
  bool HasFaults() const { return !_faults.empty(); }
  // All faults as one text, one a line.
  std::string Summary() const;
  // Throws an Error with the summary when there are faults.
  void ThrowIfFaulty() const;

  const std::string& Entry() const { return _entry; }
  const SourcePlace& Place() const { return _place; }

  // Things that resolve names (object paths, asset keys) hang themselves here.
  template <class T>
  T* Service() const {
    const auto found = _services.find(typeid(T));
    return found != _services.end() ? static_cast<T*>(found->second) : nullptr;
  }
  template <class T>
  void SetService(T* service) {
    _services[typeid(T)] = service;
  }

  // Runs once the whole tree has been read, with the entry and place in force when it was deferred.
  void Defer(std::function<void(ReadContext&)> work);
  void RunDeferred();

 private:
  std::vector<Fault> _faults;
  std::string _entry;
  SourcePlace _place;
  std::map<std::type_index, void*> _services;
  struct Deferred {
    std::string Entry;
    SourcePlace Place;
    std::function<void(ReadContext&)> Work;
  };
  std::vector<Deferred> _deferred;
};

// ---- Enumerations

// The members of an enumeration, listed once; names and values both ways. Names compare exactly, or ignoring case
// for the ASCII letters where asked.
class EnumDescription {
 public:
  struct Member {
    std::string Name;
    std::int64_t Value;
  };

  // Reads a list written as C++ enumerators ("A, B = 5, C"), as the enumeration macro hands it over.
  EnumDescription(std::string name, std::string_view enumerators);

  const std::string& Name() const { return _name; }
  const std::vector<Member>& Members() const { return _members; }
  // The member's name, or its number as text when it has none.
  std::string NameOf(std::int64_t value) const;
  const Member* Find(std::string_view name, bool ignoreCase = false) const;
  const Member* Find(std::int64_t value) const;

 private:
  std::string _name;
  std::vector<Member> _members;
};

// Declares an enumeration together with its description:
//   VOSTEL_ENUM(GameState, PREGAME, RUNNING, PAUSE)
// The members take the usual values; "= n" with a whole number is allowed.
#define VOSTEL_ENUM(Enum, ...)                                               \
  enum class Enum : std::int32_t { __VA_ARGS__ };                            \
  inline const ::engine::EnumDescription& DescribeEnum(Enum*) {              \
    static const ::engine::EnumDescription description(#Enum, #__VA_ARGS__); \
    return description;                                                      \
  }

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E* e) {
  { DescribeEnum(e) } -> std::same_as<const EnumDescription&>;
};

template <DescribedEnum E>
const EnumDescription& EnumOf() {
  return DescribeEnum(static_cast<E*>(nullptr));
}

template <DescribedEnum E>
std::string EnumName(E value) {
  return EnumOf<E>().NameOf(static_cast<std::int64_t>(value));
}

// Parses a member's name (ignoring case) or number; throws an Error naming the enumeration otherwise.
template <DescribedEnum E>
E ParseEnum(std::string_view text) {
  const EnumDescription& description = EnumOf<E>();
  if (const auto* member = description.Find(text, /*ignoreCase=*/true)) return static_cast<E>(member->Value);
  std::int64_t number = 0;
  bool isNumber = !text.empty();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-' && i == 0 && text.size() > 1) continue;
    if (c < '0' || c > '9') isNumber = false;
  }
  if (isNumber) number = std::stoll(std::string(text));
  if (!isNumber) throw Error("\"{}\" is not a member of {}", text, description.Name());
  return static_cast<E>(number);
}

// ---- Field types

template <class T>
const FieldType& FieldTypeOf();

// A type describes itself with a static member `Describe(TypeBuilder<T>&)`.
template <class T>
concept DescribedType = requires(TypeBuilder<T>& builder) {
  T::Describe(builder);
};

template <DescribedType T>
const TypeDescription& DescriptionOf();

// The description of a component's dynamic type, or nullptr when it was never described.
const TypeDescription* FindDescription(std::type_index type);

namespace detail {

void RegisterDescription(const TypeDescription& description);
// The C++ name of a type without its namespaces: "engine::Image" gives "Image".
std::string PlainTypeName(std::type_index type);
void ReportWrongKind(ReadContext& context, std::string_view expected, const Value& value);

// The plain kinds, read and written as themselves.
template <class T>
class PlainFieldType final : public FieldType {
 public:
  std::string Name() const override;
  std::type_index Type() const override { return typeid(T); }
  void Read(const Value& value, void* target, ReadContext& context) const override;
  Value Write(const void* source) const override;
  void Copy(const void* source, void* target) const override {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
  }
};

template <DescribedEnum E>
class EnumFieldType final : public FieldType {
 public:
  std::string Name() const override { return EnumOf<E>().Name(); }
  std::type_index Type() const override { return typeid(E); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    const EnumDescription& description = EnumOf<E>();
    const EnumDescription::Member* member = nullptr;
    if (value.IsText()) member = description.Find(value.AsText());
    if (value.IsInteger()) member = description.Find(value.AsInteger());
    if (member != nullptr) {
      *static_cast<E*>(target) = static_cast<E>(member->Value);
    } else if (value.IsInteger()) {
      // Saved records may hold values that a later version no longer names; they are kept as they are.
      *static_cast<E*>(target) = static_cast<E>(value.AsInteger());
    } else {
      context.Report(fmt::format("{} is not a member of {}", value.ToString(), description.Name()));
    }
  }
  // Saved records hold enumerations as their numbers.
  Value Write(const void* source) const override { return static_cast<std::int64_t>(*static_cast<const E*>(source)); }
  void Copy(const void* source, void* target) const override {
    *static_cast<E*>(target) = *static_cast<const E*>(source);
  }
};

template <class T>
class ListFieldType final : public FieldType {
 public:
  std::string Name() const override { return "a list of " + FieldTypeOf<T>().Name(); }
  std::type_index Type() const override { return typeid(std::vector<T>); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    if (!value.IsList() && !(value.IsRecord() && value.AsRecord().empty())) {
      ReportWrongKind(context, Name(), value);
      return;
    }
    std::vector<T> items;
    if (value.IsList()) {
      const Value::List& list = value.AsList();
      items.resize(list.size());
      for (std::size_t i = 0; i < list.size(); ++i) {
        const ReadContext::Scope scope(context, fmt::format("[{}]", i + 1), list[i].Place());
        FieldTypeOf<T>().Read(list[i], &items[i], context);
      }
    }
    auto& result = *static_cast<std::vector<T>*>(target);
    result = std::move(items);
  }
  Value Write(const void* source) const override {
    Value::List list;
    for (const T& item : *static_cast<const std::vector<T>*>(source)) list.push_back(FieldTypeOf<T>().Write(&item));
    return list;
  }
  void Copy(const void* source, void* target) const override {
    const auto& from = *static_cast<const std::vector<T>*>(source);
    auto& to = *static_cast<std::vector<T>*>(target);
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldTypeOf<T>().Copy(&from[i], &to[i]);
  }
  void Remap(void* target, const Remapper& remapper) const override {
    for (T& item : *static_cast<std::vector<T>*>(target)) FieldTypeOf<T>().Remap(&item, remapper);
  }
};

template <DescribedType T>
class RecordFieldType final : public FieldType {
 public:
  std::string Name() const override { return DescriptionOf<T>().Name(); }
  std::type_index Type() const override { return typeid(T); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    DescriptionOf<T>().Read(value, target, context);
  }
  Value Write(const void* source) const override { return DescriptionOf<T>().Write(source); }
  void Copy(const void* source, void* target) const override { DescriptionOf<T>().Copy(source, target); }
  void Remap(void* target, const Remapper& remapper) const override { DescriptionOf<T>().Remap(target, remapper); }
  const TypeDescription* Described() const override { return &DescriptionOf<T>(); }
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Item = T;
};

}  // namespace detail

// A type with a field type of its own (references, assets, event objects) specialises this with a static `Get()`.
template <class T>
struct CustomFieldType;

template <class T>
concept HasCustomFieldType = requires {
  { CustomFieldType<T>::Get() } -> std::convertible_to<const FieldType&>;
};

template <class T>
const FieldType& FieldTypeOf() {
  if constexpr (HasCustomFieldType<T>) {
    return CustomFieldType<T>::Get();
  } else if constexpr (DescribedEnum<T>) {
    static const detail::EnumFieldType<T> type;
    return type;
  } else if constexpr (detail::IsVector<T>::value) {
    static const detail::ListFieldType<typename detail::IsVector<T>::Item> type;
    return type;
  } else if constexpr (DescribedType<T>) {
    static const detail::RecordFieldType<T> type;
    return type;
  } else {
    static const detail::PlainFieldType<T> type;
    return type;
  }
}

// ---- Building a description

namespace detail {

// Gives the argument by value even for a method that takes a const reference, which then binds to it.
template <class T>
std::remove_cvref_t<T> ReadArgument(const Value& value, std::string_view method, std::size_t index) {
  using Plain = std::remove_cvref_t<T>;
  Plain result{};
  ReadContext context;
  FieldTypeOf<Plain>().Read(value, &result, context);
  if (context.HasFaults()) {
    throw Error("Argument {} of {}: {}", index + 1, method, context.Faults().front().Message);
  }
  return result;
}

template <class R>
Value WriteResult(R&& result) {
  using Plain = std::remove_cvref_t<R>;
  return FieldTypeOf<Plain>().Write(&result);
}

}  // namespace detail

// Handed to `T::Describe`; each call adds to the description of T, in order.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDescription& description) : _description(description) {}

  // Takes over the fields and methods of a described base type first.
  template <DescribedType B>
  requires std::derived_from<T, B> TypeBuilder& Base() {
    const TypeDescription& base = DescriptionOf<B>();
    for (const FieldDescription& field : base.Fields()) {
      _description._fields.push_back({field.Name, field.Type, [address = field.Address](void* owner) {
                                        return address(static_cast<B*>(static_cast<T*>(owner)));
                                      }});
    }
    for (const MethodDescription& method : base.Methods()) {
      _description._methods.push_back(
          {method.Name, method.Parameters, [invoke = method.Invoke](void* owner, std::span<const Value> arguments) {
             return invoke(static_cast<B*>(static_cast<T*>(owner)), arguments);
           }});
    }
    return *this;
  }

  // Names a type whose C++ name would not do in content.
  TypeBuilder& Name(std::string name) {
    _description._name = std::move(name);
    return *this;
  }

  template <class M, class C>
  requires std::derived_from<T, C> TypeBuilder& Field(std::string name, M C::*member) {
    _description._fields.push_back({std::move(name), &FieldTypeOf<M>(),
                                    [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); }});
    return *this;
  }

  template <class R, class C, class... Args>
  requires std::derived_from<T, C> TypeBuilder& Method(std::string name, R (C::*method)(Args...)) {
    return AddMethod<R, Args...>(std::move(name), [method](T& owner, auto&&... arguments) -> R {
      return (owner.*method)(std::forward<decltype(arguments)>(arguments)...);
    });
  }
  template <class R, class C, class... Args>
  requires std::derived_from<T, C> TypeBuilder& Method(std::string name, R (C::*method)(Args...) const) {
    return AddMethod<R, Args...>(std::move(name), [method](T& owner, auto&&... arguments) -> R {
      return (owner.*method)(std::forward<decltype(arguments)>(arguments)...);
    });
  }

 private:
  template <class R, class... Args, class F>
  TypeBuilder& AddMethod(std::string name, F call) {
    MethodDescription method{name, {&FieldTypeOf<std::remove_cvref_t<Args>>()...}, {}};
    method.Invoke = [call, name](void* owner, std::span<const Value> arguments) -> Value {
      if (arguments.size() != sizeof...(Args)) {
        throw Error("{} takes {} argument(s), not {}", name, sizeof...(Args), arguments.size());
      }
      return Apply<R, Args...>(call, *static_cast<T*>(owner), name, arguments, std::index_sequence_for<Args...>{});
    };
    _description._methods.push_back(std::move(method));
    return *this;
  }

  template <class R, class... Args, class F, std::size_t... I>
  static Value Apply(F& call, T& owner, const std::string& name, std::span<const Value> arguments,
                     std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      call(owner, detail::ReadArgument<Args>(arguments[I], name, I)...);
      return {};
    } else {
      return detail::WriteResult(call(owner, detail::ReadArgument<Args>(arguments[I], name, I)...));
    }
  }

  // Gives a component type what the engine needs to make and reach it; DescriptionOf calls it once the type has
  // described itself.
 public:
  void Finish() {
    if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      _description._isComponent = true;
      _description._createComponent = []() -> Component* { return new T(); };
    }
    if constexpr (std::derived_from<T, Component>) {
      _description._ownerOf = [](Component* component) -> void* { return static_cast<T*>(component); };
    }
  }

 private:
  TypeDescription& _description;
};

template <DescribedType T>
const TypeDescription& DescriptionOf() {
  static const TypeDescription& description = []() -> const TypeDescription& {
    static TypeDescription made(detail::PlainTypeName(typeid(T)), typeid(T));
    TypeBuilder<T> builder(made);
    T::Describe(builder);
    builder.Finish();
    detail::RegisterDescription(made);
    return made;
  }();
  return description;
}

}  // namespace engine

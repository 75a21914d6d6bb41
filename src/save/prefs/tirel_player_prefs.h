#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/content/description.h"
#include "engine/content/json.h"

namespace save {

VOSTEL_ENUM(TirelPlayerPrefsItemTypes, Int, Float, String)

// An argument given as nothing; the message is as the framework words it, and the argument's name stands apart.
class ArgumentNullError : public engine::Error {
 public:
  ArgumentNullError(std::string paramName, const std::string& message)
      : Error("{}", message), _paramName(std::move(paramName)) {}
  const std::string& ParamName() const { return _paramName; }

 private:
  std::string _paramName;
};

// A value read as a type that it is not.
class InvalidCastError : public engine::Error {
 public:
  using Error::Error;
};

// One value of the framework's typed store: its key, its type and the value as text.
struct TirelPlayerPrefsItem {
  std::string Key;
  TirelPlayerPrefsItemTypes Type = TirelPlayerPrefsItemTypes::Int;
  std::string Value;

  static void Describe(engine::TypeBuilder<TirelPlayerPrefsItem>& type) {
    type.Field("Key", &TirelPlayerPrefsItem::Key)
        .Field("Type", &TirelPlayerPrefsItem::Type)
        .Field("Value", &TirelPlayerPrefsItem::Value);
  }
};

// Arrays of records as JSON, wrapped in a record with one member, "Items".
struct JsonHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    static void Describe(engine::TypeBuilder<Wrapper>& type) { type.Field("Items", &Wrapper::Items); }
  };

  // Throws an Error for text that is not such a record.
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    Wrapper<T> wrapper;
    engine::ReadContext context;
    engine::DescriptionOf<Wrapper<T>>().Read(engine::ParseJson(json), &wrapper, context);
    context.ThrowIfFaulty();
    return std::move(wrapper.Items);
  }
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    const Wrapper<T> wrapper{array};
    return engine::WriteJson(engine::DescriptionOf<Wrapper<T>>().Write(&wrapper), prettyPrint);
  }
};

// The in-house framework's own typed store: values of three types under keys, in memory, turned into JSON text and
// back for a platform saver to keep. The game keeps its data in the engine's store instead; this one stands ready
// for the platforms that want it. Values are kept as text, a number in the invariant form, so the device's culture
// never changes what reads back.
class TirelPlayerPrefs {
 public:
  // A null key fails with an ArgumentNullError.
  void SetInt(const char* key, int value);
  void SetFloat(const char* key, float value);
  void SetString(const char* key, const std::string& value);
  // The default when the key is absent; an InvalidCastError when it holds another type.
  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  bool HasKey(const std::string& key) const { return _items.contains(key); }
  void DeleteKey(const std::string& key) { _items.erase(key); }
  void DeleteAll() { _items.clear(); }

  // From one compact JSON item per element; empty elements are skipped, and a later item of a key wins.
  void Load(const std::vector<std::string>& result);
  // From all items as one text in the wrapped form.
  void LoadFromSingleString(std::string_view result);
  std::vector<std::string> GetSaveData();
  std::string GetSaveDataAsSingleString() const;

  const std::map<std::string, TirelPlayerPrefsItem, std::less<>>& Items() const { return _items; }

 private:
  void Set(const char* key, TirelPlayerPrefsItemTypes type, std::string value);
  const TirelPlayerPrefsItem* Typed(const std::string& key, TirelPlayerPrefsItemTypes type) const;

  std::map<std::string, TirelPlayerPrefsItem, std::less<>> _items;
  std::vector<std::string> _jsonToSave;
};

// Keeps a typed store in the file "vostel.save" of a folder.
class TirelAppleSave {
 public:
  static constexpr std::string_view kSaveFileName = "vostel.save";

  // Reads the file into the store when it has any text.
  TirelAppleSave(const std::filesystem::path& persistentDataPath, TirelPlayerPrefs& prefs);
  // Replaces the file's text with the whole store.
  void SavePlayerPrefs();
  const std::filesystem::path& PathToSave() const { return _pathToSave; }

 private:
  std::string LoadPlayerPrefsData() const;

  std::filesystem::path _pathToSave;
  TirelPlayerPrefs& _prefs;
};

// The saver of another platform, which keeps nothing.
class TirelXboxOneSave {};

}  // namespace save

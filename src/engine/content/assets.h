#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/content_files.h"
#include "engine/content/description.h"
#include "engine/content/value.h"

namespace engine {

// One file of the content that can be loaded by its key: the file's name without its extension.
struct AssetEntry {
  std::string Key;
  std::string Path;
  std::vector<std::string> Labels;
};

// How one kind of asset is read from its file. A type specialises it with
//   static constexpr std::string_view kExtensions[] = {".png", ".jpg"};
//   static std::shared_ptr<const T> Read(Assets& assets, const AssetEntry& entry);
// Read may run on a loading thread, so it must not touch the World; it may load the assets it refers to. A described
// record type has a reader already: it reads the record from a .json file, or from a .lua file that returns a table.
template <class T>
struct AssetReader;

// Turns a content script into a plain value; the content's script engine sets it up once.
using ScriptReader = std::function<Value(const ContentFiles& files, const std::string& path)>;
void SetScriptReader(ScriptReader reader);
Value ReadScript(const ContentFiles& files, const std::string& path);
// A record file, by its extension; throws an Error naming the file.
Value ReadRecordFile(const ContentFiles& files, const std::string& path);

class Assets;

// Reads a record file into a described type; the assets it names by key are loaded with it.
void ReadRecordAsset(Assets& assets, const AssetEntry& entry, const TypeDescription& type, void* target);

template <DescribedType T>
struct AssetReader<T> {
  static constexpr std::string_view kExtensions[] = {".lua", ".json"};
  static std::shared_ptr<const T> Read(Assets& assets, const AssetEntry& entry) {
    auto asset = std::make_shared<T>();
    ReadRecordAsset(assets, entry, DescriptionOf<T>(), asset.get());
    return asset;
  }
};

// A cheap handle to a loaded asset; empty when the asset could not be loaded.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::string key, std::shared_ptr<const T> value) : _key(std::move(key)), _value(std::move(value)) {}

  const std::string& Key() const { return _key; }
  const T* Get() const { return _value.get(); }
  const T* operator->() const { return _value.get(); }
  explicit operator bool() const { return static_cast<bool>(_value); }
  const std::shared_ptr<const T>& Shared() const { return _value; }

  friend bool operator==(const Asset& a, const Asset& b) { return a._value == b._value && a._key == b._key; }

 private:
  std::string _key;
  std::shared_ptr<const T> _value;
};

// A load in the background; it completes when the Assets are polled on the main thread.
template <class T>
class AssetRequest {
 public:
  const std::string& Key() const { return _key; }
  bool IsDone() const { return _done; }
  const Asset<T>& Result() const { return _result; }
  // Called on completion, at once when it is already done.
  void OnCompleted(std::function<void(const Asset<T>&)> callback) {
    if (_done) {
      callback(_result);
    } else {
      _callbacks.push_back(std::move(callback));
    }
  }

 private:
  friend class Assets;
  std::string _key;
  bool _done = false;
  Asset<T> _result;
  std::vector<std::function<void(const Asset<T>&)>> _callbacks;
};

// The content's assets by key, by label and by path. Keys are the names of the files under art/, sound/, video/
// and assets/ without their extensions; one key may name files of several kinds (a character's record and its
// portrait), and each kind of asset takes the file with its own extension. Labels come from assets/labels.json,
// which gives each label the folders whose files carry it. A loaded asset is shared by everyone who asks for it for
// as long as anyone holds it. Loads may run on several threads at once.
class Assets {
 public:
  explicit Assets(const ContentFiles& files);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const ContentFiles& Files() const { return _files; }
  // Reads the index anew. Throws an Error listing every key that two files of one extension share.
  void Index();
  // The entries of a key, one for each extension.
  std::vector<const AssetEntry*> Find(std::string_view key) const;
  std::vector<const AssetEntry*> WithLabel(std::string_view label) const;
  // Whether a key names a file that this kind of asset reads.
  template <class T>
  bool Has(std::string_view key) const {
    return EntryFor<T>(key) != nullptr;
  }

  // Loads at once. An empty key gives an empty handle quietly; one that names nothing, or a file that cannot be
  // read, gives an empty handle and one logged error naming it.
  template <class T>
  Asset<T> Load(std::string_view key);
  // By the file's path below the content without its extension: "screens/popups/confirm".
  template <class T>
  Asset<T> LoadPath(std::string_view path);
  // Loads on a worker thread; completes in Poll.
  template <class T>
  std::shared_ptr<AssetRequest<T>> LoadAsync(std::string_view key);
  // Completes the background loads that have finished; the engine calls it once a frame.
  void Poll();
  std::size_t InFlight() const { return _inFlight.size(); }

 private:
  template <class T>
  const AssetEntry* EntryFor(std::string_view key) const;
  template <class T>
  Asset<T> Cached(const std::string& key) const;
  template <class T>
  Asset<T> Read(const AssetEntry& entry);
  void Remember(std::type_index type, const std::string& key, const std::shared_ptr<const void>& value);
  std::shared_ptr<const void> Remembered(std::type_index type, const std::string& key) const;
  void StartInBackground(std::function<std::function<void()>()> work);

  const ContentFiles& _files;
  std::multimap<std::string, AssetEntry, std::less<>> _entries;
  std::map<std::string, std::vector<std::string>, std::less<>> _labelFolders;
  mutable std::mutex _cacheMutex;
  std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> _cache;
  struct Flight;
  std::vector<std::shared_ptr<Flight>> _inFlight;
};

template <class T>
const AssetEntry* Assets::EntryFor(std::string_view key) const {
  for (const AssetEntry* entry : Find(key)) {
    for (const std::string_view extension : AssetReader<T>::kExtensions) {
      if (entry->Path.ends_with(extension)) return entry;
    }
  }
  return nullptr;
}

template <class T>
Asset<T> Assets::Cached(const std::string& key) const {
  return Asset<T>(key, std::static_pointer_cast<const T>(Remembered(typeid(T), key)));
}

template <class T>
Asset<T> Assets::Read(const AssetEntry& entry) {
  try {
    std::shared_ptr<const T> value = AssetReader<T>::Read(*this, entry);
    Remember(typeid(T), entry.Key, value);
    return Asset<T>(entry.Key, std::move(value));
  } catch (const std::exception& error) {
    LogError("The asset {} ({}) cannot be loaded: {}", entry.Key, entry.Path, error.what());
    return Asset<T>(entry.Key, nullptr);
  }
}

template <class T>
Asset<T> Assets::Load(std::string_view key) {
  if (key.empty()) return {};
  if (Asset<T> cached = Cached<T>(std::string(key))) return cached;
  const AssetEntry* entry = EntryFor<T>(key);
  if (entry == nullptr) {
    LogError("There is no asset {} of the kind {}", key, detail::PlainTypeName(typeid(T)));
    return Asset<T>(std::string(key), nullptr);
  }
  return Read<T>(*entry);
}

template <class T>
Asset<T> Assets::LoadPath(std::string_view path) {
  for (const std::string_view extension : AssetReader<T>::kExtensions) {
    const std::string file = std::string(path) + std::string(extension);
    if (!_files.Exists(file)) continue;
    const std::size_t slash = file.rfind('/');
    const std::string key(path.substr(slash == std::string::npos ? 0 : slash + 1));
    if (Asset<T> cached = Cached<T>(std::string(path))) return cached;
    try {
      std::shared_ptr<const T> value = AssetReader<T>::Read(*this, AssetEntry{key, file, {}});
      Remember(typeid(T), std::string(path), value);
      return Asset<T>(key, std::move(value));
    } catch (const std::exception& error) {
      LogError("The asset {} cannot be loaded: {}", file, error.what());
      return Asset<T>(key, nullptr);
    }
  }
  LogError("There is no asset at {}", path);
  return {};
}

template <class T>
std::shared_ptr<AssetRequest<T>> Assets::LoadAsync(std::string_view key) {
  auto request = std::make_shared<AssetRequest<T>>();
  request->_key = std::string(key);
  const auto finish = [request](Asset<T> result) {
    request->_done = true;
    request->_result = std::move(result);
    for (auto& callback : std::exchange(request->_callbacks, {})) callback(request->_result);
  };
  const AssetEntry* entry = key.empty() ? nullptr : EntryFor<T>(key);
  Asset<T> cached = Cached<T>(request->_key);
  if (entry == nullptr || cached) {
    if (!cached && !key.empty()) LogError("There is no asset {} of the kind {}", key, detail::PlainTypeName(typeid(T)));
    // Even a load that needs no work completes in Poll, as every other does.
    StartInBackground([finish, cached] { return std::function<void()>([finish, cached] { finish(cached); }); });
    return request;
  }
  StartInBackground([this, finish, entry = *entry]() -> std::function<void()> {
    std::shared_ptr<const T> value;
    std::string failure;
    try {
      value = AssetReader<T>::Read(*this, entry);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    return [this, finish, entry, value, failure] {
      if (!failure.empty()) LogError("The asset {} ({}) cannot be loaded: {}", entry.Key, entry.Path, failure);
      // Another load of the same key may have finished first; everyone then shares the one that did.
      if (Asset<T> earlier = Cached<T>(entry.Key)) return finish(earlier);
      if (value) Remember(typeid(T), entry.Key, value);
      finish(Asset<T>(entry.Key, value));
    };
  });
  return request;
}

}  // namespace engine

namespace engine {
namespace detail {

// Reads an asset's key and loads it through the Assets that the reading context offers.
template <class T>
class AssetFieldType final : public FieldType {
 public:
  std::string Name() const override { return "the key of " + PlainTypeName(typeid(T)); }
  std::type_index Type() const override { return typeid(Asset<T>); }
  void Read(const Value& value, void* target, ReadContext& context) const override {
    auto& asset = *static_cast<Asset<T>*>(target);
    if (value.IsNil() || (value.IsText() && value.AsText().empty())) {
      asset = {};
      return;
    }
    if (!value.IsText()) return ReportWrongKind(context, Name(), value);
    Assets* assets = context.Service<Assets>();
    if (assets == nullptr) return context.Report("assets cannot be loaded here");
    // By its kind: a picture's SVG source, or a sound of the same name, is no picture.
    if (!assets->Has<T>(value.AsText())) {
      return context.Report(
          fmt::format("there is no asset {} of the kind {}", value.AsText(), PlainTypeName(typeid(T))));
    }
    asset = assets->Load<T>(value.AsText());
  }
  Value Write(const void* source) const override { return static_cast<const Asset<T>*>(source)->Key(); }
  void Copy(const void* source, void* target) const override {
    *static_cast<Asset<T>*>(target) = *static_cast<const Asset<T>*>(source);
  }
};

}  // namespace detail

template <class T>
struct CustomFieldType<Asset<T>> {
  static const FieldType& Get() {
    static const detail::AssetFieldType<T> type;
    return type;
  }
};

}  // namespace engine

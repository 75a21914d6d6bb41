/*
 * Finds content files by key or label and keeps track of the loads made from them. Index must run
 * before keys can be found; it fills the entries that Find and WithLabel hand out. Loaded values
 * go through Remember and Remembered, a cache of weak references shared by the loading threads.
 * Background work has two steps: a worker reads the file and returns a completion, which Poll
 * later runs on its own caller's thread.
 */
#include "engine/content/assets.h"

#include <algorithm>
#include <future>

#include "engine/content/json.h"

namespace engine {
namespace {

ScriptReader& TheScriptReader() {
  static ScriptReader reader;
  return reader;
}

constexpr std::string_view kAssetFolders[] = {"art", "sound", "video", "assets"};

// "art/hero.idle.png" gives "hero.idle", while a name such as ".png" stays whole because its last
// dot comes first.
std::string StemOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension.
  return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string() : path.substr(dot);
}

}  // namespace

void SetScriptReader(ScriptReader reader) { TheScriptReader() = std::move(reader); }

Value ReadScript(const ContentFiles& files, const std::string& path) {
  if (!TheScriptReader()) throw Error("{} is a script, and no script engine is set up", path);
  return TheScriptReader()(files, path);
}

Value ReadRecordFile(const ContentFiles& files, const std::string& path) {
  if (path.ends_with(".json")) return ParseJson(files.Read(path));
  if (path.ends_with(".lua")) return ReadScript(files, path);
  throw Error("{} is neither a script nor a JSON file", path);
}

// The worker's result is the completion, left for Poll to run.
struct Assets::Flight {
  std::future<std::function<void()>> Work;
};

Assets::Assets(const ContentFiles& files) : _files(files) {}

Assets::~Assets() {
  // Background loads still running use the files; they end before the files may go.
  for (const auto& flight : _inFlight) flight->Work.wait();
}

void Assets::Index() {
  _entries.clear();
  _labelFolders.clear();
  if (_files.Exists("assets/labels.json")) {
    const Value labels = ParseJson(_files.Read("assets/labels.json"));
    for (const auto& [label, folders] : labels.AsRecord()) {
      for (const Value& folder : folders.AsList()) _labelFolders[label].push_back(folder.AsText());
    }
  }
  std::vector<std::string> clashes;
  for (const std::string_view folder : kAssetFolders) {
    for (const std::string& path : _files.List(folder)) {
      AssetEntry entry{StemOf(path), path, {}};
      for (const auto& [label, folders] : _labelFolders) {
        // The added slash keeps a folder "art/ui" from claiming "art/uikit/a.png".
        if (std::ranges::any_of(folders, [&](const std::string& f) { return path.starts_with(f + "/"); })) {
          entry.Labels.push_back(label);
        }
      }
      const std::string extension = ExtensionOf(path);
      const auto [first, last] = _entries.equal_range(entry.Key);
      for (auto it = first; it != last; ++it) {
        // Two files hero.png in different folders clash, while hero.png and hero.json share the
        // key and both stay.
        if (ExtensionOf(it->second.Path) == extension)
          clashes.push_back(fmt::format("{} and {}", it->second.Path, path));
      }
      _entries.emplace(entry.Key, std::move(entry));
    }
  }
  if (!clashes.empty()) {
    std::string list;
    for (const std::string& clash : clashes) list += "\n  " + clash;
    // Thrown after the whole walk, so one error lists all the clashes; the entries are already
    // filled by then.
    throw Error("Files of one kind share a name, so their key is ambiguous:{}", list);
  }
}

// The pointers lead into _entries, so they hold until the next Index.
std::vector<const AssetEntry*> Assets::Find(std::string_view key) const {
  std::vector<const AssetEntry*> found;
  const auto [first, last] = _entries.equal_range(key);
  for (auto it = first; it != last; ++it) found.push_back(&it->second);
  return found;
}

std::vector<const AssetEntry*> Assets::WithLabel(std::string_view label) const {
  std::vector<const AssetEntry*> found;
  for (const auto& [key, entry] : _entries) {
    if (std::ranges::find(entry.Labels, label) != entry.Labels.end()) found.push_back(&entry);
  }
  std::ranges::sort(found, {}, &AssetEntry::Path);
  return found;
}

void ReadRecordAsset(Assets& assets, const AssetEntry& entry, const TypeDescription& type, void* target) {
  ReadContext context;
  // Asset fields look up this service to load what they name, so it must be set before the read.
  context.SetService(&assets);
  type.Read(ReadRecordFile(assets.Files(), entry.Path), target, context);
  context.ThrowIfFaulty();
}

void Assets::Remember(std::type_index type, const std::string& key, const std::shared_ptr<const void>& value) {
  const std::scoped_lock lock(_cacheMutex);
  // Held weakly, so the cache does not keep an asset alive; the type in the key separates kinds
  // that share a name.
  _cache[{type, key}] = value;
}

std::shared_ptr<const void> Assets::Remembered(std::type_index type, const std::string& key) const {
  const std::scoped_lock lock(_cacheMutex);
  const auto found = _cache.find({type, key});
  return found != _cache.end() ? found->second.lock() : nullptr;
}

// _inFlight has no lock of its own, so this and Poll must be called on the same thread.
void Assets::StartInBackground(std::function<std::function<void()>()> work) {
  auto flight = std::make_shared<Flight>();
  flight->Work = std::async(std::launch::async, std::move(work));
  _inFlight.push_back(std::move(flight));
}

void Assets::Poll() {
  // Completions may start more loads; they wait for the next poll.
  std::vector<std::shared_ptr<Flight>> finished;
  std::erase_if(_inFlight, [&](const std::shared_ptr<Flight>& flight) {
    if (flight->Work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    finished.push_back(flight);
    return true;
  });
  // get hands over the completion and the second call runs it. _cacheMutex must be free here,
  // since completions take it through Cached and Remember.
  for (const auto& flight : finished) flight->Work.get()();
  const std::scoped_lock lock(_cacheMutex);
  std::erase_if(_cache, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace engine

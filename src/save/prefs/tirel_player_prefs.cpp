/*
 * Keeps typed values as text in a map and carries them to and from JSON, singly or as one wrapped
 * text. The typed setters go through Set and the getters through Typed, so a value's type is
 * checked before its text is parsed. TirelAppleSave fills a store from its file when constructed
 * and writes the whole store back on request; it holds the store by reference, so the store must
 * outlive it.
 */
#include "save/prefs/tirel_player_prefs.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace save {

namespace {

std::string FloatText(float value) {
  char buffer[32];
  // Gives the shortest text that parses back to the same float, with a point whatever the locale:
  // 0.1F becomes "0.1".
  const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

template <class Number>
Number ParseNumber(const std::string& text, const std::string& key) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "12abc" stops at the "a" and throws, as do an empty text
  // and a value out of range.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw engine::Error("The value \"{}\" of the key '{}' is not a number", text, key);
  }
  return number;
}

}  // namespace

void TirelPlayerPrefs::Set(const char* key, TirelPlayerPrefsItemTypes type, std::string value) {
  // Must come before the map is touched, since a std::string cannot be made from a null pointer.
  if (key == nullptr) throw ArgumentNullError("key", "Param Key is null. Trying to set value: " + value);
  TirelPlayerPrefsItem& item = _items[key];
  item.Key = key;
  // The type is replaced with the value: after SetInt and then SetString on one key, GetInt
  // throws.
  item.Type = type;
  item.Value = std::move(value);
}

void TirelPlayerPrefs::SetInt(const char* key, int value) {
  Set(key, TirelPlayerPrefsItemTypes::Int, std::to_string(value));
}

void TirelPlayerPrefs::SetFloat(const char* key, float value) {
  Set(key, TirelPlayerPrefsItemTypes::Float, FloatText(value));
}

void TirelPlayerPrefs::SetString(const char* key, const std::string& value) {
  Set(key, TirelPlayerPrefsItemTypes::String, value);
}

const TirelPlayerPrefsItem* TirelPlayerPrefs::Typed(const std::string& key, TirelPlayerPrefsItemTypes type) const {
  const auto found = _items.find(key);
  if (found == _items.end()) return nullptr;
  // Nothing is converted, so even an Int read as a Float throws. Null is left to mean that the key
  // is absent.
  if (found->second.Type != type) {
    throw InvalidCastError("Type of value with key '{}' is not {}", key, engine::EnumName(type));
  }
  return &found->second;
}

int TirelPlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
  const TirelPlayerPrefsItem* item = Typed(key, TirelPlayerPrefsItemTypes::Int);
  return item != nullptr ? ParseNumber<int>(item->Value, key) : defaultValue;
}

float TirelPlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
  const TirelPlayerPrefsItem* item = Typed(key, TirelPlayerPrefsItemTypes::Float);
  return item != nullptr ? ParseNumber<float>(item->Value, key) : defaultValue;
}

std::string TirelPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
  const TirelPlayerPrefsItem* item = Typed(key, TirelPlayerPrefsItemTypes::String);
  return item != nullptr ? item->Value : defaultValue;
}

void TirelPlayerPrefs::Load(const std::vector<std::string>& result) {
  // Cleared before parsing, so a faulty text throws with just the items before it loaded.
  _items.clear();
  for (const std::string& text : result) {
    if (text.empty()) continue;
    TirelPlayerPrefsItem item;
    engine::ReadContext context;
    engine::DescriptionOf<TirelPlayerPrefsItem>().Read(engine::ParseJson(text), &item, context);
    context.ThrowIfFaulty();
    // The subscript copies the key into the map before the move empties the item.
    _items[item.Key] = std::move(item);
  }
}

void TirelPlayerPrefs::LoadFromSingleString(std::string_view result) {
  _items.clear();
  for (TirelPlayerPrefsItem& item : JsonHelper::FromJson<TirelPlayerPrefsItem>(result)) {
    _items[item.Key] = std::move(item);
  }
}

std::vector<std::string> TirelPlayerPrefs::GetSaveData() {
  std::vector<std::string> texts;
  texts.reserve(_items.size());
  // The map is ordered, so the same contents give the same texts in the same order.
  for (const auto& [key, item] : _items) {
    texts.push_back(engine::WriteJson(engine::DescriptionOf<TirelPlayerPrefsItem>().Write(&item), false));
  }
  _jsonToSave = texts;
  return texts;
}

std::string TirelPlayerPrefs::GetSaveDataAsSingleString() const {
  std::vector<TirelPlayerPrefsItem> items;
  items.reserve(_items.size());
  for (const auto& [key, item] : _items) items.push_back(item);
  return JsonHelper::ToJson(items);
}

TirelAppleSave::TirelAppleSave(const std::filesystem::path& persistentDataPath, TirelPlayerPrefs& prefs)
    : _pathToSave(persistentDataPath / kSaveFileName), _prefs(prefs) {
  engine::LogError("TirelAppleSave Created.");
  const std::string text = LoadPlayerPrefsData();
  // With no file or an empty one, the store keeps what it already holds.
  if (!text.empty()) _prefs.LoadFromSingleString(text);
}

std::string TirelAppleSave::LoadPlayerPrefsData() const {
  // A missing file is the normal first run and not an error; one that exists but cannot be opened
  // throws.
  if (!std::filesystem::exists(_pathToSave)) return {};
  std::ifstream file(_pathToSave, std::ios::binary);
  if (!file) throw engine::Error("Cannot open {}", _pathToSave.string());
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw engine::Error("Cannot read {}", _pathToSave.string());
  return text.str();
}

void TirelAppleSave::SavePlayerPrefs() {
  std::ofstream file(_pathToSave, std::ios::binary | std::ios::trunc);
  file << _prefs.GetSaveDataAsSingleString();
  // Closing flushes the buffer, so the check after it covers opening, writing and flushing alike.
  file.close();
  if (!file) throw engine::Error("Cannot write {}", _pathToSave.string());
}

}  // namespace save

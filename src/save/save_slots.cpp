/*
 * Keeps the list of save slots as one JSON text in the player's store, and builds the keys, ids
 * and date texts that go with a slot. A change to the list reads the stored text, alters the copy
 * in memory, writes it back, flushes the store and reads it again.
 */
#include "save/save_slots.h"

#include <algorithm>

#include "engine/base/log.h"
#include "platform/tirel_platform_manager.h"
#include "save/save_records.h"

namespace save {

std::string MetaKey(std::string_view id) { return std::string(id) + std::string(kMetaSuffix); }

std::string ChapterKey(std::string_view id, int chapter) { return fmt::format("{}Chapter_{}", id, chapter); }

std::string WriteSlotDate(const engine::LocalDateTime& date) {
  return engine::FormatDate(date, engine::RussianCulture());
}

std::optional<engine::LocalDateTime> ReadSlotDate(std::string_view text) {
  if (auto date = engine::ParseDate(text, engine::RussianCulture())) return date;
  return engine::ParseDate(text, engine::InvariantCulture());
}

std::string MakeSlotId(std::string_view heroName, const engine::LocalDateTime& moment,
                       const engine::DateCulture& culture) {
  std::string date = engine::FormatDate(moment, culture);
  // Only these three characters go, so a time of 9:07:30 ends the id as 90730, while a culture
  // that writes dates with slashes keeps them in the id.
  std::erase_if(date, [](char c) { return c == ' ' || c == ':' || c == '.'; });
  return fmt::format("{}_{}", heroName, date);
}

std::string SetAside(engine::PrefsStore& store, std::string_view key, std::string_view text) {
  std::string aside = fmt::format("Damaged:{}", key);
  // When "Damaged:SaveKeys" is taken, the next free name is "Damaged:SaveKeys (2)", then "(3)", so
  // that a text set aside earlier is not overwritten.
  for (int n = 2; store.HasKey(aside); ++n) aside = fmt::format("Damaged:{} ({})", key, n);
  store.SetString(aside, text);
  engine::LogError("[SaveLoadManager] The text under {} cannot be read; it is kept under {}", key, aside);
  return aside;
}

void SaveKeysContainer::Load(engine::PrefsStore& store) {
  const std::string text = store.GetString(kSaveKeys);
  if (text.empty()) {
    _data = {};
    store.SetString(kSaveKeys, WriteRecord(_data, /*indented=*/false));
    return;
  }
  RecordText<Keys> read = ReadRecord<Keys>(text);
  if (read.Record) {
    _data = std::move(*read.Record);
    return;
  }
  engine::LogError("[SaveLoadManager] The list of slots cannot be read: {}", read.Fault);
  // One transaction covers both writes, so that the empty list does not replace the text without
  // its copy.
  store.InTransaction([&] {
    SetAside(store, kSaveKeys, text);
    _data = {};
    store.SetString(kSaveKeys, WriteRecord(_data, /*indented=*/false));
  });
}

void SaveKeysContainer::Save(engine::PrefsStore& store) {
  store.SetString(kSaveKeys, WriteRecord(_data, /*indented=*/false));
  platform::TirelPlatformManager::SavePlayerPrefs();
  Load(store);
}

// The reference is to this object's own list, so a later Load, AddKey or RemoveKey changes what
// the caller sees through it.
const std::vector<std::string>& SaveKeysContainer::GetKeys(engine::PrefsStore& store) {
  Load(store);
  return _data.Ids;
}

void SaveKeysContainer::AddKey(engine::PrefsStore& store, const std::string& saveKey) {
  Load(store);
  // The count is current only because Load has just run.
  if (std::ranges::find(_data.Ids, saveKey) == _data.Ids.end() && SlotsCurrentCount() < kSlotsMaxCount) {
    _data.Ids.push_back(saveKey);
  }
  Save(store);
}

// The record under the id itself is not deleted here.
void SaveKeysContainer::RemoveKey(engine::PrefsStore& store, const std::string& saveKey) {
  Load(store);
  store.InTransaction([&] {
    if (const auto found = std::ranges::find(_data.Ids, saveKey); found != _data.Ids.end()) {
      _data.Ids.erase(found);
      store.DeleteKey(MetaKey(saveKey));
      for (int chapter = 1; chapter <= 5; ++chapter) {
        if (store.HasKey(ChapterKey(saveKey, chapter))) store.DeleteKey(ChapterKey(saveKey, chapter));
      }
    }
    Save(store);
  });
}

}  // namespace save

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_text.h"
#include "engine/content/description.h"
#include "engine/store/prefs_store.h"
#include "engine/world/world.h"

namespace save {

// The keys of the player's store that the saves use.
inline constexpr std::string_view kSaveKeys = "SaveKeys";
inline constexpr std::string_view kMetaSuffix = "_meta";
inline constexpr std::string_view kGameSettings = "GameSettings";
inline constexpr std::string_view kSystemLanguage = "SystemLanguage";
inline constexpr std::string_view kChoiceLog = "log.txt";
inline constexpr std::string_view kDevKeyChapterParameters = "DevKeyChapterParameters.txt";
inline constexpr std::string_view kDevCharacterStatuses = "DevCharacterStatuses.txt";

std::string MetaKey(std::string_view id);
// Keys that no version writes, deleted with their slot all the same.
std::string ChapterKey(std::string_view id, int chapter);

// A slot's date as the saves write it: the Russian culture's "dd.MM.yyyy H:mm:ss", which no other culture misreads.
std::string WriteSlotDate(const engine::LocalDateTime& date);
// Read in the Russian culture, else in the invariant one; nothing when neither reads it.
std::optional<engine::LocalDateTime> ReadSlotDate(std::string_view text);
// The hero's name, "_", and the moment in the culture's general text without its spaces, colons and full stops.
std::string MakeSlotId(std::string_view heroName, const engine::LocalDateTime& moment,
                       const engine::DateCulture& culture);

// Keeps a text that cannot be read under a key of its own, so that it can still be rescued; returns that key.
std::string SetAside(engine::PrefsStore& store, std::string_view key, std::string_view text);

// The list of slot ids under "SaveKeys", the authority on which slots exist, in the order they were added. At most
// three slots exist. Nearly every operation reads the list anew from the store before it uses it.
class SaveKeysContainer {
 public:
  static constexpr int kSlotsMaxCount = 3;

  struct Keys {
    std::vector<std::string> Ids;
    static void Describe(engine::TypeBuilder<Keys>& type) { type.Field("keys", &Keys::Ids); }
  };

  static SaveKeysContainer& Of(engine::World& world) { return world.Statics<SaveKeysContainer>(); }

  // Reads the list; stores an empty one first when there is none. A list that cannot be read is set aside, with an
  // error logged, and an empty one takes its place.
  void Load(engine::PrefsStore& store);
  // Stores the list, flushes the store and reads the list again.
  void Save(engine::PrefsStore& store);
  const std::vector<std::string>& GetKeys(engine::PrefsStore& store);
  // Appends the id when it is not listed and fewer than three are; stores the list in every case.
  void AddKey(engine::PrefsStore& store, const std::string& saveKey);
  // Removes the id with its summary and chapter keys; stores the list in every case.
  void RemoveKey(engine::PrefsStore& store, const std::string& saveKey);
  // The length of the list as last read, without reading it.
  int SlotsCurrentCount() const { return static_cast<int>(_data.Ids.size()); }
  const Keys& Data() const { return _data; }

 private:
  Keys _data;
};

}  // namespace save

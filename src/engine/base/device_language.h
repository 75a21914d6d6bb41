#pragma once

#include <string_view>

namespace engine {

// The language the player's device is set to, so the game can start in it and notice when it has changed since the
// last start. The numbers are kept in the player's store, so each keeps its meaning for good: a language added later
// takes a number after Unknown.
enum class DeviceLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  Serbian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  Unknown = 40,
};

// "English", "Russian", ..., "Unknown".
std::string_view LanguageName(DeviceLanguage language);
// The language of a locale name such as "ru_RU.UTF-8"; Unknown for "C", "POSIX" and languages not listed.
DeviceLanguage LanguageOfLocale(std::string_view locale);
// On a desktop, the language of the locale that governs messages (LC_ALL, LC_MESSAGES, LANG).
DeviceLanguage CurrentDeviceLanguage();

}  // namespace engine

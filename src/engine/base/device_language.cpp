/*
 * Finds the device's language from its locale and gives languages their English names. One table
 * serves both directions: names are looked up by the enum's number and languages by searching the
 * codes. A locale that matches no code gives Unknown.
 */
#include "engine/base/device_language.h"

#include <array>

#include "engine/base/locale_name.h"

namespace engine {
namespace {

// Codes has room for three; slots not filled in are empty views.
struct LanguageEntry {
  DeviceLanguage Language;
  std::string_view Name;
  // Two-letter codes, and the older or sibling codes that mean the same language here.
  std::array<std::string_view, 3> Codes;
};

// A new language needs its row at the position of its enum value, and the array size must grow
// with it. Unknown has no codes, so the search does not find it.
constexpr std::array<LanguageEntry, 41> kLanguages{{
    {DeviceLanguage::Afrikaans, "Afrikaans", {"af"}},
    {DeviceLanguage::Arabic, "Arabic", {"ar"}},
    {DeviceLanguage::Basque, "Basque", {"eu"}},
    {DeviceLanguage::Belarusian, "Belarusian", {"be"}},
    {DeviceLanguage::Bulgarian, "Bulgarian", {"bg"}},
    {DeviceLanguage::Catalan, "Catalan", {"ca"}},
    {DeviceLanguage::Chinese, "Chinese", {"zh"}},
    {DeviceLanguage::Czech, "Czech", {"cs"}},
    {DeviceLanguage::Danish, "Danish", {"da"}},
    {DeviceLanguage::Dutch, "Dutch", {"nl"}},
    {DeviceLanguage::English, "English", {"en"}},
    {DeviceLanguage::Estonian, "Estonian", {"et"}},
    {DeviceLanguage::Faroese, "Faroese", {"fo"}},
    {DeviceLanguage::Finnish, "Finnish", {"fi"}},
    {DeviceLanguage::French, "French", {"fr"}},
    {DeviceLanguage::German, "German", {"de"}},
    {DeviceLanguage::Greek, "Greek", {"el"}},
    {DeviceLanguage::Hebrew, "Hebrew", {"he", "iw"}},
    {DeviceLanguage::Hungarian, "Hungarian", {"hu"}},
    {DeviceLanguage::Icelandic, "Icelandic", {"is"}},
    {DeviceLanguage::Indonesian, "Indonesian", {"id", "in"}},
    {DeviceLanguage::Italian, "Italian", {"it"}},
    {DeviceLanguage::Japanese, "Japanese", {"ja"}},
    {DeviceLanguage::Korean, "Korean", {"ko"}},
    {DeviceLanguage::Latvian, "Latvian", {"lv"}},
    {DeviceLanguage::Lithuanian, "Lithuanian", {"lt"}},
    {DeviceLanguage::Norwegian, "Norwegian", {"no", "nb", "nn"}},
    {DeviceLanguage::Polish, "Polish", {"pl"}},
    {DeviceLanguage::Portuguese, "Portuguese", {"pt"}},
    {DeviceLanguage::Romanian, "Romanian", {"ro"}},
    {DeviceLanguage::Russian, "Russian", {"ru"}},
    {DeviceLanguage::Serbian, "Serbian", {"sr"}},
    {DeviceLanguage::Slovak, "Slovak", {"sk"}},
    {DeviceLanguage::Slovenian, "Slovenian", {"sl"}},
    {DeviceLanguage::Spanish, "Spanish", {"es"}},
    {DeviceLanguage::Swedish, "Swedish", {"sv"}},
    {DeviceLanguage::Thai, "Thai", {"th"}},
    {DeviceLanguage::Turkish, "Turkish", {"tr"}},
    {DeviceLanguage::Ukrainian, "Ukrainian", {"uk"}},
    {DeviceLanguage::Vietnamese, "Vietnamese", {"vi"}},
    {DeviceLanguage::Unknown, "Unknown", {}},
}};

// The table is looked up by number, so it must list the languages in their order.
constexpr bool TableIsInOrder() {
  // Compares each row's enum value with its index. A swapped pair of rows would otherwise give
  // wrong names without any error at run time.
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (static_cast<std::size_t>(kLanguages[i].Language) != i) return false;
  }
  return true;
}
// Makes a wrong order stop the build.
static_assert(TableIsInOrder());

}  // namespace

std::string_view LanguageName(DeviceLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  // A number beyond the table, for instance one cast from an integer, gets the name of Unknown and
  // does not read past the end.
  return index < kLanguages.size() ? kLanguages[index].Name : "Unknown";
}

DeviceLanguage LanguageOfLocale(std::string_view locale) {
  const LocaleName name = ParseLocaleName(locale);
  // An empty language must not reach the search: it would equal the first unfilled code slot and
  // come out as Afrikaans.
  if (name.Language.empty()) return DeviceLanguage::Unknown;
  for (const LanguageEntry& entry : kLanguages) {
    for (const std::string_view code : entry.Codes) {
      // Only the language part counts, so "pt_BR" and "pt_PT" both give Portuguese. The comparison
      // is exact, and several codes can lead to one language, as "no", "nb" and "nn" do for
      // Norwegian.
      if (code == name.Language) return entry.Language;
    }
  }
  return DeviceLanguage::Unknown;
}

// Asks for the category that governs messages, while dates follow LC_TIME, so the two can differ
// on one device.
DeviceLanguage CurrentDeviceLanguage() { return LanguageOfLocale(EnvironmentLocale("LC_MESSAGES")); }

}  // namespace engine

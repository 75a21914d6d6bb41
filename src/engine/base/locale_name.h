#pragma once

#include <string>
#include <string_view>

namespace engine {

// A desktop tells its language and customs through locale names such as "ru_RU.UTF-8" in the environment. Both the
// date texts and the device's language read them, so the two agree on what a name means.
struct LocaleName {
  std::string Language;   // lower case: "ru"; "c" for the plain C and POSIX locales
  std::string Territory;  // upper case: "RU", or "" when the name has none
};

// Reads "ru_RU.UTF-8@euro", "ru_RU", "ru-RU" or "ru".
LocaleName ParseLocaleName(std::string_view name);

// The locale that governs one category, as the C library decides it: LC_ALL, then the category's own variable
// (such as "LC_TIME"), then LANG; empty ones are passed over. "" when none is set.
std::string EnvironmentLocale(const char* category);

}  // namespace engine

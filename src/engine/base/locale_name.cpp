/*
 * Splits locale names into a lower-case language and an upper-case territory, and picks from the
 * environment the name that governs a category.
 */
#include "engine/base/locale_name.h"

#include <cctype>
#include <cstdlib>

namespace engine {

LocaleName ParseLocaleName(std::string_view name) {
  // Whatever follows the territory (".UTF-8", "@euro") says nothing of language or customs.
  name = name.substr(0, name.find_first_of(".@"));
  const std::size_t split = name.find_first_of("_-");
  LocaleName result;
  for (const char letter : name.substr(0, split)) {
    // tolower is undefined for most negative values, which a plain char may hold, hence the cast.
    result.Language += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  if (split != std::string_view::npos) {
    for (const char letter : name.substr(split + 1)) {
      result.Territory += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
  }
  // Runs after the suffix is cut and the case folded, so "C.UTF-8" and "POSIX" both end as "c".
  if (result.Language == "posix") result.Language = "c";
  return result;
}

std::string EnvironmentLocale(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace engine

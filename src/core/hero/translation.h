#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace core {

// The text of a term in the current language, or the empty text when the term is missing or no texts are open.
// Names, segments and relation words are shown empty rather than as their terms when a translation is missing.
std::string Translate(engine::World& world, std::string_view term);
// Whether the current language defines the term.
bool HasTranslation(engine::World& world, std::string_view term);

// The active scene's name, which error messages of the hero's state carry; empty when no scene is loaded.
std::string ActiveSceneName(engine::World& world);

}  // namespace core

#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace core {

// Every text that names the hero shows it the one way: "<username>" becomes the hero's name, which is what the
// player typed and so is shown as text, never read as markup; "<el>" becomes the sword nobility's particle, or
// nothing; then each pair of spaces a substitution left is folded to one, in one pass from the left.
std::string SubstituteHeroMarkers(std::string_view text, std::string_view heroName, std::string_view el);
// The same with the hero's name and the particle as the managers hold them now: the translation of "SwordNobleEl"
// while the hero holds the noble sword.
std::string SubstituteHeroMarkers(engine::World& world, std::string_view text);

}  // namespace core

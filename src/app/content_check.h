#pragma once

#include <string>
#include <vector>

namespace app {

// Reads the content the way the game does and gives every fault, one a line with its file, line and entry. The
// folders (or archives) after the first are laid over it in order, as the game lays the drawn pictures over the
// content. The build's content check and the authoring program's both run it.
std::vector<std::string> CheckContent(const std::vector<std::string>& folders);

}  // namespace app

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/text/label.h"
#include "engine/world/handle.h"

namespace engine {
class World;
}

namespace ui {

// Gives each label that is set the font of the language in force; nothing when no game manager runs.
void ApplyCurrentFont(std::initializer_list<engine::Label*> labels);
// Shows a term's text in the label, when the label is set.
void ShowTerm(engine::World& world, const engine::Handle<engine::Label>& label, std::string_view term);

// The term of a chapter's name as the loading screen and the restart questions show it: "Loading.Chapter3".
std::string LoadingChapterTerm(int chapter);

}  // namespace ui

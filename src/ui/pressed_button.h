#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/world/component.h"

namespace ui {

// The control at a path from a component's object, which a binding passes as the control that was pressed: content
// names objects by their paths, and a handler that wants the button it was called from finds it here. Throws naming
// the path when there is none.
engine::Button& PressedButton(const engine::Component& from, std::string_view path);

}  // namespace ui

#pragma once

#include "engine/world/messenger.h"

// The title screens' messenger events, each declared once with its arguments.
namespace windows {

// The load window closed without loading: the main menu works out its buttons again.
inline constexpr engine::Message<> kUpdateButtonsState{"UpdateButtonsState"};
// A save slot was deleted: the load window lists the slots anew.
inline constexpr engine::Message<> kUpdateLoadWindow{"UpdateLoadWindow"};
// The pause window changed whether scene pictures animate; the scene's picture applies it.
inline constexpr engine::Message<> kOnPictureAnimationChangedEvent{"OnPictureAnimationChangedEvent"};

}  // namespace windows

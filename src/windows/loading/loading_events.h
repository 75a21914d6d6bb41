#pragma once

#include "engine/world/messenger.h"

namespace windows {

// The dissolve that covers the hand-over from the loading screen (or the fourth death) to the next scene begins,
// and it has covered the screen.
inline constexpr engine::Message<> kStartSceneTransitionEvent{"StartSceneTransitionEvent"};
inline constexpr engine::Message<> kSceneTransitionCompleteEvent{"SceneTransitionCompleteEvent"};

}  // namespace windows

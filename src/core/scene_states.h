#pragma once

#include <cstdint>

#include "engine/content/description.h"

namespace core {

// The six states a story scene passes through, in order. A save stores the state a scene resumes in as its number.
VOSTEL_ENUM(SceneStates, SceneState_SHOW_ANIMATION, SceneState_PREGAME, SceneState_GAME_SETUP, SceneState_GAME_RESOLVE,
            SceneState_POSTGAME, SceneState_HIDE_ANIMATION)

}  // namespace core

#pragma once

#include "engine/world/messenger.h"

namespace windows {

// A chapter item was pressed: its chapter, and whether that is the chapter the saved game is in. The loading screen
// moves its time line there.
inline constexpr engine::Message<int, bool> kLoadChapterItemPointerEnter{"LoadChapterItem_PointerEnter"};

}  // namespace windows

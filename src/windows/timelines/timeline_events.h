#pragma once

#include <cstdint>

#include "engine/world/messenger.h"

namespace windows {

// A chapter's tab of the destiny window was chosen; the timelines beside it list that chapter.
inline constexpr engine::Message<std::int32_t> kTabButtonClick{"TabButton_Click"};
// The timeline shows every entry at once, without waiting for its reveal.
inline constexpr engine::Message<> kStopTimelineAnimation{"StopTimelineAnimation"};
// The destiny window has filled itself.
inline constexpr engine::Message<> kDestinyWindowLoadCompleteEvent{"DestinyWindowLoadCompleteEvent"};

}  // namespace windows

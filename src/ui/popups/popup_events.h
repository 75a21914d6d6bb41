#pragma once

#include "engine/world/messenger.h"

namespace ui {

// Scene content asks the popup triggers placed in it to show their popups.
inline constexpr engine::Message<> kShowPopupEvent{"ShowPopupEvent"};
// The player confirmed leaving for the main menu; popups that outlive their scene close.
inline constexpr engine::Message<> kClosePopupEvent{"ClosePopupEvent"};

}  // namespace ui

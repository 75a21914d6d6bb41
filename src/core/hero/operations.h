#pragma once

#include <cstdint>

#include "engine/content/description.h"

namespace core {

// How a condition compares the hero's current value (a parameter, a relation, the turn) on the left with the value
// its author wrote on the right. `Not` means "differs from".
VOSTEL_ENUM(Operations, More, Less, Equal, MoreEqual, LessEqual, Not)

}  // namespace core

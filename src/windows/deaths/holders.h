#pragma once

#include "engine/world/component.h"

// The death windows' components that do nothing themselves.
namespace windows {

// Marks the popup side of the fourth death in scene data; it has nothing to do.
class FourthDeathPopupEventHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FourthDeathPopupEventHandler>& /*type*/) {}
};

}  // namespace windows

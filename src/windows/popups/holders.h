#pragma once

#include "engine/world/component.h"

// The story popups' components that do nothing themselves.
namespace windows {

// Scene data marks popups with it; it has nothing to check.
class PopupActionChecker : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PopupActionChecker>& /*type*/) {}
};

}  // namespace windows

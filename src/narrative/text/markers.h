#pragma once

#include "engine/content/description.h"
#include "engine/world/component.h"

namespace narrative {

// Components of the scene text that carry nothing and do nothing: older scenes hold them, and reading those scenes
// must not fail on them.

// A title page's leftover; not the player's settings.
class Settings : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Settings>& /*type*/) {}
};

}  // namespace narrative

#pragma once

#include "engine/content/description.h"
#include "engine/world/component.h"

namespace narrative {

// Components of the answer pages that carry nothing and do nothing: older scenes hold them, and reading those
// scenes must not fail on them.

// A final scene's leftover.
class VariativeFinalController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VariativeFinalController>& /*type*/) {}
};

}  // namespace narrative

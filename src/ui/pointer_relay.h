#pragma once

#include "engine/world/component.h"
#include "engine/world/object.h"

namespace ui {

// The interface hands a press, a release or a click to the first component of an object that answers it. A
// component that listens beside a control stands before it and hands the event on to the components after it, so
// that the control still answers as if it stood alone.
template <class Handler, class Call>
void HandOnToOthers(const engine::Component& self, Call&& call) {
  bool after = false;
  for (const auto& component : self.GetObject().Components()) {
    if (component.get() == &self) {
      after = true;
      continue;
    }
    if (!after || !component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) call(*handler);
  }
}

}  // namespace ui

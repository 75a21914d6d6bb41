#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/component.h"
#include "ui/holders.h"

namespace narrative {

// Components of the answer pages that carry nothing and do nothing: older scenes hold them, and reading those
// scenes must not fail on them.

// A final scene's leftover.
class VariativeFinalController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VariativeFinalController>& /*type*/) {}
};

// An older way of laying out a scene's answers: slots for a number of buttons, which nothing fills.
class WindowAnswerSelection : public engine::Component {
 public:
  int ButtonsCount = 0;
  std::vector<engine::Handle<ui::CustomButton>> Button;

  static void Describe(engine::TypeBuilder<WindowAnswerSelection>& type) {
    type.Field("ButtonsCount", &WindowAnswerSelection::ButtonsCount)
        .Field("Button", &WindowAnswerSelection::Button)
        .Method("CreateButtons", &WindowAnswerSelection::CreateButtons)
        .Method("AddButtonText", &WindowAnswerSelection::AddButtonText);
  }
  // Replaces the slots with as many empty ones.
  void CreateButtons(int count) { Button.assign(static_cast<std::size_t>(std::max(count, 0)), {}); }
  void AddButtonText() const {}
};

}  // namespace narrative

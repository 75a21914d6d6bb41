#pragma once

#include "engine/base/geometry.h"
#include "engine/world/component.h"

namespace narrative {

class ParameterButtonChanger;

// The colour of an answer's text while it is selected and after: rust for a selected answer, darker when it is
// locked; black or grey again when it is let go.
class TextColorSwapper : public engine::Component {
 public:
  // NOLINTNEXTLINE(readability-identifier-naming): as content names it
  engine::Handle<ParameterButtonChanger> _buttonChanger;

  static void Describe(engine::TypeBuilder<TextColorSwapper>& type);
  void SelectButton() const;
  void DeselectButton() const;
};

// The text colours of an answer: selected or not, unlocked or locked.
engine::Color AnswerTextColor(bool selected, bool unlocked);

}  // namespace narrative

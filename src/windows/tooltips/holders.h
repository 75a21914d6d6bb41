#pragma once

#include "core/hero/character.h"
#include "engine/content/assets.h"
#include "engine/world/component.h"

// The tooltips' components that only hold what others read.
namespace windows {

// The character that an interface element stands for: a speaker's row, a portrait, a card. The relation tooltip
// reads it from the element that asked for it.
class CharacterIdentification : public engine::Component {
 public:
  engine::Asset<core::Character> Character;

  static void Describe(engine::TypeBuilder<CharacterIdentification>& type) {
    type.Field("Character", &CharacterIdentification::Character);
  }
};

}  // namespace windows

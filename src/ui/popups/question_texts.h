#pragma once

#include <string>

#include "engine/content/description.h"
#include "engine/text/label.h"
#include "engine/world/references.h"

namespace engine {
class World;
}

namespace ui {

// What a popup that asks one question shows: a title, a description and the captions of its two buttons, each the
// text of an authored term. The popups that ask share it, so their texts are filled and given the language's font
// in one way.
struct QuestionTexts {
  // NOLINTBEGIN(readability-identifier-naming): the fields as content names them
  std::string _titleKey;
  std::string _descriptionKey;
  std::string _confirmButtonKey;
  std::string _cancelButtonKey;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _description;
  engine::Handle<engine::Label> _confirmButtonText;
  engine::Handle<engine::Label> _cancelButtonText;
  // NOLINTEND(readability-identifier-naming)

  // The eight fields, in this order, as the describing type's own.
  template <class T>
  static void DescribeTexts(engine::TypeBuilder<T>& type) {
    type.Field("_titleKey", &T::_titleKey)
        .Field("_descriptionKey", &T::_descriptionKey)
        .Field("_confirmButtonKey", &T::_confirmButtonKey)
        .Field("_cancelButtonKey", &T::_cancelButtonKey)
        .Field("_title", &T::_title)
        .Field("_description", &T::_description)
        .Field("_confirmButtonText", &T::_confirmButtonText)
        .Field("_cancelButtonText", &T::_cancelButtonText);
  }

  // Each label shows its term's text; the title shows the given text instead when there is one.
  void ShowTexts(engine::World& world) const;
  void ShowTexts(engine::World& world, const std::string& title) const;
  void ApplyFont() const;
};

}  // namespace ui

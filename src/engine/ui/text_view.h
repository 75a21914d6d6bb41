#pragma once

#include <cstddef>
#include <string>

#include "engine/base/geometry.h"

namespace engine {

class Object;

// What a control asks of the label that shows its text: to show a text, and where the gaps between its characters
// lie, so that a text field can draw its caret, its selection and what an input method is composing. Labels
// implement it; the controls find it on the object content names.
struct ITextView {
  virtual ~ITextView() = default;
  virtual void ShowText(const std::string& text) = 0;
  virtual const std::string& ShownText() const = 0;
  // The gap before a byte offset of the shown text (its length for the end), in the label's own space: a rectangle
  // of no width at its x, from the bottom to the top of its line.
  virtual Rect CaretRect(std::size_t offset) = 0;
};

// The first enabled component of an object that shows text, or nullptr.
ITextView* TextViewOf(const Object* object);

}  // namespace engine

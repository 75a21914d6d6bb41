/*
 * Looks up a button by path from a component's object, reporting a missing object and an object
 * without a button as the same error.
 */
#include "ui/pressed_button.h"

#include "engine/base/error.h"
#include "engine/world/object.h"

namespace ui {

engine::Button& PressedButton(const engine::Component& from, std::string_view path) {
  engine::Object* object = from.GetObject().Find(path);
  engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) throw engine::Error("{} names no button at \"{}\"", from.Path(), path);
  return *button;
}

}  // namespace ui

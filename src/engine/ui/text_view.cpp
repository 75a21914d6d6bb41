/*
 * Looks through an object's components in order for the first live, enabled one that implements
 * ITextView; a null object gives nullptr.
 */
#include "engine/ui/text_view.h"

#include "engine/world/object.h"

namespace engine {

ITextView* TextViewOf(const Object* object) {
  if (object == nullptr) return nullptr;
  for (const auto& component : object->Components()) {
    if (component->IsDestroyed() || !component->IsEnabled()) continue;
    if (auto* view = dynamic_cast<ITextView*>(component.get())) return view;
  }
  return nullptr;
}

}  // namespace engine

#include "core/hero/translation.h"

#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/world.h"

namespace core {

std::string Translate(engine::World& world, std::string_view term) {
  const engine::Terms* texts = engine::ContentAccess::Of(world).Texts;
  if (texts == nullptr) return {};
  const auto text = texts->Find(term);
  return text ? std::string(*text) : std::string();
}

bool HasTranslation(engine::World& world, std::string_view term) {
  const engine::Terms* texts = engine::ContentAccess::Of(world).Texts;
  return texts != nullptr && texts->Exists(term);
}

std::string ActiveSceneName(engine::World& world) {
  const engine::Scene* scene = world.ActiveScene();
  return scene != nullptr ? scene->Name() : std::string();
}

}  // namespace core

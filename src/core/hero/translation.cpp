#include "core/hero/translation.h"

#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/world.h"

namespace core {

std::string Translate(engine::World& world, std::string_view term) {
  const engine::Terms* texts = engine::ContentAccess::Of(world).Texts;
  if (texts == nullptr) return {};
  const auto text = texts->Find(term);
  if (!text) {
    // Shown empty, but told: a term a player meets without its text is a fault of the content, which the playtest
    // counts. Asking whether a term exists goes through HasTranslation and says nothing.
    const engine::Language* language = texts->CurrentLanguage();
    engine::LogWarning("The term \"{}\" has no text in {}", term, language != nullptr ? language->Name : "no language");
    return {};
  }
  return std::string(*text);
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

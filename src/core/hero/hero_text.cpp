/*
 * Fills the hero's markers in a story text: the overload with a World gathers the name and the
 * particle from the managers, and the plain one does the replacing.
 */
#include "core/hero/hero_text.h"

#include "core/hero/parameters_manager.h"
#include "core/hero/translation.h"
#include "core/story/key_chapter_parameters_controller.h"
#include "engine/text/markup.h"

namespace core {
namespace {

void ReplaceAll(std::string& text, std::string_view mark, std::string_view by) {
  // The search resumes after the inserted text, so a replacement that contains the mark itself is
  // not expanded again.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

}  // namespace

std::string SubstituteHeroMarkers(std::string_view text, std::string_view heroName, std::string_view el) {
  std::string result(text);
  ReplaceAll(result, "<username>", engine::EscapeMarkup(heroName));
  ReplaceAll(result, "<el>", el);
  // "  " becomes " " once, left to right, so that three spaces become two.
  ReplaceAll(result, "  ", " ");
  return result;
}

std::string SubstituteHeroMarkers(engine::World& world, std::string_view text) {
  const ParametersManager* parameters = ParametersManager::Instance();
  const KeyChapterParametersController* story = KeyChapterParametersController::Initiate();
  // Without a manager the name is empty, and without a story controller the particle is, so a text
  // can still be built.
  const std::string name = parameters != nullptr ? parameters->HeroName() : std::string();
  const bool sword = story != nullptr && story->GetNobleSwordStatus();
  return SubstituteHeroMarkers(text, name, sword ? Translate(world, "SwordNobleEl") : std::string());
}

}  // namespace core

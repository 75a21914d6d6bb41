/*
 * Goes through the terms of the current language, picks out those holding the active scene's name
 * followed by .Text, and logs and keeps each match.
 */
#include "narrative/text/scene_key_injector.h"

#include <regex>

#include "core/hero/translation.h"
#include "engine/base/log.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"

namespace narrative {

void KeyParser::Describe(engine::TypeBuilder<KeyParser>& type) {
  type.Field("TextBlocks", &KeyParser::TextBlocks).Method("Read", &KeyParser::Read);
}

void KeyParser::Read() {
  const engine::Terms* terms = engine::ContentAccess::Of(GetWorld()).Texts;
  if (terms == nullptr || terms->CurrentLanguage() == nullptr) return;
  // The scene's name is taken as a pattern, as the terms were first listed.
  const std::regex pattern(core::ActiveSceneName(GetWorld()) + ".Text(\\w*)");
  for (const auto& [term, text] : terms->ReadTerms(*terms->CurrentLanguage())) {
    std::smatch match;
    if (!std::regex_search(term, match, pattern)) continue;
    // The search may match inside a longer term, and what is kept is the matched part: from
    // One/Camp.Text3 the scene Camp yields Camp.Text3.
    engine::LogDebug("{}", match.str());
    TextBlocks.push_back(match.str());
  }
}

}  // namespace narrative

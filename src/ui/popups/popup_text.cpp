/*
 * Gives the popups one way to set fonts and translated texts, doing nothing where the game manager
 * or the label to fill is missing.
 */
#include "ui/popups/popup_text.h"

#include <fmt/format.h>

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"

namespace ui {

void ApplyCurrentFont(std::initializer_list<engine::Label*> labels) {
  const core::GameManager* manager = core::GameManager::Instance();
  if (manager == nullptr) return;
  // Entries may be null, since callers pass TryGet results; they reach the manager unfiltered.
  for (engine::Label* label : labels) manager->ChangeFontAsset(label);
}

void ShowTerm(engine::World& world, const engine::Handle<engine::Label>& label, std::string_view term) {
  if (engine::Label* shown = label.TryGet()) shown->Text = core::Translate(world, term);
}

std::string LoadingChapterTerm(int chapter) { return fmt::format("Loading.Chapter{0}", chapter); }

}  // namespace ui

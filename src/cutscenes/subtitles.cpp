/*
 * Steps a label through a list of translation terms, one term for each cue, with _currentKeyIndex
 * as the only progress kept.
 */
#include "cutscenes/subtitles.h"

#include "core/hero/translation.h"
#include "core/managers/game_manager.h"

namespace cutscenes {
namespace {

// Read afresh at each call, so a changed setting counts from the next cue. Without a game manager
// subtitles count as off.
bool SubtitlesShown() {
  const core::GameManager* game = core::GameManager::Instance();
  return game != nullptr && game->GameSettings.ShowSubtitlesInCutscenes;
}

}  // namespace

void SubtitlesTextChanger::Describe(engine::TypeBuilder<SubtitlesTextChanger>& type) {
  using Self = SubtitlesTextChanger;
  type.Field("Keys", &Self::Keys)
      .Field("TextComponent", &Self::TextComponent)
      .Field("_currentKeyIndex", &Self::_currentKeyIndex)
      .Method("OnSubtitleTextChange", &Self::OnSubtitleTextChange);
}

void SubtitlesTextChanger::OnEnable() {
  if (const core::GameManager* game = core::GameManager::Instance()) game->ChangeFontAsset(TextComponent.TryGet());
  if (!SubtitlesShown()) GetObject().SetActive(false);
}

void SubtitlesTextChanger::OnSubtitleTextChange() {
  // With two keys the index goes 0, 1, 2; a third cue finds 2 >= 2 and leaves the label alone.
  if (!SubtitlesShown() || _currentKeyIndex >= static_cast<int>(Keys.size())) return;
  if (engine::Label* text = TextComponent.TryGet()) {
    text->Text = core::Translate(GetWorld(), Keys[static_cast<std::size_t>(_currentKeyIndex)]);
  }
  ++_currentKeyIndex;
}

}  // namespace cutscenes

#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/world/component.h"

namespace cutscenes {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The subtitle line of a cutscene: on each cue of the scene's animation it shows the next of its terms, and after
// the last it keeps the last line. When the player has turned subtitles off it hides itself and cues change nothing.
class SubtitlesTextChanger final : public engine::Component {
 public:
  std::vector<std::string> Keys;
  engine::Handle<engine::Label> TextComponent;

  static void Describe(engine::TypeBuilder<SubtitlesTextChanger>& type);

  void OnSubtitleTextChange();
  int CurrentKeyIndex() const { return _currentKeyIndex; }

 protected:
  void OnEnable() override;

 private:
  int _currentKeyIndex = 0;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace cutscenes

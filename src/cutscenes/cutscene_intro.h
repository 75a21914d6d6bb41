#pragma once

#include <memory>

#include "engine/media/audio_source.h"
#include "engine/media/sound_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace cutscenes {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The intro cutscene, "Cutscene_1": the game's marks in the player's language, music and a voice-over, with the
// pointer hidden. It either hands the story on to the flow when skipped, or loads the main menu beside itself and
// goes once the menu is in.
class CutsceneIntro final : public engine::Component {
 public:
  static constexpr std::string_view kSceneName = "Cutscene_1";

  engine::Handle<engine::Image> _topLogoImage;
  engine::Handle<engine::Image> _midLogoImage;
  engine::Handle<engine::Image> _botLogoImage;
  engine::Handle<engine::AudioSource> _voiceover;
  engine::Asset<engine::SoundClip> _mainAudioClip;
  engine::Asset<engine::SoundClip> _rusVoiceover;
  engine::Asset<engine::SoundClip> _engVoiceover;
  engine::Asset<engine::Picture> _topEngLogo;
  engine::Asset<engine::Picture> _midEngLogo;
  engine::Asset<engine::Picture> _botEngLogo;
  engine::Asset<engine::Picture> _topRusLogo;
  engine::Asset<engine::Picture> _midRusLogo;
  engine::Asset<engine::Picture> _botRusLogo;

  static void Describe(engine::TypeBuilder<CutsceneIntro>& type);

  // Hands the story on to the flow, once.
  void Skip();
  // A second, then the main menu beside the intro; the intro goes when the menu is in.
  engine::Routine LoadSceneRoutine();
  void OnLoadOperationComplete(engine::SceneLoad& load);
  // Straight to the main menu alone, as a developer's shortcut.
  void LoadScene_DebugMode();
  void SetEngLogo() const;
  void SetRusLogo() const;

 protected:
  void Start() override;

 private:
  void StartLoading() { StartRoutine(LoadSceneRoutine()); }

  bool _handedOver = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace cutscenes

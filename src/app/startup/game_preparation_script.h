#pragma once

#include <memory>
#include <string>

#include "engine/content/assets.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace app {

// The loading of the persistent managers and the main menu together, behind one progress bar. It is a scene of its
// own so that a restart can run the whole road again from build index 0; once the menu is in, it unloads the boot
// scene (whose managers have marked themselves to survive) and itself, leaving the menu as the active scene.
class GamePreparationScript : public engine::Component {
 public:
  // The build index of the scene that holds the persistent managers.
  static constexpr int kBootScene = 2;
  static constexpr std::string_view kMainMenu = "MainMenu";

  // The progress text.
  std::string str;  // NOLINT(readability-identifier-naming): as content names it

  static void Describe(engine::TypeBuilder<GamePreparationScript>& type);

  // Shows the progress panel and starts loading the boot scene and the menu.
  void WaitingSaveLoading();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadBootScene();
  void ShowProgress(const engine::SceneLoad* boot, const engine::SceneLoad& menu);

  engine::Asset<engine::Picture> _loadingTextRus;
  engine::Asset<engine::Picture> _loadingTextEng;
  engine::Handle<engine::Image> _loadingTextImage;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Object> _engInvitation;
  engine::Handle<engine::Object> _ruInvitation;
  engine::Handle<engine::Object> _progress;
  engine::Handle<engine::Label> _text;
};

// The mean progress of two loads, as the progress bar shows it; a load that did not start counts as none.
float MeanProgress(const engine::SceneLoad* first, const engine::SceneLoad* second);
// "45.00%".
std::string PercentText(float fraction);

}  // namespace app

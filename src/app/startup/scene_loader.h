#pragma once

#include <memory>
#include <string>

#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace app {

// A button's way to open a scene alone, closing every other; scene data calls it.
class SceneLoader : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SceneLoader>& type);
  void LoadScene(const std::string& sceneName);

 private:
  engine::Routine LoadSceneRoutine(std::string sceneName);

  std::shared_ptr<engine::SceneLoad> _async;
};

// Moves the story's year on shortly after its scene starts, so that the change shows once the scene is in view.
class YearIncrementer : public engine::Component {
 public:
  int YearIncreaceValue = 0;

  static void Describe(engine::TypeBuilder<YearIncrementer>& type);
  // One year, from scene data.
  void IncreaseYearValue();

 protected:
  void Start() override;

 private:
  engine::Routine IncreaseAfterDelay() const;
};

}  // namespace app

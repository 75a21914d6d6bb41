#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/hero/parameter.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace narrative {

// One window of a death sequence: the template it is made from, and whether it has been shown in this sequence.
struct DeathEventInfo {
  std::string DeathEventPrefab;
  bool WasTriggered = false;

  static void Describe(engine::TypeBuilder<DeathEventInfo>& type);
};

// Which of the four sequences a death count opens, from 0; any count outside 1 to 4 is an error that names the
// counting parameter and the value.
std::size_t DeathSequenceIndex(const std::string& parameterName, int deathCount);
// The first window of a sequence not yet shown, or none when the sequence is over.
std::optional<std::size_t> NextUntriggered(const std::vector<DeathEventInfo>& sequence);

// Shows the windows of a death one after the other. The hero may die four times, and each death has a sequence of
// windows of its own, chosen by the hero's death count when the death comes. The loader holds the one window it
// showed last and closes it before it shows the next, when the sequence is over, and when the game goes back to the
// menu, so that no window is ever left over the story. The newest loader is the live one.
class DeathScenesLoader : public engine::Component {
 public:
  // NOLINTBEGIN(readability-identifier-naming): as content names them
  // The hero parameter that counts the deaths.
  engine::Asset<core::Parameter> _deathParameter;
  std::vector<DeathEventInfo> _firstDeathScenes;
  std::vector<DeathEventInfo> _secondDeathScenes;
  std::vector<DeathEventInfo> _thirdDeathScenes;
  std::vector<DeathEventInfo> _fourthDeathScenes;
  // NOLINTEND(readability-identifier-naming)

  static void Describe(engine::TypeBuilder<DeathScenesLoader>& type);

  // The live loader of the World, or nullptr.
  static DeathScenesLoader* Singletonish(engine::World& world);

  // A death: the sequence of the hero's death count starts afresh with its first window.
  void LoadFirstDeathScene();
  // A window has played out: the next of the sequence, or the end of it.
  void LoadNextScene();
  // Destroys the given window; nothing for none.
  void CloseDeathPopup(engine::Object* deathPopup);
  // The window shown last, while it is there.
  engine::Object* OpenedPopup() const { return _openedPopup.TryGet(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<DeathEventInfo>& GetCurrentSceneList();
  void Show(DeathEventInfo& entry);

  std::vector<DeathEventInfo>* _currentSceneList = nullptr;
  engine::Handle<engine::Object> _openedPopup;
  engine::Connection _gameState;
};

// Hands the two program-wide death events to the live loader: a death, and a window that has played out. Its object
// survives scene loads; a handler made later, as a restarted game makes one, takes over from it, so that each event
// is handled once.
class DeathEventHandler : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DeathEventHandler>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  DeathScenesLoader& Loader() const;
  bool IsLive() const;
  void DeathEventCallback();
  void NextDeathSceneCallback();

  engine::Handle<DeathScenesLoader> _scenesLoader;
};

// On the window that ends a sequence: the death is over and the story's text goes on.
class UnlockTextController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UnlockTextController>& type);

  // Says that the death window has closed, and destroys its own object.
  void UnlockTextControllerEvent();
};

}  // namespace narrative

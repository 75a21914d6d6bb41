#pragma once

#include <string>
#include <vector>

#include "engine/content/description.h"
#include "engine/world/component.h"

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine

namespace input {

class TirelInputManager;

// The screens' own stack of the contexts they opened, apart from the manager's: a screen that opens a context puts
// it here, and when it goes the player is taken back to the context of the screen under it, at the control that was
// selected there.
class ContextKeeper {
 public:
  // The one of the World, made on first use.
  static ContextKeeper& Instance();
  static ContextKeeper& Of(engine::World& world);

  // Pushes the name and opens its context at the first item, unless it is on top already. A screen that goes before
  // its context is opened, in the frame it came, is not opened: pass its component as the opener.
  void OpenContext(const std::string& con, engine::Component* opener = nullptr);
  // Takes the name out and, when it was the top, returns to the context of the new top, at the item it had. A
  // context left with no controls is not returned to.
  void CloseContext(const std::string& con);
  const std::vector<std::string>& Stack() const { return _stack; }

 private:
  // Whether a context still has controls to return to.
  static bool StillThere(const TirelInputManager& manager, const std::string& con);

  std::vector<std::string> _stack;
};

// Opens a context while its object is shown, through the keeper: when it starts and whenever it is enabled; and
// closes it when it is disabled or destroyed. A window or popup that carries one is navigable as soon as it appears
// and gives the navigation back when it goes. Screens that share a context, such as the story's page and the HUD over
// it, keep it open while any of them is shown.
class ContextActivator : public engine::Component {
 public:
  std::string conName;  // NOLINT(readability-identifier-naming): the name scene data gives it

  static void Describe(engine::TypeBuilder<ContextActivator>& type);

  // The context of the nearest activator at or above an object, or the empty text.
  static std::string ContextAround(const engine::Object& object);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool AnotherKeepsItOpen() const;
};

// Puts every interactable button of the loaded scenes into the context "Game" in a row, whenever the number of
// buttons changes: navigation for screens that were given none of their own.
class DynamicContextBehaviour : public engine::Component {
 public:
  // The buttons seen at the last look.
  int count = 0;  // NOLINT(readability-identifier-naming): the framework's name

  static void Describe(engine::TypeBuilder<DynamicContextBehaviour>& type);

  void PrepareAllButtons();
  void RebuildTransitions();

 protected:
  void Update() override;
};

}  // namespace input

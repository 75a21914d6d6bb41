#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/world/messenger.h"

namespace engine {

class World;

// The developers' tools draw with an immediate-mode GUI over the game, so that a console of parameters or an
// overlay of statuses costs a few lines of code each and nothing of the game's own interface. This class is that
// GUI's platform and renderer: while shown, it hands it the frame's input, runs the panels, and puts what they drew
// on top of the interface's canvases; while it holds the pointer or the keyboard, the game's interface hears
// neither. It is off until code shows it, and hidden it costs nothing: not even its fonts are made before it is
// first shown.
//
// Panels include <imgui.h> and call it themselves; they run in the animation step of each frame, after the game's
// updates, so what they show is this frame's state and what they change is laid out and drawn in this frame too.
class DebugInterface {
 public:
  // The World's one, made on first use.
  static DebugInterface& Of(World& world);

  // One made by the host's owner instead; it must not outlive the World.
  explicit DebugInterface(World& world);
  ~DebugInterface();
  DebugInterface(const DebugInterface&) = delete;
  DebugInterface& operator=(const DebugInterface&) = delete;

  bool IsShown() const;
  void SetShown(bool shown);
  void Toggle() { SetShown(!IsShown()); }

  // Adds a panel, run in the order added each frame while the interface is shown; the name says which one failed
  // when it throws. It runs until the connection ends.
  [[nodiscard]] Connection AddPanel(std::string name, std::function<void()> draw);

  // Whether the interface holds the pointer at a window point, or the keyboard, as its last frame left it.
  bool WantsPointerAt(Vec2 windowPoint) const;
  bool WantsKeyboard() const;

  // Called with true when a text field of the interface begins to take typed text and with false when it stops, so
  // that the owner can start the platform's text input and its on-screen keyboard.
  ListenerList<bool> TextInputWanted;

  // The size of the interface's letters, in window pixels.
  static constexpr float kFontPixels = 20;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace engine

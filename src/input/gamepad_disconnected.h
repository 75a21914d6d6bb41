#pragma once

#include "engine/content/description.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// The panel that tells the player that the gamepad they were playing with has gone, over every screen and for the
// whole run. It has a Russian and an English message; Show picks the one of the game's language, and any other
// language keeps the one shown last. It shows itself when the gamepad in use is unplugged, and goes when a gamepad
// is plugged in again or the player goes on with the keyboard, the mouse or a finger.
class XboxGamepadDisconnected : public engine::Component {
 public:
  engine::Handle<engine::Object> ru;
  engine::Handle<engine::Object> eng;
  // Off, only Show and Hide move the panel.
  bool ShowWhenLost = true;

  static void Describe(engine::TypeBuilder<XboxGamepadDisconnected>& type);

  void Show();
  void Hide();

 protected:
  void OnCreate() override;

 private:
  engine::Routine WaitForActiveUser();

  engine::Connection _lost;
  engine::Connection _found;
  engine::Connection _deviceChanged;
};

namespace xbox {

// The same panel with a title and a body of its own, shown and hidden only from outside.
class XboxGamepadDisconnected : public engine::Component {
 public:
  engine::Handle<engine::Label> title;
  engine::Handle<engine::Label> body;

  static void Describe(engine::TypeBuilder<XboxGamepadDisconnected>& type);

  void Show();
  void Hide();

 protected:
  void OnCreate() override;

 private:
  engine::Routine WaitForActiveUser();
};

}  // namespace xbox

// NOLINTEND(readability-identifier-naming)

}  // namespace input

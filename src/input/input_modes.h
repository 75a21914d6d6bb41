#pragma once

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/content/assets.h"
#include "engine/content/description.h"
#include "engine/input/input_player.h"
#include "engine/ui/picture.h"
#include "engine/ui/text_field.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/messenger.h"
#include "engine/world/references.h"

namespace engine {
class World;
}

namespace input {

// NOLINTBEGIN(readability-identifier-naming): the names that scene data gives these fields and operations

// Switches the game between pointer mode, where the mouse or a finger plays, the "Default" maps are on and no
// control is highlighted, and navigation mode, where the "UI" maps move a selection that is always shown. Its own
// three actions switch it: "ControlSwitcher" toggles, "SetPointerControl" and "SetNavigationControl" choose. The
// selection is put away on entering pointer mode and given back on leaving it, to the control that had it when that
// can still take it, else to the current item of the context the player works in.
class InputModeSetup : public engine::Component {
 public:
  // Shown in pointer mode.
  engine::Handle<engine::Object> pointer;
  engine::InputPlayer* player = nullptr;
  // True while pointer mode is on.
  bool val = true;
  engine::Handle<engine::Object> selection;

  static void Describe(engine::TypeBuilder<InputModeSetup>& type);

  void TurnOnPointer(bool value);
  void Switch() { TurnOnPointer(!val); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void RestoreSelection();
};

// Keeps one copy of the object it sits on for the whole run: the first one survives scene changes, and a later
// scene's copy takes its own object away.
class InputSystemKeeper : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<InputSystemKeeper>& /*type*/) {}
  // The copy that is kept, or nullptr.
  static InputSystemKeeper* singletonish(engine::World& world);

 protected:
  void OnCreate() override;
};

// The cursor picture the game has asked for: the host shows it where the platform has a cursor of its own.
struct PointerCursor {
  engine::Asset<engine::Picture> Picture;
  engine::Vec2 HotSpot;

  static PointerCursor& Of(engine::World& world);
};

// Sets the cursor to one of three pictures, as scene data asks: over a control, at rest, or while loading.
class PointerBehaviour : public engine::Component {
 public:
  engine::Asset<engine::Picture> IconCursor;
  engine::Asset<engine::Picture> ButtonCursor;
  engine::Asset<engine::Picture> LoadingCursor;

  static void Describe(engine::TypeBuilder<PointerBehaviour>& type);

  void SetArrowCursor() { Set(ButtonCursor); }
  void SetDefaultCursor() { Set(IconCursor); }
  void SetLoadingCursor() { Set(LoadingCursor); }

 private:
  void Set(const engine::Asset<engine::Picture>& picture) const;
};

// Opens the device's on-screen keyboard for the text field on its object when the player submits the field, and
// ends the editing when the keyboard is done with it, the field keeping what was typed. A tap on the field is the
// field's own: it opens the keyboard itself.
class VirtualKeyboard : public engine::Component {
 public:
  // While the keyboard is open for the field.
  bool opened = false;
  engine::Handle<engine::TextField> input;
  engine::InputPlayer* player = nullptr;
  // While the field holds the selection.
  bool selected = false;

  static void Describe(engine::TypeBuilder<VirtualKeyboard>& type);

  void Select(const std::string& text);
  void Deselect(const std::string& text);
  void Open();
  void Close();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The frame in which the field's editing last ended: the keyboard is done.
  std::int64_t _endedInFrame = -1;
  engine::Connection _ended;
};

// Marks the objects whose input is held back; it does nothing of itself.
class LimitInput : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LimitInput>& /*type*/) {}
};

// NOLINTEND(readability-identifier-naming)

}  // namespace input

/*
 * Shows and hides two panels about a lost gamepad, the second one in the xbox namespace. The first
 * subscribes in OnCreate to three events from InputPackage and turns them into Show and Hide while
 * ShowWhenLost is set; the flag is read when an event arrives, so it can be changed at run time.
 * Show then picks the message object by language. The second panel subscribes to nothing and moves
 * when its Show or Hide is called.
 */
#include "input/gamepad_disconnected.h"

#include <optional>

#include "core/managers/game_manager.h"
#include "core/settings.h"
#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "input/input_package.h"

namespace input {
namespace {

// The player's language: the game manager's setting, or before there is a manager the language the texts are
// shown in.
std::optional<core::Languages> GameLanguage(engine::World& world) {
  // The manager's setting wins even when the texts are shown in another language. Without a
  // manager the shown language is matched by name, and no texts, no current language or an
  // unmatched name gives nullopt.
  if (const core::GameManager* manager = core::GameManager::Instance()) return manager->GameSettings.Language;
  const engine::Terms* terms = engine::ContentAccess::Of(world).Texts;
  const engine::Language* shown = terms != nullptr ? terms->CurrentLanguage() : nullptr;
  if (shown == nullptr) return std::nullopt;
  for (const core::Languages each : {core::Languages::Eng, core::Languages::Rus}) {
    if (core::LanguageName(each) == shown->Name) return each;
  }
  return std::nullopt;
}

// Either object may be null, when a handle leads to nothing; the other one is still switched.
void ShowOne(engine::Object* shown, engine::Object* hidden) {
  if (shown != nullptr) shown->SetActive(true);
  if (hidden != nullptr) hidden->SetActive(false);
}

}  // namespace

void XboxGamepadDisconnected::Describe(engine::TypeBuilder<XboxGamepadDisconnected>& type) {
  type.Field("ru", &XboxGamepadDisconnected::ru)
      .Field("eng", &XboxGamepadDisconnected::eng)
      .Field("ShowWhenLost", &XboxGamepadDisconnected::ShowWhenLost)
      .Method("Show", &XboxGamepadDisconnected::Show)
      .Method("Hide", &XboxGamepadDisconnected::Hide);
}

void XboxGamepadDisconnected::OnCreate() {
  engine::World& world = GetWorld();
  world.DontDestroyOnLoad(GetObject());
  _lost = InputPackage::GamepadLost(world, [this](int /*device*/) {
    // Only the gamepad that was being played with, when no other is left to go on with.
    engine::World& now = GetWorld();
    // With two gamepads, unplugging one leaves a count of 1 and the panel stays hidden. The test
    // relies on the lost gamepad having left the count before this callback runs.
    if (ShowWhenLost && InputPackage::GamepadInUse(now) && InputPackage::GamepadCount(now) == 0) Show();
  });
  _found = InputPackage::GamepadFound(world, [this](int /*device*/) {
    if (ShowWhenLost) Hide();
  });
  _deviceChanged = InputPackage::DeviceChanged(world, [this](engine::ControllerKind device) {
    if (ShowWhenLost && device != engine::ControllerKind::Gamepad) Hide();
  });
  // Hidden until the gamepad goes.
  Hide();
}

void XboxGamepadDisconnected::Show() {
  GetObject().SetActive(true);
  StartRoutine(WaitForActiveUser());
  const std::optional<core::Languages> language = GameLanguage(GetWorld());
  // An empty language equals neither value, so both messages stay as they were.
  if (language == core::Languages::Rus) ShowOne(ru.TryGet(), eng.TryGet());
  if (language == core::Languages::Eng) ShowOne(eng.TryGet(), ru.TryGet());
}

void XboxGamepadDisconnected::Hide() { GetObject().SetActive(false); }

engine::Routine XboxGamepadDisconnected::WaitForActiveUser() { co_await engine::NextFrame(); }

namespace xbox {

void XboxGamepadDisconnected::Describe(engine::TypeBuilder<XboxGamepadDisconnected>& type) {
  // Both classes have the same C++ name, so this one is described under a name of its own.
  type.Name("Xbox_XboxGamepadDisconnected")
      .Field("title", &XboxGamepadDisconnected::title)
      .Field("body", &XboxGamepadDisconnected::body)
      .Method("Show", &XboxGamepadDisconnected::Show)
      .Method("Hide", &XboxGamepadDisconnected::Hide);
}

// Unlike the first panel it does not hide itself here: it starts as active or inactive as its
// object is.
void XboxGamepadDisconnected::OnCreate() { GetWorld().DontDestroyOnLoad(GetObject()); }

void XboxGamepadDisconnected::Show() {
  GetObject().SetActive(true);
  StartRoutine(WaitForActiveUser());
}

void XboxGamepadDisconnected::Hide() { GetObject().SetActive(false); }

engine::Routine XboxGamepadDisconnected::WaitForActiveUser() { co_await engine::NextFrame(); }

}  // namespace xbox

}  // namespace input

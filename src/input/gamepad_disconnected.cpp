#include "input/gamepad_disconnected.h"

#include "engine/content/terms.h"
#include "engine/world/content_access.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "input/input_package.h"

namespace input {
namespace {

// The code of the language the game is shown in, or nothing before one is chosen.
std::string_view LanguageCode(engine::World& world) {
  const engine::Terms* terms = engine::ContentAccess::Of(world).Texts;
  const engine::Language* language = terms != nullptr ? terms->CurrentLanguage() : nullptr;
  return language != nullptr ? std::string_view(language->Code) : std::string_view();
}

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
  const std::string_view language = LanguageCode(GetWorld());
  if (language == "ru") ShowOne(ru.TryGet(), eng.TryGet());
  if (language == "en") ShowOne(eng.TryGet(), ru.TryGet());
}

void XboxGamepadDisconnected::Hide() { GetObject().SetActive(false); }

engine::Routine XboxGamepadDisconnected::WaitForActiveUser() { co_await engine::NextFrame(); }

namespace xbox {

void XboxGamepadDisconnected::Describe(engine::TypeBuilder<XboxGamepadDisconnected>& type) {
  type.Name("Xbox_XboxGamepadDisconnected")
      .Field("title", &XboxGamepadDisconnected::title)
      .Field("body", &XboxGamepadDisconnected::body)
      .Method("Show", &XboxGamepadDisconnected::Show)
      .Method("Hide", &XboxGamepadDisconnected::Hide);
}

void XboxGamepadDisconnected::OnCreate() { GetWorld().DontDestroyOnLoad(GetObject()); }

void XboxGamepadDisconnected::Show() {
  GetObject().SetActive(true);
  StartRoutine(WaitForActiveUser());
}

void XboxGamepadDisconnected::Hide() { GetObject().SetActive(false); }

engine::Routine XboxGamepadDisconnected::WaitForActiveUser() { co_await engine::NextFrame(); }

}  // namespace xbox

}  // namespace input

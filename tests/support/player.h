#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "support/virtual_gamepad.h"

namespace testing_support {

// What a component shows as text, or nothing when it shows none; registered once for each kind of component that
// shows text, so that the player can read the screen without knowing the components.
using TextReader = std::function<std::optional<std::string>(const engine::Component&)>;
void RegisterTextReader(std::type_index type, TextReader reader);
template <class T>
void RegisterTextReader(std::function<std::string(const T&)> read) {
  RegisterTextReader(typeid(T), [read = std::move(read)](const engine::Component& component) {
    const auto* shown = dynamic_cast<const T*>(&component);
    return shown != nullptr ? std::optional<std::string>(read(*shown)) : std::nullopt;
  });
}

// Why a component refuses to be pressed just now, or nothing when it takes presses; registered for each kind of
// control that can be switched off.
using PressCheck = std::function<std::optional<std::string>(const engine::Component&)>;
void RegisterPressCheck(std::type_index type, PressCheck check);
template <class T>
void RegisterPressCheck(std::function<std::optional<std::string>(const T&)> check) {
  RegisterPressCheck(typeid(T), [check = std::move(check)](const engine::Component& component) {
    const auto* control = dynamic_cast<const T*>(&component);
    return control != nullptr ? check(*control) : std::nullopt;
  });
}

// Plays the game as a person would, for tests and for the playtest: it runs the real frames of a host on a clock
// that moves a sixtieth of a second a frame, and touches the game only where a person could. It presses a control
// by the pointer at its place on screen, and refuses when a person could not: when the control is hidden, outside
// the window, covered by something else, switched off, or answers no press. It types keys, and presses buttons of
// gamepads that it plugs in. It reads the texts on screen, takes screenshots and keeps every error logged.
//
// Refusals and time-outs come back as failed results with a message that says why, for ASSERT_TRUE. Actions that
// press and let go run the frames in between; those that only press or only let go take effect in the next frame.
class Player {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Plays a World through a host that someone else made, on the clock the World runs on.
  Player(engine::World& world, engine::Host& host, engine::ManualClock& clock);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  engine::World& World() const { return _world; }
  engine::Host& Host() const { return _host; }

  // ---- Time
  void Frame(int count = 1);
  // Frames for at least this long.
  void Wait(double seconds);
  // Frames until the condition holds, looking before each; at most maxFrames of them.
  [[nodiscard]] ::testing::AssertionResult WaitUntil(const std::function<bool()>& condition, int maxFrames,
                                                     std::string_view what = "the condition");

  // ---- Finding
  // A top object's name and the names below it ("Menu/Panel/Start"), or a single name anywhere; hidden ones too.
  engine::Object* Find(std::string_view path) const;
  engine::Object* Find(const std::function<bool(const engine::Object&)>& predicate) const;

  // ---- The pointer
  // Moves there, presses, a frame, lets go, a frame: at the centre of the part of the object that is in view.
  [[nodiscard]] ::testing::AssertionResult Click(std::string_view path);
  [[nodiscard]] ::testing::AssertionResult Click(engine::Object& target);
  // Whatever lies at a point of the window.
  [[nodiscard]] ::testing::AssertionResult ClickAt(engine::Vec2 windowPoint);
  // Moves there without pressing, and a frame: what it enters hears the pointer come, as a tooltip opens.
  [[nodiscard]] ::testing::AssertionResult Hover(engine::Object& target);

  // ---- Keys, by SDL's key names ("Space", "Return", "A")
  [[nodiscard]] ::testing::AssertionResult KeyDown(std::string_view key, int modifiers = 0);
  [[nodiscard]] ::testing::AssertionResult KeyUp(std::string_view key);
  // Down, a frame, up, a frame.
  [[nodiscard]] ::testing::AssertionResult PressKey(std::string_view key, int modifiers = 0);
  // The text as an input method hands it over, one character at a time, then a frame.
  void Type(std::string_view text);

  // ---- Gamepads
  // Plugs a gamepad in and runs a frame, so that the game has heard it come.
  VirtualGamepad& PlugInGamepad();
  void UnplugGamepad(VirtualGamepad& gamepad);
  // On the gamepad plugged in first, by SDL's names ("a", "dpup", "leftx"); refused when none is plugged in.
  [[nodiscard]] ::testing::AssertionResult PressButton(std::string_view button);
  [[nodiscard]] ::testing::AssertionResult HoldButton(std::string_view button);
  [[nodiscard]] ::testing::AssertionResult ReleaseButton(std::string_view button);
  [[nodiscard]] ::testing::AssertionResult TiltStick(std::string_view axis, float value);

  // ---- Seeing
  // Whether a person could press it now, and if not, why.
  [[nodiscard]] ::testing::AssertionResult Pressable(engine::Object& target) const;
  // Whether any of it is shown: active, partly in the window and inside its masks.
  bool InView(const engine::Object& object) const;
  // The texts of every component that shows text, is active and lies at least partly in the window and inside
  // its masks, in the order of the objects' trees.
  std::vector<std::string> VisibleTexts() const;
  // Whether any visible text holds this.
  [[nodiscard]] ::testing::AssertionResult Sees(std::string_view text) const;
  [[nodiscard]] ::testing::AssertionResult SaveScreenshot(const std::filesystem::path& file) const;

  // ---- Errors logged since the player began (or since they were last taken)
  std::vector<std::string> Errors() const;
  std::vector<std::string> TakeErrors();
  [[nodiscard]] ::testing::AssertionResult NoErrors() const;

 private:
  ::testing::AssertionResult CheckPressable(engine::Object& target, engine::Vec2& where) const;
  ::testing::AssertionResult Press(engine::Vec2 where);
  ::testing::AssertionResult SetButton(std::string_view button, bool held);
  VirtualGamepad* FirstGamepad() const;
  engine::Rect Window() const;

  engine::World& _world;
  engine::Host& _host;
  engine::ManualClock& _clock;
  engine::Vec2 _pointer;
  std::vector<int> _heldKeys;
  std::vector<std::unique_ptr<VirtualGamepad>> _gamepads;
  mutable std::mutex _errorsMutex;
  std::vector<std::string> _errors;
  engine::LogListener _listener;
};

// A headless game of its own, for tests that build their scene in code: a clock, a World with one empty scene
// "Main" loaded, a host without a window and a player for them.
class Stage {
 public:
  explicit Stage(int width = 1280, int height = 720);

  engine::ManualClock& Clock() { return _clock; }
  engine::World& World() { return _world; }
  engine::Host& Host() { return _host; }
  testing_support::Player& Player() { return _player; }

 private:
  engine::ManualClock _clock;
  engine::World _world{_clock};
  engine::Host _host;
  testing_support::Player _player;
};

}  // namespace testing_support

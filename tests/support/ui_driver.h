#pragma once

#include <string>

#include "engine/base/clock.h"
#include "engine/base/geometry.h"
#include "engine/host/host.h"
#include "engine/world/world.h"

namespace testing_support {

// Plays the interface of a World through a headless host as a player would: points are given in the units of a
// canvas laid out for 1920 x 1080 (y upwards), whatever the window's size, and each action takes a frame of a
// sixtieth of a second, as it would at the keyboard or under a finger.
class UiDriver {
 public:
  UiDriver(engine::World& world, engine::ManualClock& clock, int width = 960, int height = 540);

  engine::Host& GetHost() { return _host; }
  void Frames(int count = 1);
  engine::Vec2 ToWindow(engine::Vec2 canvasPoint) const;

  void MoveTo(engine::Vec2 at, int pointer = 0);
  void Press(engine::Vec2 at, int pointer = 0);
  void Release(engine::Vec2 at, int pointer = 0);
  void Click(engine::Vec2 at, int pointer = 0);
  // Presses, moves in even steps of a frame each, and releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6, int pointer = 0);
  void Wheel(engine::Vec2 at, engine::Vec2 steps);
  void Key(int key, int modifiers = 0);
  void Type(const std::string& text);
  void Compose(const std::string& text, int cursor);

 private:
  engine::ManualClock& _clock;
  engine::Host _host;
  int _width;
  int _height;
};

}  // namespace testing_support

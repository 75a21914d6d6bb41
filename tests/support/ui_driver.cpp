/*
 * Drives a World through a headless host with made-up input. Each action injects its events first
 * and then runs frames, so its effects can be checked as soon as the call returns. Pointer
 * positions are given in canvas units and pass through ToWindow.
 */
#include "support/ui_driver.h"

#include <algorithm>

#include "engine/input/input_events.h"

namespace testing_support {

using engine::InputEvent;
using engine::InputKind;
using engine::Vec2;

UiDriver::UiDriver(engine::World& world, engine::ManualClock& clock, int width, int height)
    : _clock(clock),
      _host(world, {.Width = width, .Height = height, .Headless = true}),
      _width(width),
      _height(height) {}

void UiDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the step, so the frame already sees the new time.
    _clock.Advance(1.0 / 60);
    _host.Step();
  }
}

Vec2 UiDriver::ToWindow(Vec2 canvasPoint) const {
  // A canvas that keeps its whole reference size in view scales by the smaller ratio and sits at the bottom-left.
  const float scale = std::min(static_cast<float>(_width) / 1920.0F, static_cast<float>(_height) / 1080.0F);
  // The canvas has y going up and the window y going down. In a 1280 by 960 window the scale is
  // 2/3, so canvas point (960, 1080) lands at (640, 240).
  return {canvasPoint.X * scale, static_cast<float>(_height) - canvasPoint.Y * scale};
}

void UiDriver::MoveTo(Vec2 at, int pointer) {
  _host.Inject({.Kind = InputKind::PointerMove, .Position = ToWindow(at), .Pointer = pointer});
  Frames();
}

void UiDriver::Press(Vec2 at, int pointer) {
  // Pointer 0 is moved to the spot before it goes down, in the same batch of events; other
  // pointers go down without a move.
  if (pointer == 0) _host.Inject({.Kind = InputKind::PointerMove, .Position = ToWindow(at)});
  _host.Inject({.Kind = InputKind::PointerDown, .Position = ToWindow(at), .Pointer = pointer, .Button = 1});
  Frames();
}

void UiDriver::Release(Vec2 at, int pointer) {
  _host.Inject({.Kind = InputKind::PointerUp, .Position = ToWindow(at), .Pointer = pointer, .Button = 1});
  Frames();
}

void UiDriver::Click(Vec2 at, int pointer) {
  Press(at, pointer);
  Release(at, pointer);
}

// The last step has t = 1 and so ends exactly on the target before the release. Each delta is the
// distance in window units since the previous step. With no steps, the pointer is pressed at one
// end and released at the other without moving between.
void UiDriver::Drag(Vec2 from, Vec2 to, int steps, int pointer) {
  Press(from, pointer);
  Vec2 last = ToWindow(from);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 now = ToWindow(from + (to - from) * t);
    _host.Inject({.Kind = InputKind::PointerMove, .Position = now, .Delta = now - last, .Pointer = pointer});
    last = now;
    Frames();
  }
  Release(to, pointer);
}

void UiDriver::Wheel(Vec2 at, Vec2 steps) {
  // The wheel event carries no position, so the pointer has to be moved there first.
  _host.Inject({.Kind = InputKind::PointerMove, .Position = ToWindow(at)});
  _host.Inject({.Kind = InputKind::Wheel, .Delta = steps});
  Frames();
}

// Down and up arrive together before any frame runs, so the key is not held across frames.
void UiDriver::Key(int key, int modifiers) {
  _host.Inject({.Kind = InputKind::KeyDown, .Key = key, .Modifiers = modifiers});
  _host.Inject({.Kind = InputKind::KeyUp, .Key = key, .Modifiers = modifiers});
  Frames();
}

void UiDriver::Type(const std::string& text) {
  _host.Inject({.Kind = InputKind::Text, .Text = text});
  Frames();
}

void UiDriver::Compose(const std::string& text, int cursor) {
  _host.Inject({.Kind = InputKind::Composition, .Text = text, .CompositionCursor = cursor});
  Frames();
}

}  // namespace testing_support

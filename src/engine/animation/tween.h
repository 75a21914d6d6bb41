#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/animation/easing.h"
#include "engine/content/description.h"
#include "engine/world/component.h"

namespace engine {

// Restart plays each loop from the start again; PingPong goes there and back, each way counting as a loop.
VOSTEL_ENUM(LoopMode, Restart, PingPong)

namespace detail {

struct TweenState {
  Handle<Component> Owner;
  double Delay = 0;
  double Duration = 0;
  double Elapsed = 0;
  // How many times it plays; -1 for ever.
  int Loops = 1;
  int LoopsDone = 0;
  LoopMode Mode = LoopMode::Restart;
  Easing Shape = Easing::Linear;
  bool Unscaled = false;
  bool Started = false;
  bool Ended = false;
  // When the delay is over: a field tween takes its starting value then.
  std::function<void()> Begin;
  // Sets the value at an eased fraction of the way from the start to the end.
  std::function<void(float)> Apply;
  std::function<void()> Complete;

  // Moves on; false once it has ended.
  bool Advance(double seconds);
  // Ends it; when completing, it jumps to where it would have ended and calls OnComplete.
  void End(bool complete);
  float EndFraction() const;
};

std::shared_ptr<TweenState> StartTween(Component& owner, double seconds, Easing easing, std::function<void()> begin,
                                       std::function<void(float)> apply);
// The address of a described field of a component, of the type asked for; throws an Error naming the field.
void* FieldAddress(Component& component, std::string_view field, const FieldType& type);

}  // namespace detail

// A value moving over time, started from code and owned by a component: it ends, without completing, when its
// owner is destroyed, and stands still while its owner is disabled or hidden. It moves in the animation step of
// each frame, after the animators. The handle is weak: keeping it does not keep the tween, and using it after the
// tween has ended does nothing.
//   TweenFloat(*this, 0, 1, 0.3, Easing::OutQuad, [group](float a) { group->Alpha = a; }).Delay(0.5);
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

  Tween& Delay(double seconds);
  // Plays `count` times in all (-1 for ever).
  Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
  Tween& Unscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  // Stops it where it is; or, when completing, sets its end value and calls OnComplete.
  void Kill(bool complete = false) const;

 private:
  std::weak_ptr<detail::TweenState> _state;
};

Tween TweenFloat(Component& owner, float from, float to, double seconds, Easing easing,
                 std::function<void(float)> setter);

template <class T>
Tween TweenValue(Component& owner, T from, T to, double seconds, Easing easing, std::function<void(const T&)> setter) {
  return Tween(detail::StartTween(owner, seconds, easing, nullptr,
                                  [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); }));
}

// Moves a described field (a number, point or colour) of a component from what it holds when the tween starts
// to `to`; the component owns the tween. Throws an Error when there is no such field or it holds another type.
template <class T>
Tween TweenField(Component& target, std::string_view field, T to, double seconds, Easing easing = Easing::Linear) {
  T* address = static_cast<T*>(detail::FieldAddress(target, field, FieldTypeOf<T>()));
  auto from = std::make_shared<T>(*address);
  return Tween(detail::StartTween(
      target, seconds, easing, [address, from] { *from = *address; },
      [address, from, to](float t) { *address = Lerp(*from, to, t); }));
}

// Ends every tween that a component owns.
void KillTweens(const Component& owner, bool complete = false);

}  // namespace engine

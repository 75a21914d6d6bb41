/*
 * Runs tweens and gives callers a weak handle to them. StartTween fills a shared state and hands
 * it to the world's animation system; each Advance then turns elapsed time into an eased fraction
 * and passes it to Apply. Every ending goes through End, which lets the callbacks of completion
 * run at most once. The handle's methods lock the state first and do nothing when it is gone.
 */
#include "engine/animation/tween.h"

#include <fmt/format.h>

#include "engine/animation/animation_system.h"
#include "engine/base/error.h"

namespace engine {

namespace detail {

float TweenState::EndFraction() const {
  // A ping-pong that ends after an even number of ways is back where it began.
  if (Mode == LoopMode::PingPong && Loops > 0 && Loops % 2 == 0) return 0;
  return 1;
}

void TweenState::End(bool complete) {
  // The flag is set before the callbacks run, so a callback that kills this tween changes nothing,
  // and one that asks IsActive gets false.
  if (Ended) return;
  Ended = true;
  if (!complete) return;
  if (Apply) Apply(EndFraction());
  if (Complete) Complete();
}

bool TweenState::Advance(double seconds) {
  if (Ended) return false;
  if (Delay > 0) {
    Delay -= seconds;
    if (Delay > 0) return true;
    // Time left over from the delay counts towards the movement: with 0.5 s of delay and a step of
    // 0.6 s, the tween starts 0.1 s in.
    seconds = -Delay;
    Delay = 0;
  }
  if (!Started) {
    Started = true;
    if (Begin) Begin();
  }
  Elapsed += seconds;
  // Without this, a zero duration would never leave the loop below when Loops is -1. Such a tween
  // jumps to its end on its first step after the delay, whatever its loop count.
  if (Duration <= 0) {
    End(true);
    return false;
  }
  // One long step can span several loops. With a duration of 1, three loops and 2.5 s elapsed, two
  // loops are counted and 0.5 s remains for the third.
  while (Elapsed >= Duration) {
    ++LoopsDone;
    if (Loops >= 0 && LoopsDone >= Loops) {
      End(true);
      return false;
    }
    Elapsed -= Duration;
  }
  const float fraction = static_cast<float>(Elapsed / Duration);
  const bool back = Mode == LoopMode::PingPong && LoopsDone % 2 == 1;
  const float eased = Ease(Shape, fraction);
  // The way back mirrors the eased value, not the time, so an easing that starts slowly also
  // leaves the far end slowly.
  if (Apply) Apply(back ? 1 - eased : eased);
  return true;
}

std::shared_ptr<TweenState> StartTween(Component& owner, double seconds, Easing easing, std::function<void()> begin,
                                       std::function<void(float)> apply) {
  // Nothing is applied here; the first value is set by Advance, so settings chained onto the
  // returned handle still come in time.
  auto state = std::make_shared<TweenState>();
  state->Owner = &owner;
  state->Duration = seconds;
  state->Shape = easing;
  state->Begin = std::move(begin);
  state->Apply = std::move(apply);
  AnimationSystem::Of(owner.GetWorld()).Add(state);
  return state;
}

void* FieldAddress(Component& component, std::string_view field, const FieldType& type) {
  const TypeDescription& description = component.Description();
  const FieldDescription* found = description.FindField(field);
  if (found == nullptr) throw Error("{} has no field {}", description.Name(), field);
  // Types are compared by address. The caller casts the untyped result to its own type, so a
  // mismatch must stop here.
  if (found->Type != &type) {
    throw Error("{}.{} is {}, not {}", description.Name(), field, found->Type->Name(), type.Name());
  }
  return found->Address(description.Owner(&component));
}

}  // namespace detail

Tween& Tween::Delay(double seconds) {
  if (auto state = _state.lock()) state->Delay = seconds;
  return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
  if (auto state = _state.lock()) {
    state->Loops = count;
    state->Mode = mode;
  }
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  if (auto state = _state.lock()) state->Unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto state = _state.lock()) state->Complete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && !state->Ended;
}

void Tween::Kill(bool complete) const {
  // Killing a tween that has already ended has no effect, because End returns at once.
  if (auto state = _state.lock()) state->End(complete);
}

Tween TweenFloat(Component& owner, float from, float to, double seconds, Easing easing,
                 std::function<void(float)> setter) {
  return TweenValue<float>(owner, from, to, seconds, easing,
                           [setter = std::move(setter)](const float& value) { setter(value); });
}

void KillTweens(const Component& owner, bool complete) {
  AnimationSystem::Of(owner.GetWorld()).KillTweens(owner, complete);
}

}  // namespace engine

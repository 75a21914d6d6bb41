/*
 * Steps a World's animators and then its tweens, from two lists kept in the order of adding. Of
 * fetches the World's system and hooks Step into the frame on the first call. Both loops in Step
 * fix their count beforehand and go by index, and entries leave a list after the loop over it has
 * ended. An ended tween can therefore still be listed, which is why RunningTweens goes by the
 * Ended flag.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// As the World holds game time, so that a stall does not make everything jump.
constexpr double kLongestStep = 1.0 / 3.0;

}  // namespace

AnimationSystem& AnimationSystem::Of(World& world) {
  AnimationSystem& system = world.Statics<AnimationSystem>();
  if (!system._hooked) {
    system._hooked = true;
    world.AddFrameStep(FramePhase::Animation, [&world, &system] { system.Step(world); });
  }
  return system;
}

double AnimationSystem::StepSeconds(const World& world, bool unscaled) {
  return unscaled ? std::min(world.RealDeltaTime(), kLongestStep) : world.DeltaTime();
}

void AnimationSystem::Add(Animator& animator) { _animators.emplace_back(&animator); }

void AnimationSystem::Add(std::shared_ptr<detail::TweenState> tween) { _tweens.push_back(std::move(tween)); }

std::size_t AnimationSystem::RunningTweens() const {
  return static_cast<std::size_t>(std::ranges::count_if(_tweens, [](const auto& tween) { return !tween->Ended; }));
}

void AnimationSystem::KillTweens(const Component& owner, bool complete) {
  // Walks a copy, so the list may grow while End runs. Nothing is erased here, which keeps the
  // indices of a Step in progress valid.
  for (const auto& tween : std::vector(_tweens)) {
    if (tween->Owner.TryGet() == &owner) tween->End(complete);
  }
}

void AnimationSystem::Step(World& world) {
  // Those added during the step (by an event or a completion) first move in the next one.
  const std::size_t animators = _animators.size();
  for (std::size_t i = 0; i < animators; ++i) {
    Animator* animator = _animators[i].TryGet();
    if (animator == nullptr || animator->IsDestroyed() || !animator->IsActiveAndEnabled()) continue;
    world.Guard(animator->Path(), "animating", [&] { animator->Advance(StepSeconds(world, animator->UnscaledTime)); });
  }
  std::erase_if(_animators, [](const Handle<Animator>& animator) { return !animator.IsAlive(); });

  const std::size_t tweens = _tweens.size();
  for (std::size_t i = 0; i < tweens; ++i) {
    // A copy of the pointer, since a tween started during Advance may reallocate the list.
    const std::shared_ptr<detail::TweenState> tween = _tweens[i];
    Component* owner = tween->Owner.TryGet();
    if (owner == nullptr || owner->IsDestroyed()) tween->End(false);
    // Ended is tested first: a tween without an owner was ended just above, so the null owner is
    // not reached. A disabled owner merely pauses its tweens.
    if (tween->Ended || !owner->IsActiveAndEnabled()) continue;
    const bool moved =
        world.Guard(owner->Path(), "a tween", [&] { tween->Advance(StepSeconds(world, tween->Unscaled)); });
    // A tween whose setter fails would fail in every frame.
    if (!moved) tween->End(false);
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->Ended; });
}

}  // namespace engine

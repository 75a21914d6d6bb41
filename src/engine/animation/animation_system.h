#pragma once

#include <memory>
#include <vector>

#include "engine/world/handle.h"

namespace engine {

class Animator;
class Component;
class World;

namespace detail {
struct TweenState;
}

// The animation step of one World: every frame, after routines and before layout, it advances the animators in the
// order they were made and then the tweens in the order they were started. It hangs itself into the frame the first
// time anything asks for it, and ends with the World.
class AnimationSystem {
 public:
  static AnimationSystem& Of(World& world);

  void Add(Animator& animator);
  void Add(std::shared_ptr<detail::TweenState> tween);
  void KillTweens(const Component& owner, bool complete);
  // The tweens that have not ended, for whoever wants to know that nothing is moving.
  std::size_t RunningTweens() const;

  void Step(World& world);

  // The seconds an animation moves by in this frame: game time, or real time for what plays while the game stands
  // still; real time is held to the same longest frame as game time, so that a stall does not make it jump.
  static double StepSeconds(const World& world, bool unscaled);

 private:
  bool _hooked = false;
  std::vector<Handle<Animator>> _animators;
  std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

}  // namespace engine

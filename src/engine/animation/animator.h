#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/world/component.h"

namespace engine {

// Plays a controller's states on an object: it moves the described fields that the clips name, calls the methods
// of their events as their times pass, and follows the transitions as triggers, bools and numbers are set. Content
// drives it by name (SetTrigger("Hide"), Play("TextBlockAnimation")), code too. It advances in the animation step
// of each frame on game time, or on real time when it plays while the game stands still. A disabled animator or a
// hidden object stands still; shown again, it starts over from its default state with its parameters as they began,
// as a show animation should, unless it keeps its state. An event may hide or destroy the animator's own object:
// the animator then stops where it is.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> Controller;
  // Multiplies the speed of every state.
  float Speed = 1;
  bool UnscaledTime = false;
  bool KeepStateWhenHidden = false;

  static void Describe(TypeBuilder<Animator>& type);

  // Starts over with another controller, from its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Parameters. A name the controller does not have is logged as an error, and nothing changes.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Plays a state from its start at once, leaving any transition; the next animation step shows it.
  void Play(const std::string& state);
  void PlayAt(const std::string& state, float normalizedTime);
  // The state playing, or the one a transition leads to; empty before there is any.
  std::string CurrentStateName() const;
  bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
  bool IsInTransition() const { return _fading.State >= 0; }
  // How far the state has played, in lengths of its clip: past 1 once a clip that does not loop has ended, and
  // counting the loops of one that does.
  float NormalizedTime() const;

  // Moves on by some seconds of the animator's time; the animation step calls it.
  void Advance(double seconds);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int State = -1;
    double Time = 0;
    // Events at the very start are still to come.
    bool Fresh = true;
  };

  bool EnsureController();
  void Restart();
  void Enter(int state, double time);
  // Moves a playing state on and calls its events; false when the animator must stop for this frame.
  bool Move(Playing& playing, double seconds);
  const AnimatorTransition* FindTransition() const;
  void Begin(const AnimatorTransition& transition);
  void ApplyPose();
  Component* Resolve(const AnimationTrack& track);
  Object* ObjectAt(const std::string& path) const;
  bool StillHere() const;
  int Parameter(const std::string& name, const char* use) const;
  float Parameter(const std::string& name, const char* use, float fallback) const;
  void SetParameter(const std::string& name, const char* use, float value);

  // The controller in use; a copy of the field, so that a change to the field is noticed.
  std::shared_ptr<const AnimatorController> _playing;
  std::vector<float> _values;
  Playing _current;
  // The state being faded out during a transition, or none.
  Playing _fading;
  double _fadeElapsed = 0;
  double _fadeDuration = 0;
  // Counts state changes, so that an event that changes the state stops the events after it.
  std::uint64_t _changes = 0;
  // A state that has come to rest writes its last pose once and then leaves the fields to others.
  bool _atRest = false;
  std::map<std::pair<std::string, const TypeDescription*>, Handle<Component>> _targets;
  std::map<std::pair<std::string, const TypeDescription*>, bool> _reported;
};

}  // namespace engine

/*
 * Plays the states of a controller by moving clip time, calling events, following transitions and
 * writing sampled tracks into components. Advance drives a frame: it moves the current state, then
 * the one fading out, takes at most one transition and applies the pose. Controller is what was
 * asked for and _playing what the values, states and cached targets belong to; EnsureController
 * brings the two together before they are used for playing. Events can call back into the
 * animator, so each change of state raises _changes, and Advance and Move compare it with an
 * earlier reading to notice that their state was replaced.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/base/log.h"
#include "engine/world/object.h"

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("Controller", &Animator::Controller)
      .Field("Speed", &Animator::Speed)
      .Field("UnscaledTime", &Animator::UnscaledTime)
      .Field("KeepStateWhenHidden", &Animator::KeepStateWhenHidden)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("SetBool", &Animator::SetBool)
      .Method("GetBool", &Animator::GetBool)
      .Method("SetInteger", &Animator::SetInteger)
      .Method("GetInteger", &Animator::GetInteger)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("GetFloat", &Animator::GetFloat)
      .Method("Play", &Animator::Play)
      .Method("PlayAt", &Animator::PlayAt)
      .Method("CurrentStateName", &Animator::CurrentStateName)
      .Method("IsInState", &Animator::IsInState)
      .Method("IsInTransition", &Animator::IsInTransition)
      .Method("NormalizedTime", &Animator::NormalizedTime);
}

void Animator::OnCreate() { AnimationSystem::Of(GetWorld()).Add(*this); }

// Other code may have moved the fields while the animator was off, so a resting pose is written
// once more.
void Animator::OnEnable() { _atRest = false; }

void Animator::OnDisable() {
  // Restarting puts parameters back to their defaults as well, so a trigger set before hiding is
  // lost unless KeepStateWhenHidden is set.
  if (!KeepStateWhenHidden) Restart();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  Controller = std::move(controller);
  EnsureController();
}

bool Animator::EnsureController() {
  // Controller is also a described field that can be assigned directly, so a change is noticed
  // here, on the next use, rather than at the assignment.
  if (_playing != Controller) {
    _playing = Controller;
    // The cached components and the record of reported misses belong to the old controller's
    // tracks.
    _targets.clear();
    _reported.clear();
    Restart();
  }
  return _playing && !_playing->States.empty();
}

void Animator::Restart() {
  _values.clear();
  _current = {};
  _fading = {};
  _atRest = false;
  ++_changes;
  if (!_playing || _playing->States.empty()) return;
  // _values runs parallel to Parameters, so an index from FindParameter or a condition serves for
  // both.
  for (const AnimatorParameter& parameter : _playing->Parameters) _values.push_back(parameter.Default);
  Enter(static_cast<int>(_playing->DefaultState), 0);
}

void Animator::Enter(int state, double time) {
  // The third member is Fresh: it makes the next Move include events lying exactly at the starting
  // time, which would otherwise count as already passed.
  _current = {state, time, true};
  _atRest = false;
  ++_changes;
}

// ---- Parameters

int Animator::Parameter(const std::string& name, const char* use) const {
  const AnimatorController* controller = Controller.get();
  const int index = controller != nullptr ? controller->FindParameter(name) : -1;
  if (index < 0) {
    LogError("{}: {} names {}, which the animator's controller does not have", Path(), use, name);
    return -1;
  }
  return index;
}

float Animator::Parameter(const std::string& name, const char* use, float fallback) const {
  const int index = Parameter(name, use);
  if (index < 0) return fallback;
  // A const getter cannot take up the new controller, so it answers with the default that Restart
  // will load; _values still belongs to the old one.
  if (_playing != Controller) return Controller->Parameters[static_cast<std::size_t>(index)].Default;
  return _values[static_cast<std::size_t>(index)];
}

// Every kind of parameter is stored as a float: truths as 0 or 1, and whole numbers exactly up to
// 16,777,216 in size.
void Animator::SetParameter(const std::string& name, const char* use, float value) {
  EnsureController();
  const int index = Parameter(name, use);
  if (index < 0) return;
  _values[static_cast<std::size_t>(index)] = value;
}

void Animator::SetTrigger(const std::string& name) { SetParameter(name, "SetTrigger", 1); }
void Animator::ResetTrigger(const std::string& name) { SetParameter(name, "ResetTrigger", 0); }
void Animator::SetBool(const std::string& name, bool value) { SetParameter(name, "SetBool", value ? 1 : 0); }
bool Animator::GetBool(const std::string& name) const { return Parameter(name, "GetBool", 0) != 0; }
void Animator::SetInteger(const std::string& name, int value) {
  SetParameter(name, "SetInteger", static_cast<float>(value));
}
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(Parameter(name, "GetInteger", 0)); }
void Animator::SetFloat(const std::string& name, float value) { SetParameter(name, "SetFloat", value); }
float Animator::GetFloat(const std::string& name) const { return Parameter(name, "GetFloat", 0); }

// ---- States

void Animator::Play(const std::string& state) { PlayAt(state, 0); }

void Animator::PlayAt(const std::string& state, float normalizedTime) {
  if (!EnsureController()) {
    LogError("{}: cannot play {} without a controller", Path(), state);
    return;
  }
  const int index = _playing->FindState(state);
  if (index < 0) {
    LogError("{}: the animator's controller has no state {}", Path(), state);
    return;
  }
  // Playing a state directly cuts to it, dropping a fade in progress.
  _fading = {};
  const double length = _playing->States[static_cast<std::size_t>(index)].Clip->Length;
  // Turns a share of the clip into seconds: 0.5 of a clip of 0.8 seconds starts at 0.4. Negative
  // shares start at 0. The pose itself is written by the next Advance.
  Enter(index, std::max(0.0F, normalizedTime) * length);
}

std::string Animator::CurrentStateName() const {
  const AnimatorController* controller = Controller.get();
  if (controller == nullptr || controller->States.empty()) return {};
  if (_playing != Controller || _current.State < 0) return controller->States[controller->DefaultState].Name;
  return controller->States[static_cast<std::size_t>(_current.State)].Name;
}

float Animator::NormalizedTime() const {
  if (_playing != Controller || _current.State < 0) return 0;
  const float length = _playing->States[static_cast<std::size_t>(_current.State)].Clip->Length;
  // A clip of no length counts as finished once its first Move has cleared Fresh, so an exit time
  // of 1 can still be met.
  if (length <= 0) return _current.Fresh ? 0.0F : 1.0F;
  // Not wrapped for loops: 1.25 seconds into a looping clip of 0.5 gives 2.5, so an exit time of 1
  // stays met after the first pass.
  return static_cast<float>(_current.Time / length);
}

// ---- Playing

bool Animator::StillHere() const { return !IsDestroyed() && IsActiveAndEnabled(); }

Object* Animator::ObjectAt(const std::string& path) const {
  return path.empty() ? &GetObject() : GetObject().Find(path);
}

void Animator::Advance(double seconds) {
  if (!EnsureController()) return;
  // Held here so that an event that changes the controller does not free the clip whose events are being called.
  const std::shared_ptr<const AnimatorController> controller = _playing;
  // A negative Speed holds the animation still instead of running it backwards.
  seconds *= std::max(0.0F, Speed);
  const std::uint64_t changes = _changes;
  if (!Move(_current, seconds)) return;
  // If an event has already changed the state, the fade and the search for transitions wait for
  // the next frame, and the new state's pose is applied below.
  if (_changes == changes && IsInTransition()) {
    if (!Move(_fading, seconds)) return;
    _fadeElapsed += seconds;
    if (_fadeElapsed >= _fadeDuration) _fading = {};
  }
  // Transitions are not looked for during a fade, so a trigger set meanwhile keeps its value until
  // the fade is over. A fade that ended just above lets one begin in this same step.
  if (_changes == changes && !IsInTransition()) {
    if (const AnimatorTransition* transition = FindTransition()) {
      Begin(*transition);
      // The new state's events at its very start.
      if (!Move(_current, 0)) return;
    }
  }
  ApplyPose();
}

bool Animator::Move(Playing& playing, double seconds) {
  if (playing.State < 0) return true;
  const AnimatorState& state = _playing->States[static_cast<std::size_t>(playing.State)];
  const std::shared_ptr<const AnimationClip> clip = state.Clip;
  const double from = playing.Time;
  const double to = from + seconds * state.Speed;
  const bool fresh = playing.Fresh;
  // The time is stored before any event runs: an event that calls Play replaces this record, and
  // writing to it afterwards would spoil the new state's start.
  playing.Time = to;
  playing.Fresh = false;
  const std::uint64_t changes = _changes;
  for (const AnimationEvent* event : clip->EventsPassed(from, to, fresh)) {
    Object* target = ObjectAt(event->Path);
    if (target == nullptr) {
      LogError("{}: an animation event of {} finds no object at {}", Path(), state.Name, event->Path);
    } else {
      // The clip is shared and read-only, so the target found for this animator goes into a copy
      // of the call.
      Binding call = event->Call;
      call.Target = target;
      detail::CallBinding(call, {});
    }
    // What the event did may end this animator's frame: it hid or destroyed the object, or moved to a new state.
    if (!StillHere()) return false;
    // The remaining events of the state that was left are dropped, yet true is returned so that
    // Advance still writes a pose.
    if (_changes != changes) return true;
  }
  return true;
}

// Picks the first transition in list order whose conditions all hold, without using up triggers;
// Begin does that for the one taken.
const AnimatorTransition* Animator::FindTransition() const {
  const float normalized = NormalizedTime();
  const auto holds = [&](const AnimatorTransition& transition) {
    if (transition.HasExitTime && normalized < transition.ExitTime) return false;
    return std::ranges::all_of(transition.Conditions, [&](const AnimatorCondition& condition) {
      return condition.Holds(_values[condition.Parameter]);
    });
  };
  // Ways from any state come first, so that a trigger such as "Hide" wins over a state's own way on.
  for (const AnimatorTransition& transition : _playing->Transitions) {
    if (transition.From != AnimatorTransition::kAnyState) continue;
    // Without this, a lasting condition on a way from any state would re-enter its own target in
    // every frame.
    if (static_cast<int>(transition.To) == _current.State && !transition.Again) continue;
    if (holds(transition)) return &transition;
  }
  for (const AnimatorTransition& transition : _playing->Transitions) {
    if (transition.From == _current.State && holds(transition)) return &transition;
  }
  return nullptr;
}

void Animator::Begin(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.Conditions) {
    if (_playing->Parameters[condition.Parameter].Kind == ParameterKind::Trigger) _values[condition.Parameter] = 0;
  }
  // Copied before Enter overwrites _current, so the state being left goes on from its present time
  // while it fades.
  const Playing leaving = _current;
  Enter(static_cast<int>(transition.To), 0);
  // With no fade the change is a cut. This also keeps _fadeDuration above zero whenever ApplyPose
  // divides by it.
  if (transition.Fade > 0) {
    _fading = leaving;
    _fadeElapsed = 0;
    _fadeDuration = transition.Fade;
  }
}

Component* Animator::Resolve(const AnimationTrack& track) {
  // Tracks that move different fields of the same component share one entry.
  const auto key = std::make_pair(track.Path, track.Type);
  Handle<Component>& target = _targets[key];
  if (Component* found = target.TryGet(); found != nullptr && !found->IsDestroyed()) return found;
  target.Reset();
  if (Object* object = ObjectAt(track.Path)) {
    for (const auto& component : object->Components()) {
      const Component& each = *component;
      if (!component->IsDestroyed() && FindDescription(typeid(each)) == track.Type) {
        target = component.get();
        return component.get();
      }
    }
  }
  // Reported once per path and type until the controller changes, while the search itself is
  // repeated, so an object that appears later is still picked up.
  if (!std::exchange(_reported[key], true)) {
    LogError("{}: the animation of {} finds no {} at \"{}\"", Path(), track.FieldName, track.Type->Name(), track.Path);
  }
  return nullptr;
}

void Animator::ApplyPose() {
  if (_current.State < 0) return;
  const AnimationClip& clip = *_playing->States[static_cast<std::size_t>(_current.State)].Clip;
  const bool resting = !IsInTransition() && !clip.Loops() && _current.Time >= clip.Length;
  // A finished clip that does not loop writes its end pose once and then leaves the fields alone,
  // so other code can move them.
  if (resting && _atRest) return;
  _atRest = resting;

  const AnimationClip* leaving = nullptr;
  float leavingTime = 0;
  float weight = 1;
  if (IsInTransition()) {
    leaving = _playing->States[static_cast<std::size_t>(_fading.State)].Clip.get();
    leavingTime = leaving->LocalTime(_fading.Time);
    // The share of the new state: 0.05 seconds into a fade of 0.2 gives 0.25, so a number going
    // from 1 to 0 is written as 0.75.
    weight = std::clamp(static_cast<float>(_fadeElapsed / _fadeDuration), 0.0F, 1.0F);
  }
  const float time = clip.LocalTime(_current.Time);
  for (const AnimationTrack& track : clip.Tracks) {
    Component* target = Resolve(track);
    if (target == nullptr) continue;
    TrackSample sample = track.Sample(time);
    if (leaving != nullptr) {
      const auto old =
          std::ranges::find_if(leaving->Tracks, [&](const AnimationTrack& each) { return each.SameTarget(track); });
      if (old != leaving->Tracks.end()) {
        const TrackSample from = old->Sample(leavingTime);
        if (track.Interpolates()) {
          for (std::size_t i = 0; i < sample.size(); ++i) sample.at(i) = Lerp(from.at(i), sample.at(i), weight);
        } else if (weight < 0.5F) {
          sample = from;
        }
      }
    }
    track.Write(*target, sample);
  }
  // What only the state being left moves, it goes on moving until the fade ends.
  if (leaving != nullptr) {
    for (const AnimationTrack& track : leaving->Tracks) {
      const bool shared =
          std::ranges::any_of(clip.Tracks, [&](const AnimationTrack& each) { return each.SameTarget(track); });
      if (shared) continue;
      if (Component* target = Resolve(track)) track.Write(*target, track.Sample(leavingTime));
    }
  }
}

}  // namespace engine

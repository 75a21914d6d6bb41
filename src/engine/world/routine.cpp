/*
 * Runs coroutines in slices on behalf of components, together with named delayed calls. Start and
 * StartChild run the first slice at once; awaiting a WaitFor records the wait through Suspend, and
 * RunFrame or RunEndOfFrame resumes the routine later. After a slice, Resume passes failed, ended
 * and cancelled routines to Finish, which destroys the frame and may continue the awaiting parent.
 * Entries are only marked as finished or cancelled while a pass runs; Sweep removes them at its
 * end.
 */
#include "engine/world/routine.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "engine/world/scheduler.h"
#include "engine/world/world.h"

namespace engine {

// A false result means no suspension, hence the negation of StartChild, which returns true when
// the child has already ended.
bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
  const auto parent = awaiting.promise().State;
  // Ended within its first slice: the awaiting routine goes straight on.
  return !parent->Owning->StartChild(parent, std::move(*this));
}

void WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const {
  detail::RoutineState& state = *awaiting.promise().State;
  state.Owning->Suspend(state, *this);
}

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->Finished && !state->Cancelled;
}

void RoutineHandle::Stop() const {
  if (const auto state = _state.lock()) state->Owning->Stop(*state);
}

namespace detail {

// Frames are destroyed directly and not through Finish, so no waiting parent is resumed during
// teardown.
Scheduler::~Scheduler() {
  for (const auto& state : _routines) {
    if (state->Coroutine) state->Coroutine.destroy();
    state->Coroutine = nullptr;
    state->Parent.reset();
  }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->Coroutine = routine.Release();
  if (!state->Coroutine) return RoutineHandle();
  state->Owner = &owner;
  state->Owning = this;
  // The promise needs its state before the first slice, since an await inside it reaches the
  // scheduler through that state.
  state->Coroutine.promise().State = state;
  _routines.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

bool Scheduler::StartChild(const std::shared_ptr<RoutineState>& parent, Routine routine) {
  auto child = std::make_shared<RoutineState>();
  child->Coroutine = routine.Release();
  if (!child->Coroutine) return true;
  child->Owner = parent->Owner;
  child->Owning = this;
  child->Coroutine.promise().State = child;
  _routines.push_back(child);
  Resume(child);
  if (child->Finished) return true;
  // Linked only after the first slice: a child ending within it has no Parent yet, so Finish does
  // not resume a parent that is still running.
  parent->Wait = WaitKind::Routine;
  parent->Child = child;
  child->Parent = parent;
  return false;
}

void Scheduler::Suspend(RoutineState& state, const WaitFor& wait) {
  state.Wait = wait.Kind;
  state.Condition = wait.Condition;
  state.SuspendedFrame = _world.FrameCount();
  state.WakeAt = (wait.Kind == WaitKind::RealTime ? _world.RealTime() : _world.Time()) + wait.Seconds;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  state->Running = true;
  state->Wait = WaitKind::None;
  state->Coroutine.resume();
  state->Running = false;
  auto& promise = state->Coroutine.promise();
  if (promise.Failure) {
    const std::string where = state->Owner ? state->Owner->Path() : std::string("a destroyed component");
    try {
      std::rethrow_exception(std::exchange(promise.Failure, nullptr));
    } catch (const std::exception& error) {
      LogError("{}: a routine failed: {}", where, error.what());
    }
    Finish(*state, /*resumeParent=*/false);
    return;
  }
  if (state->Coroutine.done()) {
    Finish(*state, /*resumeParent=*/!state->Cancelled);
  } else if (state->Cancelled) {
    // Stop only marked the routine while its slice ran; the frame is suspended now and can be
    // destroyed.
    Finish(*state, /*resumeParent=*/false);
  }
}

void Scheduler::Finish(RoutineState& state, bool resumeParent) {
  if (state.Finished) return;
  // Set before the child is stopped and the frame destroyed, so a nested Finish or Stop on this
  // state returns at once.
  state.Finished = true;
  if (const auto child = state.Child.lock()) Stop(*child);
  if (state.Coroutine) state.Coroutine.destroy();
  state.Coroutine = nullptr;
  const auto parent = std::exchange(state.Parent, nullptr);
  // The parent goes on within this call, so it loses no frame after its child ends.
  if (parent && resumeParent && !parent->Finished && !parent->Cancelled && parent->Wait == WaitKind::Routine) {
    Resume(parent);
  }
}

void Scheduler::Stop(RoutineState& state) {
  if (state.Finished) return;
  state.Cancelled = true;
  // A routine that stops itself, or whose slice hides its object, finishes that slice first.
  if (state.Running) return;
  Finish(state, /*resumeParent=*/false);
}

void Scheduler::StopOwnedBy(const Component& owner) {
  const auto routines = _routines;
  for (const auto& state : routines) {
    if (!state->Finished && state->Owner.TryGet() == &owner) Stop(*state);
  }
}

bool Scheduler::IsDue(const RoutineState& state) const {
  // A routine suspended in frame 7 is due in frame 8 at the earliest, even with a wait of 0
  // seconds.
  if (state.SuspendedFrame >= _world.FrameCount()) return false;
  switch (state.Wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameTime:
      return _world.Time() >= state.WakeAt;
    case WaitKind::RealTime:
      return _world.RealTime() >= state.WakeAt;
    case WaitKind::Condition:
      return state.Condition && state.Condition();
    // Waits for a child or for the end of the frame are not due here; Finish and RunEndOfFrame
    // resume those.
    default:
      return false;
  }
}

void Scheduler::RunFrame() {
  // A slice may add to _routines, so the loop walks a copy; a routine started meanwhile is first
  // checked in the next frame.
  const auto routines = _routines;
  for (const auto& state : routines) {
    if (state->Finished || state->Cancelled) continue;
    const Component* owner = state->Owner.TryGet();
    if (owner == nullptr || owner->IsDestroyed() || !owner->GetObject().IsActiveInHierarchy()) {
      Stop(*state);
      continue;
    }
    bool due = false;
    _world.Guard(owner->Path(), "checking what a routine waits for", [&] { due = IsDue(*state); });
    if (due) Resume(state);
  }

  const auto delayed = _delayed;
  for (const auto& call : delayed) {
    const Component* owner = call->Owner.TryGet();
    // Unlike a routine, a delayed call survives its owner being hidden.
    if (call->Cancelled || owner == nullptr || owner->IsDestroyed()) {
      call->Cancelled = true;
      continue;
    }
    if (_world.Time() < call->At) continue;
    // Marked before it runs, so the call may schedule itself again under the same name; the new
    // entry is not in this copy and waits for a later frame.
    call->Cancelled = true;
    _world.Guard(owner->Path(), fmt::format("the delayed call {}", call->Name), call->Call);
  }
  Sweep();
}

void Scheduler::RunEndOfFrame() {
  const auto routines = _routines;
  for (const auto& state : routines) {
    // IsDue is not asked, so a wait begun in this frame can end in it.
    if (state->Finished || state->Cancelled || state->Wait != WaitKind::EndOfFrame) continue;
    const Component* owner = state->Owner.TryGet();
    if (owner == nullptr || owner->IsDestroyed() || !owner->GetObject().IsActiveInHierarchy()) {
      Stop(*state);
      continue;
    }
    Resume(state);
  }
  Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(_routines, [](const auto& state) { return state->Finished; });
  std::erase_if(_delayed, [](const auto& call) { return call->Cancelled; });
}

void Scheduler::CallLater(Component& owner, double seconds, std::function<void()> call, std::string name) {
  _delayed.push_back(
      std::make_shared<Delayed>(Delayed{&owner, std::move(name), _world.Time() + seconds, std::move(call)}));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (const auto& call : _delayed) {
    // An empty name cancels all delayed calls of the owner. Marking also reaches a copy that
    // RunFrame is walking, since both lists share the entry.
    if (call->Owner.TryGet() == &owner && (name.empty() || call->Name == name)) call->Cancelled = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(_delayed, [&](const auto& call) {
    return !call->Cancelled && call->Owner.TryGet() == &owner && (name.empty() || call->Name == name);
  });
}

}  // namespace detail
}  // namespace engine

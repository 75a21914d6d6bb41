#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/handle.h"
#include "engine/world/routine.h"

namespace engine {

class Component;
class Object;
class World;

namespace detail {

struct RoutineState {
  std::coroutine_handle<Routine::promise_type> Coroutine;
  Handle<Component> Owner;
  class Scheduler* Owning = nullptr;
  WaitKind Wait = WaitKind::None;
  double WakeAt = 0;
  std::function<bool()> Condition;
  std::int64_t SuspendedFrame = 0;
  std::shared_ptr<RoutineState> Parent;
  std::weak_ptr<RoutineState> Child;
  bool Running = false;
  bool Finished = false;
  bool Cancelled = false;
};

// Steps the routines and delayed calls of one World.
class Scheduler {
 public:
  explicit Scheduler(World& world) : _world(world) {}
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  // Starts a routine awaited by another; true when it ended within its first slice.
  bool StartChild(const std::shared_ptr<RoutineState>& parent, Routine routine);
  void Suspend(RoutineState& state, const WaitFor& wait);
  void Stop(RoutineState& state);
  void StopOwnedBy(const Component& owner);

  void CallLater(Component& owner, double seconds, std::function<void()> call, std::string name);
  void Cancel(const Component& owner, std::string_view name);
  bool IsInvoking(const Component& owner, std::string_view name) const;

  // The routines waiting for the next frame or for time, and the delayed calls that are due.
  void RunFrame();
  void RunEndOfFrame();

  World& GetWorld() const { return _world; }

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state, bool resumeParent);
  bool IsDue(const RoutineState& state) const;
  void Sweep();

  struct Delayed {
    Handle<Component> Owner;
    std::string Name;
    double At = 0;
    std::function<void()> Call;
    bool Cancelled = false;
  };

  World& _world;
  std::vector<std::shared_ptr<RoutineState>> _routines;
  std::vector<std::shared_ptr<Delayed>> _delayed;
};

}  // namespace detail
}  // namespace engine

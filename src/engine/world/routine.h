#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class World;

namespace detail {
struct RoutineState;
}

// A piece of work spread over frames, written as a C++20 coroutine:
//   engine::Routine Fade() { while (alpha > 0) { alpha -= speed * DeltaTime(); co_await engine::NextFrame(); } }
// A component starts it with StartRoutine. Its first slice runs at once; it ends when it returns, when it is
// stopped, or when its component's object is hidden or destroyed. A routine that hides or destroys its own object
// finishes the slice it is in first.
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineState> State;
    std::exception_ptr Failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Awaiting another routine runs it as part of this one: this one goes on when it ends.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<promise_type> awaiting);
  void await_resume() const {}

  std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, nullptr); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
  std::coroutine_handle<promise_type> _handle;
};

// Identifies a started routine, so that it can be stopped or asked after. It never keeps a routine alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineState> _state;
};

// What a routine can wait for.
enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Condition, Routine };

struct WaitFor {
  WaitKind Kind = WaitKind::NextFrame;
  double Seconds = 0;
  std::function<bool()> Condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const;
  void await_resume() const {}
};

// Until the next frame's routines.
inline WaitFor NextFrame() { return {WaitKind::NextFrame}; }
// Until the end of this frame, after layout, before destruction and drawing.
inline WaitFor EndOfFrame() { return {WaitKind::EndOfFrame}; }
// For seconds of game time, which the time scale slows or stops.
inline WaitFor Seconds(double seconds) { return {WaitKind::GameTime, seconds}; }
// For seconds of real time.
inline WaitFor RealSeconds(double seconds) { return {WaitKind::RealTime, seconds}; }
// Until the condition holds, checked once a frame.
inline WaitFor Until(std::function<bool()> condition) { return {WaitKind::Condition, 0, std::move(condition)}; }

}  // namespace engine

#pragma once

#include <chrono>

namespace engine {

// Where all time comes from, so that a test can play an hour in a moment.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since some fixed moment; never goes back.
  virtual double Seconds() const = 0;
  // The calendar's date and time.
  virtual std::chrono::system_clock::time_point Date() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  std::chrono::system_clock::time_point Date() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until it is told to move.
class ManualClock final : public Clock {
 public:
  double Seconds() const override { return _seconds; }
  std::chrono::system_clock::time_point Date() const override { return _date; }

  void Advance(double seconds) {
    _seconds += seconds;
    _date += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  }
  void SetDate(std::chrono::system_clock::time_point date) { _date = date; }

 private:
  double _seconds = 0;
  std::chrono::system_clock::time_point _date = std::chrono::sys_days(std::chrono::year(2026) / 3 / 4);
};

}  // namespace engine

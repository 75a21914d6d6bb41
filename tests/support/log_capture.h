#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace testing_support {

// Keeps the lines logged at or above a level while it exists.
class LogCapture {
 public:
  explicit LogCapture(engine::LogLevel least = engine::LogLevel::Error)
      : _listener(least, [this](engine::LogLevel, std::string_view line) { _lines.emplace_back(line); }) {}

  const std::vector<std::string>& Lines() const { return _lines; }
  // The lines so far, which are then forgotten.
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }

 private:
  std::vector<std::string> _lines;
  engine::LogListener _listener;
};

}  // namespace testing_support

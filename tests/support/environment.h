#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Sets environment variables while it exists and then puts back what was there before, the time zone included.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment() {
    for (auto saved = _saved.rbegin(); saved != _saved.rend(); ++saved) Put(saved->first, saved->second);
    tzset();
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Null removes the variable.
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    _saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    Put(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    tzset();
  }

 private:
  static void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

}  // namespace testing_support

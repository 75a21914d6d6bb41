#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Lines below the level are dropped before they are formatted. It starts at Info, or at the level that the
// environment variable LOG_LEVEL names ("debug", "info", "warning", "error").
void SetLogLevel(LogLevel level);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Hears every line of at least the given level for as long as it exists. It is called on the thread that logged,
// one line at a time.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel level, std::string_view line)>;

  LogListener(LogLevel least, Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

  LogLevel _least;
  Callback _callback;
};

}  // namespace engine

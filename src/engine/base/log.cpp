/*
 * Sends a line to the console and to the listeners, each with its own least level. One Log, built
 * on first use, holds the level, the console and the listener list under one mutex. Listeners join
 * the list when constructed and leave it when destroyed.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {
namespace {

LogLevel LevelFromEnvironment() {
  constexpr std::array<std::string_view, 4> kNames{"debug", "info", "warning", "error"};
  const char* name = std::getenv("LOG_LEVEL");
  // An unset or unknown name matches nothing and gives Info. The order of kNames must follow
  // LogLevel, as the index becomes the level.
  const auto* found = std::ranges::find(kNames, name != nullptr ? name : "");
  return found != kNames.end() ? static_cast<LogLevel>(found - kNames.begin()) : LogLevel::Info;
}

struct Log {
  Log() {
    Console.set_pattern("%H:%M:%S.%e %^%l%$: %v");
    // The console accepts even debug lines, leaving Level to do the filtering.
    Console.set_level(spdlog::level::debug);
  }

  // Recursive, so that a listener's callback may itself log on the same thread without deadlock.
  std::recursive_mutex Mutex;
  spdlog::logger Console{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  LogLevel Level = LevelFromEnvironment();
  std::vector<LogListener*> Listeners;
};

Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

void SetLogLevel(LogLevel level) {
  const std::scoped_lock lock(TheLog().Mutex);
  TheLog().Level = level;
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  constexpr std::array kConsoleLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                      spdlog::level::err};
  Log& log = TheLog();
  const std::scoped_lock lock(log.Mutex);
  const auto hears = [level](const LogListener* listener) { return level >= listener->_least; };
  if (level < log.Level && std::ranges::none_of(log.Listeners, hears)) return;

  const std::string line = fmt::vformat(format, args);
  if (level >= log.Level) log.Console.log(kConsoleLevels.at(static_cast<std::size_t>(level)), line);
  for (const LogListener* listener : log.Listeners) {
    if (hears(listener)) listener->_callback(level, line);
  }
}

LogListener::LogListener(LogLevel least, Callback callback) : _least(least), _callback(std::move(callback)) {
  const std::scoped_lock lock(TheLog().Mutex);
  TheLog().Listeners.push_back(this);
}

LogListener::~LogListener() {
  // Waits for a line being delivered on another thread, so that delivery ends before the listener
  // is gone.
  const std::scoped_lock lock(TheLog().Mutex);
  std::erase(TheLog().Listeners, this);
}

}  // namespace engine

#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {

// A failure that abandons the operation in hand. The engine logs it and goes on with the frame.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Something that had to be there is not: an empty handle was used, or a look-up found nothing.
class NullReferenceError : public Error {
 public:
  using Error::Error;
  NullReferenceError() : Error("Null reference") {}
};

}  // namespace engine

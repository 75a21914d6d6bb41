/*
 * Names an error by its run-time class, so one passed as a plain std::exception still reports its
 * derived type.
 */
#include "platform/sdk_plugin.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

std::string ErrorTypeName(const std::exception& exception) {
  const char* mangled = typeid(exception).name();
  int status = 0;
  // The demangler's buffer comes from malloc, so std::free must release it.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string ErrorText(const std::exception& exception) { return ErrorTypeName(exception) + ": " + exception.what(); }

}  // namespace platform

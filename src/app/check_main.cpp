// Checks the content the way the game reads it and lists every fault, one a line; the build runs it and fails on
// any. The folders after the content are laid over it in order, as the game lays the drawn pictures over it.
// Usage: vostel-check CONTENT_FOLDER_OR_ARCHIVE [OVERLAY...]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/content_check.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("Usage: vostel-check CONTENT_FOLDER_OR_ARCHIVE [OVERLAY...]\n", stderr);
    return 2;
  }
  try {
    const std::vector<std::string> faults = app::CheckContent(std::vector<std::string>(argv + 1, argv + argc));
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty()) {
      std::fprintf(stderr, "The content has %zu fault(s).\n", faults.size());
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The content cannot be checked: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

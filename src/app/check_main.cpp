// Checks the content the way the game reads it and lists every fault, one a line; the build runs it and fails on
// any. Usage: vostel-check CONTENT_FOLDER_OR_ARCHIVE
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/components.h"
#include "engine/content/content_files.h"
#include "engine/content/lua_content.h"
#include "engine/world/content_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: vostel-check CONTENT_FOLDER_OR_ARCHIVE\n", stderr);
    return 2;
  }
  try {
    app::RegisterComponents();
    engine::InstallLuaContentReader();
    engine::ContentFiles files;
    files.Mount(argv[1]);
    engine::ContentCheck check(files);
    const auto faults = check.Run();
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

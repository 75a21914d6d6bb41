/*
 * Gives the tests their paths, built on two folders fixed at compile time, and a temporary folder
 * that lives as long as its object.
 */
#include "support/folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/error.h"

namespace testing_support {

std::filesystem::path SourceFolder() { return VOSTEL_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return VOSTEL_BUILD_DIR; }

std::filesystem::path DrawnPictures() { return BuildFolder() / "pictures"; }

std::filesystem::path Fixture(std::string_view name) { return SourceFolder() / "tests" / "fixtures" / name; }

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "vostel-test-XXXXXX";
  // mkdtemp writes the unique name over the six X's in place, so the path is taken from the string
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw engine::Error("Cannot make the folder {}", pattern);
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = _path / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace testing_support

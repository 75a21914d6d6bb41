#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
// The pictures that the build drew from the game's SVGs, which the game lays over its content.
std::filesystem::path DrawnPictures();
// A file or folder under tests/fixtures.
std::filesystem::path Fixture(std::string_view name);

// An empty folder of its own that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // Writes a file below the folder, making the folders on the way.
  void Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path _path;
};

}  // namespace testing_support

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct PHYSFS_File;

namespace engine {

// One open content file, for readers that stream. One thread at a time may use it, and it need not be the main one.
class ContentStream {
 public:
  explicit ContentStream(PHYSFS_File* file) : _file(file) {}
  ~ContentStream();
  ContentStream(const ContentStream&) = delete;
  ContentStream& operator=(const ContentStream&) = delete;

  // The number of bytes read: 0 at the end or on a failure.
  std::size_t Read(std::span<std::byte> buffer);
  bool Seek(std::uint64_t position);
  std::uint64_t Position() const;
  std::uint64_t Size() const;

 private:
  PHYSFS_File* _file;
};

// The read-only tree of content, made of folders and zip archives laid over one another. Paths use "/", are
// case-sensitive and cannot lead out of the tree. Only one may exist at a time, and it outlives its streams.
class ContentFiles {
 public:
  ContentFiles();
  ~ContentFiles();
  ContentFiles(const ContentFiles&) = delete;
  ContentFiles& operator=(const ContentFiles&) = delete;

  // Lays a folder or an archive over what is there. Throws when it is neither.
  void Mount(const std::filesystem::path& folderOrArchive);
  // Counts the mounts, so that whoever has indexed the tree can tell that it has changed.
  int Revision() const { return _revision; }

  bool Exists(std::string_view path) const;
  // Every file at or below the path, sorted.
  std::vector<std::string> List(std::string_view path) const;
  // These two throw, naming the file, when it cannot be read.
  std::string Read(std::string_view path) const;
  std::unique_ptr<ContentStream> Open(std::string_view path) const;

 private:
  int _revision = 0;
};

}  // namespace engine

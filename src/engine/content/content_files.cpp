/*
 * Serves read-only content through PhysicsFS. ContentFiles starts and stops the library, Mount
 * adds sources to its search path, and the queries see whatever is mounted at that moment. Reading
 * a whole file goes through Open and a ContentStream, which owns the library's file handle and
 * closes it when destroyed. Failures to set up, mount, open or fully read become an Error with the
 * library's own text.
 */
#include "engine/content/content_files.h"

#include <physfs.h>

#include <algorithm>

#include "engine/base/error.h"

namespace engine {
namespace {

// Fetching the code also clears it, so call this once, straight after the call that failed.
const char* LastError() {
  const char* text = PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
  return text != nullptr ? text : "unknown error";
}

// Goes depth-first with the names sorted inside each folder, so files under a folder "a" come
// before "a.txt". A path that does not exist adds nothing.
void Collect(const std::string& path, std::vector<std::string>& files) {
  PHYSFS_Stat stat{};
  if (PHYSFS_stat(path.c_str(), &stat) == 0) return;
  if (stat.filetype != PHYSFS_FILETYPE_DIRECTORY) {
    files.push_back(path);
    return;
  }
  std::vector<std::string> names;
  const auto add = [](void* list, const char* /*folder*/, const char* name) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(name);
    return PHYSFS_ENUM_OK;
  };
  PHYSFS_enumerate(path.c_str(), add, &names);
  // A name comes once for each mount that has it.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (const std::string& name : names) Collect(path.empty() ? name : fmt::format("{}/{}", path, name), files);
}

}  // namespace

ContentStream::~ContentStream() { PHYSFS_close(_file); }

std::size_t ContentStream::Read(std::span<std::byte> buffer) {
  // The library returns -1 on failure, which would become a huge unsigned count without the clamp
  // to 0.
  return static_cast<std::size_t>(std::max<PHYSFS_sint64>(PHYSFS_readBytes(_file, buffer.data(), buffer.size()), 0));
}

bool ContentStream::Seek(std::uint64_t position) { return PHYSFS_seek(_file, position) != 0; }

std::uint64_t ContentStream::Position() const { return std::max<PHYSFS_sint64>(PHYSFS_tell(_file), 0); }

std::uint64_t ContentStream::Size() const { return std::max<PHYSFS_sint64>(PHYSFS_fileLength(_file), 0); }

ContentFiles::ContentFiles() {
  if (PHYSFS_init(nullptr) == 0) throw Error("Cannot set up the content's files: {}", LastError());
}

ContentFiles::~ContentFiles() { PHYSFS_deinit(); }

void ContentFiles::Mount(const std::filesystem::path& folderOrArchive) {
  // Zero puts the new source at the front of the search path, so its files hide those of the same
  // name mounted earlier.
  if (PHYSFS_mount(folderOrArchive.c_str(), nullptr, /*appendToPath=*/0) == 0) {
    throw Error("Cannot read content from {}: {}", folderOrArchive.string(), LastError());
  }
  ++_revision;
}

bool ContentFiles::Exists(std::string_view path) const { return PHYSFS_exists(std::string(path).c_str()) != 0; }

std::vector<std::string> ContentFiles::List(std::string_view path) const {
  std::vector<std::string> files;
  Collect(std::string(path), files);
  return files;
}

std::string ContentFiles::Read(std::string_view path) const {
  const auto stream = Open(path);
  std::string bytes(stream->Size(), '\0');
  // A short read is an error, never a truncated text. An empty file passes, as 0 equals 0.
  if (stream->Read(std::as_writable_bytes(std::span(bytes))) != bytes.size()) {
    throw Error("Cannot read {}: {}", path, LastError());
  }
  return bytes;
}

std::unique_ptr<ContentStream> ContentFiles::Open(std::string_view path) const {
  PHYSFS_File* file = PHYSFS_openRead(std::string(path).c_str());
  if (file == nullptr) throw Error("Cannot open {}: {}", path, LastError());
  return std::make_unique<ContentStream>(file);
}

}  // namespace engine

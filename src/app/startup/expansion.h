#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace app {

// Where the expansion file comes from and where it goes, as the build configured it. A build without an address
// has no expansion file: its content lies beside the program and the first scene is the preparation scene. The
// program sets it once; a test sets its own.
struct ExpansionSource {
  // The remote copy, over http or https.
  std::string Url;
  // The lower-case hex SHA-256 of the file this build was made for. A file that does not match is never mounted.
  std::string Sha256;
  // The device's shared storage folder; the file lies in its "Android/obb".
  std::filesystem::path StorageFolder;
  // Lays a verified file, with its digest, over the content; set by whoever opened the content.
  std::function<void(const std::filesystem::path&, const std::string&)> Mount;

  bool IsConfigured() const { return !Url.empty(); }
  static ExpansionSource& Of(engine::World& world);
};

// The expansion file's name, as the application's package names it, and its folder under the shared storage.
inline constexpr std::string_view kExpansionFileName = "main.1.com.company_Quorv.ChronicleOfVostel.obb";
inline constexpr std::string_view kExpansionFolder = "Android/obb";

// On a desktop the device's shared storage is a folder inside the user's data folder.
std::filesystem::path DesktopSharedStorage();
// "{storage}/Android/obb/{file name}".
std::filesystem::path ExpansionFilePath(const std::filesystem::path& storage);

// The lower-case hex SHA-256 of a file's bytes. Throws when it cannot be read.
std::string FileSha256(const std::filesystem::path& file);
// Whether two hex digests name the same bytes, whatever the case of their letters.
bool SameDigest(std::string_view left, std::string_view right);

// A local copy is current when the server announces its length and its bytes are the ones the build expects; only
// then is the download skipped. A failed HEAD announces nothing (-1), so the file is fetched again.
bool IsCurrentCopy(std::int64_t localLength, std::int64_t remoteLength, std::string_view localSha256,
                   std::string_view expectedSha256);

}  // namespace app

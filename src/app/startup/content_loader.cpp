/*
 * Runs the start-up of a build with an expansion file as one routine spread over many frames.
 * Start launches it with the address and digest copied in OnCreate; it compares the copy on the
 * device with the server's, downloads if needed, mounts a verified file and opens the next scene.
 * The routine and Update share the status text, and the slow hashing runs on another thread.
 */
#include "app/startup/content_loader.h"

#include <fmt/format.h>

#include <chrono>
#include <future>
#include <system_error>

#include "app/startup/expansion.h"
#include "engine/base/log.h"
#include "engine/world/world.h"

namespace app {

namespace {

// The scene that the loader hands over to, alone.
constexpr std::string_view kPreparationScene = "GamePreparationScene";
// A pause before the hand-over, so that the last status line can be read.
constexpr double kHandOverDelay = 0.5;

// Gives -1 when the size cannot be read, which never equals a remote length that passed the test
// for zero or more.
std::int64_t LengthOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return error ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace

void ContentLoader::Describe(engine::TypeBuilder<ContentLoader>& type) {
  type.Field("text", &ContentLoader::text).Field("str", &ContentLoader::str);
}

void ContentLoader::OnCreate() {
  const ExpansionSource& source = ExpansionSource::Of(GetWorld());
  _extPath = source.Url;
  _expectedSha256 = source.Sha256;
}

void ContentLoader::Start() {
  const ExpansionSource& source = ExpansionSource::Of(GetWorld());
  _localPath = fmt::format("{0}/{1}/{2}", source.StorageFolder.string(), kExpansionFolder, kExpansionFileName);
  const std::filesystem::path folder = fmt::format("{0}/{1}", source.StorageFolder.string(), kExpansionFolder);
  // The folder, with any missing parents, has to exist before the download writes into it.
  if (!std::filesystem::exists(folder)) std::filesystem::create_directories(folder);
  StartRoutine(DownloadFile(_extPath));
}

void ContentLoader::Update() {
  if (engine::Label* shown = text.TryGet()) shown->Text = str;
}

// The result goes into the caller's string, which must live until the routine ends; callers await
// it with a local of their own.
engine::Routine ContentLoader::HashLocalFile(std::string& digest) const {
  // The path is copied into the task, so the worker thread never touches the component.
  auto hashing = std::async(std::launch::async, [file = _localPath] {
    try {
      return FileSha256(file);
    } catch (const std::exception& error) {
      // An unreadable file becomes an empty digest, which SameDigest never accepts.
      engine::LogWarning("The expansion file cannot be read: {}", error.what());
      return std::string();
    }
  });
  // A wait of zero seconds only polls, so frames keep running while the file is hashed.
  co_await engine::Until([&hashing] { return hashing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  digest = hashing.get();
}

// The address is taken by value because the routine outlives the call that starts it.
engine::Routine ContentLoader::DownloadFile(std::string url) {
  engine::HttpClient& client = engine::WorldHttpClient(GetWorld());
  bool needToLoad = true;
  // The digest of the copy on the device, once it is known to be the one the build expects.
  std::string verified;
  if (std::filesystem::exists(_localPath)) {
    str += "\nFile exists";
    std::shared_ptr<engine::HttpRequest> head = client.Head(url);
    co_await engine::Until([&head] { return head->IsDone(); });
    engine::LogDebug("[ContentLoader] Content-Length {}, bytes received {}", head->ContentLength(),
                     head->BytesReceived());
    // A failed request counts as length -1, so the copy is not taken as current and a download is
    // tried.
    const std::int64_t remoteLength = head->Succeeded() ? head->ContentLength() : -1;
    const std::int64_t localLength = LengthOf(_localPath);
    // Hashing reads the whole file, so it is done only when the lengths agree: 1000 bytes here
    // against 1200 there already means a download.
    if (remoteLength >= 0 && localLength == remoteLength) {
      std::string digest;
      co_await HashLocalFile(digest);
      needToLoad = !IsCurrentCopy(localLength, remoteLength, digest, _expectedSha256);
      if (SameDigest(digest, _expectedSha256)) verified = digest;
    }
  }
  if (needToLoad) {
    str += "\nNeeds to download";
    www = client.Download(url, _localPath, _expectedSha256);
    while (!www->IsDone()) {
      // Progress is added to the label and not to str, so the lines don't pile up.
      if (engine::Label* shown = text.TryGet()) shown->Text = fmt::format("{}\n{}", str, www->Progress());
      co_await engine::NextFrame();
    }
    if (www->Succeeded()) {
      // The request supplies the digest of what it fetched, which spares a second hashing.
      verified = www->Sha256Hex();
    } else {
      engine::LogError("[ContentLoader] The expansion file was not downloaded: {}", www->Error());
    }
    // Request() gives null again from here on.
    www.reset();
  }
  co_await engine::Seconds(kHandOverDelay);
  // A copy that was not checked on this run (its length differed, or the server could not be asked) is checked now.
  if (verified.empty() && std::filesystem::exists(_localPath)) {
    std::string digest;
    co_await HashLocalFile(digest);
    if (SameDigest(digest, _expectedSha256)) verified = digest;
  }
  // Mounting comes before the scene change, so the expansion's scenes and assets are registered by
  // then. The next scene opens even if nothing was mounted.
  MountVerified(verified);
  GetWorld().LoadSceneAsync(kPreparationScene, engine::LoadMode::Single);
}

void ContentLoader::MountVerified(const std::string& digest) const {
  if (digest.empty()) {
    engine::LogError(
        "[ContentLoader] There is no expansion file with the expected digest; the game goes on without it");
    return;
  }
  const ExpansionSource& source = ExpansionSource::Of(GetWorld());
  if (source.Mount) source.Mount(_localPath, digest);
}

}  // namespace app

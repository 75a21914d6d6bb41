/*
 * Locates the expansion file and decides whether a copy is the expected one. The source's settings
 * live once per World, filled in when the game is built and read by the loader. A file is hashed
 * to hex text, and that text is compared with the expected digest.
 */
#include "app/startup/expansion.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <memory>

#include "engine/base/error.h"
#include "engine/store/prefs_store.h"
#include "engine/world/world.h"

namespace app {

ExpansionSource& ExpansionSource::Of(engine::World& world) { return world.Statics<ExpansionSource>(); }

std::filesystem::path DesktopSharedStorage() {
  // The store's file lies in the game's own folder of the user's data folder; the shared storage sits beside it.
  return engine::PrefsStore::DefaultPath().parent_path() / "storage";
}

// Start in the content loader builds the same path from the same constants, so the two must change
// together.
std::filesystem::path ExpansionFilePath(const std::filesystem::path& storage) {
  return storage / kExpansionFolder / kExpansionFileName;
}

std::string FileSha256(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw engine::Error("Cannot read {}", file.string());
  // The owner frees the context on every way out, the throws included.
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (context == nullptr || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    throw engine::Error("Cannot begin a SHA-256 digest");
  }
  std::array<char, 1 << 16> buffer{};
  while (input) {
    input.read(buffer.data(), buffer.size());
    // The last read usually falls short and ends the loop, yet its bytes count: 70000 bytes arrive
    // as 65536 and then 4464.
    const std::streamsize read = input.gcount();
    if (read > 0) EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(read));
  }
  // A normal end of file doesn't set bad, so this catches only real read errors.
  if (input.bad()) throw engine::Error("Cannot read {}", file.string());
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(context.get(), digest.data(), &size);
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 0xA7 becomes "a7", and the 32 bytes of a SHA-256 give 64
    // characters.
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0xF];
  }
  return hex;
}

// Letter case is ignored, and an empty left side matches nothing, not even another empty text.
bool SameDigest(std::string_view left, std::string_view right) {
  return !left.empty() && std::ranges::equal(left, right, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

bool IsCurrentCopy(std::int64_t localLength, std::int64_t remoteLength, std::string_view localSha256,
                   std::string_view expectedSha256) {
  // Unknown lengths are -1 on both sides, so equality alone would let two failures match.
  return remoteLength >= 0 && localLength == remoteLength && SameDigest(localSha256, expectedSha256);
}

}  // namespace app

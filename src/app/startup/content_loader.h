#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "engine/text/label.h"
#include "engine/world/component.h"
#include "engine/world/references.h"
#include "engine/world/routine.h"

namespace app {

// The first scene of a build whose content comes apart from the program. It makes sure the expansion file in the
// device's shared storage is the one the build was made for, fetching it when it is missing or differs, lays it over
// the content and opens the preparation scene. A download goes beside the copy there and replaces it only once its
// digest is right, so an interrupted or tampered download never costs the player the good copy they had.
class ContentLoader : public engine::Component {
 public:
  // Shows the status text.
  engine::Handle<engine::Label> text;  // NOLINT(readability-identifier-naming): as content names it
  // The status text, grown line by line.
  std::string str;  // NOLINT(readability-identifier-naming): as content names it

  static void Describe(engine::TypeBuilder<ContentLoader>& type);

  const std::string& ExtPath() const { return _extPath; }
  const std::filesystem::path& LocalPath() const { return _localPath; }
  // The running request, while there is one.
  const engine::HttpRequest* Request() const { return www.get(); }

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine DownloadFile(std::string url);
  // The file's digest, worked out away from the frame; empty when it cannot be read.
  engine::Routine HashLocalFile(std::string& digest) const;
  void MountVerified(const std::string& digest) const;

  std::shared_ptr<engine::HttpRequest> www;  // NOLINT(readability-identifier-naming): the loader's own name
  std::string _extPath;
  std::string _expectedSha256;
  std::filesystem::path _localPath;
};

}  // namespace app

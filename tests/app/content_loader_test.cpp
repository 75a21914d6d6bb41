#include "app/startup/content_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/startup/expansion.h"
#include "engine/net/loopback_http_server.h"
#include "engine/world/world.h"
#include "support/folders.h"
#include "support/player.h"

namespace app {
namespace {

using Ending = engine::testing::LoopbackHttpServer::Ending;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Bytes of every value, zero among them, so that a file cut short or written as text shows.
std::string Body() {
  std::string body(100000, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 % 251);
  return body;
}
constexpr std::string_view kBodySha256 = "df16f737bfaf0f61a2392de3cec784d57dabd77c8447add8991c37a1763edc4c";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A good copy from an earlier run: the same bytes the build expects.
std::string EarlierGoodCopy() { return Body(); }

// The loader alone in a World whose preparation scene is empty, with a server of its own and a shared storage in a
// folder of the test's. What the loader lays over the content is written down instead.
class ContentLoaderTest : public ::testing::Test {
 protected:
  ContentLoaderTest() {
    server.Serve("/main.obb", {.Body = Body()});
    // The failing answers announce another length than the good copy's, so that a good copy is fetched again.
    server.Serve("/cut.obb", {.Body = Body() + "and more", .End = Ending::Cut});
    server.Serve("/broken.obb", {.Status = 500, .Body = "the server is unwell"});
    server.Serve("/tampered.obb", {.Body = Body() + "and a script of someone else's"});
    stage.World().RegisterScene("GamePreparationScene", {});
  }

  std::filesystem::path LocalFile() const { return ExpansionFilePath(folder.Path()); }

  // Runs the loader over the remote path until it has opened the preparation scene, which closes the loader's own;
  // gives the loader's last status text.
  std::string Run(std::string_view remote) {
    ExpansionSource& source = ExpansionSource::Of(stage.World());
    source = {.Url = server.Url(remote),
              .Sha256 = std::string(kBodySha256),
              .StorageFolder = folder.Path(),
              .Mount = [this](const std::filesystem::path& file, const std::string& digest) {
                mounted.push_back(file.filename().string() + " " + digest);
              }};
    const engine::Handle<ContentLoader> loader =
        stage.World().CreateObject("ContentLoader").AddComponent<ContentLoader>();
    std::string status;
    const bool opened = stage.Player()
                            .WaitUntil(
                                [&] {
                                  if (const ContentLoader* live = loader.TryGet()) status = live->str;
                                  return stage.World().FindScene("GamePreparationScene") != nullptr;
                                },
                                1'000'000, "the preparation scene")
                            .
                            operator bool();
    EXPECT_TRUE(opened);
    return status;
  }

  std::string Mounted() const { return std::string(kExpansionFileName) + " " + std::string(kBodySha256); }

  engine::testing::LoopbackHttpServer server;
  testing_support::TempFolder folder;
  testing_support::Stage stage;
  std::vector<std::string> mounted;
};

TEST_F(ContentLoaderTest, DownloadsAMissingFileWithoutAskingItsLength) {
  EXPECT_EQ(Run("/main.obb"), "\nNeeds to download");
  EXPECT_EQ(ReadFile(LocalFile()), Body());
  EXPECT_THAT(server.Requests(), ElementsAre("GET /main.obb"));
  EXPECT_THAT(mounted, ElementsAre(Mounted()));
  EXPECT_FALSE(std::filesystem::exists(LocalFile().string() + ".part"));
  EXPECT_THAT(stage.Player().Errors(), IsEmpty());
}

TEST_F(ContentLoaderTest, KeepsACurrentCopyAfterAskingOnlyItsLength) {
  folder.Write(std::string(kExpansionFolder) + "/" + std::string(kExpansionFileName), EarlierGoodCopy());
  EXPECT_EQ(Run("/main.obb"), "\nFile exists");
  EXPECT_THAT(server.Requests(), ElementsAre("HEAD /main.obb"));
  EXPECT_THAT(mounted, ElementsAre(Mounted()));
  EXPECT_THAT(stage.Player().Errors(), IsEmpty());
}

TEST_F(ContentLoaderTest, ReplacesACopyOfTheRightLengthWhoseBytesDiffer) {
  std::string damaged = Body();
  damaged[10] ^= 1;
  folder.Write(std::string(kExpansionFolder) + "/" + std::string(kExpansionFileName), damaged);
  EXPECT_EQ(Run("/main.obb"), "\nFile exists\nNeeds to download");
  EXPECT_EQ(ReadFile(LocalFile()), Body());
  EXPECT_THAT(mounted, ElementsAre(Mounted()));
}

// However a download fails, the good copy from before stays, is still laid over the content, and the game goes on
// to its preparation scene. Without a copy from before nothing is laid over the content and no part file is left.
TEST_F(ContentLoaderTest, AFailedDownloadKeepsTheEarlierCopy) {
  for (const std::string_view remote : {"/cut.obb", "/broken.obb", "/tampered.obb"}) {
    for (const bool earlier : {true, false}) {
      SCOPED_TRACE(std::string(remote) + (earlier ? " over a good copy" : " with no copy"));
      std::filesystem::remove_all(folder.Path() / "Android");
      mounted.clear();
      (void)stage.Player().TakeErrors();
      if (earlier)
        folder.Write(std::string(kExpansionFolder) + "/" + std::string(kExpansionFileName), EarlierGoodCopy());
      // A fresh start: the preparation scene of the last round goes.
      stage.World().LoadScene("Main");
      stage.Player().Frame();
      Run(remote);
      EXPECT_FALSE(std::filesystem::exists(LocalFile().string() + ".part"));
      EXPECT_EQ(std::filesystem::exists(LocalFile()), earlier);
      if (earlier) {
        EXPECT_EQ(ReadFile(LocalFile()), Body());
      }
      EXPECT_EQ(mounted, earlier ? std::vector{Mounted()} : std::vector<std::string>{});
      EXPECT_THAT(stage.Player().TakeErrors(), ::testing::Not(IsEmpty()));
    }
  }
}

TEST_F(ContentLoaderTest, ShowsTheProgressUnderTheStatusWhileDownloading) {
  server.Serve("/paused.obb", {.Body = Body(), .End = Ending::Pause});
  ExpansionSource::Of(stage.World()) = {.Url = server.Url("/paused.obb"),
                                        .Sha256 = std::string(kBodySha256),
                                        .StorageFolder = folder.Path(),
                                        .Mount = {}};
  engine::Object& object = stage.World().CreateObject("ContentLoader");
  engine::Label* status = object.AddComponent<engine::Label>();
  ContentLoader* loader = object.AddComponent<ContentLoader>();
  loader->text = status;
  ASSERT_TRUE(
      stage.Player().WaitUntil([&] { return loader->Request() != nullptr && loader->Request()->Progress() >= 0.5; },
                               1'000'000, "half of the file"));
  stage.Player().Frame();
  EXPECT_EQ(status->Text, "\nNeeds to download\n0.5");
  server.Release();
  ASSERT_TRUE(stage.Player().WaitUntil([&] { return stage.World().FindScene("GamePreparationScene") != nullptr; },
                                       1'000'000, "the hand-over"));
}

TEST(ExpansionRules, ACopyIsCurrentOnlyWhenItsLengthAndBytesAreTheExpectedOnes) {
  struct Case {
    std::int64_t local;
    std::int64_t remote;
    std::string_view digest;
    bool current;
  };
  const std::string upper = "DF16F737BFAF0F61A2392DE3CEC784D57DABD77C8447ADD8991C37A1763EDC4C";
  for (const Case& row :
       {Case{100, 100, kBodySha256, true}, Case{100, 100, upper, true}, Case{100, 99, kBodySha256, false},
        Case{100, -1, kBodySha256, false}, Case{100, 100, "", false}, Case{100, 100, kBodySha256.substr(1), false}}) {
    SCOPED_TRACE(::testing::Message() << row.local << " " << row.remote << " " << row.digest);
    EXPECT_EQ(IsCurrentCopy(row.local, row.remote, row.digest, kBodySha256), row.current);
  }
}

TEST(ExpansionRules, HashesAFileAsTheDownloadsAreChecked) {
  const testing_support::TempFolder folder;
  folder.Write("file", Body());
  EXPECT_EQ(FileSha256(folder.Path() / "file"), kBodySha256);
  EXPECT_THROW(FileSha256(folder.Path() / "missing"), engine::Error);
}

}  // namespace
}  // namespace app

/*
 * Checks the HTTP client against a loopback server that can pause, cut off, redirect or refuse a
 * reply. Each test starts a request, then polls the client on its own thread until a condition
 * holds, and looks at the request's result and at the files on disk. Downloads gather in a part
 * file beside the target, so the tests look at both paths: the target may change only on success,
 * and the part may not remain after any ending. The last test lets a World's frames do the polling
 * instead.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/net/loopback_http_server.h"
#include "engine/world/world.h"
#include "support/folders.h"
#include "support/log_capture.h"

namespace engine {

// GoogleTest finds this by the namespace of HttpFailure, so it has to stay in engine, outside the
// testing namespace. The names are indexed by the enum's value and must keep its order; a value
// beyond them makes at() throw.
void PrintTo(HttpFailure failure, std::ostream* out) {
  constexpr std::array kNames{"None", "Network", "Status", "Length", "Digest", "File", "Cancelled"};
  *out << kNames.at(static_cast<std::size_t>(failure));
}

namespace testing {
namespace {

using testing_support::TempFolder;
using Ending = LoopbackHttpServer::Ending;

// Bytes of every value, zero among them, so that a file written as text or cut short shows.
std::string Body() {
  std::string body(100000, '\0');
  // The pattern runs 0, 31, 62 and so on to 248, then 28, and repeats only after 251 bytes, so a
  // lost or shifted piece changes the content.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 % 251);
  return body;
}
// The digest of exactly what Body() returns; changing its length or pattern means computing this
// again.
constexpr std::string_view kBodySha256 = "df16f737bfaf0f61a2392de3cec784d57dabd77c8447add8991c37a1763edc4c";
// Well formed, with 64 hex digits, so that it passes the check on the argument and fails only when
// compared with the received bytes.
constexpr std::string_view kOtherSha256 = "76ba79c865d522217b88d040b40b2e7bb101f267cbfb3331d772ba44fcdb5279";
constexpr std::string_view kEarlierCopy = "an earlier good copy";

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The cast matters because toupper is undefined for a negative char.
  std::ranges::transform(upper, upper.begin(), [](char c) { return std::toupper(static_cast<unsigned char>(c)); });
  return upper;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// which matches neither the body nor the earlier copy.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Polls until the condition holds. The deadline only stops a broken test from hanging; nothing depends on it.
bool Await(HttpClient& client, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested before each poll, so one that already holds returns true without
  // polling, and the caller can look at a state in the middle of a transfer before more data is
  // taken in.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.Poll();
    std::this_thread::yield();
  }
  return true;
}

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() {
    server.Serve("/file", {.Body = Body()});
    server.Serve("/moved", {.Status = 302, .Headers = {"Location: /file"}});
    server.Serve("/paused", {.Body = Body(), .End = Ending::Pause});
    server.Serve("/cut", {.Body = Body(), .End = Ending::Cut});
    server.Serve("/cut-unannounced", {.Body = Body(), .SendLength = false, .End = Ending::Cut});
    server.Serve("/broken", {.Status = 500, .Body = "the server is unwell"});
    server.Serve("/loop", {.Status = 302, .Headers = {"Location: /loop"}});
    // LocalFileUrl() reads the folder's path, which is ready here because members are constructed
    // before this body runs.
    server.Serve("/to-file", {.Status = 302, .Headers = {"Location: " + LocalFileUrl()}});
    folder.Write("secret", "a local file that no download may read");
  }

  bool AwaitDone(const std::shared_ptr<HttpRequest>& request) {
    return Await(client, [&] { return request->IsDone(); });
  }
  std::filesystem::path Target() const { return folder.Path() / "content.obb"; }
  // Must match the name the client gives its unfinished file, the target's name with .part added;
  // otherwise the checks that no part remains would pass without proving anything.
  std::filesystem::path PartFile() const { return folder.Path() / "content.obb.part"; }
  std::string LocalFileUrl() const { return "file://" + (folder.Path() / "secret").string(); }

  // Members are destroyed in reverse order, so the client goes first and ends its transfers while
  // the folder and the server still exist.
  LoopbackHttpServer server;
  TempFolder folder;
  HttpClient client;
};

TEST_F(HttpClientTest, HeadReportsStatusAndLengthWithoutTheBody) {
  struct Case {
    std::string_view path;
    bool succeeds;
    long status;
    std::int64_t length;
  };
  const std::int64_t length = static_cast<std::int64_t>(Body().size());
  // A redirect reports the status and length of the final reply, not the 302. A 404 fails the
  // request but still gives its status and length.
  for (const Case& row :
       {Case{"/file", true, 200, length}, Case{"/moved", true, 200, length}, Case{"/nothing", false, 404, 7}}) {
    SCOPED_TRACE(row.path);
    const auto request = client.Head(server.Url(row.path));
    ASSERT_TRUE(AwaitDone(request));
    EXPECT_EQ(request->Succeeded(), row.succeeds) << request->Error();
    EXPECT_EQ(request->Failure(), row.succeeds ? HttpFailure::None : HttpFailure::Status);
    EXPECT_EQ(request->Status(), row.status);
    EXPECT_EQ(request->ContentLength(), row.length);
    EXPECT_EQ(request->BytesReceived(), 0);
  }
  // The redirect shows as two requests, and the second is still a HEAD. Comparing the whole list
  // also proves that nothing was fetched twice.
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"HEAD /file", "HEAD /moved", "HEAD /file", "HEAD /nothing"}));
}

TEST_F(HttpClientTest, DownloadShowsProgressAndAppearsOnlyWhenWhole) {
  // An earlier copy makes it visible if the target is touched before the download is whole.
  folder.Write("content.obb", kEarlierCopy);
  const std::string body = Body();
  const auto request = client.Download(server.Url("/paused"), Target(), kBodySha256);
  int calls = 0;
  std::thread::id caller;
  request->OnCompleted([&](HttpRequest& done) {
    ++calls;
    caller = std::this_thread::get_id();
    EXPECT_EQ(&done, request.get());
  });

  // The server pauses half-way, so exactly 50000 of the 100000 bytes arrive and the count then
  // stands still. That makes the equality and the progress of 0.5 below exact.
  ASSERT_TRUE(Await(client, [&] { return request->BytesReceived() == static_cast<std::int64_t>(body.size() / 2); }));
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(request->ContentLength(), static_cast<std::int64_t>(body.size()));
  EXPECT_DOUBLE_EQ(request->Progress(), 0.5);
  EXPECT_TRUE(std::filesystem::exists(PartFile()));
  EXPECT_EQ(ReadFile(Target()), kEarlierCopy);

  server.Release();
  ASSERT_TRUE(AwaitDone(request));
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(calls, 1);
  // Callbacks run on the thread that polls, here the test's own, so they may touch the test's
  // locals without a lock.
  EXPECT_EQ(caller, std::this_thread::get_id());
  EXPECT_EQ(request->Status(), 200);
  EXPECT_DOUBLE_EQ(request->Progress(), 1);
  EXPECT_EQ(request->Sha256Hex(), kBodySha256);
  EXPECT_EQ(ReadFile(Target()), body);
  EXPECT_FALSE(std::filesystem::exists(PartFile()));
  EXPECT_EQ(client.Running(), 0u);
}

TEST_F(HttpClientTest, DownloadFollowsRedirectsAndTakesTheDigestInEitherCase) {
  // Kept in a variable because the table below holds only views, which need the string to live
  // through the loop.
  const std::string upper = Upper(kBodySha256);
  for (const auto& [path, digest] : {std::pair<std::string_view, std::string_view>{"/file", ""},
                                     std::pair<std::string_view, std::string_view>{"/moved", upper}}) {
    SCOPED_TRACE(path);
    // An empty digest asks for no comparison, yet the request still reports the digest of what it
    // received. The second round also replaces the file left by the first.
    const auto request = client.Download(server.Url(path), Target(), digest);
    ASSERT_TRUE(AwaitDone(request));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Sha256Hex(), kBodySha256);
    EXPECT_EQ(ReadFile(Target()), Body());
  }
}

// Whatever goes wrong, the earlier copy stays as it was, or no file appears where there was none.
TEST_F(HttpClientTest, FailedDownloadLeavesTheTargetAsItWas) {
  struct Case {
    std::string_view name;
    // Owns its text, since the URLs are built at run time and a view of them would dangle; the
    // other texts are literals or constants.
    std::string url;
    std::string_view digest;
    HttpFailure failure;
    long status;
  };
  // The status is that of the last reply seen: 302 when a redirect is not followed further, 0 when
  // no server answered. A cut reply with an announced length is a network failure. Without a
  // length the cut looks like a normal end, and only the digest tells.
  const std::vector<Case> cases{
      {"error status", server.Url("/broken"), "", HttpFailure::Status, 500},
      {"missing", server.Url("/nothing"), "", HttpFailure::Status, 404},
      {"cut off", server.Url("/cut"), "", HttpFailure::Network, 200},
      {"cut off with no length", server.Url("/cut-unannounced"), kBodySha256, HttpFailure::Digest, 200},
      {"wrong digest", server.Url("/file"), kOtherSha256, HttpFailure::Digest, 200},
      {"endless redirects", server.Url("/loop"), "", HttpFailure::Network, 302},
      {"redirect to a local file", server.Url("/to-file"), "", HttpFailure::Network, 302},
      {"local file", LocalFileUrl(), "", HttpFailure::Network, 0},
      {"nothing listening", fmt::format("http://127.0.0.1:{}/file", ClosedPort()), "", HttpFailure::Network, 0},
  };
  for (const bool earlier : {false, true}) {
    for (const Case& row : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", row.name, earlier ? "over an earlier copy" : "with no earlier copy"));
      // Each row starts from a known state, whatever the row before it left. Removing a file that
      // is not there is no error.
      std::filesystem::remove(Target());
      if (earlier) folder.Write("content.obb", kEarlierCopy);
      const auto request = client.Download(row.url, Target(), row.digest);
      ASSERT_TRUE(AwaitDone(request));
      EXPECT_FALSE(request->Succeeded());
      EXPECT_EQ(request->Failure(), row.failure) << request->Error();
      EXPECT_EQ(request->Status(), row.status);
      EXPECT_FALSE(request->Error().empty());
      EXPECT_FALSE(std::filesystem::exists(PartFile()));
      if (earlier) {
        EXPECT_EQ(ReadFile(Target()), kEarlierCopy);
      } else {
        EXPECT_FALSE(std::filesystem::exists(Target()));
      }
    }
  }
}

TEST_F(HttpClientTest, CancelEndsTheTransferAndRemovesThePart) {
  folder.Write("content.obb", kEarlierCopy);
  const auto request = client.Download(server.Url("/paused"), Target());
  int calls = 0;
  request->OnCompleted([&](HttpRequest&) { ++calls; });
  // Waits for the first bytes, so that the cancel hits a transfer under way rather than one not
  // yet started.
  ASSERT_TRUE(Await(client, [&] { return request->BytesReceived() > 0; }));

  request->Cancel();
  ASSERT_TRUE(AwaitDone(request));
  EXPECT_EQ(request->Failure(), HttpFailure::Cancelled);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(std::filesystem::exists(PartFile()));
  EXPECT_EQ(ReadFile(Target()), kEarlierCopy);

  // Once done, a request stays as it ended, and a late callback hears of it at once.
  request->Cancel();
  // The count goes from 1 to 2 with no poll in between, which also shows that the second Cancel
  // did not call the first callback again.
  request->OnCompleted([&](HttpRequest&) { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(request->Failure(), HttpFailure::Cancelled);
}

TEST_F(HttpClientTest, ADeadConnectionEnds) {
  // Headers, then silence: a one-byte body paused half-way never sends its byte.
  server.Serve("/silent", {.Body = "x", .End = Ending::Pause});
  // Set before the download starts. One second is far below the 30 that Await allows, so the
  // client's own limit ends the wait.
  client.SetOptions({.LowSpeedTime = std::chrono::seconds(1)});
  const auto request = client.Download(server.Url("/silent"), Target());
  ASSERT_TRUE(AwaitDone(request));
  EXPECT_EQ(request->Failure(), HttpFailure::Network) << request->Error();
  EXPECT_FALSE(std::filesystem::exists(PartFile()));
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(HttpClientTest, ClosingTheClientEndsItsRequestsWithoutCallingBack) {
  // Both outlive the client in the block below: the request is read after the client has gone, and
  // a callback made while it closes could still count.
  std::shared_ptr<HttpRequest> request;
  int calls = 0;
  {
    HttpClient closing;
    request = closing.Download(server.Url("/paused"), Target());
    request->OnCompleted([&](HttpRequest&) { ++calls; });
    ASSERT_TRUE(Await(closing, [&] { return request->BytesReceived() > 0; }));
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Failure(), HttpFailure::Cancelled);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(std::filesystem::exists(PartFile()));
  // The handle may be used after its client is destroyed, so Cancel must not reach for it.
  request->Cancel();
}

TEST_F(HttpClientTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  testing_support::LogCapture log;
  const auto request = client.Head(server.Url("/file"));
  bool second = false;
  // The throwing callback is added first, so the second one runs only if the exception is caught
  // for each callback separately.
  request->OnCompleted([](HttpRequest&) { throw Error("the caller's own fault"); });
  request->OnCompleted([&](HttpRequest&) { second = true; });
  ASSERT_TRUE(AwaitDone(request));
  EXPECT_TRUE(second);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("the caller's own fault"), std::string::npos);
}

TEST_F(HttpClientTest, RefusesADownloadThatCannotBeRight) {
  // These throw from Download itself, before any polling: a digest too short, one of the right
  // length with a letter that is not hex, and an empty target.
  EXPECT_THROW(client.Download(server.Url("/file"), Target(), "df16f737"), Error);
  EXPECT_THROW(client.Download(server.Url("/file"), Target(), std::string(64, 'g')), Error);
  EXPECT_THROW(client.Download(server.Url("/file"), ""), Error);

  const auto first = client.Download(server.Url("/paused"), Target());
  // The same file spelled another way. Two downloads to one target would write the same part file,
  // so paths must be compared by where they lead, not by their text. The pause keeps the first one
  // running meanwhile.
  EXPECT_THROW(client.Download(server.Url("/file"), folder.Path() / "." / "content.obb"), Error);
  server.Release();
  ASSERT_TRUE(AwaitDone(first));
  // The refusal must leave the running download undisturbed.
  EXPECT_TRUE(first->Succeeded()) << first->Error();
}

TEST_F(HttpClientTest, TheWorldsClientCompletesRequestsInItsFrames) {
  ManualClock clock;
  World world(clock);
  world.RegisterScene("Main", {});
  world.LoadScene("Main");
  HttpClient& shared = WorldHttpClient(world);
  // Asking again gives the same client, so all users of one World share it.
  EXPECT_EQ(&WorldHttpClient(world), &shared);

  const auto request = shared.Head(server.Url("/file"));
  bool called = false;
  request->OnCompleted([&](HttpRequest&) { called = true; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Await would poll the client directly, so this loop has its own deadline and lets only the
  // World's frames move the request on.
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    clock.Advance(1.0 / 60);
    world.Frame();
    std::this_thread::yield();
  }
  EXPECT_TRUE(called);
  EXPECT_TRUE(request->Succeeded()) << request->Error();
}

}  // namespace
}  // namespace testing
}  // namespace engine

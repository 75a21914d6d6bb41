#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class World;

namespace detail {
struct HttpLive;
struct HttpOutcome;
class HttpWorker;
}  // namespace detail

// Why a request did not succeed.
enum class HttpFailure {
  None,
  // No usable answer: refused, unreachable, timed out, cut off, a forbidden scheme, too many redirects, bad TLS.
  Network,
  // The server answered with a status outside 2xx.
  Status,
  // Fewer or more bytes arrived than the response announced.
  Length,
  // The bytes arrived whole but their SHA-256 is not the one asked for.
  Digest,
  // The file could not be written or put in place.
  File,
  Cancelled,
};

// Applies to requests made after it is set.
struct HttpOptions {
  std::chrono::milliseconds ConnectTimeout{15000};
  // A transfer that moves fewer bytes a second than LowSpeedLimit for LowSpeedTime is taken to be dead.
  long LowSpeedLimit = 1;
  std::chrono::seconds LowSpeedTime{30};
  int MaxRedirects = 5;
  // Certificates to trust in place of the system's, for platforms that have no store of their own.
  std::filesystem::path CaBundle;
};

// One HEAD or download. Its results change only inside HttpClient::Poll, on the main thread, so a routine that
// looks at it once a frame never sees half of an outcome; the live figures (bytes received, progress, and the
// length once the headers are in) move at any time.
class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const { return _url; }
  bool IsDone() const { return _done; }
  bool Succeeded() const { return _failure == HttpFailure::None && _done; }
  HttpFailure Failure() const { return _failure; }
  // The status of the last response, after redirects; 0 when none came.
  long Status() const { return _status; }
  // Empty on success.
  const std::string& Error() const { return _error; }
  // The announced length of the body, or -1 while or when it is not known.
  std::int64_t ContentLength() const;
  std::int64_t BytesReceived() const;
  // 0 to 1; 0 while the length is unknown, 1 once succeeded.
  double Progress() const;
  // The lower-case hex SHA-256 of the body of a download that arrived whole, even when it did not match.
  const std::string& Sha256Hex() const { return _sha256; }

  // Called in Poll when the request is done, or at once when it already is.
  void OnCompleted(std::function<void(HttpRequest&)> callback);
  // Ends the transfer and removes its part file; the request is done, as cancelled, in a later Poll. A transfer
  // that had already finished keeps its outcome, and a request that is done stays as it is.
  void Cancel();

 private:
  friend class HttpClient;
  HttpRequest(std::string url, std::weak_ptr<detail::HttpWorker> worker);
  void Complete(const detail::HttpOutcome& outcome);

  std::string _url;
  std::shared_ptr<detail::HttpLive> _live;
  std::weak_ptr<detail::HttpWorker> _worker;
  bool _done = false;
  HttpFailure _failure = HttpFailure::None;
  long _status = 0;
  std::string _error;
  std::int64_t _contentLength = -1;
  std::int64_t _bytes = 0;
  std::string _sha256;
  std::vector<std::function<void(HttpRequest&)>> _callbacks;
};

// Plain HTTP(S) for a game that must not stall a frame: a HEAD to learn a remote file's status and length, and a
// download into a file. The transfers run on a worker thread of their own, which starts with the first request; the
// calling thread only hands them over and, in Poll, collects what has finished. A thread rather than stepping the
// transfers from the frame, because a frame that stalls on a scene load would then stall the download with it,
// and a stalled download trips its own dead-connection limit; name look-ups and file writes stay off the frame too.
//
// Only http and https are spoken, also on redirects. Certificates and host names are always verified.
//
// A download writes "<target>.part" beside the target and renames it over the target only when everything is
// right: a 2xx status, no transfer error, the announced length, and the expected SHA-256 when one is given. On any
// failure the part file is removed and the target is left as it was, so an earlier good copy survives.
class HttpClient {
 public:
  HttpClient() = default;
  explicit HttpClient(HttpOptions options) : _options(std::move(options)) {}
  // Ends the running transfers, removes their part files and marks their requests cancelled without calling back.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpOptions& Options() const { return _options; }
  void SetOptions(HttpOptions options) { _options = std::move(options); }

  std::shared_ptr<HttpRequest> Head(std::string url);
  // expectedSha256, when not empty, is 64 hex digits (either case) that the body must match before it is renamed
  // into place; a mismatch is a failure. Throws when it is malformed, or when a download to the same target runs.
  std::shared_ptr<HttpRequest> Download(std::string url, const std::filesystem::path& target,
                                        std::string_view expectedSha256 = {});

  // Completes the requests that have finished and calls their callbacks. Call it on the main thread, once a frame.
  // A callback that throws is logged and the others still run.
  void Poll();
  // Requests not yet done.
  std::size_t Running() const { return _running.size(); }

 private:
  std::shared_ptr<HttpRequest> Begin(std::string url, bool download, const std::filesystem::path& target,
                                     std::string expectedSha256);

  HttpOptions _options;
  std::shared_ptr<detail::HttpWorker> _worker;
  std::uint64_t _nextId = 1;
  struct Outstanding {
    std::shared_ptr<HttpRequest> Request;
    std::filesystem::path Target;
  };
  std::unordered_map<std::uint64_t, Outstanding> _running;
};

// The World's own client, made on first use, polled in the loads step of every frame and ended with the World.
HttpClient& WorldHttpClient(World& world);

}  // namespace engine

/*
 * Carries out HTTP downloads and HEAD requests on one worker thread per client, driven by a curl
 * multi handle, and reports the results on the thread that polls. HttpClient builds a Transfer and
 * submits it to HttpWorker, whose loop starts it, feeds its body into a part file and a SHA-256
 * digest, and publishes an HttpOutcome. Poll matches outcomes to requests by Id, completes them
 * and runs their callbacks, so a request does not become done until someone polls or the client is
 * destroyed. While a transfer runs, the two sides share only the HttpLive atomics and the worker's
 * mutex-guarded queues.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/world/world.h"

namespace engine {
namespace detail {

// What both threads read while a request runs.
struct HttpLive {
  // The worker writes the two counts and the request's owner reads them; Cancelled goes the other
  // way. A ContentLength of -1 means that no length is known yet.
  std::atomic<std::int64_t> Bytes = 0;
  std::atomic<std::int64_t> ContentLength = -1;
  std::atomic<bool> Cancelled = false;
};

// What the worker hands back; the main thread copies it into the request.
struct HttpOutcome {
  // The key into the client's table of running requests, since the worker holds no pointer to the
  // request itself.
  std::uint64_t Id = 0;
  HttpFailure Failure = HttpFailure::None;
  long Status = 0;
  std::string Error;
  std::int64_t ContentLength = -1;
  std::int64_t Bytes = 0;
  std::string Sha256;
};

namespace {

// One request as the worker sees it. Everything but Live belongs to the worker thread once handed over.
struct Transfer {
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle must already be out of the multi handle here, which is why Finish and the stop
    // branch of Run remove it before the transfer is destroyed.
    if (Easy != nullptr) curl_easy_cleanup(Easy);
    if (File != nullptr) std::fclose(File);
    if (Digest != nullptr) EVP_MD_CTX_free(Digest);
  }

  // An empty target is what marks a HEAD request: no file or digest is made for it.
  bool IsDownload() const { return !Target.empty(); }
  std::filesystem::path PartFile() const {
    std::filesystem::path part = Target;
    // Appends to the name without a separator, so "a.zip" becomes "a.zip.part" in the same
    // directory, and the final rename stays within one directory.
    part += ".part";
    return part;
  }
  void RemovePartFile() {
    if (!IsDownload()) return;
    // Leaves File null, so that the destructor does not close it a second time.
    if (File != nullptr) std::fclose(std::exchange(File, nullptr));
    std::error_code ignored;
    std::filesystem::remove(PartFile(), ignored);
  }

  std::uint64_t Id = 0;
  std::string Url;
  std::filesystem::path Target;
  std::string ExpectedSha256;
  HttpOptions Options;
  std::shared_ptr<HttpLive> Live;

  CURL* Easy = nullptr;
  std::FILE* File = nullptr;
  EVP_MD_CTX* Digest = nullptr;
  std::int64_t Bytes = 0;
  bool HeadersChecked = false;
  // Set when ReceiveBody turns a body away for its status, so that Finish reports that status
  // rather than the write error that curl sees.
  bool RefusedStatus = false;
  std::string FileError;
  char ErrorText[CURL_ERROR_SIZE] = {};
};

bool IsSuccessStatus(long status) { return status >= 200 && status <= 299; }

std::string Hex(const unsigned char* bytes, unsigned int count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(static_cast<std::size_t>(count) * 2);
  for (unsigned int i = 0; i < count; ++i) {
    // The high half of the byte comes first: 0xAF gives "af". A SHA-256 of 32 bytes thus gives 64
    // lower-case digits, the form to which Download brings the expected digest.
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0xF];
  }
  return hex;
}

// Called by curl on the worker thread, from curl_multi_perform, for each piece of the body.
// Returning fewer bytes than were given makes curl abort the transfer with a write error, so each
// return of 0 first leaves its reason in Cancelled, RefusedStatus or FileError for Finish to find.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* user) {
  Transfer& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  if (transfer.Live->Cancelled) return 0;
  // The status and length are known once body bytes arrive, so they are read once, at the first
  // piece. A response without a body never comes here, and Finish therefore checks the status
  // again.
  if (!transfer.HeadersChecked) {
    transfer.HeadersChecked = true;
    long status = 0;
    curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
    // An error page is no part of the file.
    if (!IsSuccessStatus(status)) {
      transfer.RefusedStatus = true;
      return 0;
    }
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    transfer.Live->ContentLength = announced;
  }
  if (transfer.File == nullptr) return length;
  if (std::fwrite(data, 1, length, transfer.File) != length) {
    transfer.FileError = fmt::format("Cannot write {}: {}", transfer.PartFile().string(), std::strerror(errno));
    return 0;
  }
  // Hashing the bytes as they are written spares a second reading of the file at the end.
  EVP_DigestUpdate(transfer.Digest, data, length);
  transfer.Bytes += static_cast<std::int64_t>(length);
  transfer.Live->Bytes = transfer.Bytes;
  return length;
}

void InitialiseCurlOnce() {
  // If the initialisation throws, the flag stays unset and the next worker made tries again.
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("libcurl could not be initialised");
  });
}

}  // namespace

// Owns the thread and the curl multi handle that drive every transfer of one client.
class HttpWorker {
 public:
  HttpWorker() {
    InitialiseCurlOnce();
    _multi = curl_multi_init();
    if (_multi == nullptr) throw Error("libcurl could not make a multi handle");
    // Started last, because Run uses the multi handle at once.
    _thread = std::thread([this] { Run(); });
  }
  ~HttpWorker() {
    Stop();
    // Only after Stop has joined the thread, which uses this handle until it returns.
    curl_multi_cleanup(_multi);
  }
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Submit(std::unique_ptr<Transfer> transfer) {
    {
      const std::scoped_lock lock(_mutex);
      _incoming.push_back(std::move(transfer));
    }
    Wake();
  }
  // May be called from any thread. A wake-up that comes while the worker is not polling is kept
  // and ends its next poll at once, so a submission or a cancellation is not left waiting for the
  // poll's timeout.
  void Wake() { curl_multi_wakeup(_multi); }
  // Ends the running transfers, removing their part files, and waits for the thread.
  void Stop() {
    // Makes a second call harmless: the client's destructor stops the worker, and the worker's own
    // destructor then does so again.
    if (!_thread.joinable()) return;
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    Wake();
    _thread.join();
  }
  std::vector<HttpOutcome> TakeOutcomes() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_outcomes, {});
  }

 private:
  void Run();
  void Start(std::unique_ptr<Transfer> transfer);
  void Finish(Transfer& transfer, CURLcode code);
  void Publish(HttpOutcome outcome) {
    const std::scoped_lock lock(_mutex);
    _outcomes.push_back(std::move(outcome));
  }

  CURLM* _multi = nullptr;
  std::thread _thread;
  // Guards _incoming, _outcomes and _stopping, which both threads touch.
  std::mutex _mutex;
  std::vector<std::unique_ptr<Transfer>> _incoming;
  std::vector<HttpOutcome> _outcomes;
  bool _stopping = false;
  // The worker thread's own.
  std::vector<std::unique_ptr<Transfer>> _active;
};

void HttpWorker::Run() {
  // A write to a socket that the peer has closed must end as an error of that transfer, not the whole program.
  // A broken pipe is signalled to the thread that wrote, so blocking it here is enough.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

  while (true) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    {
      const std::scoped_lock lock(_mutex);
      // Takes the whole queue at once, so that the lock is not held while transfers start and open
      // files.
      incoming.swap(_incoming);
      stopping = _stopping;
    }
    // Running transfers get no outcome here; the client's destructor completes their requests as
    // cancelled. Transfers just taken from the queue are dropped too, and have no part file yet
    // because Start has not seen them.
    if (stopping) {
      for (const auto& transfer : _active) {
        curl_multi_remove_handle(_multi, transfer->Easy);
        transfer->RemovePartFile();
      }
      _active.clear();
      return;
    }
    for (auto& transfer : incoming) Start(std::move(transfer));

    // The index moves on only when nothing was erased, since erasing brings the next transfer to
    // the same place.
    for (std::size_t i = 0; i < _active.size();) {
      if (_active[i]->Live->Cancelled) {
        // Finish looks at Cancelled before the code, so the code passed here does not decide the
        // outcome.
        Finish(*_active[i], CURLE_ABORTED_BY_CALLBACK);
        _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }

    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto found = std::ranges::find(_active, message->easy_handle, [](const auto& t) { return t->Easy; });
      if (found == _active.end()) continue;
      // The result is passed by value, because Finish removes the handle and the message is not
      // valid after that.
      Finish(**found, message->data.result);
      _active.erase(found);
    }
    // Returns early for socket activity, for curl's own timers and for Wake.
    curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
  }
}

// Each early return publishes a failure first, so that the request still completes. The transfer
// is then destroyed with its handles, as it joins _active only at the end.
void HttpWorker::Start(std::unique_ptr<Transfer> transfer) {
  Transfer& t = *transfer;
  t.Easy = curl_easy_init();
  if (t.Easy == nullptr) {
    Publish({.Id = t.Id, .Failure = HttpFailure::Network, .Error = "libcurl could not make a handle"});
    return;
  }
  if (t.IsDownload()) {
    // Empties a part file left from before: a download begins at its first byte and does not
    // resume.
    t.File = std::fopen(t.PartFile().c_str(), "wb");
    if (t.File == nullptr) {
      Publish({.Id = t.Id,
               .Failure = HttpFailure::File,
               .Error = fmt::format("Cannot write {}: {}", t.PartFile().string(), std::strerror(errno))});
      return;
    }
    t.Digest = EVP_MD_CTX_new();
    if (t.Digest == nullptr || EVP_DigestInit_ex(t.Digest, EVP_sha256(), nullptr) != 1) {
      t.RemovePartFile();
      Publish({.Id = t.Id, .Failure = HttpFailure::File, .Error = "SHA-256 is not available"});
      return;
    }
  }

  CURL* easy = t.Easy;
  curl_easy_setopt(easy, CURLOPT_URL, t.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(t.Options.MaxRedirects));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.Options.ConnectTimeout.count()));
  // Together with the time below, ends a transfer that stays under this many bytes per second for
  // that many seconds. No limit on the total time is set, so a large download may take long as
  // long as it keeps moving.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, t.Options.LowSpeedLimit);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(t.Options.LowSpeedTime.count()));
  if (!t.Options.CaBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, t.Options.CaBundle.c_str());
  // Signals would reach whichever thread the game runs, and curl needs none when it resolves on its own threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.ErrorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ReceiveBody);
  // Curl keeps this address and that of ErrorText for the whole transfer. They hold because
  // _active stores pointers: moving or erasing entries does not move the Transfer.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  if (!t.IsDownload()) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);

  if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
    t.RemovePartFile();
    Publish({.Id = t.Id, .Failure = HttpFailure::Network, .Error = "libcurl refused the transfer"});
    return;
  }
  _active.push_back(std::move(transfer));
}

// Turns a transfer that has ended, or was cancelled, into one outcome. The caller erases the
// transfer from _active afterwards.
void HttpWorker::Finish(Transfer& t, CURLcode code) {
  curl_multi_remove_handle(_multi, t.Easy);
  HttpOutcome outcome{.Id = t.Id, .Bytes = t.Bytes};
  curl_easy_getinfo(t.Easy, CURLINFO_RESPONSE_CODE, &outcome.Status);
  curl_off_t announced = -1;
  curl_easy_getinfo(t.Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  outcome.ContentLength = announced;

  const auto fail = [&outcome](HttpFailure failure, std::string error) {
    outcome.Failure = failure;
    outcome.Error = std::move(error);
  };
  // The order matters, as one cause shows up in several places. Cancelling or a failed write also
  // makes curl report an error, so the more exact reason is tested before the code. A cancellation
  // seen here wins even if all bytes have arrived.
  if (t.Live->Cancelled) {
    fail(HttpFailure::Cancelled, "Cancelled");
  } else if (!t.FileError.empty()) {
    fail(HttpFailure::File, t.FileError);
  } else if (code != CURLE_OK && !t.RefusedStatus) {
    fail(HttpFailure::Network, t.ErrorText[0] != '\0' ? t.ErrorText : curl_easy_strerror(code));
  } else if (!IsSuccessStatus(outcome.Status)) {
    fail(HttpFailure::Status, fmt::format("HTTP status {}", outcome.Status));
  } else if (t.IsDownload() && announced >= 0 && announced != t.Bytes) {
    fail(HttpFailure::Length, fmt::format("Received {} of {} bytes", t.Bytes, announced));
  } else if (t.IsDownload()) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(t.Digest, digest, &size);
    outcome.Sha256 = Hex(digest, size);
    // The target is not touched until the digest matches and the part file is flushed, synced and
    // closed, so a failure up to there leaves an earlier file at the target as it was. If the
    // flush or sync fails, File is still open and RemovePartFile closes it.
    if (!t.ExpectedSha256.empty() && outcome.Sha256 != t.ExpectedSha256) {
      fail(HttpFailure::Digest, fmt::format("SHA-256 is {}, not {}", outcome.Sha256, t.ExpectedSha256));
    } else if (std::fflush(t.File) != 0 || ::fsync(::fileno(t.File)) != 0 ||
               std::fclose(std::exchange(t.File, nullptr)) != 0) {
      // On disk before the rename, so that a crash cannot leave a target that is named but not written.
      fail(HttpFailure::File, fmt::format("Cannot write {}: {}", t.PartFile().string(), std::strerror(errno)));
    } else {
      std::error_code error;
      std::filesystem::rename(t.PartFile(), t.Target, error);
      if (error) fail(HttpFailure::File, fmt::format("Cannot rename to {}: {}", t.Target.string(), error.message()));
    }
  }
  if (outcome.Failure != HttpFailure::None) t.RemovePartFile();
  Publish(std::move(outcome));
}

}  // namespace detail

// ---- HttpRequest

HttpRequest::HttpRequest(std::string url, std::weak_ptr<detail::HttpWorker> worker)
    : _url(std::move(url)), _live(std::make_shared<detail::HttpLive>()), _worker(std::move(worker)) {}

HttpRequest::~HttpRequest() = default;

// Follows the worker's live value until Complete has run, then stays at that of the outcome.
std::int64_t HttpRequest::ContentLength() const { return _done ? _contentLength : _live->ContentLength.load(); }

std::int64_t HttpRequest::BytesReceived() const { return _done ? _bytes : _live->Bytes.load(); }

double HttpRequest::Progress() const {
  if (Succeeded()) return 1;
  const std::int64_t length = ContentLength();
  // Without a known length there is no fraction to give, so progress stays 0 until the request
  // succeeds. With 50 of 200 bytes received it is 0.25.
  if (length <= 0) return 0;
  return std::min(1.0, static_cast<double>(BytesReceived()) / static_cast<double>(length));
}

// A request that is already done calls back at once, within this call; otherwise the callback
// waits for Poll.
void HttpRequest::OnCompleted(std::function<void(HttpRequest&)> callback) {
  if (_done) {
    callback(*this);
  } else {
    _callbacks.push_back(std::move(callback));
  }
}

// Only records the result. Running the callbacks is left to Poll, so requests completed by the
// client's destructor do not run theirs.
void HttpRequest::Complete(const detail::HttpOutcome& outcome) {
  _done = true;
  _failure = outcome.Failure;
  _status = outcome.Status;
  _error = outcome.Error;
  _contentLength = outcome.ContentLength;
  _bytes = outcome.Bytes;
  _sha256 = outcome.Sha256;
}

void HttpRequest::Cancel() {
  if (_done) return;
  // Only asks: the request is done once the worker has published its outcome and Poll has taken
  // it, and a transfer that finished just before keeps its real result.
  _live->Cancelled = true;
  if (const auto worker = _worker.lock()) worker->Wake();
}

// ---- HttpClient

HttpClient::~HttpClient() {
  if (_worker == nullptr) return;
  // With the thread joined, no further outcome can appear, so the ones taken next are complete.
  _worker->Stop();
  // What finished before the stop keeps its real outcome; the rest was cut short.
  for (const detail::HttpOutcome& outcome : _worker->TakeOutcomes()) {
    const auto found = _running.find(outcome.Id);
    if (found == _running.end()) continue;
    found->second.Request->Complete(outcome);
    _running.erase(found);
  }
  for (auto& [id, outstanding] : _running) {
    HttpRequest& request = *outstanding.Request;
    request.Complete({.Id = id,
                      .Failure = HttpFailure::Cancelled,
                      .Error = "The HTTP client was closed",
                      .ContentLength = request._live->ContentLength,
                      .Bytes = request._live->Bytes});
  }
}

std::shared_ptr<HttpRequest> HttpClient::Head(std::string url) { return Begin(std::move(url), false, {}, {}); }

std::shared_ptr<HttpRequest> HttpClient::Download(std::string url, const std::filesystem::path& target,
                                                  std::string_view expectedSha256) {
  if (target.empty()) throw Error("A download of {} needs a target file", url);
  std::string expected(expectedSha256);
  if (!expected.empty()) {
    const bool hex = std::ranges::all_of(expected, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (expected.size() != 64 || !hex) throw Error("\"{}\" is not a SHA-256 in hex", expected);
    // Finish compares the digests as text, and Hex writes lower case.
    std::ranges::transform(expected, expected.begin(),
                           [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
  }
  // Brings different spellings of a path to one form, so that "data/../a.bin" and "a.bin" count as
  // the same target. Two downloads to it at once would write the same part file.
  const std::filesystem::path normal = std::filesystem::absolute(target).lexically_normal();
  // A finished download keeps its target taken until Poll or the destructor removes its entry.
  for (const auto& [id, outstanding] : _running) {
    if (outstanding.Target == normal) throw Error("{} is already being downloaded", target.string());
  }
  return Begin(std::move(url), true, normal, std::move(expected));
}

std::shared_ptr<HttpRequest> HttpClient::Begin(std::string url, bool download, const std::filesystem::path& target,
                                               std::string expectedSha256) {
  if (_worker == nullptr) _worker = std::make_shared<detail::HttpWorker>();
  // The address is copied here because it is moved into the transfer below.
  std::shared_ptr<HttpRequest> request(new HttpRequest(url, _worker));

  auto transfer = std::make_unique<detail::Transfer>();
  transfer->Id = _nextId++;
  transfer->Url = std::move(url);
  if (download) transfer->Target = target;
  transfer->ExpectedSha256 = std::move(expectedSha256);
  // A copy, so later changes to the client's options do not reach a transfer already begun.
  transfer->Options = _options;
  transfer->Live = request->_live;

  // Must come before Submit, which takes the transfer away along with its Id and Target.
  _running.emplace(transfer->Id, Outstanding{request, transfer->Target});
  LogDebug("{} {}", download ? "Downloading" : "Asking for the head of", request->Url());
  _worker->Submit(std::move(transfer));
  return request;
}

void HttpClient::Poll() {
  if (_worker == nullptr) return;
  for (const detail::HttpOutcome& outcome : _worker->TakeOutcomes()) {
    const auto found = _running.find(outcome.Id);
    if (found == _running.end()) continue;
    // Taken out of the table before any callback runs, so that a callback can begin another
    // request, even to the same target, without disturbing this entry. The local pointer keeps the
    // request alive meanwhile.
    const std::shared_ptr<HttpRequest> request = std::move(found->second.Request);
    _running.erase(found);

    request->Complete(outcome);
    if (request->Succeeded()) {
      LogDebug("{}: status {}, {} bytes", request->Url(), request->Status(), request->BytesReceived());
    } else {
      LogDebug("{} failed: {}", request->Url(), request->Error());
    }

    // Emptying the list lets go of the callbacks after this loop, so one that captured its own
    // request does not keep it alive for good.
    for (auto& callback : std::exchange(request->_callbacks, {})) {
      try {
        callback(*request);
      } catch (const std::exception& error) {
        LogError("A completion callback of the request for {} failed: {}", request->Url(), error.what());
      }
    }
  }
}

HttpClient& WorldHttpClient(World& world) {
  struct Slot {
    HttpClient Client;
    bool Polled = false;
  };
  Slot& slot = world.Statics<Slot>();
  // The polling step is added once per World, however often this is called. The step holds the
  // client's address, so the slot has to stay in place for as long as the step can run.
  if (!slot.Polled) {
    world.AddFrameStep(FramePhase::Loads, [client = &slot.Client] { client->Poll(); });
    slot.Polled = true;
  }
  return slot.Client;
}

}  // namespace engine

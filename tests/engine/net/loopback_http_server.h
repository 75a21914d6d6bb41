#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

// A small HTTP/1.1 server on 127.0.0.1 for the client's tests: one connection per request, each answered on a thread
// of its own from a table of canned responses, and able to misbehave in the ways that a real network does.
class LoopbackHttpServer {
 public:
  enum class Ending {
    Whole,
    // Closes the connection after half of the body.
    Cut,
    // Sends half of the body, then waits for Release (or the server's end) before the rest.
    Pause,
  };
  struct Response {
    int Status = 200;
    std::string Body;
    // Whole header lines, such as "Location: /file".
    std::vector<std::string> Headers;
    bool SendLength = true;
    Ending End = Ending::Whole;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Paths not served answer 404.
  void Serve(std::string path, Response response);
  std::string Url(std::string_view path) const;
  int Port() const { return _port; }
  // Lets every paused response, now and later, send the rest of its body.
  void Release();
  // "METHOD /path" of each request so far, in order of arrival.
  std::vector<std::string> Requests() const;

 private:
  void Accept();
  void Answer(int connection);

  int _listener = -1;
  int _port = 0;
  std::thread _acceptor;
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  bool _stopping = false;
  bool _released = false;
  std::map<std::string, Response, std::less<>> _responses;
  std::vector<std::string> _requests;
  std::vector<int> _connections;
  std::vector<std::thread> _answerers;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace engine::testing

/*
 * Answers HTTP requests on loopback sockets with responses registered beforehand by path. The
 * constructor opens the listener and starts Accept on its own thread, which gives each connection
 * a new thread running Answer. Those threads and the callers share the response table, the request
 * log, the connection list and the two flags under _mutex, while _changed wakes replies that wait
 * halfway. The destructor first unblocks the threads, then joins them.
 */
#include "engine/net/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/error.h"

namespace engine::testing {
namespace {

int ListenOnLoopback(int& port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) throw Error("Cannot make a socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The port in the address is still zero, so bind picks a free one and getsockname reveals its
  // number.
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket, 16) != 0 ||
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(socket);
    throw Error("Cannot listen on the loopback interface");
  }
  port = ntohs(address.sin_port);
  return socket;
}

void SendAll(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end the
    // process. One send may take only part of the bytes, hence the loop.
    const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::string_view Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Whatever";
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  _listener = ListenOnLoopback(_port);
  _acceptor = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
    for (const int connection : _connections) ::shutdown(connection, SHUT_RDWR);
  }
  _changed.notify_all();
  ::shutdown(_listener, SHUT_RDWR);
  // Only the acceptor adds to _answerers, so once it is joined the loop below walks a vector that
  // no longer grows.
  _acceptor.join();
  ::close(_listener);
  for (std::thread& answerer : _answerers) answerer.join();
}

void LoopbackHttpServer::Serve(std::string path, Response response) {
  const std::scoped_lock lock(_mutex);
  _responses[std::move(path)] = std::move(response);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackHttpServer::Release() {
  {
    const std::scoped_lock lock(_mutex);
    _released = true;
  }
  _changed.notify_all();
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
  const std::scoped_lock lock(_mutex);
  return _requests;
}

void LoopbackHttpServer::Accept() {
  while (true) {
    const int connection = ::accept(_listener, nullptr, nullptr);
    const std::scoped_lock lock(_mutex);
    if (connection < 0 || _stopping) {
      // A connection that arrives during shutdown is not in _connections, so the destructor could
      // not wake its thread; it is closed here instead.
      if (connection >= 0) ::close(connection);
      return;
    }
    _connections.push_back(connection);
    _answerers.emplace_back([this, connection] { Answer(connection); });
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t received = ::recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) break;
    head.append(buffer, static_cast<std::size_t>(received));
  }
  // For "GET /file HTTP/1.1" the spaces are at 3 and 9, so the path is the 5 characters from 4. A
  // head cut off before its second space gets no reply.
  const std::size_t methodEnd = head.find(' ');
  const std::size_t pathEnd = head.find(' ', methodEnd + 1);
  if (methodEnd != std::string::npos && pathEnd != std::string::npos) {
    const std::string method = head.substr(0, methodEnd);
    const std::string path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1);
    Response response{.Status = 404, .Body = "missing"};
    {
      const std::scoped_lock lock(_mutex);
      // Logged before the reply goes out, so a client that has its answer finds its request in
      // Requests.
      _requests.push_back(method + " " + path);
      if (const auto found = _responses.find(path); found != _responses.end()) response = found->second;
    }

    std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\n", response.Status, Reason(response.Status));
    if (response.SendLength) reply += fmt::format("Content-Length: {}\r\n", response.Body.size());
    for (const std::string& header : response.Headers) reply += header + "\r\n";
    reply += "\r\n";
    SendAll(connection, reply);

    if (method != "HEAD") {
      const std::string_view body = response.Body;
      // A 5-byte body splits into 2 and 3 bytes for Cut and Pause. For Whole the first part is all
      // 5, and the later send has nothing left to do. Content-Length gives the full size either
      // way, so a client can notice a cut.
      const std::size_t half = response.End == Ending::Whole ? body.size() : body.size() / 2;
      SendAll(connection, body.substr(0, half));
      if (response.End == Ending::Pause) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _released || _stopping; });
      }
      if (response.End != Ending::Cut) SendAll(connection, body.substr(half));
    }
  }

  // Erasing and closing under one lock keeps the destructor from shutting down a descriptor number
  // that has already been closed and perhaps reused.
  const std::scoped_lock lock(_mutex);
  std::erase(_connections, connection);
  ::close(connection);
}

int ClosedPort() {
  int port = 0;
  ::close(ListenOnLoopback(port));
  return port;
}

}  // namespace engine::testing

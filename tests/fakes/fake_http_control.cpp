/*
 * Scripts a fake HTTP server on the local machine and reads back what it received. Control turns
 * each call into a request to the server's control port, with the options in the query string and
 * the raw response as the body. ControlCall() wraps that in HTTP and passes it to Exchange(),
 * which opens a new connection for each request and reads until the peer closes. The ports come
 * from environment variables that must be set before a Control is built.
 */
#include "fake_http_control.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>

namespace fakehttp {

namespace {

// Starts Winsock from its constructor, so a static instance is enough to have it running before
// the first socket call.
struct WinsockStarted {
  WinsockStarted() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
};

// A variable that is unset or not a number gives 0, which Available() treats as no server.
int PortFromEnvironment(const std::string& name) {
  const char* value = getenv(name.c_str());
  return value ? atoi(value) : 0;
}

// Sends a control request; returns the body when the status is 200.
bool ControlCall(int port, const std::string& method, const std::string& target, const std::string& body,
                 std::string* answer) {
  // "Connection: close" is essential: Exchange() reads until the connection ends and would
  // otherwise wait on.
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                        "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  std::string reply = Exchange(port, request);
  size_t end = reply.find("\r\n\r\n");
  if (end == std::string::npos || reply.compare(0, 12, "HTTP/1.1 200") != 0) return false;
  if (answer) *answer = reply.substr(end + 4);
  return true;
}

// Escapes every byte but letters, digits and / . - _ as % and two hex digits, so a space (0x20)
// becomes %20 and an & cannot split the query.
std::string QueryEscape(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because a negative char would be invalid for isalnum and would index before the
  // start of kHex.
  for (unsigned char c : text) {
    if (isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string Exchange(int port, const std::string& bytes) {
  // A local static is built once, on the first call.
  static WinsockStarted started;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return std::string();
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(u_short(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (connect(s, (sockaddr*)&address, sizeof address) == 0) {
    size_t sent = 0;
    // send() may take only part of the data, so the loop goes on from what was accepted.
    while (sent < bytes.size()) {
      int n = send(s, bytes.data() + sent, int(bytes.size() - sent), 0);
      if (n <= 0) break;
      sent += size_t(n);
    }
    char buffer[8192];
    for (;;) {
      int n = recv(s, buffer, sizeof buffer, 0);
      // 0 means the peer closed and a negative value an error; bytes received before a reset are
      // still returned.
      if (n <= 0) break;
      reply.append(buffer, size_t(n));
    }
  }
  closesocket(s);
  return reply;
}

Control::Control(const char* envPrefix) {
  port_ = PortFromEnvironment(std::string(envPrefix) + "_PORT");
  controlPort_ = PortFromEnvironment(std::string(envPrefix) + "_CONTROL_PORT");
}

std::string Control::Url(const std::string& path, const std::string& host) const {
  return "http://" + host + ":" + std::to_string(port_) + path;
}

bool Control::Route(const std::string& path, const std::string& rawResponse, const RouteOptions& options) {
  std::string target = "/route?path=" + QueryEscape(path);
  if (!options.method.empty()) target += "&method=" + QueryEscape(options.method);
  if (!options.host.empty()) target += "&host=" + QueryEscape(options.host);
  if (options.delayMs) target += "&delay_ms=" + std::to_string(options.delayMs);
  if (options.dripBytes) {
    target += "&drip_bytes=" + std::to_string(options.dripBytes);
    target += "&drip_ms=" + std::to_string(options.dripMs);
  }
  // 0 is a real value here, a reset before any byte, so "not set" is -1.
  if (options.resetAfter >= 0) target += "&reset_after=" + std::to_string(options.resetAfter);
  if (options.file) target += "&file=1";
  return ControlCall(controlPort_, "POST", target, rawResponse, nullptr);
}

bool Control::Clear() { return ControlCall(controlPort_, "POST", "/clear", std::string(), nullptr); }

int Control::RequestCount() const {
  std::string count;
  // -1 marks a failed call, apart from a true count of 0.
  return ControlCall(controlPort_, "GET", "/requests/count", std::string(), &count) ? atoi(count.c_str()) : -1;
}

std::string Control::RequestBytes(int n) const {
  std::string bytes;
  return ControlCall(controlPort_, "GET", "/requests/" + std::to_string(n), std::string(), &bytes) ? bytes
                                                                                                   : std::string();
}

std::string Reply(int status, const std::string& headerLines, const std::string& body, bool withLength) {
  const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Status";
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n" + headerLines;
  if (withLength) text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  text += "Connection: close\r\n\r\n";
  return text + body;
}

}  // namespace fakehttp

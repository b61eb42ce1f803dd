// Test-program side of tests/fakes/http_fake.py: scripts the fake HTTP server through its
// control server and reads back the exact bytes of the requests it received.
#pragma once
#include <string>

namespace fakehttp {

struct RouteOptions {
  std::string method;    // "" = any
  std::string host;      // "" = any
  int delayMs = 0;       // wait before answering
  int dripBytes = 0;     // send in pieces of this size...
  int dripMs = 0;        // ...with this pause between them
  int resetAfter = -1;   // >= 0: reset the connection after that many bytes
  // The bytes given are a file, served as a real server does: 200 with all of it, 206 for a
  // range within it, 416 with "Content-Range: bytes */<length>" for a range starting at or past
  // its end (the timing options above then do not apply).
  bool file = false;
};

class Control {
 public:
  // The ports that "http_fake.py run" put in the environment (<prefix>_PORT, <prefix>_CONTROL_PORT).
  explicit Control(const char* envPrefix = "VANTIRO_FAKE_HTTP");

  bool Available() const { return port_ > 0 && controlPort_ > 0; }
  int Port() const { return port_; }
  // "http://host:port" + path.
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;

  // Requests for path are answered with exactly these bytes (the connection closes after them).
  bool Route(const std::string& path, const std::string& rawResponse, const RouteOptions& options = RouteOptions());
  // Forgets the routes and the recorded requests.
  bool Clear();
  int RequestCount() const;
  // The exact bytes of request n (0-based; -1 = the last one); "" when there is none.
  std::string RequestBytes(int n) const;

 private:
  int port_ = 0;
  int controlPort_ = 0;
};

// A response: the status line, the header lines given (each ending in CR LF), a Content-Length
// line when `withLength`, "Connection: close", a blank line and the body.
std::string Reply(int status, const std::string& headerLines, const std::string& body, bool withLength = true);

// Sends bytes to 127.0.0.1:port and returns everything the peer sends until it closes; "" on failure.
std::string Exchange(int port, const std::string& bytes);

}  // namespace fakehttp

#include "storage_probe.h"

#include <wininet.h>

#include <chrono>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "online/url_parts.h"

namespace online {

const DWORD kDefaultProbeTimeoutMs = 5000;

namespace {

// What the probe's thread hands back; the caller may have stopped waiting by then.
struct ProbeOutcome {
  std::mutex mutex;
  std::condition_variable changed;
  bool done = false;
  int64_t length = 0;

  void Publish(int64_t value) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      length = value;
      done = true;
    }
    changed.notify_all();
  }
};

// Closes a request, its connection and its session, in this order.
struct ProbeHandles {
  HINTERNET session = nullptr, connection = nullptr, request = nullptr;
  ~ProbeHandles() {
    if (request) InternetCloseHandle(request);
    if (connection) InternetCloseHandle(connection);
    if (session) InternetCloseHandle(session);
  }
};

// A decimal length of up to 18 digits, blanks around it allowed; -1 otherwise.
int64_t DecimalLength(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return -1;
  const size_t end = text.find_last_not_of(" \t\r\n") + 1;
  if (end - begin > 18) return -1;
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A reply header as text; "" when the reply has none. The text form, since the number form
// fails above 4 GiB.
std::string HeaderText(HINTERNET request, DWORD info) {
  char small[64];
  DWORD size = sizeof small;
  if (HttpQueryInfoA(request, info, small, &size, nullptr)) return std::string(small, size);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0 || size > 4096) return std::string();
  std::vector<char> buffer(size + 1);
  if (!HttpQueryInfoA(request, info, buffer.data(), &size, nullptr)) return std::string();
  return std::string(buffer.data(), size);
}

DWORD StatusOf(HINTERNET request) {
  DWORD status = 0, size = sizeof status;
  HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
  return status;
}

// Sends a request without a body and waits for its reply headers; nullptr when there is no reply.
HINTERNET Send(HINTERNET connection, const char* verb, const std::string& path, const std::string& headers,
               bool secure, DWORD timeoutMs) {
  const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                      INTERNET_FLAG_NO_UI | (secure ? INTERNET_FLAG_SECURE : 0);
  HINTERNET request = HttpOpenRequestA(connection, verb, path.c_str(), "HTTP/1.1", nullptr, nullptr, flags, 0);
  if (!request) return nullptr;
  InternetSetOptionA(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  InternetSetOptionA(request, INTERNET_OPTION_SEND_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  if (!HttpSendRequestA(request, headers.empty() ? nullptr : headers.c_str(), DWORD(headers.size()), nullptr, 0)) {
    InternetCloseHandle(request);
    return nullptr;
  }
  return request;
}

bool Succeeded(DWORD status) { return status >= 200 && status <= 299; }

// A HEAD reply that says the file is not there (as opposed to one that cannot be trusted).
bool SaysNotHere(DWORD status) { return status == 404 || status == 410; }

void Probe(const std::string& url, DWORD timeoutMs, const std::shared_ptr<ProbeOutcome>& outcome) {
  ProbeHandles h;
  h.session = InternetOpenA("", INTERNET_OPEN_TYPE_PRECONFIG, "", "", 0);
  if (!h.session) return outcome->Publish(0);
  InternetSetOptionA(h.session, INTERNET_OPTION_CONNECT_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  InternetSetOptionA(h.session, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  InternetSetOptionA(h.session, INTERNET_OPTION_SEND_TIMEOUT, &timeoutMs, sizeof timeoutMs);
  const bool secure = _strnicmp(url.c_str(), "https://", 8) == 0;
  h.connection = InternetConnectA(h.session, UrlHost(url).c_str(), INTERNET_PORT(UrlPort(url)), "", "",
                                  INTERNET_SERVICE_HTTP, 0, 0);
  if (!h.connection) return outcome->Publish(0);
  const std::string path = UrlPath(url);

  // A HEAD reply has no body: nothing is read, also when its handle is closed.
  HINTERNET head = Send(h.connection, "HEAD", path, std::string(), secure, timeoutMs);
  if (!head) return outcome->Publish(0);
  const DWORD headStatus = StatusOf(head);
  const int64_t headLength = Succeeded(headStatus) ? DecimalLength(HeaderText(head, HTTP_QUERY_CONTENT_LENGTH)) : -1;
  InternetCloseHandle(head);
  if (headLength > 0) return outcome->Publish(headLength);
  if (SaysNotHere(headStatus)) return outcome->Publish(0);

  // The server answers HEAD wrongly: one byte of the body, whose Content-Range names the total.
  h.request = Send(h.connection, "GET", path, "Range: bytes=0-0\r\n", secure, timeoutMs);
  if (!h.request) return outcome->Publish(0);
  const DWORD status = StatusOf(h.request);
  int64_t length = -1;
  if (status == 206)
    length = ContentRangeTotal(HeaderText(h.request, HTTP_QUERY_CONTENT_RANGE));
  else if (Succeeded(status))  // the range was ignored: the whole body's length
    length = DecimalLength(HeaderText(h.request, HTTP_QUERY_CONTENT_LENGTH));
  outcome->Publish(length > 0 ? length : 0);
  // The handles close here, on this thread: a body left unread may be drained first.
}

}  // namespace

int64_t ContentRangeTotal(const std::string& value) {
  const size_t slash = value.rfind('/');
  if (slash == std::string::npos || value.find("bytes") == std::string::npos) return -1;
  return DecimalLength(value.substr(slash + 1));
}

int64_t RemoteContentLength(const std::string& url, DWORD timeoutMs) {
  auto outcome = std::make_shared<ProbeOutcome>();
  try {
    std::thread([url, timeoutMs, outcome] { Probe(url, timeoutMs, outcome); }).detach();
  } catch (const std::system_error&) {
    return 0;
  }
  std::unique_lock<std::mutex> lock(outcome->mutex);
  if (!outcome->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return outcome->done; }))
    return 0;
  return outcome->length;
}

}  // namespace online

#include "online/http_request.h"

#include <windows.h>
#include <wininet.h>

#include <cstdint>
#include <new>

#include "online/cookie_list.h"
#include "common/text_between.h"
#include "online/url_parts.h"
#include "text_search.h"

namespace online {

using namespace detail;

const char kDefaultUserAgent[] =
    "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1; Brolt; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
    ".NET CLR 3.5.21022)";

static const DWORD kReadChunk = 1024;
static const DWORD kHeaderBufferSize = 5000;
// The system's documented default for a silent peer. Some WinINet implementations (wine's) wait
// forever unless the request handle is given a receive time-out of its own.
static const DWORD kReceiveTimeoutMs = 30000;

namespace {

// Closes the request, connection and session handles, in this order.
struct InternetHandles {
  HINTERNET session = nullptr, connection = nullptr, request = nullptr;
  ~InternetHandles() {
    if (request) InternetCloseHandle(request);
    if (connection) InternetCloseHandle(connection);
    if (session) InternetCloseHandle(session);
  }
};

}  // namespace

// The agent named by a "User-Agent:" line of the caller's headers (up to its CR LF or the end of
// the text), else the default one.
static std::string AgentOf(const std::string& headers) {
  static const std::string kMarker = "User-Agent:";
  size_t at = FindInText(headers, kMarker, 0, false);
  if (at == std::string::npos) return kDefaultUserAgent;
  std::string agent = common::TextBetween(headers, kMarker, "\r\n");
  if (agent.empty()) agent = headers.substr(at + kMarker.size());
  return TrimSpaces(agent);
}

static DWORD RequestFlags(const HttpRequestParams& p) {
  DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NEED_FILE;
  if (p.Cookies) flags |= INTERNET_FLAG_NO_COOKIES;
  if (p.NoRedirect) flags |= INTERNET_FLAG_NO_AUTO_REDIRECT;
  if (StartsWith(p.Url.substr(0, 5), "https", false))
    flags |= INTERNET_FLAG_SECURE;
  else
    flags |= INTERNET_FLAG_IGNORE_REDIRECT_TO_HTTPS;
  return flags;
}

static void AddDefaultHeaders(HttpRequestParams& p) {
  std::string& h = p.Headers;
  if (h.find("Referer:") == std::string::npos) h = h.empty() ? "Referer: " + p.Url : h + "\r\nReferer: " + p.Url;
  if (h.find("Accept:") == std::string::npos) h += "\r\nAccept: */*";
  if (h.find("Accept-Language:") == std::string::npos) h += "\r\nAccept-Language: zh-cn";
  if (h.find("Content-Type:") == std::string::npos) h += "\r\nContent-Type: application/x-www-form-urlencoded";
  if (p.Cookies && !p.Cookies->empty()) h += "\r\nCookie: " + *p.Cookies;
}

// Reads the body to its end. False when a read fails (a reset connection, for instance) or the
// body does not fit in memory: a partial body is not an answer.
static bool ReadBody(HINTERNET request, std::string& body) {
  char chunk[kReadChunk];
  uint64_t total = 0;
  for (;;) {
    DWORD got = 0;
    if (!InternetReadFile(request, chunk, kReadChunk, &got)) return false;
    if (got == 0) return true;
    total += got;
    if (total > uint64_t(body.max_size())) return false;
    try {
      body.append(chunk, got);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
}

static std::string RawResponseHeaders(HINTERNET request) {
  char buffer[kHeaderBufferSize];
  DWORD size = kHeaderBufferSize;
  if (!HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, buffer, &size, nullptr)) return std::string();
  return std::string(buffer, size < kHeaderBufferSize ? size : kHeaderBufferSize);
}

static void ReadHeaderLines(HttpRequestParams& p) {
  p.ReturnedCookies.clear();
  std::string location;
  for (const std::string& line : SplitText(p.ResponseHeaders, "\r\n")) {
    // At the start of the line only: "Content-Location:" names no redirect target.
    if (StartsWith(line, "Location:", false)) location = HeaderValue(line);
    if (FindInText(line, "Set-Cookie", 0, false) != std::string::npos)
      p.ReturnedCookies += TrimSpaces(common::TextBetween(line, "Set-Cookie:", ";")) + "; ";
  }
  if (p.ReturnedCookies.size() >= 2) p.ReturnedCookies.resize(p.ReturnedCookies.size() - 2);
  if (p.Cookies) MergeCookies(*p.Cookies, p.ReturnedCookies);
  p.Location = location.empty() ? p.ResponseHeaders : location;
}

std::string HttpRequest(HttpRequestParams& p) {
  const char* verb = p.Method == 1 ? "POST" : "GET";
  const std::string agent = AgentOf(p.Headers);

  InternetHandles h;
  if (p.ProxyAddress) {
    const std::string proxy = "http=" + *p.ProxyAddress;
    h.session = InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_PROXY, proxy.c_str(), "", 0);
  } else {
    h.session = InternetOpenA(agent.c_str(), INTERNET_OPEN_TYPE_DIRECT, "", "", 0);
  }
  if (!h.session) return std::string();
  h.connection = InternetConnectA(h.session, UrlHost(p.Url).c_str(), INTERNET_PORT(UrlPort(p.Url)), "", "",
                                  INTERNET_SERVICE_HTTP, 0, 0);
  if (!h.connection) return std::string();
  h.request = HttpOpenRequestA(h.connection, verb, UrlPath(p.Url).c_str(), "HTTP/1.1", nullptr, nullptr,
                               RequestFlags(p), 0);
  if (!h.request) return std::string();
  DWORD timeout = kReceiveTimeoutMs;
  InternetSetOptionA(h.request, INTERNET_OPTION_RECEIVE_TIMEOUT, &timeout, sizeof timeout);

  AddDefaultHeaders(p);
  BOOL sent;
  if (p.Method == 1) {
    if (p.PostBytes.empty()) p.PostBytes = p.PostText;
    sent = HttpSendRequestA(h.request, p.Headers.c_str(), DWORD(p.Headers.size()),
                            p.PostBytes.empty() ? nullptr : &p.PostBytes[0], DWORD(p.PostBytes.size()));
  } else {
    sent = HttpSendRequestA(h.request, p.Headers.c_str(), DWORD(p.Headers.size()), nullptr, 0);
  }

  std::string body;
  if (sent && !ReadBody(h.request, body)) body.clear();
  p.ResponseHeaders = sent ? RawResponseHeaders(h.request) : std::string();
  ReadHeaderLines(p);
  return body;
}

}  // namespace online

/*
 * Downloads the body of a URL through WinINet, bypassing the cache. The session is opened first
 * and closed last, around the request. A failure gives empty text, just as an empty body does.
 */
#include "fw/internet_file.h"

#include <windows.h>
#include <wininet.h>

namespace fw {

std::string ReadInternetFile(const std::string& url) {
  std::string body;
  HINTERNET session = InternetOpenA("Mozilla/4.0 (compatible)", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!session) return body;
  DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                INTERNET_FLAG_NO_UI;
  HINTERNET request = InternetOpenUrlA(session, url.c_str(), nullptr, 0, flags, 0);
  if (request) {
    DWORD status = 0, size = sizeof status;
    bool ok = true;
    // When no status code can be queried, ok stays true and the body is read anyway.
    if (HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
        status >= 400)
      ok = false;
    char buffer[16384];
    DWORD got = 0;
    while (ok) {
      if (!InternetReadFile(request, buffer, sizeof buffer, &got)) {
        ok = false;
        break;
      }
      // A successful read of zero bytes marks the end.
      if (!got) break;
      body.append(buffer, got);
    }
    // A partly received body is dropped, never returned as if complete.
    if (!ok) body.clear();
    InternetCloseHandle(request);
  }
  InternetCloseHandle(session);
  return body;
}

}  // namespace fw

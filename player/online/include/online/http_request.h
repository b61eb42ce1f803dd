// One HTTP/1.1 request over WinINet on a session of its own.
#pragma once
#include <optional>
#include <string>

namespace online {

// The arguments of HttpRequest. Fields marked out or in/out are overwritten by the call.
struct HttpRequestParams {
  std::string Url;                          // in: full address; "http://" assumed without scheme
  int Method = 0;                           // in: 1 = POST with a body, 0 = GET
  std::string PostText;                     // in: body text, used when PostBytes is empty
  std::optional<std::string> Cookies;       // in/out: given = sent as "Cookie:", the system's cookie
                                            //   handling is off, the response's cookies merge into it
  std::string ReturnedCookies;              // out: the cookies set by the response, "; "-separated
  std::string Headers;                      // in/out: extra header lines (CR LF); the header text sent
  std::string Location;                     // out: the "Location:" target, else the raw headers
  bool NoRedirect = false;                  // in: true = redirects are not followed
  std::string PostBytes;                    // in/out: body bytes; filled from PostText for a POST
  std::optional<std::string> ProxyAddress;  // in: given = through the proxy "http=" + address
  std::string ResponseHeaders;              // out: raw response headers, lines separated by CR LF
};

// User-Agent used when the caller's headers name none.
extern const char kDefaultUserAgent[];

// Makes the request and returns the response body; empty when the request could not be made
// or the body could not be read to its end.
std::string HttpRequest(HttpRequestParams& params);

}  // namespace online

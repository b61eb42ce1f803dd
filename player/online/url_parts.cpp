/*
 * Cuts the host, port and path out of an address and the value out of a header line by text search
 * alone. UrlHost does the groundwork: UrlPort asks it for the host with its port, and UrlPath uses
 * the host to place the start of its slash search.
 */
#include "online/url_parts.h"

#include <cstdlib>

#include "common/text_between.h"
#include "text_search.h"

namespace online {

using namespace detail;

std::string UrlHost(const std::string& url, bool lastTwoLabels, bool keepPort) {
  std::string text = AsciiLowerText(url);
  // TextBetween needs an end marker, so an address without a path gets one.
  if (!EndsWith(text, "/")) text += '/';
  std::string marker = "https://";
  if (!StartsWith(text, marker, true)) {
    marker = "http://";
    if (text.find(marker) == std::string::npos) text = marker + text;
  }
  std::string host = common::TextBetween(text, marker, "/");
  if (lastTwoLabels) {
    std::vector<std::string> labels = SplitText(host, ".");
    // A port stays on the last label, "a.b.c:80" giving "b.c:80", so it can still be cut off
    // below.
    if (labels.size() >= 2) host = labels[labels.size() - 2] + "." + labels.back();
  }
  if (!keepPort) {
    size_t colon = host.find(':');
    if (colon != std::string::npos) host.erase(colon);
  }
  return host;
}

int UrlPort(const std::string& url) {
  std::string host = UrlHost(url, false, true);
  size_t colon = host.rfind(':');
  if (colon != std::string::npos) return atoi(host.c_str() + colon + 1);
  return StartsWith(url, "https", false) ? 443 : 80;
}

std::string UrlPath(const std::string& url) {
  // The host is looked for behind the scheme, so that a host such as "t" or "http" is not
  // found inside the scheme itself.
  size_t scheme = url.find("://");
  size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  // UrlHost returns lower case, hence the search that ignores case.
  size_t host = FindInText(url, UrlHost(url), from, false);
  if (host == std::string::npos) host = from;
  size_t slash = url.find('/', host);
  if (slash == std::string::npos) return "/";
  return url.substr(slash);
}

std::string HeaderValue(const std::string& line) {
  // Only the first colon separates: "Host: a:80" gives "a:80".
  size_t colon = line.find(':');
  if (colon == std::string::npos) return std::string();
  return TrimSpaces(line.substr(colon + 1));
}

}  // namespace online

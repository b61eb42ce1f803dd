// Parts of a URL and of a header line.
#pragma once
#include <string>

namespace online {

// The host part of a URL, lower-cased; "http://" is assumed when no scheme is written.
// With `lastTwoLabels` only the last two dot-separated labels are kept; without `keepPort`
// a ":port" is dropped.
std::string UrlHost(const std::string& url, bool lastTwoLabels = false, bool keepPort = false);

// The port of a URL: the one written, else 443 for "https" and 80 otherwise.
int UrlPort(const std::string& url);

// The path of a URL with its query; "/" when there is none.
std::string UrlPath(const std::string& url);

// The text after the first ":" of a header line, spaces removed at both ends; "" without ":".
std::string HeaderValue(const std::string& line);

}  // namespace online

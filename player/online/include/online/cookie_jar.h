// The system cookie store (WinINet) seen per host, and cookie date texts.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace online {

// The cookies the store holds for "http://" + host (host optionally followed by a path, no scheme),
// HttpOnly ones included, as a cookie list; with a name only that cookie, as name=value.
std::string ReadCookies(const std::string& host, const std::string& name = std::string());

// Expires in the store every cookie that it holds for the host (no scheme), for the host itself
// and for the domain of its last two labels.
void DeleteHostCookies(const std::string& host);

// Stores one cookie with "; path=/" for the URL's host and then for "." + its last two labels;
// an empty value stores an expired "delete". A time stamp of 1899-12-30 00:00:00 (the zero date)
// counts as no expiry. False when the name is empty, else the result of the second store.
bool SetCookie(const std::string& url, const std::string& name, const std::string& value,
               std::optional<SYSTEMTIME> expiry = std::nullopt);

// "Fri, 1-Jan-1999 1:1:1 GMT": weekday (computed from the date), day, month, year, hour, minute,
// second, all without leading zeros, the date taken unchanged.
std::string CookieDateText(const SYSTEMTIME& date);

}  // namespace online

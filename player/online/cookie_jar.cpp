#include "online/cookie_jar.h"

#include <wininet.h>

#include "online/cookie_list.h"
#include "online/url_parts.h"
#include "text_search.h"

namespace online {

static const DWORD kCookieBufferSize = 3000;
static const char kExpiredCookie[] = "deleted; expires=Fri, 1-Jan-1999 1:1:1 GMT; path=/;";

std::string ReadCookies(const std::string& host, const std::string& name) {
  const std::string url = "http://" + host;
  char plain[kCookieBufferSize] = {0};
  char all[kCookieBufferSize] = {0};
  DWORD size = kCookieBufferSize;
  if (!InternetGetCookieA(url.c_str(), "", plain, &size)) plain[0] = 0;
  size = kCookieBufferSize;
  if (!InternetGetCookieExA(url.c_str(), "", all, &size, INTERNET_COOKIE_HTTPONLY, nullptr)) all[0] = 0;
  std::string merged = plain;
  std::string httpOnly = all;
  MergeCookies(merged, httpOnly);
  if (name.empty()) return merged;
  return CookieValue(merged, name);
}

// The store refuses to overwrite an HttpOnly cookie through the plain call; such a cookie is
// expired through the call that names the HttpOnly flag.
static void ExpireCookie(const std::string& url, const std::string& name, const std::string& data) {
  if (InternetSetCookieA(url.c_str(), name.c_str(), data.c_str())) return;
  InternetSetCookieExA(url.c_str(), name.c_str(), data.c_str(), INTERNET_COOKIE_HTTPONLY, 0);
}

void DeleteHostCookies(const std::string& host) {
  const std::string url = "http://" + host;
  const std::string domainForm = std::string(kExpiredCookie) + " domain=" + UrlHost(host, true);
  for (const std::string& item : detail::SplitText(ReadCookies(host), ";")) {
    const std::string name = CookieName(item);
    if (name.empty()) continue;
    ExpireCookie(url, name, kExpiredCookie);
    ExpireCookie(url, name, domainForm);
  }
}

static bool IsZeroDate(const SYSTEMTIME& t) {
  return t.wYear == 1899 && t.wMonth == 12 && t.wDay == 30 && t.wHour == 0 && t.wMinute == 0 && t.wSecond == 0;
}

bool SetCookie(const std::string& url, const std::string& name, const std::string& value,
               std::optional<SYSTEMTIME> expiry) {
  if (name.empty()) return false;
  const std::string host = UrlHost(url);
  std::string data = value;
  if (data.empty()) {
    data = "delete";
    SYSTEMTIME past = {};
    past.wYear = 1999;
    past.wMonth = 1;
    past.wDay = 1;
    past.wHour = past.wMinute = past.wSecond = 1;
    expiry = past;
  }
  if (expiry && !IsZeroDate(*expiry)) data += "; expires=" + CookieDateText(*expiry);
  data += "; path=/";
  const std::string cookieUrl = "http://" + host;
  InternetSetCookieA(cookieUrl.c_str(), name.c_str(), data.c_str());
  data += "; domain=." + UrlHost(host, true);
  return InternetSetCookieA(cookieUrl.c_str(), name.c_str(), data.c_str()) != FALSE;
}

// Day of the week (0 = Sunday) of a date of the proleptic Gregorian calendar.
static int WeekDay(int year, int month, int day) {
  static const int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  int w = (year + year / 4 - year / 100 + year / 400 + kMonthOffset[(month - 1) % 12] + day) % 7;
  return w < 0 ? w + 7 : w;
}

std::string CookieDateText(const SYSTEMTIME& date) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = date.wMonth >= 1 && date.wMonth <= 12 ? date.wMonth : 1;
  return std::string(kDays[WeekDay(date.wYear, month, date.wDay)]) + ", " + std::to_string(date.wDay) + "-" +
         kMonths[month - 1] + "-" + std::to_string(date.wYear) + " " + std::to_string(date.wHour) + ":" +
         std::to_string(date.wMinute) + ":" + std::to_string(date.wSecond) + " GMT";
}

}  // namespace online

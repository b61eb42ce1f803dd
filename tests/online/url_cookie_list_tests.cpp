// URL parts, header values, cookie lists and cookie date texts.
#include <gtest/gtest.h>

#include "online/cookie_jar.h"
#include "online/cookie_list.h"
#include "online/url_parts.h"

using namespace online;

namespace {

// Runs the URL, header and cookie text functions over inputs with known results, mostly in tables.
// A cookie list is handled either as one string of items parted by semicolons or as separate
// items. MergeCookies and CookieValue rewrite the strings they are given, so their tests pass
// named variables and look at these again after the call. Dates come from a small builder that
// leaves the weekday for the tested function to work out.
TEST(UrlParts, HostPortAndPath) {
  struct Case {
    const char* url;
    const char* host;
    // Has a port only where the URL spells one out; the defaults 80 and 443 are not added.
    const char* hostWithPort;
    const char* domain;
    // Without a port in the URL this is 443 for https in any letter case, and 80 for http or no
    // scheme.
    int port;
    const char* path;
  } cases[] = {
      {"a.example.test/list/x?page=2", "a.example.test", "a.example.test", "example.test", 80, "/list/x?page=2"},
      {"HTTPS://Video.Example.TEST:8443", "video.example.test", "video.example.test:8443", "example.test", 8443, "/"},
      {"https://c.sub.example.test/p", "c.sub.example.test", "c.sub.example.test", "example.test", 443, "/p"},
      {"HtTpS://host.test/", "host.test", "host.test", "host.test", 443, "/"},
      {"http://b.example.test:8080/a/b.html", "b.example.test", "b.example.test:8080", "example.test", 8080,
       "/a/b.html"},
      {"http://other.test", "other.test", "other.test", "other.test", 80, "/"},
      {"localhost:81", "localhost", "localhost:81", "localhost", 81, "/"},
      {"127.0.0.1:5000/x", "127.0.0.1", "127.0.0.1:5000", "0.1", 5000, "/x"},
      // The host is not looked for inside the scheme.
      {"http://t/x", "t", "t", "t", 80, "/x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.host, UrlHost(c.url)) << c.url;
    // The second argument cuts the host down to its domain, the third keeps the port.
    EXPECT_EQ(c.hostWithPort, UrlHost(c.url, false, true)) << c.url;
    EXPECT_EQ(c.domain, UrlHost(c.url, true)) << c.url;
    EXPECT_EQ(c.port, UrlPort(c.url)) << c.url;
    EXPECT_EQ(c.path, UrlPath(c.url)) << c.url;
  }
  // Three labels and a port: the last two labels keep the port.
  EXPECT_EQ("example.test:8080", UrlHost("c.sub.example.test:8080/x", true, true));
}

TEST(HeaderValue, TextAfterTheFirstColonTrimmed) {
  EXPECT_EQ("http://x/y", HeaderValue("Location:   http://x/y  "));
  EXPECT_EQ("a: b", HeaderValue("X: a: b"));
  // A line without a colon and a header with an empty value give the same result, so a caller
  // cannot tell them apart.
  EXPECT_EQ("", HeaderValue("no colon here"));
  EXPECT_EQ("", HeaderValue("Empty:"));
}

TEST(MergeCookies, NewItemsFirstExpiredAndShadowedOnesDropped) {
  struct Case {
    const char* old;
    const char* newer;
    // A deletion still shadows: a=deleted removes the old a=1 and is then dropped itself, leaving
    // c=4. Among old items of the same name the first one stays, so "a=1; a=2" becomes "a=1".
    const char* merged;
    // What the second argument holds after the call: its items trimmed and joined by a bare
    // semicolon, with deletions still in it.
    const char* newWithoutSpaces;
  } cases[] = {
      {"a=1; b=2", "b=3", "b=3; a=1", "b=3"},
      {"a=1", "a=deleted; c=4", "c=4", "a=deleted;c=4"},
      {"a=1; a=2", "", "a=1", ""},
      {"", "", "", ""},
      {"a = 1 ;b=2;", " c=3 ", "c=3; a=1; b=2", "c=3"},
      {"x=1;;y=2", "x=1", "x=1; y=2", "x=1"},
      {"flag; k=v", "", "flag; k=v", ""},
  };
  for (const Case& c : cases) {
    std::string old = c.old, newer = c.newer;
    std::string result = MergeCookies(old, newer);
    EXPECT_EQ(c.merged, result) << c.old << " | " << c.newer;
    // The merged list is both returned and stored in the first argument.
    EXPECT_EQ(c.merged, old);
    EXPECT_EQ(c.newWithoutSpaces, newer);
  }
}

TEST(CookieItems, NamesDuplicatesAndIndexes) {
  EXPECT_EQ("a", CookieName(" a =1"));
  EXPECT_EQ("flag", CookieName("flag"));
  EXPECT_EQ("k", CookieName("k=v=w"));
  EXPECT_TRUE(HasCookieName({"a=1", "b=2"}, "b"));
  // Letter case counts here, whereas CookieValue finds FTN5K when asked for ftn5k.
  EXPECT_FALSE(HasCookieName({"a=1", "B=2"}, "b"));
  // Whole items are compared, not names, so a=1 and a=3 both stay.
  EXPECT_EQ("a=1; b=2; a=3", RemoveDuplicateItems("a=1; b=2; a=1; a=3; b=2", "; "));
  EXPECT_EQ("", RemoveDuplicateItems("", "; "));
  EXPECT_EQ(2, FindTextItem({"x", "y", "y"}, "y"));
  EXPECT_EQ(-1, FindTextItem({"x"}, "X"));
}

TEST(CookieValue, OneCookieOfAListNormalisingIt) {
  struct Case {
    const char* list;
    const char* name;
    bool valueOnly;
    // Empty for an absent name, but also for a cookie with an empty value such as e=, even when
    // the whole item is asked for. Names must match in full: ba=1 does not answer for a.
    const char* expected;
  } cases[] = {
      {"x=1; y=2", "y", false, "y=2"},
      {"x=1; y=2", "y", true, "2"},
      {"x=1; y=2", "z", false, ""},
      {"x=1; y=2", "z", true, ""},
      {"x=1; y=2", "x", false, "x=1"},
      {"ba=1; a=2", "a", true, "2"},
      {"ba=1", "a", false, ""},
      {"e=; f=3", "e", false, ""},
      {"FTN5K=abc", "ftn5k", true, "abc"},
  };
  for (const Case& c : cases) {
    std::string list = c.list;
    EXPECT_EQ(c.expected, CookieValue(list, c.name, c.valueOnly)) << c.list << " " << c.name;
  }
  // The lookup trims the caller's list and closes it with a semicolon. A list already in that form
  // stays as it is, so repeated lookups do not pile up semicolons.
  std::string list = "  p=1  ";
  CookieValue(list, "p");
  EXPECT_EQ("p=1;", list);
  list = "p=1;";
  CookieValue(list, "p");
  EXPECT_EQ("p=1;", list);
}

SYSTEMTIME Date(int year, int month, int day, int hour, int minute, int second) {
  // The zeroed wDayOfWeek would mean Sunday; the expected weekdays therefore show that it is
  // derived from the date.
  SYSTEMTIME t = {};
  t.wYear = WORD(year);
  t.wMonth = WORD(month);
  t.wDay = WORD(day);
  t.wHour = WORD(hour);
  t.wMinute = WORD(minute);
  t.wSecond = WORD(second);
  return t;
}

TEST(CookieDateText, WeekdayMonthAndNumbersWithoutLeadingZeros) {
  struct Case {
    SYSTEMTIME date;
    const char* expected;
  } cases[] = {
      {Date(1999, 1, 1, 1, 1, 1), "Fri, 1-Jan-1999 1:1:1 GMT"},
      {Date(2024, 5, 15, 13, 5, 9), "Wed, 15-May-2024 13:5:9 GMT"},
      {Date(2000, 2, 29, 0, 0, 0), "Tue, 29-Feb-2000 0:0:0 GMT"},
      {Date(2038, 12, 31, 23, 59, 59), "Fri, 31-Dec-2038 23:59:59 GMT"},
      {Date(1899, 12, 30, 0, 0, 0), "Sat, 30-Dec-1899 0:0:0 GMT"},
      {Date(2023, 3, 6, 10, 20, 30), "Mon, 6-Mar-2023 10:20:30 GMT"},
  };
  // The hour passes through unchanged, 13 staying 13, so the date handed in must already be in
  // GMT.
  for (const Case& c : cases) EXPECT_EQ(c.expected, CookieDateText(c.date));
}

}  // namespace

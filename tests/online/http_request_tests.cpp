// HttpRequest and the cookie jar against the recording fake HTTP server (tests/fakes/http_fake.py),
// which this program's driver starts beside it.
#include <gtest/gtest.h>
#include <winsock2.h>
#include <windows.h>

#include <map>
#include <vector>

#include "fake_http_control.h"
#include "online/cookie_jar.h"
#include "online/http_request.h"

using namespace online;

namespace {

// The parts of one recorded request.
struct Recorded {
  std::string requestLine;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // Splits one raw request at its first blank line into head and body. Without a blank line, find
  // gives npos, so the whole text counts as head and the body stays empty.
  explicit Recorded(const std::string& raw) {
    size_t end = raw.find("\r\n\r\n");
    std::string head = raw.substr(0, end);
    body = end == std::string::npos ? std::string() : raw.substr(end + 4);
    size_t begin = 0;
    bool first = true;
    while (begin <= head.size()) {
      size_t stop = head.find("\r\n", begin);
      if (stop == std::string::npos) stop = head.size();
      std::string line = head.substr(begin, stop - begin);
      begin = stop + 2;
      if (first) {
        requestLine = line;
        first = false;
        continue;
      }
      size_t colon = line.find(':');
      std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
      while (!value.empty() && value[0] == ' ') value.erase(0, 1);
      headers.emplace_back(line.substr(0, colon), value);
    }
  }
  // Values of the headers of that name (any letter case).
  std::vector<std::string> All(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& h : headers)
      if (_stricmp(h.first.c_str(), name.c_str()) == 0) values.push_back(h.second);
    return values;
  }
  // A header that is missing or sent twice gives text such as "<0 values>" or "<2 values>", so one
  // comparison checks both the value and that it came exactly once.
  std::string One(const std::string& name) const {
    std::vector<std::string> values = All(name);
    return values.size() == 1 ? values[0] : "<" + std::to_string(values.size()) + " values>";
  }
};

class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fake.Available()) << "the fake HTTP server's ports are not set: run this program through "
                                     "tests/fakes/http_fake.py run (ctest does)";
    // Clear restarts the request count for each test; the exact counts below depend on it.
    ASSERT_TRUE(fake.Clear());
  }
  Recorded Last() const { return Recorded(fake.RequestBytes(-1)); }

  fakehttp::Control fake;
};

// Starts with a line break because it is appended straight to a Referer line, and ends without
// one, just as HttpRequest leaves Headers.
const std::string kDefaultHeaders =
    "\r\nAccept: */*\r\nAccept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded";

TEST_F(HttpRequestTest, GetWithoutSchemeSendsTheDefaultHeaders) {
  ASSERT_TRUE(fake.Route("/list/x", fakehttp::Reply(200, "X-Reply: 1\r\n", "hello")));
  const std::string url = "127.0.0.1:" + std::to_string(fake.Port()) + "/list/x?page=2&q=%E6";
  HttpRequestParams p;
  p.Url = url;
  EXPECT_EQ("hello", HttpRequest(p));
  // HttpRequest writes the completed header text back into Headers. The Referer it adds is the
  // address exactly as given, here without a scheme.
  EXPECT_EQ("Referer: " + url + kDefaultHeaders, p.Headers);

  ASSERT_EQ(1, fake.RequestCount());
  Recorded r = Last();
  EXPECT_EQ("GET /list/x?page=2&q=%E6 HTTP/1.1", r.requestLine);
  EXPECT_EQ(kDefaultUserAgent, r.One("User-Agent"));
  EXPECT_EQ(url, r.One("Referer"));
  EXPECT_EQ("*/*", r.One("Accept"));
  EXPECT_EQ("zh-cn", r.One("Accept-Language"));
  EXPECT_EQ("application/x-www-form-urlencoded", r.One("Content-Type"));
  EXPECT_EQ("127.0.0.1:" + std::to_string(fake.Port()), r.One("Host"));
  EXPECT_EQ("", r.body);

  EXPECT_EQ(0u, p.ResponseHeaders.find("HTTP/1.1 200 OK\r\n"));
  EXPECT_NE(std::string::npos, p.ResponseHeaders.find("X-Reply: 1\r\n"));
  EXPECT_EQ(p.ResponseHeaders, p.Location) << "no Location: the whole header text";
  EXPECT_EQ("", p.ReturnedCookies);
}

TEST_F(HttpRequestTest, PostSendsTheTextOrAnEmptyBody) {
  ASSERT_TRUE(fake.Route("/upload", fakehttp::Reply(200, "", "{\"ok\":1}")));
  // The last two bytes are not valid UTF-8, so a conversion of the text on its way out would show
  // in the body.
  const std::string form = "torrent_para={\"uin\":\"123456\",\"hash\":\"ab\"}&x=\xB2\xA5";
  HttpRequestParams p;
  p.Url = fake.Url("/upload");
  p.Method = 1;
  p.PostText = form;
  EXPECT_EQ("{\"ok\":1}", HttpRequest(p));
  EXPECT_EQ(form, p.PostBytes);
  Recorded r = Last();
  EXPECT_EQ("POST /upload HTTP/1.1", r.requestLine);
  EXPECT_EQ(form, r.body);
  EXPECT_EQ(std::to_string(form.size()), r.One("Content-Length"));
  EXPECT_EQ("application/x-www-form-urlencoded", r.One("Content-Type"));
  EXPECT_EQ(kDefaultUserAgent, r.One("User-Agent"));

  HttpRequestParams empty;
  empty.Url = fake.Url("/upload");
  empty.Method = 1;
  EXPECT_EQ("{\"ok\":1}", HttpRequest(empty));
  Recorded e = Last();
  EXPECT_EQ("POST /upload HTTP/1.1", e.requestLine);
  EXPECT_EQ("", e.body);
  EXPECT_EQ("0", e.One("Content-Length"));
  EXPECT_EQ("*/*", e.One("Accept"));

  // Bytes win over the text, zero bytes included.
  HttpRequestParams bytes;
  bytes.Url = fake.Url("/upload");
  bytes.Method = 1;
  bytes.PostText = "ignored";
  // The explicit length keeps the zero byte; built from the literal alone, the string would end
  // after "a".
  bytes.PostBytes = std::string("a\0b", 3);
  HttpRequest(bytes);
  EXPECT_EQ(std::string("a\0b", 3), Last().body);
}

TEST_F(HttpRequestTest, CallersHeadersAreKept) {
  ASSERT_TRUE(fake.Route("/h", fakehttp::Reply(200, "", "ok")));
  HttpRequestParams p;
  p.Url = fake.Url("/h");
  p.Headers = "Referer: http://caller.test/\r\nAccept: text/html\r\nX-Token: 42";
  HttpRequest(p);
  // Referer and Accept are already there, so only the two missing default lines are added, after
  // the caller's text, which keeps its order and its own X-Token line.
  EXPECT_EQ("Referer: http://caller.test/\r\nAccept: text/html\r\nX-Token: 42\r\nAccept-Language: zh-cn"
            "\r\nContent-Type: application/x-www-form-urlencoded",
            p.Headers);
  Recorded r = Last();
  EXPECT_EQ("http://caller.test/", r.One("Referer"));
  EXPECT_EQ("text/html", r.One("Accept"));
  EXPECT_EQ("42", r.One("X-Token"));

  // Another letter case does not count: the default line is added beside it (and the system
  // merges the two, the later line winning).
  HttpRequestParams lower;
  lower.Url = fake.Url("/h");
  lower.Headers = "accept: text/plain";
  HttpRequest(lower);
  EXPECT_NE(std::string::npos, lower.Headers.find("accept: text/plain\r\nReferer: "));
  EXPECT_NE(std::string::npos, lower.Headers.find("\r\nAccept: */*"));
  std::vector<std::string> accepts = Last().All("Accept");
  ASSERT_FALSE(accepts.empty());
  EXPECT_EQ("*/*", accepts.back());
}

TEST_F(HttpRequestTest, UserAgentComesFromTheCallersHeaders) {
  ASSERT_TRUE(fake.Route("/ua", fakehttp::Reply(200, "", "ok")));
  // The second case has the name in lower case, between other headers and with spaces round the
  // value: name matching ignores case and the value is trimmed at both ends.
  struct Case {
    const char* headers;
    const char* agent;
  } cases[] = {
      {"User-Agent: VantiroTest/1.0", "VantiroTest/1.0"},
      {"X-A: 1\r\nuser-agent:   Spaced/2  \r\nX-B: 2", "Spaced/2"},
  };
  for (const Case& c : cases) {
    HttpRequestParams p;
    p.Url = fake.Url("/ua");
    p.Headers = c.headers;
    HttpRequest(p);
    std::vector<std::string> agents = Last().All("User-Agent");
    ASSERT_FALSE(agents.empty()) << c.headers;
    for (const std::string& agent : agents) EXPECT_EQ(c.agent, agent) << c.headers;
  }
}

TEST_F(HttpRequestTest, ProxyReceivesTheAbsoluteAddress) {
  ASSERT_TRUE(fake.Route("/via-proxy", fakehttp::Reply(200, "", "proxied")));
  HttpRequestParams p;
  p.Url = "http://a.example.test/via-proxy?x=1";
  p.ProxyAddress = "127.0.0.1:" + std::to_string(fake.Port());
  EXPECT_EQ("proxied", HttpRequest(p));
  Recorded r = Last();
  EXPECT_EQ(0u, r.requestLine.find("GET http://a.example.test")) << r.requestLine;
  EXPECT_NE(std::string::npos, r.requestLine.find("/via-proxy?x=1 HTTP/1.1")) << r.requestLine;
}

TEST_F(HttpRequestTest, FollowsARedirectWithItsCookies) {
  ASSERT_TRUE(fake.Route("/start", fakehttp::Reply(302, "Location: /final\r\nSet-Cookie: redirCookie=r1; path=/\r\n",
                                                   "moved")));
  ASSERT_TRUE(fake.Route("/final", fakehttp::Reply(200, "Set-Cookie: finalCookie=f1; path=/\r\n", "arrived")));
  HttpRequestParams p;
  p.Url = fake.Url("/start");
  EXPECT_EQ("arrived", HttpRequest(p));
  ASSERT_EQ(2, fake.RequestCount());
  Recorded second(fake.RequestBytes(1));
  EXPECT_EQ("GET /final HTTP/1.1", second.requestLine);
  EXPECT_NE(std::string::npos, second.One("Cookie").find("redirCookie=r1")) << second.One("Cookie");
  // Cookies of the 302 go out with the next request, but ReturnedCookies reports those of the last
  // reply alone.
  EXPECT_EQ("finalCookie=f1", p.ReturnedCookies);
  EXPECT_EQ(p.ResponseHeaders, p.Location);
  EXPECT_EQ(0u, p.ResponseHeaders.find("HTTP/1.1 200"));

  // Not followed: the 302's own body, target and cookies.
  ASSERT_TRUE(fake.Clear());
  ASSERT_TRUE(fake.Route("/start", fakehttp::Reply(302, "Location: /final\r\nSet-Cookie: stay=s1; path=/\r\n",
                                                   "moved")));
  HttpRequestParams stop;
  stop.Url = fake.Url("/start");
  stop.NoRedirect = true;
  EXPECT_EQ("moved", HttpRequest(stop));
  EXPECT_EQ(1, fake.RequestCount());
  EXPECT_EQ("/final", stop.Location);
  EXPECT_EQ("stay=s1", stop.ReturnedCookies);
}

TEST_F(HttpRequestTest, LocationOnlyAtTheStartOfAHeaderLine) {
  // The text "Location: /elsewhere" is inside this line but not at its start. A bare search would
  // return /elsewhere; instead Location falls back to the whole header text, as for a reply
  // without that header.
  ASSERT_TRUE(fake.Route("/cl", fakehttp::Reply(200, "Content-Location: /elsewhere\r\n", "x")));
  HttpRequestParams p;
  p.Url = fake.Url("/cl");
  HttpRequest(p);
  EXPECT_NE(std::string::npos, p.ResponseHeaders.find("Content-Location: /elsewhere"));
  EXPECT_EQ(p.ResponseHeaders, p.Location);
}

TEST_F(HttpRequestTest, ReturnedCookiesAndCallerManagedCookies) {
  ASSERT_TRUE(fake.Route("/c", fakehttp::Reply(200,
                                               "Set-Cookie: a=1; path=/\r\n"
                                               "Set-Cookie: b=2; HttpOnly; path=/\r\n",
                                               "ok")));
  HttpRequestParams plain;
  plain.Url = fake.Url("/c");
  HttpRequest(plain);
  // Only name and value are kept of each line; attributes such as path and HttpOnly are dropped.
  EXPECT_EQ("a=1; b=2", plain.ReturnedCookies);

  // The caller's list goes out alone (the store's a=1 and b=2 stay home) and takes the reply's.
  HttpRequestParams own;
  own.Url = fake.Url("/c");
  own.Cookies = std::string("a=0; c=3");
  HttpRequest(own);
  EXPECT_EQ("a=0; c=3", Last().One("Cookie"));
  // The reply's a=1 replaces the caller's a=0, b=2 is added, and c=3, which the reply does not
  // mention, stays.
  EXPECT_EQ("a=1; b=2; c=3", *own.Cookies);
  // With a caller's list, ReturnedCookies joins its pairs with ";" and no space, unlike the "; "
  // above. Code that splits it has to accept both.
  EXPECT_EQ("a=1;b=2", own.ReturnedCookies);

  // Given but empty: no Cookie header at all, and still none from the store.
  HttpRequestParams none;
  none.Url = fake.Url("/c");
  // An empty string is a given list, not the same as leaving Cookies unset as in plain, where the
  // store takes part.
  none.Cookies = std::string();
  HttpRequest(none);
  EXPECT_TRUE(Last().All("Cookie").empty());
  EXPECT_EQ("a=1; b=2", *none.Cookies);
}

TEST_F(HttpRequestTest, SetCookieLineWithoutSemicolonGivesAnEmptyItem) {
  // The first line's item ends at its semicolon. q=2 has none, so its item is empty, yet the
  // joining "; " is still written: "p=1" + "; " + "".
  ASSERT_TRUE(fake.Route("/odd", fakehttp::Reply(200, "Set-Cookie: p=1; path=/\r\nSet-Cookie: q=2\r\n", "ok")));
  HttpRequestParams p;
  p.Url = fake.Url("/odd");
  HttpRequest(p);
  EXPECT_EQ("p=1; ", p.ReturnedCookies);
}

TEST_F(HttpRequestTest, BadRepliesGiveAnEmptyOrWholeBodyAndNoCrash) {
  std::string big(300000, '\0');
  // Cycles through the byte values, zero included, with a shift of one every 1000 bytes, so a
  // block out of place is noticed even when the size is right. At i = 1000 the value is 7000 + 1,
  // which leaves 89 as a byte.
  for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 7 + i / 1000);
  std::string hugeHeaders;
  // The lines are 64 to 66 bytes long, 7810 bytes in all. With a head this large HttpRequest still
  // returns the body but leaves the header fields empty.
  for (int i = 0; i < 120; ++i) hugeHeaders += "X-Filler-" + std::to_string(i) + ": " + std::string(50, 'f') + "\r\n";
  fakehttp::RouteOptions slow;
  slow.delayMs = 1500;
  fakehttp::RouteOptions drip;
  // At 700 bytes a piece the 2000-byte body needs at least three pieces, so a read that stops at
  // the first one fails.
  drip.dripBytes = 700;
  drip.dripMs = 30;
  fakehttp::RouteOptions resetInBody;
  // Cut after 200 bytes, the reply has a complete head but a broken-off body: the part already
  // received is dropped and the body is empty, while ResponseHeaders stays filled.
  resetInBody.resetAfter = 200;
  fakehttp::RouteOptions resetAtOnce;
  resetAtOnce.resetAfter = 0;
  const std::string partBody(2000, 'p');
  const std::string badUtf8 = "ok \xE6\x92 \xFF\xFE\x00 \xC0\xAF end";
  struct Case {
    const char* path;
    std::string reply;
    fakehttp::RouteOptions options;
    std::string body;
    // True when the reply's headers have to reach the caller. False when all three header fields
    // have to be empty, even for /huge-headers, whose reply has both a cookie and a Location.
    bool headers;
  } cases[] = {
      {"/reset-in-body", fakehttp::Reply(200, "", partBody), resetInBody, "", true},
      {"/reset-at-once", fakehttp::Reply(200, "", "never"), resetAtOnce, "", false},
      {"/huge-headers", fakehttp::Reply(200, hugeHeaders + "Set-Cookie: h=1; path=/\r\nLocation: /x\r\n", "body"),
       {}, "body", false},
      {"/no-length", fakehttp::Reply(200, "", "until the end", false), {}, "until the end", true},
      {"/bad-utf8", fakehttp::Reply(200, "Content-Type: text/html; charset=utf-8\r\n", badUtf8), {}, badUtf8, true},
      {"/big", fakehttp::Reply(200, "", big), {}, big, true},
      {"/slow", fakehttp::Reply(200, "", "late"), slow, "late", true},
      {"/drip", fakehttp::Reply(200, "", partBody), drip, partBody, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(fake.Route(c.path, c.reply, c.options)) << c.path;
    HttpRequestParams p;
    p.Url = fake.Url(c.path);
    std::string body = HttpRequest(p);
    EXPECT_EQ(c.body.size(), body.size()) << c.path;
    // Compared inside EXPECT_TRUE so that a mismatch does not print 300000 bytes; the size check
    // above gives the useful number.
    EXPECT_TRUE(c.body == body) << c.path;
    if (c.headers) {
      EXPECT_EQ(0u, p.ResponseHeaders.find("HTTP/1.1 200")) << c.path;
    } else {
      EXPECT_EQ("", p.ResponseHeaders) << c.path;
      EXPECT_EQ("", p.Location) << c.path;
      EXPECT_EQ("", p.ReturnedCookies) << c.path;
    }
  }
}

TEST_F(HttpRequestTest, NoServerGivesAnEmptyBody) {
  // A port that nothing listens on: bind one, close it.
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is 0, so the system picks a free one; getsockname reads back which it was before the
  // socket is closed.
  bind(s, (sockaddr*)&address, sizeof address);
  int length = sizeof address;
  getsockname(s, (sockaddr*)&address, &length);
  closesocket(s);
  HttpRequestParams p;
  p.Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/nothing";
  // A value from before the call has to be gone afterwards: a failed request clears its results
  // instead of keeping old ones.
  p.Location = "before";
  EXPECT_EQ("", HttpRequest(p));
  EXPECT_EQ("", p.ResponseHeaders);
  EXPECT_EQ("", p.Location);
  EXPECT_EQ("", p.ReturnedCookies);

  HttpRequestParams unknown;
  unknown.Url = "http://no-such-host.invalid/";
  EXPECT_EQ("", HttpRequest(unknown));

  // A secure request to a server that speaks plain HTTP fails its handshake.
  ASSERT_TRUE(fake.Route("/plain", fakehttp::Reply(200, "", "plain")));
  HttpRequestParams secure;
  secure.Url = "https://127.0.0.1:" + std::to_string(fake.Port()) + "/plain";
  EXPECT_EQ("", HttpRequest(secure));
}

TEST_F(HttpRequestTest, SilentServerEndsAfterTheReceiveTimeout) {
  fakehttp::RouteOptions silent;
  // Longer than the upper limit checked below, so the request has to end by the client giving up,
  // not by the server's answer.
  silent.delayMs = 45000;
  ASSERT_TRUE(fake.Route("/silent", fakehttp::Reply(200, "", "too late"), silent));
  HttpRequestParams p;
  p.Url = fake.Url("/silent");
  DWORD start = GetTickCount();
  EXPECT_EQ("", HttpRequest(p));
  DWORD elapsed = GetTickCount() - start;
  // The lower bound shows that the request waited for the timeout instead of failing at once; the
  // upper one lies 5 seconds before the reply would come.
  EXPECT_GE(elapsed, 29000u);
  EXPECT_LT(elapsed, 40000u);
  EXPECT_EQ("", p.ResponseHeaders);
}

// The cookie jar on the test run's host names (tools/test-hosts).
class CookieJarTest : public HttpRequestTest {
 protected:
  void SetUp() override {
    HttpRequestTest::SetUp();
    // An ASSERT in the base SetUp returns only from that function, so without this check the
    // set-up would go on after its failure.
    if (HasFatalFailure()) return;
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    for (const char* host : {"a.example.test", "b.example.test", "c.sub.example.test", "other.test"}) {
      ASSERT_NE(nullptr, gethostbyname(host))
          << host << " does not resolve: run inside tools/in-test-env.sh (its private network names it)";
    }
    // Cookies with an expiry date can outlive the process, so leftovers of an earlier run that
    // broke off before TearDown are removed here too.
    ClearHosts();
  }
  void TearDown() override { ClearHosts(); }
  static void ClearHosts() {
    for (const char* host : {"a.example.test", "b.example.test", "c.sub.example.test", "other.test"})
      DeleteHostCookies(host);
  }
  std::string HostUrl(const char* host, const char* path) const { return fake.Url(path, host); }
};

SYSTEMTIME NextYear() {
  SYSTEMTIME t;
  GetSystemTime(&t);
  t.wYear = WORD(t.wYear + 1);
  // A leap year is never followed by another, so the day has to move: 29 February 2028 becomes 28
  // February 2029.
  if (t.wMonth == 2 && t.wDay == 29) t.wDay = 28;
  return t;
}

TEST_F(CookieJarTest, SetReadAndDeleteAcrossTheDomain) {
  // The address may be a full URL or a bare host; both cookies are stored for .example.test,
  // whichever host and path is named. Without a date the cookie lasts for the session, with one
  // until then.
  ASSERT_TRUE(SetCookie(HostUrl("a.example.test", "/any/path"), "jarSession", "s1"));
  ASSERT_TRUE(SetCookie("a.example.test", "jarLasting", "l1", NextYear()));
  for (const char* host : {"a.example.test", "b.example.test", "c.sub.example.test"}) {
    std::string all = ReadCookies(host);
    EXPECT_NE(std::string::npos, all.find("jarSession=s1")) << host << ": " << all;
    EXPECT_NE(std::string::npos, all.find("jarLasting=l1")) << host << ": " << all;
  }
  EXPECT_EQ("", ReadCookies("other.test"));
  EXPECT_EQ("jarSession=s1", ReadCookies("a.example.test", "jarSession"));
  EXPECT_EQ("", ReadCookies("a.example.test", "jarMissing"));

  // A request that lets the store take part carries them to another host of the domain.
  ASSERT_TRUE(fake.Route("/probe", fakehttp::Reply(200, "", "ok")));
  HttpRequestParams p;
  p.Url = HostUrl("b.example.test", "/probe");
  HttpRequest(p);
  std::string sent = Last().One("Cookie");
  EXPECT_NE(std::string::npos, sent.find("jarSession=s1")) << sent;
  EXPECT_NE(std::string::npos, sent.find("jarLasting=l1")) << sent;

  // Deleting through one host removes the domain's cookies for b.example.test as well.
  DeleteHostCookies("a.example.test");
  for (const char* host : {"a.example.test", "b.example.test"}) {
    std::string all = ReadCookies(host);
    EXPECT_EQ(std::string::npos, all.find("jarSession")) << host << ": " << all;
    EXPECT_EQ(std::string::npos, all.find("jarLasting")) << host << ": " << all;
  }
}

TEST_F(CookieJarTest, HostWithPortEmptyValueAndEmptyName) {
  ASSERT_TRUE(SetCookie("http://c.sub.example.test:8080/x", "FTN5K", "abc123"));
  EXPECT_EQ("FTN5K=abc123", ReadCookies("c.sub.example.test", "FTN5K"));
  EXPECT_EQ("FTN5K=abc123", ReadCookies("a.example.test", "FTN5K")) << "stored for .example.test too";
  // An empty value stores an expired "delete": the cookie is gone.
  SetCookie("http://c.sub.example.test:8080/x", "FTN5K", "");
  EXPECT_EQ("", ReadCookies("c.sub.example.test", "FTN5K"));
  EXPECT_EQ("", ReadCookies("a.example.test", "FTN5K"));
  EXPECT_FALSE(SetCookie("a.example.test", "", "v"));
}

TEST_F(CookieJarTest, HttpOnlyCookiesFromAResponseAreReadAndDeleted) {
  // Neither line names a domain, so both cookies belong to c.sub.example.test alone, unlike those
  // from SetCookie. HttpOnly hides a cookie from ordinary script access, yet ReadCookies has to
  // return it and DeleteHostCookies to remove it.
  ASSERT_TRUE(fake.Route("/login", fakehttp::Reply(200,
                                                   "Set-Cookie: jarHttpOnly=h1; HttpOnly; path=/\r\n"
                                                   "Set-Cookie: jarPlain=p1; path=/\r\n",
                                                   "ok")));
  HttpRequestParams p;
  p.Url = HostUrl("c.sub.example.test", "/login");
  HttpRequest(p);
  std::string all = ReadCookies("c.sub.example.test");
  EXPECT_NE(std::string::npos, all.find("jarHttpOnly=h1")) << all;
  EXPECT_NE(std::string::npos, all.find("jarPlain=p1")) << all;
  EXPECT_EQ(std::string::npos, ReadCookies("a.example.test").find("jarPlain")) << "host cookies stay on the host";
  DeleteHostCookies("c.sub.example.test");
  EXPECT_EQ("", ReadCookies("c.sub.example.test"));
}

}  // namespace

// Playback over HTTP from the local servers of http_media_server.py: the
// cookie of setting 1105 opens the door, goes to the played host only, Range
// and whole-body servers both play, and a server that never answers holds up
// nothing but its own open.
#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <sstream>

#include "engine_test_host.h"
#include "http_byte_source.h"
#include "test_support.h"

using engine::kStateIdle;
using engine::kStateOpening;
using engine::kStatePaused;
using engine::kStatePlaying;
using enginetest::EngineHost;
using testsupport::HoldsFor;
using testsupport::WaitUntil;

namespace {

// An unset variable becomes an empty string, because building a std::string from a null pointer is
// undefined. The fixtures turn that empty string into a clear failure.
std::string Port(const char* var) {
  const char* v = getenv(var);
  return v ? v : "";
}
std::string AddressA(const std::string& path) { return "http://127.0.0.1:" + Port("VANTIRO_HTTP_A") + path; }

// Talks to the test server through its own WinINet session, apart from the engine under test. Any
// failure ends in an empty or shortened body, not in an error.
std::string Fetch(const std::string& url) {
  HINTERNET session = InternetOpenA("engine-test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
  // Reload and no-cache-write make every call reach the server, without which a second look at the
  // log could return the first one again. No-cookies keeps WinINet from adding or storing cookies
  // by itself.
  HINTERNET file = InternetOpenUrlA(session, url.c_str(), nullptr, 0,
                                    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES, 0);
  std::string body;
  char buf[4096];
  // InternetReadFile reports the end of the body as a successful read of zero bytes, so the loop
  // needs both conditions: the call's result for errors and the count for the end.
  DWORD n = 0;
  while (file && InternetReadFile(file, buf, sizeof buf, &n) && n) body.append(buf, n);
  if (file) InternetCloseHandle(file);
  InternetCloseHandle(session);
  return body;
}

// Returns the server's record of requests, one per line. Tests that compare its length before and
// after an action rely on the log request itself not being counted.
std::vector<std::string> ServerLog() {
  std::vector<std::string> lines;
  std::istringstream in(Fetch(AddressA("/__log")));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EngineHttp : public ::testing::Test {
 protected:
  // The reset gives every test a log of its own requests, and the cookie is set before any open so
  // that the first request can already carry it. A failed assertion here keeps the test body from
  // running.
  void SetUp() override {
    ASSERT_FALSE(Port("VANTIRO_HTTP_A").empty()) << "run through run_http_test.py";
    Fetch(AddressA("/__reset"));
    host.engine().SetConfig(engine::kSettingHttpCookie, "FTN5K=secret");
  }
  // Polls the picture, since the first frame may be drawn somewhat later than the change of state.
  bool PlaysRed() { return WaitUntil([&] { return host.ColourAt(80, 48) == 'R'; }, 3000); }
  // Gives the first value of the first open-finished event, or 1 while there is none; 0 means
  // success. As the first event wins, a test that opens several times has to clear the events
  // before it reads this again.
  long OpenResult() {
    for (auto& e : host.events)
      if (e.first == engine::kEventOpenFinished && !e.second.empty()) return e.second[0];
    return 1;
  }
  EngineHost host{320, 240};
};

TEST_F(EngineHttp, PlaysWhenTheCookieIsSentAndSeeks) {
  auto& e = host.engine();
  // Open must return within 200 ms whatever the network does; connecting has to go on outside the
  // call.
  DWORD before = GetTickCount();
  e.Open(AddressA("/clip.avi"));
  EXPECT_LT(GetTickCount() - before, 200u);
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_TRUE(PlaysRed());
  EXPECT_NEAR(3000, e.GetDuration(), 80);
  // A playing state alone could hide a frozen picture, so the frame number has to grow as well.
  const int f1 = host.FrameNumber();
  EXPECT_TRUE(WaitUntil([&] { return host.FrameNumber() > f1; }, 3000)) << "still at frame " << f1;
  e.Pause();
  ASSERT_TRUE(host.WaitForState(kStatePaused, 3000));
  // Paused, the picture settles on one frame that can be compared. The clip runs at 25 frames a
  // second, so 2000 ms is frame 50 and 200 ms is frame 5, with two frames of tolerance.
  e.SetPosition(2000);
  EXPECT_NEAR(50, host.WaitForSteadyFrame(3000), 2);
  e.SetPosition(200);
  EXPECT_NEAR(5, host.WaitForSteadyFrame(3000), 2);
  EXPECT_EQ(0, OpenResult());

  std::vector<std::string> log = ServerLog();
  ASSERT_FALSE(log.empty());
  bool ranged = false;
  for (const std::string& line : log) {
    // Every request must carry the cookie, not just the first. The space at the end of the
    // searched text keeps a longer value from matching.
    EXPECT_NE(std::string::npos, line.find("cookie=FTN5K=secret ")) << line;
    ranged = ranged || line.find("range=bytes=") != std::string::npos;
  }
  EXPECT_TRUE(ranged);
}

TEST_F(EngineHttp, ALongerMediumIsReadInRangesAndSeeksFar) {
  auto& e = host.engine();
  e.Open(AddressA("/long.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_NEAR(12000, e.GetDuration(), 80);
  e.Pause();
  ASSERT_TRUE(host.WaitForState(kStatePaused, 3000));
  e.SetPosition(10000);
  // At 25 frames a second, 10000 ms is frame 250, far from where playback was paused.
  EXPECT_NEAR(250, host.WaitForSteadyFrame(3000), 2);
  int ranged = 0;
  for (const std::string& line : ServerLog()) {
    EXPECT_NE(std::string::npos, line.find("cookie=FTN5K=secret ")) << line;
    if (line.find("range=bytes=") != std::string::npos) ++ranged;
  }
  // One request with a range could be a single read from the start; two or more show that the
  // medium is fetched in parts.
  EXPECT_GE(ranged, 2);
}

TEST_F(EngineHttp, WithoutTheCookieTheOpenFails) {
  // The name stays but its value is empty, which replaces the cookie set by the fixture.
  host.engine().SetConfig(engine::kSettingHttpCookie, "FTN5K=");
  host.engine().Open(AddressA("/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStateIdle, 10000));
  // The idle state and the event are awaited separately, so the result is not read before it has
  // arrived.
  WaitUntil([&] { return OpenResult() != 1; }, 3000);
  // The low word 0x193 is 403 in decimal, so the HTTP status reaches the event inside the error
  // code.
  EXPECT_EQ(static_cast<long>(0x80190193), OpenResult()) << "HTTP 403";
  EXPECT_EQ(kStateIdle, host.engine().GetState());
}

TEST_F(EngineHttp, ACookieWithLineBreaksIsNotSent) {
  host.engine().SetConfig(engine::kSettingHttpCookie, "FTN5K=secret\r\nX-Injected: 1");
  host.engine().Open(AddressA("/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStateIdle, 10000));
  // The log shows "-" where a request had no cookie. The whole value has to be dropped, not just
  // cut at the line break, so even its first half must not appear.
  for (const std::string& line : ServerLog()) EXPECT_NE(std::string::npos, line.find("cookie=- ")) << line;
}

TEST_F(EngineHttp, ARedirectOnTheSameHostKeepsTheCookie) {
  host.engine().Open(AddressA("/same/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_TRUE(PlaysRed());
}

TEST_F(EngineHttp, ARedirectToAnotherHostGoesWithoutTheCookie) {
  host.engine().Open(AddressA("/other/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_TRUE(PlaysRed());
  // Played on to the end from 2.5 s: every request the medium needed has been made.
  host.engine().SetPosition(2500);
  ASSERT_TRUE(host.WaitForState(kStateIdle, 10000));
  // Log lines begin with the letter of the server that wrote them; whatever does not start with "A
  // " is counted for the other host. The cookie must be present in the first group and missing in
  // the second.
  int toA = 0, toB = 0;
  for (const std::string& line : ServerLog()) {
    if (line.rfind("A ", 0) == 0) {
      ++toA;
      EXPECT_NE(std::string::npos, line.find("cookie=FTN5K=secret ")) << line;
    } else {
      ++toB;
      EXPECT_NE(std::string::npos, line.find("cookie=- ")) << line;
    }
  }
  EXPECT_EQ(1, toA) << "later requests go straight to where the redirect led";
  EXPECT_GE(toB, 1);
}

TEST_F(EngineHttp, AServerThatIgnoresRangePlaysAndSeeks) {
  auto& e = host.engine();
  e.Open(AddressA("/norange/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_TRUE(PlaysRed());
  e.Pause();
  ASSERT_TRUE(host.WaitForState(kStatePaused, 3000));
  // Without ranges the server cannot be asked to start further in, yet frame 50 must still be
  // reached at 2000 ms.
  e.SetPosition(2000);
  EXPECT_NEAR(50, host.WaitForSteadyFrame(3000), 2);
}

TEST_F(EngineHttp, AServerThatNeverAnswersBlocksNothing) {
  auto& e = host.engine();
  std::string silent = "http://127.0.0.1:" + Port("VANTIRO_HTTP_SILENT") + "/clip.avi";
  DWORD before = GetTickCount();
  e.Open(silent);
  EXPECT_LT(GetTickCount() - before, 200u);
  // For a second the open waits, and the window thread keeps running its messages meanwhile: a
  // wait for the network on this thread would hold it until the 15 s receive time-out.
  DWORD pumpStart = GetTickCount();
  EXPECT_TRUE(HoldsFor([&] { return e.GetState() == kStateOpening; }, 1000)) << "state " << e.GetState();
  EXPECT_LT(GetTickCount() - pumpStart, 5000u);
  before = GetTickCount();
  // Close comes while the connect is still waiting. It must not wait along with it, and the state
  // has to be idle as soon as it returns.
  e.Close();
  EXPECT_LT(GetTickCount() - before, 200u);
  EXPECT_EQ(kStateIdle, e.GetState());
  // The engine is free for the next open at once.
  e.Open(AddressA("/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_TRUE(PlaysRed());
  // And a second open replaces a hanging one just as well.
  e.Open(silent);
  // The short hold makes sure that the next open really meets one that is still waiting, not one
  // that has already failed.
  EXPECT_TRUE(HoldsFor([&] { return e.GetState() == kStateOpening; }, 300)) << "hangs before it is replaced";
  e.Open(enginetest::MediaPath("clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
}

TEST_F(EngineHttp, ABodyCutShortOrGoneQuietPlaysWhatCameAndEnds) {
  // Both break off past 55% of the 8-second clip, after its frame at 4.4 s. A quiet one is given up
  // after the receive time-out (15 s); until then more may still come.
  const struct {
    const char* path;
    DWORD still;
  } cases[] = {{"/cut/dense.avi", 2600}, {"/stall/dense.avi", 19000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    host.events.clear();
    host.engine().Open(AddressA(c.path));
    // 45 s leaves room for the whole 8-second clip plus the 15 s time-out. The 4400 ms passed
    // below is 55% of 8 s, the point that playback must at least reach.
    enginetest::PlaybackWatch w = host.WatchUntilIdle(45000);
    enginetest::ExpectEndsAsAtTheEnd(w, 4400, c.still);
    std::printf("%s: open 0x%08lx, last position %ld of %ld, still for %lu ms\n", c.path, w.openResult,
                w.lastPosition, w.duration, w.longestStill);
  }
  host.engine().Open(AddressA("/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
  EXPECT_TRUE(PlaysRed()) << "the next open plays";
}

TEST_F(EngineHttp, UnreachableAddressesFailCleanly) {
  // PORT is replaced in the loop by the real port, which is known only at run time. The first two
  // addresses do without it and stay as they are.
  const char* addresses[] = {
      "http://127.0.0.1:1/clip.avi",                 // refused
      "http://no-such-host.invalid/clip.avi",         // not resolved
      "https://127.0.0.1:PORT/clip.avi",              // TLS to a plain server
      "http://127.0.0.1:PORT/missing.avi",            // 404
  };
  for (std::string a : addresses) {
    size_t p = a.find("PORT");
    if (p != std::string::npos) a.replace(p, 4, Port("VANTIRO_HTTP_A"));
    SCOPED_TRACE(a);
    // Without this, OpenResult would find the event of the previous address, and a missing one
    // would go unnoticed.
    host.events.clear();
    host.engine().Open(a);
    EXPECT_TRUE(host.WaitForState(kStateIdle, 20000));
    WaitUntil([&] { return OpenResult() != 1; }, 3000);
    // Two separate checks: 1 would mean that no event came, 0 that the open succeeded. Which error
    // code it is stays open, as it differs with the cause.
    ASSERT_NE(1, OpenResult()) << "no event 6";
    EXPECT_NE(0, OpenResult());
  }
  // After four failures in a row, the same engine must still be able to play.
  host.engine().Open(AddressA("/clip.avi"));
  ASSERT_TRUE(host.WaitForState(kStatePlaying, 10000));
}

// The byte source itself, with small blocks so that reads cross many of them.
class HttpSource : public ::testing::Test {
 protected:
  // The local file is the reference that the bytes read over HTTP are compared with.
  void SetUp() override {
    ASSERT_FALSE(Port("VANTIRO_HTTP_A").empty());
    file = testsupport::ReadWholeFile(enginetest::MediaPath("long.avi"));
    ASSERT_GT(file.size(), 100000u);
  }
  // Returns the source even when connecting failed and leaves the outcome in result, which the
  // tests check first. Copying the characters one by one into a wide string works because these
  // addresses are plain ASCII.
  std::shared_ptr<engine::HttpByteSource> Open(const std::string& path, const char* cookie = "FTN5K=secret") {
    engine::HttpSourceOptions o;
    o.url = std::wstring(path.begin(), path.end());
    o.cookie = cookie;
    o.blockSize = 4096;
    auto s = std::make_shared<engine::HttpByteSource>(o);
    result = s->Connect();
    return s;
  }
  // Reads at scattered places, forwards and back, across block edges.
  void ExpectReadsMatch(engine::ByteSource& s) {
    ASSERT_EQ(static_cast<LONGLONG>(file.size()), s.Length());
    const LONGLONG total = s.Length();
    // Pairs of position and length, chosen for blocks of 4096 bytes: {4090, 20} crosses the first
    // edge at 4096, {12, 70000} runs through 18 blocks, {5000, 3} goes back after a far read, and
    // {total - 10, 10} stops exactly at the end.
    const LONGLONG spots[][2] = {{0, 16}, {4090, 20}, {100000, 9000}, {5000, 3}, {total - 10, 10},
                                 {200000, 1}, {12, 70000}, {total - 100, 100}};
    for (auto& spot : spots) {
      std::string buf(static_cast<size_t>(spot[1]), '\0');
      // Starting at -1 shows that the call really sets the count.
      LONG got = -1;
      EXPECT_EQ(S_OK, s.ReadAt(spot[0], static_cast<LONG>(spot[1]), reinterpret_cast<BYTE*>(&buf[0]), &got))
          << spot[0];
      EXPECT_EQ(spot[1], got);
      EXPECT_TRUE(buf == file.substr(static_cast<size_t>(spot[0]), static_cast<size_t>(spot[1]))) << spot[0];
    }
    char tail[64];
    LONG got = -1;
    // Of the 64 bytes asked for, 8 are left: the read delivers them and answers S_FALSE. Starting
    // beyond the end gives the same answer with a count of 0, so running out of data is not an
    // error.
    EXPECT_EQ(S_FALSE, s.ReadAt(total - 8, 64, reinterpret_cast<BYTE*>(tail), &got)) << "past the end";
    EXPECT_EQ(8, got);
    EXPECT_EQ(S_FALSE, s.ReadAt(total + 5, 4, reinterpret_cast<BYTE*>(tail), &got));
    EXPECT_EQ(0, got);
  }
  std::string file;
  HRESULT result = E_FAIL;
};

TEST_F(HttpSource, RangedReadsGiveTheFileBytes) {
  Fetch(AddressA("/__reset"));
  auto s = Open(AddressA("/long.avi"));
  ASSERT_EQ(S_OK, result);
  ExpectReadsMatch(*s);
  // Blocks once read are kept: reading the same place again asks nothing more.
  size_t asked = ServerLog().size();
  char b[16];
  LONG got = 0;
  s->ReadAt(100000, 16, reinterpret_cast<BYTE*>(b), &got);
  EXPECT_EQ(asked, ServerLog().size());
}

TEST_F(HttpSource, AWholeBodyServerIsReadAsAStream) {
  // Replaces the file loaded by SetUp, because ExpectReadsMatch compares with this member and a
  // different clip is served here.
  file = testsupport::ReadWholeFile(enginetest::MediaPath("clip.avi"));
  auto s = Open(AddressA("/norange/clip.avi"));
  ASSERT_EQ(S_OK, result);
  // The same scattered reads apply although the body comes as one stream, so going back from
  // 100000 to 5000 must still give the right bytes.
  ExpectReadsMatch(*s);
}

TEST_F(HttpSource, FailuresAndCancelling) {
  Open(AddressA("/long.avi"), "");
  EXPECT_EQ(static_cast<HRESULT>(0x80190193), result) << "403 without the cookie";
  // A scheme other than HTTP is turned down as an invalid argument.
  Open("ftp://127.0.0.1/long.avi");
  EXPECT_EQ(E_INVALIDARG, result);

  // Cancelling from another thread ends a connect that the server never answers.
  engine::HttpSourceOptions o;
  std::string silent = "http://127.0.0.1:" + Port("VANTIRO_HTTP_SILENT") + "/x";
  o.url = std::wstring(silent.begin(), silent.end());
  auto s = std::make_shared<engine::HttpByteSource>(o);
  std::atomic<bool> done{false};
  // Starts as S_OK so that E_ABORT can come only from Connect. The thread writes it before it sets
  // done, and it is read after the join.
  HRESULT hr = S_OK;
  std::thread t([&] {
    hr = s->Connect();
    done = true;
  });
  // The server never answers: the connect does not end by itself.
  EXPECT_TRUE(HoldsFor([&] { return !done.load(); }, 300));
  DWORD before = GetTickCount();
  s->Cancel();
  // 16 s is longer than the 15 s network time-out. A connect that ended only by that time-out
  // would still be joined, and then miss the limit of 1000 ms.
  bool ended = WaitUntil([&] { return done.load(); }, 16000);
  EXPECT_TRUE(ended);
  // Joining a thread that still waits would hang the test, and destroying it while joinable would
  // end the process, so it is detached in that case.
  if (ended) {
    t.join();
    EXPECT_EQ(E_ABORT, hr);
    EXPECT_LT(GetTickCount() - before, 1000u) << "the wait ends with the cancel, not with the network";
  } else {
    t.detach();
  }
  // The cancel lasts: a read made afterwards on the same source is aborted too.
  char b[4];
  LONG got = 0;
  EXPECT_EQ(E_ABORT, s->ReadAt(0, 4, reinterpret_cast<BYTE*>(b), &got));
}

}  // namespace

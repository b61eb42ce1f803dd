/*
 * Puts an engine window inside a plain host window and turns what it paints and reports into
 * values a test can compare. Pixels are read back from the engine window and reduced to colour
 * letters, from which the frame number is decoded; events are collected in a list by the handler
 * set in the constructor. The watching loops pump messages between samples, so the engine's window
 * keeps being served while a test waits.
 */
#include "engine_test_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"

namespace enginetest {

std::string MediaPath(const char* name) {
  return testsupport::BuildPath((std::string("tests/engine/media/") + name).c_str());
}

char ColourName(COLORREF c) {
  int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  // The gap from 90 to 160 belongs to neither side, so colours slightly shifted by video
  // conversion still get a name while doubtful ones do not: (200, 40, 30) is 'R', (120, 0, 0) is
  // '?'.
  auto hi = [](int v) { return v > 160; };
  auto lo = [](int v) { return v < 90; };
  if (hi(r) && hi(g) && hi(b)) return 'W';
  if (lo(r) && lo(g) && lo(b)) return 'K';
  if (hi(r) && lo(g) && lo(b)) return 'R';
  if (lo(r) && hi(g) && lo(b)) return 'G';
  if (lo(r) && lo(g) && hi(b)) return 'B';
  if (hi(r) && hi(g) && lo(b)) return 'Y';
  if (lo(r) && hi(g) && hi(b)) return 'C';
  if (hi(r) && lo(g) && hi(b)) return 'M';
  return '?';
}

namespace {

LRESULT CALLBACK HostProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

const char* HostClass() {
  // The static initialiser runs once, so the class is registered a single time however many hosts
  // a test run creates.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    // Mid grey (128) falls in ColourName's gap and reads as '?', so uncovered host background
    // cannot pass for a picture colour.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = "EngineTestHost";
    RegisterClassA(&wc);
    return "EngineTestHost";
  }();
  return name;
}

}  // namespace

EngineHost::EngineHost(int width, int height) {
  host_ = CreateWindowExA(0, HostClass(), "engine test", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                          nullptr, GetModuleHandleA(nullptr), nullptr);
  RECT rc{0, 0, width, height};
  engineWindow_ = engine::CreateMediaEngineWindow(host_, 1001, rc);
  engine_ = engine::MediaEngineFromWindow(engineWindow_);
  if (engine_)
    engine_->SetEventHandler([this](int e, const std::vector<long>& v) { events.emplace_back(e, v); });
  testsupport::PumpPendingMessages();  // what the creation queued
}

EngineHost::~EngineHost() {
  // Takes the engine's child window down too. The members still exist at this point, so events
  // sent during the destruction find a valid list.
  if (host_) DestroyWindow(host_);
}

COLORREF EngineHost::Pixel(int x, int y) {
  HDC dc = GetDC(engineWindow_);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(engineWindow_, dc);
  return c;
}

// The right and bottom edges are excluded. Points must be visible in the window: elsewhere
// GetPixel returns CLR_INVALID, whose colour bytes are all 255 and count as white.
int EngineHost::CountWhite(int left, int top, int right, int bottom) {
  HDC dc = GetDC(engineWindow_);
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      COLORREF c = GetPixel(dc, x, y);
      if (GetRValue(c) > 220 && GetGValue(c) > 220 && GetBValue(c) > 220) ++n;
    }
  ReleaseDC(engineWindow_, dc);
  return n;
}

int EngineHost::FrameNumber() {
  int n = 0;
  for (int k = 0; k < 8; ++k) {
    // Samples the middle of eight cells 40 pixels wide, highest bit first, white being 1: frame 50
    // is 00110010, or KKWWKKWK. An all-black strip reads as 0, any other colour as -1.
    char c = ColourAt(k * 40 + 20, 216);
    if (c != 'W' && c != 'K') return -1;
    n = (n << 1) | (c == 'W' ? 1 : 0);
  }
  return n;
}

bool EngineHost::WaitForState(int state, DWORD milliseconds) {
  return testsupport::WaitUntil([&] { return engine_->GetState() == state; }, milliseconds);
}

void ExpectEndsAsAtTheEnd(const PlaybackWatch& w, long playableMs, DWORD stillMs) {
  EXPECT_TRUE(w.idle) << "still playing at " << w.lastPosition << " of " << w.duration;
  // Here 1 is the mark for "no result seen".
  ASSERT_NE(1, w.openResult) << "no event 6";
  if (w.openResult != 0) return;  // the open failed: nothing played
  // With 1100 ms playable, the last position must lie between 850 and 1350.
  EXPECT_GE(w.lastPosition, playableMs - 250) << "ended before the last frame it has";
  EXPECT_LE(w.lastPosition, playableMs + 250);
  EXPECT_FALSE(w.pastDuration);
  EXPECT_LE(w.longestStill, stillMs) << "stood still while playing";
}

PlaybackWatch EngineHost::WatchUntilIdle(DWORD milliseconds) {
  PlaybackWatch w;
  const DWORD start = GetTickCount();
  long stillAt = -1;
  DWORD stillSince = start;
  while (GetTickCount() - start < milliseconds) {
    testsupport::PumpMessagesFor(20);
    const int state = engine_->GetState();
    if (state == engine::kStateIdle) {
      w.idle = true;
      break;
    }
    const long position = engine_->GetPosition(), duration = engine_->GetDuration();
    w.duration = std::max(w.duration, duration);
    if (duration > 0 && position > duration) w.pastDuration = true;
    // Restarts the clock whenever the position moves or the engine is not playing, so opening and
    // pauses do not count as standing still.
    if (state != engine::kStatePlaying || position != stillAt) {
      stillAt = position;
      stillSince = GetTickCount();
    }
    w.longestStill = std::max(w.longestStill, GetTickCount() - stillSince);
    // Reached only while not idle, so it keeps the last real position rather than the 0 an idle
    // engine reports.
    w.lastPosition = position;
  }
  // The open's result, which may still be on its way when the engine is already idle.
  auto openFinished = [this] {
    for (auto& e : events)
      if (e.first == engine::kEventOpenFinished && !e.second.empty()) return true;
    return false;
  };
  testsupport::WaitUntil(openFinished, 2000);
  for (auto& e : events)
    if (e.first == engine::kEventOpenFinished && !e.second.empty()) w.openResult = e.second[0];
  return w;
}

int EngineHost::WaitForSteadyFrame(DWORD milliseconds) {
  DWORD start = GetTickCount();
  // FrameNumber never returns -2, so the first reading always counts as a change and starts the
  // clock.
  int last = -2, sameSince = 0;
  while (GetTickCount() - start < milliseconds) {
    testsupport::PumpMessagesFor(20);
    int now = FrameNumber();
    if (now != last) {
      last = now;
      sameSince = GetTickCount();
    } else if (now >= 0 && GetTickCount() - sameSince >= 300) {
      return now;
    }
  }
  // Timed out: the last reading, which may be unsteady or -1.
  return last;
}

}  // namespace enginetest
